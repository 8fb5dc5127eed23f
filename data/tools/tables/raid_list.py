"""The three raids' copy bosses, row = the copy's "raid_mon_type" (1..3, the monster types the local
server hands out): the skeleton pair the boss is drawn from and the hero level a raid asks for
(row = raid number + 1)."""

COMMENT = "0 monster type, 1 label, 2 skeleton file, 3 atlas file, 4 required hero level"

BOSSES = [
    ("frost_warden", 10),
    ("thorn_maiden", 30),
    ("iron_colossus", 60),
]


def rows():
    out = []
    for n, (label, level) in enumerate(BOSSES, start=1):
        stem = "monster/raid/boss_%02d/raid_boss_%02d" % (n, n)
        out.append([n, label, stem + ".json", stem + ".atlas", level])
    return out
