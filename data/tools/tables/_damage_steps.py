"""Shared shape of the damage-step tables: step i covers [low, high), step 1 starts at 0 and the
last step ends above any damage a battle can reach."""

LAST_HIGH = 1e15


def step_rows(steps, first_high, growth):
    bounds = [0.0]
    high = float(first_high)
    for _ in range(steps - 1):
        bounds.append(high)
        high = round(high * growth)
    bounds.append(LAST_HIGH)
    return [[i, "step_%02d" % i, bounds[i - 1], bounds[i]] for i in range(1, steps + 1)]
