"""The armature units' parts and their effects: the arena knights and princesses (drawn facing
right; the game mirrors them to face the player), the knights' sword skins by tens of weapon levels, the speech box
over their heads, and the hit spark, burst, electric, heal, flash and spark pictures of the
effect armatures. An armature shows one frame per bone, so each picture must read on its own."""
import math

from art.palette import GRADE_COLOURS, INK, mix, rgba, shade

STEEL = (196, 204, 218)
GOLD = (222, 178, 70)
SKIN_TONE = (236, 198, 164)
# Sword skins by weapon tier (weapon_001 is the level 0..9 sword): steel first, then the grades.
_TIER_GRADES = [None, None, "d", "c", "b", "a", "s", "s", "ss", "ss", "sss"]


def knight(c, w, h, p):
    """An armoured knight in side view facing right: cape, shield arm, breastplate, plumed helm
    with its visor slit, greaves, and the sword hand at the right edge a little below the middle,
    where the sword bone hangs its skin (an armed body holds a blade of its own there)."""
    copy = p.get("copy", False)
    metal = (70, 66, 86) if copy else p.get("col", (170, 178, 196))
    dark, light = shade(metal, 0.7), shade(metal, 1.3)
    trim = (170, 60, 200) if copy else GOLD
    cape = (60, 20, 70) if copy else (168, 44, 44)
    o, lw = rgba(INK), max(0.8, w / 60)
    X, Y = w / 60.0, h / 80.0

    def pt(x, y):
        return x * X, y * Y

    def box(x0, y0, x1, y1, fill, radius=0):
        c.rect(x0 * X, y0 * Y, x1 * X, y1 * Y, rgba(fill), o, lw, radius=radius * X)

    # The cape falls behind, from the shoulders to the knees.
    c.poly([pt(22, 26), pt(34, 26), pt(30, 66), pt(10, 64)], rgba(cape), o, lw)
    # The far leg, then the near one: greaves over boots.
    box(21, 56, 29, 74, dark, 2)
    box(19, 72, 30, 79, shade(dark, 0.8), 2)
    box(32, 56, 40, 74, metal, 2)
    box(31, 72, 43, 79, shade(metal, 0.8), 2)
    # The breastplate with its belt and a light edge down the front.
    c.poly([pt(18, 27), pt(42, 27), pt(44, 50), pt(40, 59), pt(20, 59), pt(17, 50)], rgba(metal), o, lw)
    c.poly([pt(34, 29), pt(41, 29), pt(42, 48), pt(36, 52)], rgba(light))
    box(18, 52, 42, 57, (96, 62, 40), 1)
    c.rect(28 * X, 52 * Y, 32 * X, 57 * Y, rgba(trim), o, lw * 0.7)
    # The shield on the far arm: a kite shape with its emblem.
    c.poly([pt(4, 30), pt(20, 30), pt(20, 46), pt(12, 58), pt(4, 46)], rgba(shade(trim, 0.75) if not copy else dark), o, lw)
    c.poly([pt(7, 33), pt(17, 33), pt(17, 45), pt(12, 53), pt(7, 45)], rgba((40, 70, 150) if not copy else (30, 26, 40)))
    c.line([pt(12, 35), pt(12, 50)], rgba(trim), lw * 1.4)
    c.line([pt(8.5, 40), pt(15.5, 40)], rgba(trim), lw * 1.4)
    # The near arm: pauldron, arm and gauntlet reaching to the sword's hilt.
    c.poly([pt(40, 33), pt(50, 38), pt(55, 44), pt(52, 48), pt(45, 42), pt(38, 40)], rgba(metal), o, lw)
    if p.get("armed"):
        # A body with no sword bone holds its own blade, point up from the fist.
        c.poly([pt(55.5, 8), pt(57.5, 12), pt(57.5, 40), pt(53.5, 40), pt(53.5, 12)], rgba(STEEL), o, lw * 0.8)
        c.rect(51 * X, 40 * Y, 60 * X, 42 * Y, rgba(GOLD), o, lw * 0.6)
    c.circle(*pt(55.5, 45), 4 * X, rgba(dark), o, lw)
    c.ellipse(*pt(34, 25), *pt(48, 36), rgba(light), o, lw)
    # The helm: a round top, the face guard, the visor slit facing right, a plume.
    c.poly([pt(27, 4), pt(33, 1), pt(38, 3), pt(30, 7)], rgba(cape), o, lw)
    c.circle(*pt(31, 15), 11 * X, rgba(metal), o, lw)
    c.rect(30 * X, 12 * Y, 42 * X, 24 * Y, rgba(shade(metal, 0.9)), o, lw, radius=3 * X)
    c.rect(32 * X, 14.5 * Y, 42 * X, 17.5 * Y, rgba((255, 60, 60) if copy else INK), None)
    c.line([pt(36, 19), pt(36, 23)], rgba(dark), lw)
    c.line([pt(24, 10), pt(27, 22)], rgba(light), lw)


