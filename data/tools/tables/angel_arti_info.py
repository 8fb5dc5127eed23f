"""Hero levels that open each of the 22 angel artifacts: 1, then three levels a member (3..63)."""
from _unlocks import unlock_rows

COMMENT = "0 angel artifact + 1, 1 label, 2 hero level that opens it (1..99)"


def rows():
    return unlock_rows("angel_arti", [max(1, 3 * n) for n in range(22)])
