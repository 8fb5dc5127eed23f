"""Day-dungeon tables: one row per difficulty 1..9. The entry screen reads the shown rewards and
the recommended attack power, the result screen the material cells, the battle the dragon's
level and the drop level.

Each difficulty is for a hero level, the day dungeon's level: 10 d + 2 w for difficulty d of day
dungeon w (0..4), so every day's dungeon spans the story's levels and the five stand a little
apart. Its fight follows from the progression (_progression.py) as the side modes' bosses do
(_side_modes.py): the Rock Dragon has ten times the HP and three times the attack of the
"monster_stat" row it reads (the rules fix both), and a dragon of the hero's own row would fall to
twenty of its plain blows, half a story boss, over in a few seconds. So its row is the monster's
whose HP is DRAGON_OVER_MONSTER times that of the day dungeon's level: ten times it is a story
boss of that level (the rules' twenty times the monster), and the dragon's blows and its minions
(the monsters of the same row) weigh as much more. The drops and the recommendation are the hero
of the day dungeon's level's: the story's drop row of that level and the power of its kit."""
import _power
import _progression as pr
import _side_modes as side

COMMENT = ("0 difficulty, 1 label, 2..14 unused, 15 dragon level (monster_stat row), 16..29 unused, "
           "30..39 material ids of the result's cells (0 empty), 40 exp, 41 gold, 42 upgrade stones, "
           "43 mana stones, 44 material count shown, 45 unused, 46 item level (at most 25), "
           "47..49 unused, 50 recommended attack power")

DIFFICULTIES = 9
DUNGEONS = 5
# The dragon's HP over the monster of the day dungeon's level, before its own ten times: with them,
# a story boss's twenty times.
DRAGON_OVER_MONSTER = side.BOSS_HP / 10


def level(dungeon, d):
    """The hero level difficulty d of day dungeon `dungeon` is for."""
    return min(pr.TOP_LEVEL, 10 * d + 2 * dungeon)


def dragon_row(lv):
    """The "monster_stat" row of the dragon met by the hero of level lv. The rows end at the climb's
    last floor, whose HP is side.TOP_HP_GROWTH times level 99's: for the top difficulties' levels
    (97 and 98) no row has DRAGON_OVER_MONSTER times their monster's HP, and the dragon reads the
    last row (1.92 and 1.90 times)."""
    want = DRAGON_OVER_MONSTER * side.monster_hp(lv)
    row = lv
    while row < side.TOP_ROW and side.monster_hp(row) < want:
        row += 1
    return row


def dungeon_rows(dungeon):
    """Rows of day dungeon `dungeon` (0..4); its own material is 13 + dungeon."""
    out = []
    material = 13 + dungeon
    for d in range(1, DIFFICULTIES + 1):
        lv = level(dungeon, d)
        row = [0] * 51
        row[0] = d
        row[1] = "dungeon%02d_d%d" % (dungeon + 1, d)
        row[15] = dragon_row(lv)
        row[30] = material
        row[31] = 1 + (dungeon + d) % 12
        row[40] = 500 * d
        row[41] = 2000 * d
        row[42] = 5 * d
        row[43] = 3 * d
        row[44] = d + 1
        row[46] = pr.drop_row_at(lv)
        row[50] = int(round(_power.of_level(lv)))
        out.append(row)
    return out
