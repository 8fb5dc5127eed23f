"""Kingdom stages 1..440: where each stage button stands inside its map's scroll container.

The five maps hold stages 1..240, 241..320, 321..400, 401..420 and 421..440 on 12, 4, 4, 1 and 1
pictures of 338 units each, inside a view 276 units wide (the map's frame fits under the screen's
tabs, inside the shared popup frame). The road climbs from the bottom of a map to its top,
winding from side to side, so the next stage is always higher.
"""
COMMENT = "0 stage, 1 label, 2 x in the map's container, 3 y in the map's container (from its bottom)"

VIEW_WIDTH = 276
PICTURE_HEIGHT = 338
# (first stage, last stage, pictures) of maps 1..5
MAPS = [(1, 240, 12), (241, 320, 4), (321, 400, 4), (401, 420, 1), (421, 440, 1)]
MARGIN = 30
# The road runs in rows of six stages 40 apart, clear of the view's edges, climbing a little from
# stage to stage; at a row's end it turns straight up by TURN, so that a stage button (30 units
# across at its scale, its number under it) never lies on the one before or after it.
ACROSS = 6
COLUMN = 40
TURN = 40


def place(j, count, height):
    # j-th of `count` stages on a map `height` tall: the climb along a row takes what the turns leave
    turns = (count - 1) // ACROSS
    steps = count - 1 - turns
    step = (height - 2 * MARGIN - TURN * turns) / max(steps, 1)
    row, column = divmod(j, ACROSS)
    y = int(round(MARGIN + row * TURN + (j - row) * step))
    left = (VIEW_WIDTH - COLUMN * (ACROSS - 1)) / 2
    x = int(round(left + COLUMN * (column if row % 2 == 0 else ACROSS - 1 - column)))
    return x, y


def rows():
    out = []
    for first, last, pictures in MAPS:
        count = last - first + 1
        height = pictures * PICTURE_HEIGHT
        for j in range(count):
            x, y = place(j, count, height)
            out.append([first + j, "kingdom_map_%03d" % (first + j), x, y])
    return out
