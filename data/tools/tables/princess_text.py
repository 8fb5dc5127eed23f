"""A rescued princess's small talk: rows 4n + 1..4n + 4."""
from _princess_rows import dialogue_rows

COMMENT = "0 row, 1 label, 2 look (attachment of the princess's slot \"tutorial\"), 3 unused, 4 speaker (4 the player), 5 animation"


def rows():
    return dialogue_rows("talk", player_rows=(3,))
