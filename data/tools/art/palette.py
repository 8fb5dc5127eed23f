"""Colours shared by every drawing, so one screen reads as one style."""
import zlib

# Named colours a file name can carry (button_short_on_blue, box_select_orange_L, 22_dungeon_red).
NAMED = {
    "orange": (236, 134, 36), "blue": (52, 120, 214), "green": (66, 168, 72), "red": (204, 58, 52),
    "yellow": (232, 190, 44), "purple": (140, 72, 196), "violet": (160, 96, 220), "grey": (128, 128, 136),
    "gray": (128, 128, 136), "white": (226, 226, 232), "black": (40, 40, 48), "gold": (224, 176, 56),
    "silver": (176, 184, 196), "brown": (132, 88, 52), "pink": (226, 108, 160), "cyan": (64, 186, 210),
}

# Item, rune and card grades, lowest first. Every grade frame and icon takes its colour here.
GRADES = ["e", "d", "c", "b", "a", "s", "ss", "sss"]
GRADE_COLOURS = {
    "ee": (110, 110, 116), "e": (150, 150, 156), "d": (96, 176, 80), "c": (64, 140, 226), "b": (156, 86, 222),
    "a": (236, 150, 40), "s": (226, 62, 56), "ss": (240, 208, 64), "sss": (80, 228, 220),
}
# Card rarities map onto the same table.
RARITY_GRADE = {"common": "e", "rare": "c", "epic": "b", "legendary": "a"}

PANEL = (38, 44, 66)          # window body
PANEL_DEEP = (24, 28, 44)     # inset areas, slots
TRIM = (206, 166, 92)         # gold trim of frames
INK = (16, 16, 24)            # outlines
LIGHT = (250, 244, 226)       # glyphs on coloured buttons
SKIN = (240, 196, 160)


def grade_colour(index):
    """Grade by its 1-based number in a file name (item_line_a, 06_itemlevel_03, rune_07)."""
    order = ["e", "d", "c", "b", "a", "s", "ss", "sss"]
    return GRADE_COLOURS[order[max(0, min(len(order) - 1, index - 1))]]


def hashed(name, salt=0):
    return zlib.crc32(("%s#%d" % (name, salt)).encode("utf-8"))


def hue_colour(name, salt=0, sat=0.55, val=0.80):
    """A stable colour for a name (monster palettes, marks) from its hash."""
    import colorsys
    h = (hashed(name, salt) % 360) / 360.0
    r, g, b = colorsys.hsv_to_rgb(h, sat, val)
    return (int(r * 255), int(g * 255), int(b * 255))


def shade(rgb, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    if f <= 1:
        return tuple(max(0, min(255, int(c * f))) for c in rgb[:3])
    t = f - 1
    return tuple(max(0, min(255, int(c + (255 - c) * t))) for c in rgb[:3])


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def rgba(rgb, a=255):
    return (rgb[0], rgb[1], rgb[2], a)

# The five pets as their names tell them (pet number: figure shape, colour, portrait ears 0
# pointed, 1 round, 2 leaves): Ember Fox, Frost Owl, Storm Cub, Moss Sprite, Dusk Cat.
PET_LOOKS = {
    1: ("beast", (232, 118, 42), 0),
    2: ("bird", (176, 208, 236), 0),
    3: ("beast", (112, 124, 166), 1),
    4: ("blob", (108, 176, 84), 2),
    5: ("beast", (118, 84, 160), 0),
}
