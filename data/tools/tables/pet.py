"""The 21 pets: element 1..5 (fire, tree, water, dark, light; the five kinds), attack and stat bonus by level, upgrade costs in mana
stones, and the scale of the battle skeleton. The kinds whose bonus is a flat stat the battle
rolls read as percentage points (defence, penetration, accuracy) are on that scale: see
_stat_scales.py; the others are percents of HP and attack."""
import _stat_scales
COMMENT = ("0 pet + 1, 1 label, 2 element 1..5, 3 unused, 4 base attack, 5 attack per level, 6 base cost, "
           "7 cost per level, 8 diamond price (pets 1..16, whole), 9 unused, 10 skeleton file, "
           "11 skeleton atlas, 12..13 unused, 14 base stat bonus, 15 stat bonus per level, 16 unused, "
           "17 battle skeleton scale")


def rows():
    out = []
    for p in range(21):
        kind = p % 5
        # The five pet kinds share their skeletons.
        skeleton = "pet/pet_%02d/pet_%02d" % (kind + 1, kind + 1)
        # The pet list sells pets 1..16; the first fits a new player's 1000 diamonds.
        price = 500 + 250 * p if p < 16 else 0
        flat = p in _stat_scales.PET_FLAT
        base, step = _stat_scales.pet_flat(p) if flat else (1.0 + 0.2 * p, 0.1 + 0.02 * p)
        out.append([p + 1, "pet_%02d" % (p + 1), kind + 1, 0, 20 + 10 * p, 2.0 + 0.5 * p, 50 + 25 * p, 10 + 5 * p,
                    price, 0, skeleton + ".json", skeleton + ".atlas", 0, 0, base,
                    step, 0, round(0.1 + 0.005 * kind, 3)])
    return out
