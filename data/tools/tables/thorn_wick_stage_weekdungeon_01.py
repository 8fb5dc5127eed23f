"""Day dungeon 1."""
from _weekdungeon import COMMENT, dungeon_rows  # noqa: F401


def rows():
    return dungeon_rows(0)
