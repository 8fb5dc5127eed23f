"""Icons: currencies, items by part and grade, runes, potions, materials, cards, pets, skills,
buffs, marks and portraits. Each takes (canvas, width, height, params)."""
import math

from art import glyphs
from art.canvas import Canvas
from art.palette import GRADE_COLOURS, INK, LIGHT, NAMED, PET_LOOKS, TRIM, grade_colour, hashed, hue_colour, rgba, shade

PART_GLYPH = {"weapon": "sword", "we": "sword", "helmet": "helmet", "armor": "armor", "glove": "glove",
              "boots": "boots", "ring": "ring", "earring": "earring", "necklaces": "necklace", "necklace": "necklace"}
RUNE_COLOURS = [(220, 60, 60), (60, 130, 230), (80, 190, 80), (236, 200, 60), (160, 90, 220)]
MATERIAL_GLYPHS = ["leaf", "stone", "crystal", "drop", "feather", "flame", "snow", "skull", "clover", "heart"]


def _frame(c, w, h, col, round_=False):
    s = min(w, h)
    if round_:
        c.circle(w / 2, h / 2, s / 2, rgba(INK))
        c.circle(w / 2, h / 2, s / 2 - 1, rgba(shade(col, 0.55)))
        return
    r = max(1.5, s / 7)
    c.rect(0, 0, w, h, rgba(INK), radius=r)
    c.vgrad(1, 1, w - 1, h - 1, rgba(shade(col, 0.55)), rgba(shade(col, 0.3)), radius=r - 1)
    c.rect(1, 1, w - 1, h - 1, None, rgba(col), max(1, s / 20), radius=r - 1)


def glyph_icon(c, w, h, p):
    """One glyph, alone or on a round or square plate; with "inset", drawn at that size in the
    middle of a larger clear picture."""
    inset = p.get("inset")
    if inset:
        small = Canvas(inset, inset, scale=c.s)
        glyph_icon(small, inset, inset, {k: v for k, v in p.items() if k != "inset"})
        c.img.alpha_composite(small.img, dest=(int(round((w - inset) / 2 * c.s)), int(round((h - inset) / 2 * c.s))))
        return
    s = min(w, h)
    plate = p.get("plate")
    if plate:
        col = NAMED.get(plate, plate) if isinstance(plate, str) else plate
        _frame(c, w, h, col, round_=p.get("round", False))
    if p.get("low"):
        # Small, in the picture's lowest third, clear of what the picture is laid over.
        r = min(w, h * 0.9) * 0.2
        glyphs.draw(c, p["glyph"], w / 2, h - r * 1.05, r, p.get("col"))
        return
    r = s * (0.36 if plate else 0.46)
    if p["glyph"]:
        glyphs.draw(c, p["glyph"], w / 2, h / 2, r, p.get("col"))


def currency(c, w, h, p):
    s = min(w, h)
    kind = p["cur"]
    cx, cy, r = w / 2, h / 2, s * 0.45
    if kind == "gold":
        glyphs.coin(c, cx, cy, r)
    elif kind == "diamond":
        glyphs.diamond(c, cx, cy, r)
    elif kind == "energy":
        glyphs.bolt(c, cx, cy, r)
    elif kind == "soul":
        glyphs.crystal(c, cx, cy, r, (170, 90, 230))
    elif kind == "stone":
        glyphs.stone(c, cx, cy, r, (110, 170, 230))
    elif kind == "guild":
        glyphs.coin(c, cx, cy, r, (120, 200, 160), "G")
    elif kind == "kcoin":
        glyphs.coin(c, cx, cy, r, (210, 120, 220), "K")
    elif kind == "key_silver":
        glyphs.key(c, cx, cy, r, (200, 206, 216))
    elif kind == "key_gold":
        glyphs.key(c, cx, cy, r, (240, 196, 60))
    elif kind == "key_red":
        glyphs.key(c, cx, cy, r, (220, 64, 56))
    elif kind == "ticket":
        glyphs.ticket(c, cx, cy, r)
    elif kind == "exp":
        c.circle(cx, cy, r, rgba(INK))
        c.circle(cx, cy, r - 1, rgba((90, 190, 90)))
        c.fit_text(cx, cy, "EXP", s * 0.8, s * 0.36, rgba(LIGHT))
    elif kind == "point":
        glyphs.coin(c, cx, cy, r, (90, 180, 236), "P")


