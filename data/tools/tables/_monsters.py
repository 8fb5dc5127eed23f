"""What every stage monster id is: its group, role and look (shared by the monster tables and
the skeleton manifest). Ids 1..264 come in groups of twelve per stage type t (ids 12t-11..12t):
slot 11 of a group is its semi-boss, slot 12 its boss, slots 9 and 10 fly."""

STAGE_TYPES = 22
IDS = range(1, 12 * STAGE_TYPES + 1)

# Ids whose shot has a pattern of its own (the others that are ranged lob).
SHOOTERS = {3, 16, 9, 10, 50, 52, 61, 62, 69, 70, 73, 79, 77, 78, 21, 22, 26, 27, 33, 34, 81, 82, 91, 92, 93, 94,
            105, 106, 112, 113, 117, 118, 121, 122, 129, 130, 133, 134, 141, 142}
# Bosses that fight from range.
RANGED_BOSSES = {59, 108}
# Summoner -> the monster it calls, always inside its own group so its skeleton is cached.
SUMMONERS = {44: 38, 68: 62, 80: 78, 104: 99, 128: 122, 152: 146, 176: 170, 200: 194, 224: 218, 248: 242}
# Monsters that blow themselves up at their attack.
BOMBERS = {19, 55, 139, 163, 187, 211, 235, 259}
# Monsters that never dash whatever their kind (the stage objects share row 1).
NO_DASH = {1}
# Monsters that rise again once at half their HP (the stage monster's rule) and pay a kill's rewards
# at both deaths.
REVIVE_ONCE = range(37, 43)


def stage_type(mid):
    return (mid - 1) // 12 + 1


def slot(mid):
    return (mid - 1) % 12 + 1


def is_boss(mid):
    return mid % 12 == 0


def is_semi_boss(mid):
    return mid % 12 == 11


def is_flyer(mid):
    return mid % 12 in (9, 10)


def is_ranged(mid):
    if is_boss(mid) or is_semi_boss(mid):
        return mid in RANGED_BOSSES
    return mid in SHOOTERS or is_flyer(mid)


def skeleton_path(mid):
    """File stem (no extension) of the monster's skeleton."""
    kind = "boss" if is_boss(mid) else "semiboss" if is_semi_boss(mid) else "fly" if is_flyer(mid) else "mon"
    return "monster/stage_%02d/%s_%03d" % (stage_type(mid), kind, mid)


def property_of(mid):
    """1 fire, 2 tree, 3 water, 4 dark, 5 light: by group, shifted by the slot."""
    return (stage_type(mid) + slot(mid) // 4) % 5 + 1


def hit_box(mid):
    if is_boss(mid):
        return 90, 120
    if is_semi_boss(mid):
        return 70, 100
    if is_flyer(mid):
        return 40, 40
    return 40 + (slot(mid) % 3) * 5, 50 + (slot(mid) % 4) * 5
