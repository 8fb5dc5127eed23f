"""Kingdom stages 1..440: where each stage button stands inside its map's scroll container.

The five maps hold stages 1..240, 241..320, 321..400, 401..420 and 421..440 on 12, 4, 4, 1 and 1
pictures of 338 units each, inside a view 276 units wide (the map's frame fits under the screen's
tabs, inside the shared popup frame). The road climbs from the bottom of a
map to its top, swinging from side to side, so the next stage is always a little higher.
"""
import math

COMMENT = "0 stage, 1 label, 2 x in the map's container, 3 y in the map's container (from its bottom)"

VIEW_WIDTH = 276
PICTURE_HEIGHT = 338
# (first stage, last stage, pictures) of maps 1..5
MAPS = [(1, 240, 12), (241, 320, 4), (321, 400, 4), (401, 420, 1), (421, 440, 1)]
MARGIN = 30
SWING = 100  # how far the road swings either side of the middle, clear of the view's edges


def place(j, count, height):
    # j-th of `count` stages on a map `height` tall: evenly up the map, x on a slow wave
    step = (height - 2 * MARGIN) / max(count - 1, 1)
    y = int(round(MARGIN + step * j))
    x = int(round(VIEW_WIDTH / 2 + SWING * math.sin(j * 0.55)))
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
