"""Day dungeon 3."""
from _weekdungeon import COMMENT, dungeon_rows  # noqa: F401


def rows():
    return dungeon_rows(2)
