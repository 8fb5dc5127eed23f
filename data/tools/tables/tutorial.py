"""The guide's lines in the hub: rows 1..7 the first visit, 8..12 the second sequence."""
COMMENT = ("0 row, 1 label, 2..3 unused, 4 speaker (4 the player, 1 the guide), 5 unused, "
           "6 pointer mark shown, 7 mark anchor (0 centre, 1 top centre, 2 bottom centre, 3 top left, "
           "4 bottom left, 5 top right), 8 mark x offset, 9 mark y offset")

# (speaker, mark, anchor, x, y) of each line.
LINES = [
    (1, 0, 0, 0, 0),       # welcome
    (1, 1, 3, 60, -20),    # the currencies at the top left
    (4, 0, 0, 0, 0),       # the player answers
    (1, 1, 5, -110, -20),  # the mission and mail buttons at the top right
    (1, 1, 1, 0, -40),     # the guide quest box
    (1, 1, 4, 40, 120),    # the menu on the left
    (1, 0, 0, 0, 0),       # good luck
    (4, 0, 0, 0, 0),       # second visit: the player greets
    (1, 1, 0, 0, 20),      # the hub's centre
    (1, 1, 2, 0, 120),     # the battle entry
    (4, 0, 0, 0, 0),
    (1, 0, 0, 0, 0),
]


def rows():
    return [[i, "tutorial_%02d" % i, 0, 0, speaker, 0, mark, anchor, float(x), float(y)]
            for i, (speaker, mark, anchor, x, y) in enumerate(LINES, 1)]
