"""Town battle stages of map 1."""
from _town_maps import COMMENT, map_rows  # noqa: F401


def rows():
    return map_rows(1)