def pile(c, w, h, p):
    """Shop packs: a heap of the currency that grows with the pack's number."""
    n = p.get("n", 1)
    kind = p["cur"]
    s = min(w, h)
    count = min(6, n)
    r = s * (0.26 + 0.02 * count)
    spots = [(0.5, 0.6), (0.3, 0.68), (0.7, 0.68), (0.4, 0.45), (0.6, 0.45), (0.5, 0.3)][:count]
    for fx, fy in spots:
        if kind == "gold":
            glyphs.coin(c, w * fx, h * fy, r * 0.75, mark="")
        elif kind == "diamond":
            glyphs.diamond(c, w * fx, h * fy, r * 0.75)
        else:
            glyphs.bolt(c, w * fx, h * fy, r * 0.75)


def item(c, w, h, p):
    """Equipment: its part's shape tinted by grade, in a frame of the grade colour."""
    grade = p.get("grade", 1)
    col = grade_colour(grade)
    _frame(c, w, h, col)
    metal = shade((176, 184, 198), 0.8 + 0.08 * grade)
    glyph = PART_GLYPH.get(p["part"], "sword")
    s = min(w, h)
    if glyph == "sword":
        glyphs.sword(c, w / 2, h / 2, s * 0.4, metal)
    elif glyph in ("ring", "earring", "necklace"):
        getattr(glyphs, glyph)(c, w / 2, h / 2, s * 0.36, (236, 196, 80), col)
    else:
        getattr(glyphs, glyph)(c, w / 2, h / 2, s * 0.36, shade(col, 1.15))


def grade_frame(c, w, h, p):
    """The grade frame laid over an item cell: a coloured border open in the middle."""
    g = p.get("grade_name")
    col = GRADE_COLOURS.get(g) if g else grade_colour(p.get("grade", 1))
    s = min(w, h)
    r = max(1.5, s / 7)
    c.rect(0, 0, w, h, None, rgba(INK), max(1.5, s / 12), radius=r)
    c.rect(0.8, 0.8, w - 0.8, h - 0.8, None, rgba(col), max(1.2, s / 16), radius=r - 0.5)
    if p.get("corner", True) and s >= 24:
        c.poly([(1, 1), (s * 0.3, 1), (1, s * 0.3)], rgba(col))


