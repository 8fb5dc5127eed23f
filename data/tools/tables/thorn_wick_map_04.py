"""Town battle stages of map 4."""
from _town_maps import COMMENT, map_rows  # noqa: F401


def rows():
    return map_rows(4)
