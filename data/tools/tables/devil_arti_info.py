"""Hero levels that open each of the 22 devil artifacts: 5, then four levels a member (5..89)."""
from _unlocks import unlock_rows

COMMENT = "0 devil artifact + 1, 1 label, 2 hero level that opens it (1..99)"


def rows():
    return unlock_rows("devil_arti", [5 + 4 * n for n in range(22)])