def rune(c, w, h, p):
    n = p.get("n", 1)
    col = RUNE_COLOURS[(n - 1) % 5]
    grade = (n - 1) // 5 + 1
    s = min(w, h)
    cx, cy = w / 2, h / 2
    pts = [(cx + s * 0.44 * math.cos(math.radians(a)), cy + s * 0.44 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    c.poly(pts, rgba(shade(col, 0.45)), rgba(INK), s * 0.04)
    inner = [(cx + s * 0.34 * math.cos(math.radians(a)), cy + s * 0.34 * math.sin(math.radians(a))) for a in range(-90, 270, 60)]
    c.poly(inner, rgba(col), rgba(shade(col, 1.5)), s * 0.03)
    sig = ["flame", "drop", "leaf", "bolt", "moon"][(n - 1) % 5]
    glyphs.draw(c, sig, cx, cy, s * 0.2, shade(col, 1.7))
    for i in range(grade):
        c.circle(cx - (grade - 1) * s * 0.06 + i * s * 0.12, cy + s * 0.38, s * 0.045, rgba((255, 230, 120)), rgba(INK), 0.5)


def potion_icon(c, w, h, p):
    col = p.get("col") or hue_colour(p.get("seed", "potion"), 3, 0.7, 0.9)
    glyphs.potion(c, w / 2, h / 2 + min(w, h) * 0.04, min(w, h) * 0.44, col)


def material(c, w, h, p):
    n = p.get("n", 1)
    s = min(w, h)
    g = MATERIAL_GLYPHS[(n - 1) % len(MATERIAL_GLYPHS)]
    col = hue_colour("material%d" % n, 1, 0.55, 0.9)
    _frame(c, w, h, shade(col, 0.8))
    glyphs.draw(c, g, w / 2, h / 2, s * 0.34, col)


def card(c, w, h, p):
    """A card: grade frame, a picture window with its emblem, and a strip under it tall enough for
    the two lines of the card's effect that the card cells write there."""
    grade = p.get("grade_name", "e")
    col = GRADE_COLOURS[grade]
    n = p.get("n", 1)
    r = min(w, h) / 9
    c.rect(0, 0, w, h, rgba(INK), radius=r)
    c.vgrad(1, 1, w - 1, h - 1, rgba(shade(col, 1.2)), rgba(shade(col, 0.6)), radius=r - 1)
    wx0, wy0, wx1, wy1 = w * 0.12, h * 0.1, w * 0.88, h * 0.6
    sky = hue_colour("card%s%d" % (grade, n), 5, 0.45, 0.75)
    c.vgrad(wx0, wy0, wx1, wy1, rgba(shade(sky, 1.3)), rgba(shade(sky, 0.6)), radius=2)
    g = glyphs.SERIES[(n * 7 + len(grade)) % len(glyphs.SERIES)]
    glyphs.draw(c, g, w / 2, (wy0 + wy1) / 2, min(wx1 - wx0, wy1 - wy0) * 0.36)
    c.rect(w * 0.06, h * 0.64, w * 0.94, h * 0.96, rgba(shade(col, 0.4)), radius=1.5)


def skill(c, w, h, p):
    """A skill: a distinct glyph per number on a plate tinted by the hero's class."""
    n = p.get("n", 1)
    base = p.get("base", (70, 90, 170))
    s = min(w, h)
    _frame(c, w, h, shade(hue_colour("skill%s%d" % (p.get("who", ""), n), 2, 0.5, 0.85), 1.0) if p.get("varied", True) else base)
    g = glyphs.SERIES[(n - 1 + p.get("shift", 0)) % len(glyphs.SERIES)]
    glyphs.draw(c, g, w / 2, h / 2, s * 0.33)


def buff(c, w, h, p):
    n = p.get("n", 1)
    up = p.get("up", True)
    s = min(w, h)
    col = (70, 170, 90) if up else (180, 60, 70)
    _frame(c, w, h, col, round_=True)
    g = glyphs.SERIES[(n - 1) % len(glyphs.SERIES)]
    glyphs.draw(c, g, w / 2, h / 2 - s * 0.04, s * 0.28)
    glyphs.arrow(c, w * 0.78, h * 0.74, s * 0.2, "up" if up else "down", (120, 240, 120) if up else (250, 110, 110))


def mark(c, w, h, p):
    """Guild marks and crests: a shield with a pattern and a charge, all from the mark's number."""
    n = p.get("n", 1)
    s = min(w, h)
    a = hue_colour("mark%d" % n, 0, 0.6, 0.85)
    b = hue_colour("mark%d" % n, 1, 0.4, 0.95)
    cx, cy = w / 2, h / 2
    pts = [(cx - s * 0.42, cy - s * 0.42), (cx + s * 0.42, cy - s * 0.42), (cx + s * 0.42, cy), (cx, cy + s * 0.46),
           (cx - s * 0.42, cy)]
    c.poly(pts, rgba(a), rgba(INK), s * 0.05)
    pattern = n % 4
    if pattern == 1:
        c.poly([(cx, cy - s * 0.42), (cx + s * 0.42, cy - s * 0.42), (cx + s * 0.42, cy), (cx, cy + s * 0.46)], rgba(b))
    elif pattern == 2:
        c.rect(cx - s * 0.42, cy - s * 0.16, cx + s * 0.42, cy + s * 0.02, rgba(b))
    elif pattern == 3:
        c.poly([(cx - s * 0.42, cy - s * 0.42), (cx - s * 0.2, cy - s * 0.42), (cx + s * 0.42, cy - s * 0.05), (cx + s * 0.42, cy)], rgba(b))
    c.line(pts + [pts[0]], rgba(INK), s * 0.05)
    g = ["star", "crown", "sword", "flame", "leaf", "moon", "sun", "skull", "heart", "bolt"][(n // 4) % 10]
    glyphs.draw(c, g, cx, cy - s * 0.05, s * 0.18)


def face_portrait(c, w, h, p):
    """A bust: hair, face, eyes and shoulders, coloured from the portrait's name."""
    seed = p.get("seed", "face")
    s = min(w, h)
    bg = p.get("bg") or hue_colour(seed, 9, 0.35, 0.55)
    if p.get("framed", True):
        _frame(c, w, h, bg)
    cx, cy = w / 2, h * 0.55
    hair = hue_colour(seed, 1, 0.55, 0.7)
    cloth = p.get("cloth") or hue_colour(seed, 2, 0.6, 0.75)
    skin = p.get("skin", (242, 204, 170))
    r = s * 0.24
    c.ellipse(cx - s * 0.36, cy + r * 0.6, cx + s * 0.36, cy + s * 0.65, rgba(cloth), rgba(INK), s * 0.03)
    c.circle(cx, cy - r * 0.2, r * 1.1, rgba(hair), rgba(INK), s * 0.03)
    c.circle(cx, cy, r, rgba(skin), rgba(INK), s * 0.03)
    c.ellipse(cx - r * 1.05, cy - r * 1.25, cx + r * 1.05, cy - r * 0.25, rgba(hair))
    c.circle(cx - r * 0.38, cy + r * 0.1, r * 0.13, rgba(INK))
    c.circle(cx + r * 0.38, cy + r * 0.1, r * 0.13, rgba(INK))
    if p.get("helm"):
        helm = p.get("helm_colour") or (180, 188, 200)
        c.ellipse(cx - r * 1.15, cy - r * 1.35, cx + r * 1.15, cy - r * 0.1, rgba(helm), rgba(INK), s * 0.03)


def monster_icon(c, w, h, p):
    """A small monster face for map nodes and markers (boss, semi-boss)."""
    s = min(w, h)
    col = p.get("col", (200, 60, 60))
    cx, cy = w / 2, h / 2
    c.poly([(cx - s * 0.42, cy - s * 0.1), (cx - s * 0.3, cy - s * 0.46), (cx - s * 0.12, cy - s * 0.25)], rgba((240, 230, 200)), rgba(INK), 0.6)
    c.poly([(cx + s * 0.42, cy - s * 0.1), (cx + s * 0.3, cy - s * 0.46), (cx + s * 0.12, cy - s * 0.25)], rgba((240, 230, 200)), rgba(INK), 0.6)
    c.circle(cx, cy + s * 0.05, s * 0.38, rgba(col), rgba(INK), max(0.6, s * 0.05))
    c.poly([(cx - s * 0.25, cy - s * 0.05), (cx - s * 0.05, cy + s * 0.05), (cx - s * 0.25, cy + s * 0.1)], rgba((255, 230, 90)))
    c.poly([(cx + s * 0.25, cy - s * 0.05), (cx + s * 0.05, cy + s * 0.05), (cx + s * 0.25, cy + s * 0.1)], rgba((255, 230, 90)))
    c.line([(cx - s * 0.18, cy + s * 0.25), (cx + s * 0.18, cy + s * 0.25)], rgba(INK), max(0.6, s * 0.06))


def pet(c, w, h, p):
    """A pet: a round little creature, its colour and ears from its number."""
    n = p.get("n", 1)
    s = min(w, h)
    bg = hue_colour("petbg%d" % n, 0, 0.3, 0.55)
    if p.get("framed", True):
        _frame(c, w, h, bg)
    col = hue_colour("pet%d" % n, 0, 0.55, 0.92)
    ear = n % 3
    if n in PET_LOOKS:  # the portrait shows the pet its name and figure show
        _, col, ear = PET_LOOKS[n]
    cx, cy = w / 2, h * 0.56
    if ear == 0:
        c.poly([(cx - s * 0.3, cy - s * 0.12), (cx - s * 0.22, cy - s * 0.42), (cx - s * 0.06, cy - s * 0.2)], rgba(col), rgba(INK), s * 0.03)
        c.poly([(cx + s * 0.3, cy - s * 0.12), (cx + s * 0.22, cy - s * 0.42), (cx + s * 0.06, cy - s * 0.2)], rgba(col), rgba(INK), s * 0.03)
    elif ear == 1:
        c.circle(cx - s * 0.22, cy - s * 0.24, s * 0.1, rgba(col), rgba(INK), s * 0.03)
        c.circle(cx + s * 0.22, cy - s * 0.24, s * 0.1, rgba(col), rgba(INK), s * 0.03)
    else:
        c.ellipse(cx - s * 0.42, cy - s * 0.2, cx - s * 0.18, cy + s * 0.05, rgba(shade(col, 0.8)), rgba(INK), s * 0.03)
        c.ellipse(cx + s * 0.18, cy - s * 0.2, cx + s * 0.42, cy + s * 0.05, rgba(shade(col, 0.8)), rgba(INK), s * 0.03)
    c.circle(cx, cy, s * 0.28, rgba(col), rgba(INK), s * 0.03)
    c.ellipse(cx - s * 0.14, cy + s * 0.02, cx + s * 0.14, cy + s * 0.22, rgba(shade(col, 1.4)))
    c.circle(cx - s * 0.1, cy - s * 0.04, s * 0.04, rgba(INK))
    c.circle(cx + s * 0.1, cy - s * 0.04, s * 0.04, rgba(INK))


def costume(c, w, h, p):
    """A costume: the hero's bust in the costume's colours."""
    n = p.get("n", 1)
    face_portrait(c, w, h, dict(seed="costume%s%d" % (p.get("who", ""), n), cloth=hue_colour("cos%d" % n, 0, 0.6, 0.8),
                                helm=n % 2 == 0))


def stat(c, w, h, p):
    glyph_icon(c, w, h, dict(glyph=p["glyph"], col=p.get("col"), plate=p.get("plate"), round=True))


def number_strip(c, w, h, p):
    """Digit strips (damage, combo): ten cells "0".."9", outlined for reading over a battle."""
    cells = p.get("cells", 10)
    cw = w / cells
    col = p.get("col", (255, 255, 255))
    for i in range(cells):
        ch = str(i) if i < 10 else ""
        c.fit_text(cw * (i + 0.5), h / 2, ch, cw * 0.95, h * 0.9, rgba(col))


def logo(c, w, h, p):
    """The game's name plate."""
    text = p.get("text", "Thornwick")
    c.rect(0, h * 0.1, w, h * 0.9, rgba((30, 20, 40), 160), radius=h * 0.3)
    c.fit_text(w / 2, h / 2, text, w * 0.92, h * 0.62, rgba((250, 214, 110)), stroke=rgba((60, 20, 20)))


def banner(c, w, h, p):
    """A result banner (victory, defeat, game over) in its colour, with its word."""
    col = NAMED.get(p.get("col", "gold"))
    c.poly([(0, h * 0.2), (w * 0.08, h * 0.5), (0, h * 0.8), (w * 0.15, h * 0.8), (w * 0.15, h * 0.2)], rgba(shade(col, 0.5)), rgba(INK), 1)
    c.poly([(w, h * 0.2), (w * 0.92, h * 0.5), (w, h * 0.8), (w * 0.85, h * 0.8), (w * 0.85, h * 0.2)], rgba(shade(col, 0.5)), rgba(INK), 1)
    c.rect(w * 0.1, h * 0.1, w * 0.9, h * 0.9, rgba(INK), radius=h * 0.12)
    c.vgrad(w * 0.1 + 1, h * 0.1 + 1, w * 0.9 - 1, h * 0.9 - 1, rgba(shade(col, 1.3)), rgba(shade(col, 0.65)), radius=h * 0.12)
    if p.get("caption"):
        # A banner that carries a title line of the screen's own keeps its word above that line.
        at, tall = p.get("caption_at", 0.5), p.get("caption_h", 0.5)
        c.fit_text(w / 2, h * at, p["caption"], w * 0.7, h * tall, rgba(LIGHT))


def dungeon_cell(c, w, h, p):
    """A day dungeon's row in the list: a panel in the dungeon's colour with its dragon's head in
    a well at the left end (the dungeon's name, days and material stand at the right)."""
    from art.canvas import bevel_box
    col = NAMED.get(p.get("col", "green"), p.get("col"))
    o, lw = rgba(INK), max(0.8, h / 30)
    c.rect(0, 1.2, w, h, rgba(INK, 150), radius=6)
    bevel_box(c, 0, 0, w, h - 1.2, col, radius=6, light=1.3, dark=0.7)
    x0, y0, x1, y1 = 4, 4, w * 0.42, h - 5
    c.rect(x0, y0, x1, y1, rgba(shade(col, 0.32)), o, lw, radius=4)
    # Hoard glints behind the head.
    for i, (fx, fy) in enumerate(((0.12, 0.78), (0.22, 0.7), (0.82, 0.8), (0.9, 0.62))):
        glyphs.crystal(c, x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy, (y1 - y0) * (0.12 if i % 2 else 0.16), shade(col, 1.5))
    bw, bh = x1 - x0, y1 - y0
    X = lambda f: x0 + bw * f  # noqa: E731
    Y = lambda f: y0 + bh * f  # noqa: E731
    skin, dark = shade(col, 1.05), shade(col, 0.6)
    # Neck rising from the well's floor, the head looking right, horns swept back.
    c.poly([(X(0.2), Y(1.0)), (X(0.34), Y(0.45)), (X(0.55), Y(0.4)), (X(0.5), Y(1.0))], rgba(dark), o, lw)
    c.poly([(X(0.3), Y(0.3)), (X(0.12), Y(0.02)), (X(0.4), Y(0.22))], rgba((236, 226, 200)), o, lw)
    c.poly([(X(0.42), Y(0.26)), (X(0.34), Y(0.0)), (X(0.52), Y(0.2))], rgba((236, 226, 200)), o, lw)
    c.ellipse(X(0.26), Y(0.18), X(0.62), Y(0.66), rgba(skin), o, lw)
    c.poly([(X(0.55), Y(0.26)), (X(0.9), Y(0.38)), (X(0.92), Y(0.52)), (X(0.56), Y(0.62))], rgba(skin), o, lw)
    c.line([(X(0.6), Y(0.52)), (X(0.9), Y(0.46))], o, lw)
    c.circle(X(0.86), Y(0.36), bh * 0.025, o)
    c.circle(X(0.48), Y(0.34), bh * 0.07, rgba((255, 230, 90)), o, lw * 0.6)
    c.circle(X(0.49), Y(0.34), bh * 0.03, o)
