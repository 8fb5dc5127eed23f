"""The ranked arena's drop chance by the opponent piece's level: a high piece falls less often."""
COMMENT = "0 item level, 1 label, 2 drop chance in percent"


def rows():
    return [[lv, "level_%02d" % lv, max(5, 40 - (lv - 1) * 35 // 51)] for lv in range(1, 53)]