def princess(c, w, h, p):
    """A princess in side view facing right: long hair, a crown, a full gown, a wand in her hand
    (she shoots from it)."""
    o, lw = rgba(INK), max(0.8, w / 48)
    X, Y = w / 48.0, h / 64.0

    def pt(x, y):
        return x * X, y * Y

    gown, hair = (226, 110, 168), (238, 196, 92)
    c.poly([pt(16, 14), pt(30, 12), pt(28, 40), pt(13, 38)], rgba(shade(hair, 0.85)), o, lw)
    c.poly([pt(18, 26), pt(32, 26), pt(44, 62), pt(6, 62)], rgba(gown), o, lw)
    c.poly([pt(24, 30), pt(32, 28), pt(40, 60), pt(30, 62)], rgba(shade(gown, 1.25)))
    c.line([pt(9, 58), pt(41, 58)], rgba(shade(gown, 0.7)), lw * 1.5)
    c.rect(19 * X, 24 * Y, 31 * X, 34 * Y, rgba(shade(gown, 0.85)), o, lw, radius=2 * X)
    c.line([pt(29, 29), pt(38, 33), pt(43, 30)], rgba(SKIN_TONE), lw * 2.2)
    c.line([pt(43, 30), pt(46, 20)], rgba((150, 100, 60)), lw * 1.4)
    c.star(46 * X, 18 * Y, 3.2 * X, rgba((255, 236, 120)), o, width=lw * 0.6)
    c.circle(*pt(25, 16), 8.5 * X, rgba(SKIN_TONE), o, lw)
    c.arc(16.5 * X, 7.5 * Y, 33.5 * X, 24.5 * Y, 150, 330, rgba(hair), 3.4 * X)
    c.circle(29 * X, 16 * Y, 1.1 * X, rgba(INK))
    c.poly([pt(19, 8), pt(20, 3), pt(23, 6), pt(25, 2), pt(27, 6), pt(30, 3), pt(31, 8)], rgba(GOLD), o, lw * 0.7)


def sword(c, w, h, p):
    """A sword standing point up; its hilt at the foot is the hand's grip. Higher tiers shine in
    their grade's colour with a gold guard."""
    tier = p.get("tier", 1)
    grade = _TIER_GRADES[max(1, min(len(_TIER_GRADES), tier)) - 1]
    blade = mix(STEEL, GRADE_COLOURS[grade], 0.45) if grade else STEEL
    guard = GOLD if tier >= 5 else (150, 120, 80)
    o, lw = rgba(INK), max(0.6, w / 20)
    cx = w / 2
    bw = w * 0.22
    if grade:
        for k in range(3, 0, -1):
            c.rect(cx - bw - k, h * 0.02, cx + bw + k, h * 0.72, rgba(GRADE_COLOURS[grade], 30), radius=bw + k)
    c.poly([(cx, h * 0.01), (cx + bw, h * 0.1), (cx + bw, h * 0.7), (cx - bw, h * 0.7), (cx - bw, h * 0.1)], rgba(blade), o, lw)
    c.line([(cx, h * 0.08), (cx, h * 0.68)], rgba(shade(blade, 0.75)), lw)
    c.rect(w * 0.05, h * 0.7, w * 0.95, h * 0.76, rgba(guard), o, lw, radius=1)
    c.rect(cx - w * 0.13, h * 0.76, cx + w * 0.13, h * 0.92, rgba((100, 64, 40)), o, lw)
    c.circle(cx, h * 0.95, w * 0.16, rgba(guard), o, lw)


def speech_box(c, w, h, p):
    """A dark speech bubble with its tail pointing down at the speaker; the line sits in its lower
    half."""
    body_h = h * 0.86
    r = min(10, body_h / 2.5)
    tail = [(w * 0.42, body_h - 1.5), (w * 0.5, h - 0.5), (w * 0.58, body_h - 1.5)]
    c.poly(tail, rgba(INK))
    c.rect(0, 0, w, body_h, rgba(INK), radius=r)
    c.rect(1, 1, w - 1, body_h - 1, rgba(shade(GOLD, 0.75)), radius=r - 0.5)
    c.vgrad(2.5, 2.5, w - 2.5, body_h - 2.5, rgba((46, 48, 70)), rgba((24, 26, 40)), radius=max(1, r - 2))
    c.poly([(w * 0.44, body_h - 2.5), (w * 0.5, h - 2.5), (w * 0.56, body_h - 2.5)], rgba((24, 26, 40)))


def _rays(c, w, h, n, outer, inner, col, alpha=255, turn=0.0):
    pts = []
    for i in range(n * 2):
        a = turn + i * math.pi / n
        rr = outer if i % 2 == 0 else inner
        pts.append((w / 2 + rr * math.cos(a), h / 2 + rr * math.sin(a)))
    c.poly(pts, rgba(col, alpha))


