"""Unlock tables of the levelled families: row = member + 1, column 2 the threshold that opens the
member (endless-stage resets for the artifacts, the hero's level for the others)."""


def unlock_rows(label, thresholds):
    return [[n + 1, "%s_%02d" % (label, n), t] for n, t in enumerate(thresholds)]
