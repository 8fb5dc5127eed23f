"""The help topics: 233 rows in fifteen categories, each row one topic's picture and texts."""
COMMENT = "0 row, 1 label, 2 picture frame or \"default\", 3 picture scale, 4 topic number of the texts"

# First row of each category (the help list's ranges) and the category's picture.
CATEGORIES = [
    (1, "03_Lobby_gold.png"), (44, "default"), (58, "default"), (67, "default"), (78, "default"),
    (84, "default"), (113, "default"), (153, "default"), (161, "default"), (167, "default"),
    (176, "default"), (180, "default"), (185, "default"), (187, "default"), (217, "default"),
]
LAST_ROW = 233


def rows():
    firsts = [f for f, _ in CATEGORIES] + [LAST_ROW + 1]
    out = []
    for c, (first, picture) in enumerate(CATEGORIES):
        for row in range(first, firsts[c + 1]):
            out.append([row, "help_%02d_%02d" % (c + 1, row - first + 1), picture, 0.5, row])
    return out
