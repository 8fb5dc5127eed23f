"""Endless-stage resets that open each of the 20 artifacts: artifact n opens after n resets."""
from _unlocks import unlock_rows

COMMENT = "0 artifact + 1, 1 label, 2 endless-stage resets that open it (from 0)"


def rows():
    return unlock_rows("artifact", range(20))
