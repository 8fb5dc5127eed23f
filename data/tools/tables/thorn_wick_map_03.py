"""Town battle stages of map 3."""
from _town_maps import COMMENT, map_rows  # noqa: F401


def rows():
    return map_rows(3)
