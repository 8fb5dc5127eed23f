"""The five animated objects of the hub's scenery and their skeletons."""
COMMENT = "0 object, 1 label, 2..3 unused, 4 skeleton file, 5 skeleton atlas"

NAMES = ["fountain", "banner", "lamp", "cart", "birds"]


def rows():
    out = []
    for i, name in enumerate(NAMES, 1):
        base = "lobby/object/lobby_object_%02d" % i
        out.append([i, name, 0, 0, base + ".json", base + ".atlas"])
    return out
