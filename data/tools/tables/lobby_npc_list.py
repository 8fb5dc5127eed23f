"""The town's residents, row = resident number: 1..13 the townsfolk at their buildings, 14..16 the
animals (16 flies on a higher line). Their looks borrow stage-monster skeletons; none of them
fights (no bomber, no summoner), every one can be struck (column 36)."""
import functools
import json
import os

from _monsters import skeleton_path

SKELETON_SCALE = 0.1
# The name hangs this far over the middle of the figure's top: half the label's height and a
# hair of air, so it reads as the resident's own name and not a sign floating over the street.
NAME_ABOVE_HEAD = 6
_MONSTER_SKELETONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "skeletons.d",
                                  "monsters.json")


@functools.lru_cache(maxsize=None)
def _monster_skeletons():
    """The stage monsters' skeleton manifest, read once for all the residents' rows."""
    with open(_MONSTER_SKELETONS, encoding="utf-8") as f:
        return json.load(f)["skeletons"]


def figure_height(path):
    """Drawn height of a standing figure: its tallest body picture at the residents' scale (the
    skeleton stands on the foot of its hit box, so this is where its head ends)."""
    spec = _monster_skeletons()[path]
    tallest = max(box[3] for slot in spec["slots"] for box in slot["attachments"].values())
    return tallest * SKELETON_SCALE

COMMENT = ("0 number, 1 label, 2-3 unused, 4 skeleton file, 5 atlas file, 6 skeleton scale, 7 property "
           "(1 fire 2 tree 3 water 4 dark 5 light), 8-10 unused, 11 walk speed, 12 run speed, 13-15 unused, "
           "16 head height (speech box, effects), 17 ranged, 18 range, 19 hit-box width, 20 hit-box height, "
           "21 idle seconds of a ranged resident (and of the flying animal), 22 summon interval, 23 bomber, "
           "24 summoner, 25 summoned monster, 26 unused, 27 dash, 28 unused, 29 hit reaction (0 knock-back, "
           "1 flinch, 2 none), 30 unused, 31 attack seconds, 32-35 unused, 36 can be struck, 37 y of the name "
           "label, 38 text key of the name")

# Which stage monster each resident looks like.
LOOKS = {1: 1, 2: 2, 3: 3, 4: 4, 5: 5, 6: 6, 7: 7, 8: 8, 9: 13, 10: 14, 11: 15, 12: 16, 13: 17, 14: 25, 15: 26, 16: 9}


def row(n):
    path = skeleton_path(LOOKS[n])
    animal = n >= 14
    width, height = (60, 40) if animal else (40, 60)
    cells = [0] * 39
    cells[0] = n
    cells[1] = "animal_%02d" % n if animal else "npc_%02d" % n
    cells[4] = path + ".json"
    cells[5] = path + ".atlas"
    cells[6] = SKELETON_SCALE
    cells[7] = 1 + n % 5
    cells[11] = 0.5 if animal else 0.3
    cells[12] = 1.0 if animal else 0.6
    cells[16] = height + 10
    cells[18] = 40
    cells[19] = width
    cells[20] = height
    cells[21] = 3.0 if n == 16 else 2.0
    cells[29] = 2 if animal else 1
    cells[31] = 1.0
    cells[36] = 1
    cells[37] = round(figure_height(path) + NAME_ABOVE_HEAD, 1)
    cells[38] = "TEXT_ANIMAL_NAME_%02d" % n if animal else "TEXT_NPC_NAME_%02d" % n
    return cells


def rows():
    return [row(n) for n in range(1, 17)]
