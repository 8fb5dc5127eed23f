"""Hero levels that open each of the 22 kingdom-management items: 1, then four levels a member
(1..85)."""
from _unlocks import unlock_rows

COMMENT = "0 kingdom-management item + 1, 1 label, 2 hero level that opens it (1..99)"


def rows():
    return unlock_rows("manage", [1 + 4 * n for n in range(22)])
