"""Skin tables: one row per bought skin, naming the skeleton that replaces the equipment look."""
COMMENT = "0 skin, 1 label, 2..10 unused, 11 skeleton file, 12 atlas file"


def skin_rows(folder, names):
    out = []
    for i, name in enumerate(names, 1):
        base = "%s/%s" % (folder, name)
        out.append([i, name] + [0] * 9 + [base + ".json", base + ".atlas"])
    return out
