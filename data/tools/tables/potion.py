"""The six potion kinds: effect per level, carry weight, upgrade costs and buff time."""
COMMENT = ("0 potion, 1 label, 2 unused, 3 base effect, 4 weight, 5 effect step, 6 base cost, "
           "7 cost factor, 8 buff seconds, 9 unused, 10 growth")

# label, base effect, weight, effect step, base cost, cost factor, buff seconds, growth
POTIONS = [
    ("hp", 10.0, 2, 0.5, 100, 1.08, 0, 1.02),
    ("mp", 10.0, 2, 0.5, 100, 1.08, 0, 1.02),
    ("attack", 5.0, 3, 0.25, 150, 1.09, 30, 1.0),
    ("defence", 5.0, 3, 0.25, 150, 1.09, 30, 1.0),
    # attack speed: base + 199 steps must stay below 100 (the attack interval shrinks with it)
    ("speed", 2.0, 4, 0.2, 200, 1.1, 20, 1.0),
    ("critical", 3.0, 4, 0.2, 200, 1.1, 20, 1.0),
]


def rows():
    out = []
    for i, (label, effect, weight, step, cost, factor, seconds, growth) in enumerate(POTIONS, 1):
        out.append([i, label, 0, effect, weight, step, cost, factor, seconds, 0, growth])
    return out