def hit_spark(c, w, h, p):
    """The flash of a blow: long white-gold rays round a white core, a few flying sparks."""
    s = min(w, h) / 2
    for k in range(3, 0, -1):
        c.circle(w / 2, h / 2, s * (0.3 + 0.15 * k), rgba((255, 220, 120), 36))
    _rays(c, w, h, 8, s * 0.98, s * 0.22, (255, 200, 80), 230, turn=math.pi / 16)
    _rays(c, w, h, 8, s * 0.7, s * 0.16, (255, 248, 210), 255)
    c.circle(w / 2, h / 2, s * 0.2, rgba((255, 255, 255)))
    for a, d in ((0.6, 0.82), (2.3, 0.76), (4.1, 0.86), (5.3, 0.7)):
        c.circle(w / 2 + s * d * math.cos(a), h / 2 + s * d * math.sin(a), s * 0.06, rgba((255, 240, 170)))


def blast(c, w, h, p):
    """The burst of a fallen fighter: a ragged fire cloud, its yellow heart, smoke at the rim and
    flying debris."""
    s = min(w, h) / 2
    for a in range(0, 360, 45):
        r = math.radians(a + 20)
        c.circle(w / 2 + s * 0.68 * math.cos(r), h / 2 + s * 0.68 * math.sin(r), s * 0.24, rgba((90, 80, 80), 150))
    _rays(c, w, h, 11, s * 0.95, s * 0.62, (214, 70, 30))
    _rays(c, w, h, 9, s * 0.72, s * 0.46, (250, 140, 40), turn=0.3)
    _rays(c, w, h, 7, s * 0.48, s * 0.3, (255, 214, 90), turn=0.1)
    c.circle(w / 2, h / 2, s * 0.22, rgba((255, 250, 220)))
    for a, d in ((0.4, 0.9), (1.9, 0.94), (3.3, 0.88), (4.6, 0.92), (5.8, 0.9)):
        x, y = w / 2 + s * d * math.cos(a), h / 2 + s * d * math.sin(a)
        c.rect(x - s * 0.05, y - s * 0.05, x + s * 0.05, y + s * 0.05, rgba((60, 40, 30)))


def bolt(c, w, h, p):
    """An electric strike: a blue halo and a zigzag bolt with a white heart."""
    s = min(w, h) / 2
    for k in range(3, 0, -1):
        c.circle(w / 2, h / 2, s * (0.35 + 0.2 * k), rgba((110, 170, 255), 40))
    zig = [(0.58, 0.02), (0.34, 0.46), (0.52, 0.48), (0.36, 0.98), (0.74, 0.4), (0.55, 0.38), (0.72, 0.02)]
    c.poly([(w * x, h * y) for x, y in zig], rgba((150, 210, 255)), rgba((40, 70, 160)), max(0.6, s / 14))
    c.line([(w * 0.6, h * 0.1), (w * 0.44, h * 0.45), (w * 0.55, h * 0.46), (w * 0.42, h * 0.85)],
           rgba((255, 255, 255)), max(0.6, s / 16))


def heal(c, w, h, p):
    """A heal: a soft green halo, a bright cross and rising sparkles."""
    s = min(w, h) / 2
    for k in range(4, 0, -1):
        c.circle(w / 2, h / 2, s * (0.25 + 0.18 * k), rgba((110, 230, 130), 34))
    a, b = s * 0.5, s * 0.16
    c.rect(w / 2 - b, h / 2 - a, w / 2 + b, h / 2 + a, rgba((200, 255, 200)), rgba((40, 130, 60)), max(0.6, s / 16), radius=b / 2)
    c.rect(w / 2 - a, h / 2 - b, w / 2 + a, h / 2 + b, rgba((200, 255, 200)), rgba((40, 130, 60)), max(0.6, s / 16), radius=b / 2)
    c.rect(w / 2 - b + 0.6, h / 2 - b + 0.6, w / 2 + b - 0.6, h / 2 + b - 0.6, rgba((200, 255, 200)))
    for x, y in ((0.2, 0.3), (0.8, 0.22), (0.75, 0.78), (0.25, 0.8)):
        c.star(w * x, h * y, s * 0.12, rgba((240, 255, 220)), None, points=4, inner=0.35)


def flash(c, w, h, p):
    """A plain flash: a white ring round a fading bright centre."""
    s = min(w, h) / 2
    for k in range(5, 0, -1):
        c.circle(w / 2, h / 2, s * 0.18 * k, rgba((255, 250, 230), 40))
    c.circle(w / 2, h / 2, s * 0.8, None, rgba((255, 255, 255), 220), max(0.8, s / 10))


def spark(c, w, h, p):
    """A small four-pointed twinkle."""
    s = min(w, h) / 2
    c.circle(w / 2, h / 2, s * 0.5, rgba((255, 240, 180), 60))
    c.star(w / 2, h / 2, s * 0.95, rgba((255, 246, 200)), None, points=4, inner=0.22)
    c.star(w / 2, h / 2, s * 0.55, rgba((255, 255, 255)), None, points=4, inner=0.3)


KINDS = {"knight": knight, "princess": princess, "sword": sword, "speech_box": speech_box, "hit_spark": hit_spark, "blast": blast,
         "bolt": bolt, "heal": heal, "flash": flash, "spark": spark}
