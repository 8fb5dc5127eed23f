"""Small pictograms drawn inside buttons and icons, each centred on (cx, cy) within radius r."""
import math

from art.palette import INK, LIGHT, NAMED, rgba, shade


def _c(col, a=255):
    return rgba(col, a)


def sword(c, cx, cy, r, col=(214, 222, 232), hilt=(200, 150, 60)):
    a = math.radians(-45)
    dx, dy = math.cos(a), math.sin(a)
    tip = (cx + dx * r, cy + dy * r)
    base = (cx - dx * r * 0.45, cy - dy * r * 0.45)
    nx, ny = -dy, dx
    wb = r * 0.16
    c.poly([(base[0] + nx * wb, base[1] + ny * wb), tip, (base[0] - nx * wb, base[1] - ny * wb)], _c(col), _c(INK), r * 0.08)
    g = (base[0], base[1])
    c.line([(g[0] + nx * r * 0.38, g[1] + ny * r * 0.38), (g[0] - nx * r * 0.38, g[1] - ny * r * 0.38)], _c(hilt), r * 0.16)
    end = (cx - dx * r * 0.95, cy - dy * r * 0.95)
    c.line([g, end], _c(shade(hilt, 0.6)), r * 0.16)
    c.circle(end[0], end[1], r * 0.11, _c(hilt))


def bow(c, cx, cy, r, col=(170, 110, 60)):
    c.arc(cx - r * 1.2, cy - r, cx + r * 0.6, cy + r, -70, 70, _c(col), r * 0.18)
    c.line([(cx + 0.2 * r, cy - 0.92 * r), (cx + 0.2 * r, cy + 0.92 * r)], _c((236, 236, 236)), r * 0.06)
    c.line([(cx - 0.8 * r, cy), (cx + 0.75 * r, cy)], _c((120, 80, 40)), r * 0.08)
    c.poly([(cx + 0.95 * r, cy), (cx + 0.6 * r, cy - 0.18 * r), (cx + 0.6 * r, cy + 0.18 * r)], _c((200, 200, 210)))


def shield(c, cx, cy, r, col=(70, 110, 190), trim=(220, 190, 90)):
    pts = [(cx - r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy - r * 0.8), (cx + r * 0.8, cy), (cx, cy + r),
           (cx - r * 0.8, cy)]
    c.poly(pts, _c(col), _c(INK), r * 0.1)
    c.line([(cx, cy - r * 0.7), (cx, cy + r * 0.8)], _c(trim), r * 0.14)
    c.line([(cx - r * 0.7, cy - r * 0.25), (cx + r * 0.7, cy - r * 0.25)], _c(trim), r * 0.14)


def helmet(c, cx, cy, r, col):
    c.ellipse(cx - r * 0.8, cy - r * 0.85, cx + r * 0.8, cy + r * 0.7, _c(col), _c(INK), r * 0.1)
    c.rect(cx - r * 0.85, cy + r * 0.2, cx + r * 0.85, cy + r * 0.75, _c(shade(col, 0.8)), _c(INK), r * 0.08, r * 0.1)
    c.rect(cx - r * 0.55, cy - r * 0.05, cx + r * 0.55, cy + r * 0.18, _c(INK), radius=r * 0.05)
    c.line([(cx, cy - r * 0.85), (cx, cy - r * 1.05)], _c((210, 60, 50)), r * 0.2)


def armor(c, cx, cy, r, col):
    pts = [(cx - r * 0.9, cy - r * 0.6), (cx - r * 0.4, cy - r * 0.85), (cx, cy - r * 0.6), (cx + r * 0.4, cy - r * 0.85),
           (cx + r * 0.9, cy - r * 0.6), (cx + r * 0.65, cy - r * 0.1), (cx + r * 0.6, cy + r * 0.85),
           (cx - r * 0.6, cy + r * 0.85), (cx - r * 0.65, cy - r * 0.1)]
    c.poly(pts, _c(col), _c(INK), r * 0.09)
    c.line([(cx, cy - r * 0.55), (cx, cy + r * 0.8)], _c(shade(col, 0.65)), r * 0.08)
    c.line([(cx - r * 0.55, cy + r * 0.3), (cx + r * 0.55, cy + r * 0.3)], _c(shade(col, 1.4)), r * 0.1)


def glove(c, cx, cy, r, col):
    c.rect(cx - r * 0.55, cy - r * 0.5, cx + r * 0.45, cy + r * 0.55, _c(col), _c(INK), r * 0.09, r * 0.25)
    for i in range(4):
        x = cx - r * 0.45 + i * r * 0.26
        c.rect(x, cy - r * 0.95, x + r * 0.22, cy - r * 0.35, _c(col), _c(INK), r * 0.07, r * 0.1)
    c.rect(cx + r * 0.35, cy - r * 0.3, cx + r * 0.85, cy + r * 0.05, _c(col), _c(INK), r * 0.07, r * 0.12)
    c.rect(cx - r * 0.6, cy + r * 0.5, cx + r * 0.5, cy + r * 0.9, _c(shade(col, 0.7)), _c(INK), r * 0.07, r * 0.08)


def boots(c, cx, cy, r, col):
    pts = [(cx - r * 0.5, cy - r * 0.9), (cx + r * 0.15, cy - r * 0.9), (cx + r * 0.15, cy + r * 0.25),
           (cx + r * 0.9, cy + r * 0.45), (cx + r * 0.9, cy + r * 0.85), (cx - r * 0.5, cy + r * 0.85)]
    c.poly(pts, _c(col), _c(INK), r * 0.09)
    c.rect(cx - r * 0.55, cy + r * 0.65, cx + r * 0.95, cy + r * 0.92, _c(shade(col, 0.55)), radius=r * 0.05)
    c.line([(cx - r * 0.5, cy - r * 0.55), (cx + r * 0.15, cy - r * 0.55)], _c(shade(col, 1.4)), r * 0.12)


def ring(c, cx, cy, r, col=(230, 190, 70), gem=(80, 200, 230)):
    c.circle(cx, cy + r * 0.2, r * 0.62, None, _c(INK), r * 0.34)
    c.circle(cx, cy + r * 0.2, r * 0.62, None, _c(col), r * 0.2)
    c.poly([(cx, cy - r * 0.95), (cx + r * 0.35, cy - r * 0.55), (cx, cy - r * 0.25), (cx - r * 0.35, cy - r * 0.55)],
           _c(gem), _c(INK), r * 0.08)


def earring(c, cx, cy, r, col=(230, 190, 70), gem=(220, 80, 160)):
    c.circle(cx, cy - r * 0.6, r * 0.25, None, _c(col), r * 0.12)
    c.line([(cx, cy - r * 0.35), (cx, cy)], _c(col), r * 0.1)
    c.poly([(cx, cy - r * 0.05), (cx + r * 0.42, cy + r * 0.45), (cx, cy + r * 0.95), (cx - r * 0.42, cy + r * 0.45)],
           _c(gem), _c(INK), r * 0.08)


def necklace(c, cx, cy, r, col=(230, 190, 70), gem=(90, 210, 120)):
    c.arc(cx - r * 0.8, cy - r * 1.0, cx + r * 0.8, cy + r * 0.5, 20, 160, _c(col), r * 0.12)
    c.circle(cx, cy + r * 0.55, r * 0.32, _c(gem), _c(INK), r * 0.08)


def coin(c, cx, cy, r, col=(236, 186, 52), mark="G"):
    c.circle(cx, cy, r, _c(INK))
    c.circle(cx, cy, r * 0.9, _c(shade(col, 0.8)))
    c.circle(cx - r * 0.06, cy - r * 0.06, r * 0.78, _c(col))
    c.circle(cx, cy, r * 0.58, None, _c(shade(col, 0.7)), r * 0.1)
    if mark:
        c.text(cx, cy, mark, r * 0.9, _c(shade(col, 0.55)), stroke=_c(shade(col, 1.3)))


def diamond(c, cx, cy, r, col=(90, 200, 250)):
    top = cy - r * 0.55
    pts = [(cx - r * 0.95, top), (cx - r * 0.45, cy - r * 0.95), (cx + r * 0.45, cy - r * 0.95), (cx + r * 0.95, top),
           (cx, cy + r * 0.95)]
    c.poly(pts, _c(col), _c(INK), r * 0.09)
    c.poly([(cx - r * 0.95, top), (cx + r * 0.95, top), (cx, cy + r * 0.95)], _c(shade(col, 0.8)))
    c.poly([(cx - r * 0.45, cy - r * 0.95), (cx, top), (cx + r * 0.45, cy - r * 0.95)], _c(shade(col, 1.45)))
    c.line(pts + [pts[0]], _c(INK), r * 0.08)


def bolt(c, cx, cy, r, col=(252, 214, 60)):
    pts = [(cx + r * 0.25, cy - r), (cx - r * 0.6, cy + r * 0.1), (cx - r * 0.02, cy + r * 0.1), (cx - r * 0.3, cy + r),
           (cx + r * 0.65, cy - r * 0.2), (cx + r * 0.05, cy - r * 0.2)]
    c.poly(pts, _c(col), _c(INK), r * 0.1)


def crystal(c, cx, cy, r, col=(170, 90, 230)):
    pts = [(cx, cy - r), (cx + r * 0.55, cy - r * 0.3), (cx + r * 0.4, cy + r * 0.8), (cx, cy + r),
           (cx - r * 0.4, cy + r * 0.8), (cx - r * 0.55, cy - r * 0.3)]
    c.poly(pts, _c(col), _c(INK), r * 0.09)
    c.poly([(cx, cy - r), (cx + r * 0.55, cy - r * 0.3), (cx, cy + r)], _c(shade(col, 1.35)))
    c.line(pts + [pts[0]], _c(INK), r * 0.08)


def stone(c, cx, cy, r, col=(120, 160, 220)):
    pts = [(cx - r * 0.9, cy + r * 0.2), (cx - r * 0.5, cy - r * 0.75), (cx + r * 0.4, cy - r * 0.85),
           (cx + r * 0.95, cy - r * 0.1), (cx + r * 0.6, cy + r * 0.8), (cx - r * 0.4, cy + r * 0.85)]
    c.poly(pts, _c(col), _c(INK), r * 0.1)
    c.poly([(cx - r * 0.5, cy - r * 0.75), (cx + r * 0.4, cy - r * 0.85), (cx + r * 0.1, cy - r * 0.1),
            (cx - r * 0.55, cy - r * 0.05)], _c(shade(col, 1.4)))
    c.line(pts + [pts[0]], _c(INK), r * 0.09)


def key(c, cx, cy, r, col=(230, 190, 70)):
    c.circle(cx - r * 0.45, cy - r * 0.35, r * 0.42, None, _c(INK), r * 0.3)
    c.circle(cx - r * 0.45, cy - r * 0.35, r * 0.42, None, _c(col), r * 0.18)
    c.line([(cx - r * 0.15, cy - r * 0.05), (cx + r * 0.8, cy + r * 0.85)], _c(INK), r * 0.3)
    c.line([(cx - r * 0.15, cy - r * 0.05), (cx + r * 0.8, cy + r * 0.85)], _c(col), r * 0.17)
    c.line([(cx + r * 0.45, cy + r * 0.5), (cx + r * 0.7, cy + r * 0.25)], _c(col), r * 0.17)
    c.line([(cx + r * 0.65, cy + r * 0.7), (cx + r * 0.9, cy + r * 0.45)], _c(col), r * 0.17)


def ticket(c, cx, cy, r, col=(236, 120, 80)):
    c.rect(cx - r, cy - r * 0.6, cx + r, cy + r * 0.6, _c(col), _c(INK), r * 0.1, r * 0.15)
    c.line([(cx + r * 0.35, cy - r * 0.5), (cx + r * 0.35, cy + r * 0.5)], _c(shade(col, 0.6)), r * 0.08)
    c.star(cx - r * 0.3, cy, r * 0.35, _c((255, 240, 200)), None)


def potion(c, cx, cy, r, col=(220, 60, 70)):
    c.rect(cx - r * 0.22, cy - r * 0.95, cx + r * 0.22, cy - r * 0.45, _c((200, 220, 230)), _c(INK), r * 0.08)
    c.rect(cx - r * 0.28, cy - r * 1.05, cx + r * 0.28, cy - r * 0.85, _c((140, 90, 50)), radius=r * 0.05)
    c.circle(cx, cy + r * 0.25, r * 0.7, _c((200, 220, 230)), _c(INK), r * 0.09)
    c.ellipse(cx - r * 0.6, cy + r * 0.0, cx + r * 0.6, cy + r * 0.9, _c(col))
    c.ellipse(cx - r * 0.35, cy - r * 0.2, cx - r * 0.1, cy + r * 0.15, _c((255, 255, 255), 190))


def scroll(c, cx, cy, r, col=(236, 220, 180)):
    c.rect(cx - r * 0.7, cy - r * 0.8, cx + r * 0.7, cy + r * 0.8, _c(col), _c(INK), r * 0.08, r * 0.05)
    c.rect(cx - r * 0.85, cy - r * 0.95, cx + r * 0.85, cy - r * 0.7, _c(shade(col, 0.75)), _c(INK), r * 0.07, r * 0.1)
    c.rect(cx - r * 0.85, cy + r * 0.7, cx + r * 0.85, cy + r * 0.95, _c(shade(col, 0.75)), _c(INK), r * 0.07, r * 0.1)
    for i in range(3):
        y = cy - r * 0.35 + i * r * 0.33
        c.line([(cx - r * 0.45, y), (cx + r * 0.45, y)], _c((120, 90, 60)), r * 0.08)


def bag(c, cx, cy, r, col=(170, 116, 64)):
    c.ellipse(cx - r * 0.85, cy - r * 0.45, cx + r * 0.85, cy + r * 0.95, _c(col), _c(INK), r * 0.09)
    c.poly([(cx - r * 0.35, cy - r * 0.4), (cx - r * 0.5, cy - r * 0.9), (cx + r * 0.5, cy - r * 0.9), (cx + r * 0.35, cy - r * 0.4)],
           _c(shade(col, 0.85)), _c(INK), r * 0.08)
    c.line([(cx - r * 0.4, cy - r * 0.42), (cx + r * 0.4, cy - r * 0.42)], _c((230, 190, 80)), r * 0.14)


def gear(c, cx, cy, r, col=(190, 196, 206)):
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        rr = r if i % 2 == 0 else r * 0.72
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    c.poly(pts, _c(col), _c(INK), r * 0.09)
    c.circle(cx, cy, r * 0.32, _c(INK))


def hammer(c, cx, cy, r, col=(180, 186, 196)):
    c.line([(cx - r * 0.7, cy + r * 0.8), (cx + r * 0.25, cy - r * 0.15)], _c((140, 90, 50)), r * 0.2)
    c.poly([(cx - r * 0.05, cy - r * 0.75), (cx + r * 0.45, cy - r * 0.95), (cx + r * 0.95, cy - r * 0.3),
            (cx + r * 0.45, cy - r * 0.1)], _c(col), _c(INK), r * 0.09)


def paw(c, cx, cy, r, col=(240, 200, 150)):
    c.ellipse(cx - r * 0.5, cy - r * 0.05, cx + r * 0.5, cy + r * 0.8, _c(col), _c(INK), r * 0.08)
    for dx, dy in ((-0.65, -0.3), (-0.25, -0.75), (0.25, -0.75), (0.65, -0.3)):
        c.circle(cx + dx * r, cy + dy * r, r * 0.22, _c(col), _c(INK), r * 0.07)


def envelope(c, cx, cy, r, col=(236, 230, 214)):
    c.rect(cx - r * 0.9, cy - r * 0.6, cx + r * 0.9, cy + r * 0.6, _c(col), _c(INK), r * 0.09, r * 0.08)
    c.line([(cx - r * 0.85, cy - r * 0.55), (cx, cy + r * 0.1), (cx + r * 0.85, cy - r * 0.55)], _c(INK), r * 0.09)


def bubble(c, cx, cy, r, col=(236, 240, 250)):
    c.ellipse(cx - r * 0.95, cy - r * 0.75, cx + r * 0.95, cy + r * 0.5, _c(col), _c(INK), r * 0.09)
    c.poly([(cx - r * 0.4, cy + r * 0.35), (cx - r * 0.6, cy + r * 0.9), (cx - r * 0.05, cy + r * 0.4)], _c(col))
    for i in (-1, 0, 1):
        c.circle(cx + i * r * 0.4, cy - r * 0.12, r * 0.1, _c(INK))


def calendar(c, cx, cy, r, col=(236, 236, 240)):
    c.rect(cx - r * 0.85, cy - r * 0.7, cx + r * 0.85, cy + r * 0.85, _c(col), _c(INK), r * 0.09, r * 0.1)
    c.rect(cx - r * 0.85, cy - r * 0.7, cx + r * 0.85, cy - r * 0.3, _c((210, 70, 60)), _c(INK), r * 0.08, r * 0.1)
    for i in range(3):
        for j in range(2):
            c.rect(cx - r * 0.6 + i * r * 0.45, cy - r * 0.1 + j * r * 0.4, cx - r * 0.35 + i * r * 0.45,
                   cy + r * 0.15 + j * r * 0.4, _c((120, 120, 140)))


def trophy(c, cx, cy, r, col=(236, 190, 60)):
    c.poly([(cx - r * 0.7, cy - r * 0.85), (cx + r * 0.7, cy - r * 0.85), (cx + r * 0.45, cy + r * 0.05),
            (cx - r * 0.45, cy + r * 0.05)], _c(col), _c(INK), r * 0.09)
    c.rect(cx - r * 0.12, cy, cx + r * 0.12, cy + r * 0.55, _c(shade(col, 0.8)))
    c.rect(cx - r * 0.5, cy + r * 0.55, cx + r * 0.5, cy + r * 0.85, _c(shade(col, 0.7)), _c(INK), r * 0.07)


def house(c, cx, cy, r, col=(236, 220, 190)):
    c.poly([(cx, cy - r * 0.95), (cx + r * 0.95, cy - r * 0.05), (cx - r * 0.95, cy - r * 0.05)], _c((200, 80, 60)), _c(INK), r * 0.09)
    c.rect(cx - r * 0.65, cy - r * 0.1, cx + r * 0.65, cy + r * 0.85, _c(col), _c(INK), r * 0.09)
    c.rect(cx - r * 0.18, cy + r * 0.3, cx + r * 0.18, cy + r * 0.85, _c((120, 80, 50)))


def replay(c, cx, cy, r, col=LIGHT):
    c.arc(cx - r * 0.75, cy - r * 0.75, cx + r * 0.75, cy + r * 0.75, 40, 330, _c(INK), r * 0.4)
    c.arc(cx - r * 0.75, cy - r * 0.75, cx + r * 0.75, cy + r * 0.75, 40, 330, _c(col), r * 0.24)
    a = math.radians(40)
    px, py = cx + r * 0.75 * math.cos(a), cy + r * 0.75 * math.sin(a)
    c.poly([(px - r * 0.45, py - r * 0.05), (px + r * 0.35, py - r * 0.3), (px + r * 0.15, py + r * 0.45)], _c(col), _c(INK), r * 0.07)


def play(c, cx, cy, r, col=LIGHT):
    c.poly([(cx - r * 0.55, cy - r * 0.8), (cx + r * 0.8, cy), (cx - r * 0.55, cy + r * 0.8)], _c(col), _c(INK), r * 0.1)


def next_(c, cx, cy, r, col=LIGHT):
    play(c, cx - r * 0.3, cy, r * 0.75, col)
    c.rect(cx + r * 0.45, cy - r * 0.6, cx + r * 0.75, cy + r * 0.6, _c(col), _c(INK), r * 0.08)


def previous(c, cx, cy, r, col=LIGHT):
    """The next glyph facing left: a step back or a level down."""
    cx2, r2 = cx + r * 0.3, r * 0.75
    c.poly([(cx2 + r2 * 0.55, cy - r2 * 0.8), (cx2 - r2 * 0.8, cy), (cx2 + r2 * 0.55, cy + r2 * 0.8)], _c(col), _c(INK), r2 * 0.1)
    c.rect(cx - r * 0.75, cy - r * 0.6, cx - r * 0.45, cy + r * 0.6, _c(col), _c(INK), r * 0.08)


def pause(c, cx, cy, r, col=LIGHT):
    c.rect(cx - r * 0.6, cy - r * 0.75, cx - r * 0.15, cy + r * 0.75, _c(col), _c(INK), r * 0.09, r * 0.08)
    c.rect(cx + r * 0.15, cy - r * 0.75, cx + r * 0.6, cy + r * 0.75, _c(col), _c(INK), r * 0.09, r * 0.08)


def plus(c, cx, cy, r, col=LIGHT):
    c.line([(cx - r * 0.7, cy), (cx + r * 0.7, cy)], _c(INK), r * 0.5)
    c.line([(cx, cy - r * 0.7), (cx, cy + r * 0.7)], _c(INK), r * 0.5)
    c.line([(cx - r * 0.62, cy), (cx + r * 0.62, cy)], _c(col), r * 0.3)
    c.line([(cx, cy - r * 0.62), (cx, cy + r * 0.62)], _c(col), r * 0.3)


def minus(c, cx, cy, r, col=LIGHT):
    c.line([(cx - r * 0.7, cy), (cx + r * 0.7, cy)], _c(INK), r * 0.5)
    c.line([(cx - r * 0.62, cy), (cx + r * 0.62, cy)], _c(col), r * 0.3)


def cross(c, cx, cy, r, col=LIGHT):
    for s in (1, -1):
        c.line([(cx - r * 0.6, cy - s * r * 0.6), (cx + r * 0.6, cy + s * r * 0.6)], _c(INK), r * 0.45)
    for s in (1, -1):
        c.line([(cx - r * 0.55, cy - s * r * 0.55), (cx + r * 0.55, cy + s * r * 0.55)], _c(col), r * 0.27)


def check(c, cx, cy, r, col=(120, 230, 100)):
    pts = [(cx - r * 0.7, cy), (cx - r * 0.2, cy + r * 0.55), (cx + r * 0.75, cy - r * 0.6)]
    c.line(pts, _c(INK), r * 0.5)
    c.line(pts, _c(col), r * 0.3)


def question(c, cx, cy, r, col=LIGHT):
    c.text(cx, cy, "?", r * 1.7, _c(col))


def exclaim(c, cx, cy, r, col=LIGHT):
    c.text(cx, cy, "!", r * 1.6, _c(col))


def arrow(c, cx, cy, r, direction="right", col=LIGHT):
    pts = [(-0.7, -0.35), (0.1, -0.35), (0.1, -0.8), (0.85, 0), (0.1, 0.8), (0.1, 0.35), (-0.7, 0.35)]
    rot = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    a = math.radians(rot)
    q = [(cx + r * (x * math.cos(a) - y * math.sin(a)), cy + r * (x * math.sin(a) + y * math.cos(a))) for x, y in pts]
    c.poly(q, _c(col), _c(INK), r * 0.1)


def chevron(c, cx, cy, r, direction="right", col=LIGHT):
    sx = 1 if direction == "right" else -1
    pts = [(cx - sx * r * 0.35, cy - r * 0.75), (cx + sx * r * 0.45, cy), (cx - sx * r * 0.35, cy + r * 0.75)]
    c.line(pts, _c(INK), r * 0.5)
    c.line(pts, _c(col), r * 0.3)


def lock(c, cx, cy, r, col=(200, 170, 80)):
    c.arc(cx - r * 0.5, cy - r * 0.95, cx + r * 0.5, cy + r * 0.05, 180, 360, _c(INK), r * 0.34)
    c.arc(cx - r * 0.5, cy - r * 0.95, cx + r * 0.5, cy + r * 0.05, 180, 360, _c((190, 196, 206)), r * 0.2)
    c.rect(cx - r * 0.75, cy - r * 0.35, cx + r * 0.75, cy + r * 0.9, _c(col), _c(INK), r * 0.1, r * 0.15)
    c.circle(cx, cy + r * 0.2, r * 0.15, _c(INK))


def unlock(c, cx, cy, r, col=(200, 170, 80)):
    c.arc(cx - r * 0.1, cy - r * 1.05, cx + r * 0.9, cy - r * 0.05, 180, 360, _c((190, 196, 206)), r * 0.2)
    c.rect(cx - r * 0.75, cy - r * 0.35, cx + r * 0.75, cy + r * 0.9, _c(col), _c(INK), r * 0.1, r * 0.15)


def skull(c, cx, cy, r, col=(236, 232, 220)):
    c.ellipse(cx - r * 0.8, cy - r * 0.9, cx + r * 0.8, cy + r * 0.5, _c(col), _c(INK), r * 0.09)
    c.rect(cx - r * 0.45, cy + r * 0.3, cx + r * 0.45, cy + r * 0.85, _c(col), _c(INK), r * 0.08, r * 0.1)
    c.circle(cx - r * 0.33, cy - r * 0.15, r * 0.22, _c(INK))
    c.circle(cx + r * 0.33, cy - r * 0.15, r * 0.22, _c(INK))


def crown(c, cx, cy, r, col=(240, 196, 60)):
    pts = [(cx - r * 0.9, cy + r * 0.6), (cx - r * 0.9, cy - r * 0.5), (cx - r * 0.45, cy), (cx, cy - r * 0.8),
           (cx + r * 0.45, cy), (cx + r * 0.9, cy - r * 0.5), (cx + r * 0.9, cy + r * 0.6)]
    c.poly(pts, _c(col), _c(INK), r * 0.1)
    c.circle(cx, cy + r * 0.25, r * 0.15, _c((220, 50, 60)))


def flame(c, cx, cy, r, col=(250, 130, 40)):
    pts = [(cx, cy - r), (cx + r * 0.45, cy - r * 0.2), (cx + r * 0.7, cy + r * 0.35), (cx + r * 0.4, cy + r * 0.9),
           (cx - r * 0.4, cy + r * 0.9), (cx - r * 0.7, cy + r * 0.35), (cx - r * 0.3, cy - r * 0.1)]
    c.poly(pts, _c(col), _c(INK), r * 0.09)
    c.ellipse(cx - r * 0.3, cy + r * 0.1, cx + r * 0.3, cy + r * 0.85, _c((255, 230, 110)))


def drop(c, cx, cy, r, col=(70, 150, 240)):
    c.poly([(cx, cy - r), (cx + r * 0.6, cy + r * 0.15), (cx - r * 0.6, cy + r * 0.15)], _c(col))
    c.circle(cx, cy + r * 0.3, r * 0.6, _c(col), _c(INK), r * 0.08)


def leaf(c, cx, cy, r, col=(90, 190, 80)):
    c.ellipse(cx - r * 0.9, cy - r * 0.45, cx + r * 0.9, cy + r * 0.45, _c(col), _c(INK), r * 0.08)
    c.line([(cx - r * 0.9, cy + r * 0.2), (cx + r * 0.8, cy - r * 0.05)], _c(shade(col, 0.6)), r * 0.08)


def snow(c, cx, cy, r, col=(200, 236, 255)):
    for i in range(3):
        a = i * math.pi / 3
        c.line([(cx - r * math.cos(a), cy - r * math.sin(a)), (cx + r * math.cos(a), cy + r * math.sin(a))], _c(INK), r * 0.3)
    for i in range(3):
        a = i * math.pi / 3
        c.line([(cx - r * 0.9 * math.cos(a), cy - r * 0.9 * math.sin(a)), (cx + r * 0.9 * math.cos(a), cy + r * 0.9 * math.sin(a))],
               _c(col), r * 0.16)


def whirl(c, cx, cy, r, col=(150, 220, 255)):
    for k, rr in enumerate((0.9, 0.6, 0.3)):
        c.arc(cx - r * rr, cy - r * rr, cx + r * rr, cy + r * rr, 30 + k * 60, 300 + k * 60, _c(col), r * 0.16)


def eye(c, cx, cy, r, col=(236, 236, 240)):
    c.ellipse(cx - r * 0.95, cy - r * 0.5, cx + r * 0.95, cy + r * 0.5, _c(col), _c(INK), r * 0.09)
    c.circle(cx, cy, r * 0.35, _c((70, 120, 200)))
    c.circle(cx, cy, r * 0.15, _c(INK))


def heart(c, cx, cy, r, col=(230, 60, 80)):
    c.circle(cx - r * 0.42, cy - r * 0.25, r * 0.48, _c(col))
    c.circle(cx + r * 0.42, cy - r * 0.25, r * 0.48, _c(col))
    c.poly([(cx - r * 0.88, cy - r * 0.1), (cx + r * 0.88, cy - r * 0.1), (cx, cy + r * 0.9)], _c(col))


def person(c, cx, cy, r, col=(236, 220, 200)):
    c.circle(cx, cy - r * 0.45, r * 0.38, _c(col), _c(INK), r * 0.09)
    c.ellipse(cx - r * 0.75, cy + r * 0.0, cx + r * 0.75, cy + r * 1.3, _c(col), _c(INK), r * 0.09)


def tower(c, cx, cy, r, col=(170, 160, 150)):
    c.rect(cx - r * 0.45, cy - r * 0.6, cx + r * 0.45, cy + r * 0.95, _c(col), _c(INK), r * 0.09)
    for i in range(3):
        x = cx - r * 0.55 + i * r * 0.4
        c.rect(x, cy - r * 0.95, x + r * 0.3, cy - r * 0.55, _c(col), _c(INK), r * 0.07)
    c.rect(cx - r * 0.15, cy + r * 0.4, cx + r * 0.15, cy + r * 0.95, _c(INK), radius=r * 0.1)


def crossed_swords(c, cx, cy, r):
    sword(c, cx, cy, r)
    # mirrored second blade
    c.line([(cx - r * 0.7, cy - r * 0.7), (cx + r * 0.5, cy + r * 0.5)], _c(INK), r * 0.32)
    c.line([(cx - r * 0.7, cy - r * 0.7), (cx + r * 0.5, cy + r * 0.5)], _c((214, 222, 232)), r * 0.18)
    c.line([(cx + r * 0.3, cy + r * 0.7), (cx + r * 0.7, cy + r * 0.3)], _c((200, 150, 60)), r * 0.16)


def castle(c, cx, cy, r, col=(180, 170, 160)):
    c.rect(cx - r * 0.9, cy - r * 0.2, cx + r * 0.9, cy + r * 0.9, _c(col), _c(INK), r * 0.09)
    for x in (-0.9, -0.2, 0.5):
        c.rect(cx + x * r, cy - r * 0.75, cx + (x + 0.4) * r, cy - r * 0.15, _c(col), _c(INK), r * 0.07)
    c.poly([(cx - r * 0.1, cy - r * 0.95), (cx + r * 0.4, cy - r * 0.85), (cx - r * 0.1, cy - r * 0.75)], _c((210, 60, 60)))
    c.rect(cx - r * 0.22, cy + r * 0.35, cx + r * 0.22, cy + r * 0.9, _c(INK), radius=r * 0.2)


def chest(c, cx, cy, r, col=(170, 110, 60)):
    c.rect(cx - r * 0.9, cy - r * 0.2, cx + r * 0.9, cy + r * 0.8, _c(col), _c(INK), r * 0.09, r * 0.08)
    c.rect(cx - r * 0.9, cy - r * 0.7, cx + r * 0.9, cy - r * 0.15, _c(shade(col, 1.2)), _c(INK), r * 0.09, r * 0.25)
    c.rect(cx - r * 0.15, cy - r * 0.3, cx + r * 0.15, cy + r * 0.1, _c((240, 200, 80)), _c(INK), r * 0.06)


def gift(c, cx, cy, r, col=(210, 70, 90)):
    c.rect(cx - r * 0.85, cy - r * 0.3, cx + r * 0.85, cy + r * 0.85, _c(col), _c(INK), r * 0.09)
    c.rect(cx - r * 0.95, cy - r * 0.55, cx + r * 0.95, cy - r * 0.2, _c(shade(col, 1.2)), _c(INK), r * 0.08)
    c.rect(cx - r * 0.15, cy - r * 0.55, cx + r * 0.15, cy + r * 0.85, _c((250, 220, 90)))
    c.circle(cx - r * 0.3, cy - r * 0.75, r * 0.22, None, _c((250, 220, 90)), r * 0.12)
    c.circle(cx + r * 0.3, cy - r * 0.75, r * 0.22, None, _c((250, 220, 90)), r * 0.12)


def cart(c, cx, cy, r, col=(236, 236, 240)):
    c.poly([(cx - r * 0.9, cy - r * 0.6), (cx + r * 0.9, cy - r * 0.6), (cx + r * 0.6, cy + r * 0.3), (cx - r * 0.6, cy + r * 0.3)],
           _c(col), _c(INK), r * 0.09)
    c.circle(cx - r * 0.45, cy + r * 0.65, r * 0.2, _c(INK))
    c.circle(cx + r * 0.45, cy + r * 0.65, r * 0.2, _c(INK))


def film(c, cx, cy, r, col=(236, 236, 240)):
    c.rect(cx - r * 0.9, cy - r * 0.6, cx + r * 0.9, cy + r * 0.6, _c(col), _c(INK), r * 0.09, r * 0.1)
    play(c, cx, cy, r * 0.45, (220, 60, 60))


def speaker(c, cx, cy, r, col=LIGHT):
    c.poly([(cx - r * 0.8, cy - r * 0.3), (cx - r * 0.4, cy - r * 0.3), (cx + r * 0.1, cy - r * 0.8), (cx + r * 0.1, cy + r * 0.8),
            (cx - r * 0.4, cy + r * 0.3), (cx - r * 0.8, cy + r * 0.3)], _c(col), _c(INK), r * 0.09)
    c.arc(cx - r * 0.3, cy - r * 0.6, cx + r * 0.8, cy + r * 0.6, -50, 50, _c(col), r * 0.14)


def note(c, cx, cy, r, col=LIGHT):
    c.ellipse(cx - r * 0.7, cy + r * 0.3, cx - r * 0.1, cy + r * 0.8, _c(col), _c(INK), r * 0.08)
    c.line([(cx - r * 0.15, cy + r * 0.55), (cx - r * 0.15, cy - r * 0.8), (cx + r * 0.6, cy - r * 0.5)], _c(col), r * 0.16)


def bell(c, cx, cy, r, col=(240, 200, 80)):
    c.poly([(cx - r * 0.75, cy + r * 0.55), (cx - r * 0.5, cy - r * 0.5), (cx, cy - r * 0.85), (cx + r * 0.5, cy - r * 0.5),
            (cx + r * 0.75, cy + r * 0.55)], _c(col), _c(INK), r * 0.09)
    c.circle(cx, cy + r * 0.75, r * 0.18, _c(col), _c(INK), r * 0.06)


def hourglass(c, cx, cy, r, col=(230, 200, 140)):
    c.poly([(cx - r * 0.6, cy - r * 0.85), (cx + r * 0.6, cy - r * 0.85), (cx, cy), (cx + r * 0.6, cy + r * 0.85),
            (cx - r * 0.6, cy + r * 0.85), (cx, cy)], _c(col), _c(INK), r * 0.09)


def book(c, cx, cy, r, col=(90, 120, 200)):
    c.rect(cx - r * 0.75, cy - r * 0.85, cx + r * 0.75, cy + r * 0.85, _c(col), _c(INK), r * 0.09, r * 0.1)
    c.rect(cx - r * 0.55, cy - r * 0.85, cx - r * 0.4, cy + r * 0.85, _c(shade(col, 0.6)))
    c.star(cx + r * 0.1, cy, r * 0.35, _c((250, 220, 90)), None)


def flag(c, cx, cy, r, col=(210, 60, 60)):
    c.line([(cx - r * 0.6, cy - r * 0.9), (cx - r * 0.6, cy + r * 0.9)], _c(INK), r * 0.15)
    c.poly([(cx - r * 0.55, cy - r * 0.85), (cx + r * 0.8, cy - r * 0.5), (cx - r * 0.55, cy - r * 0.1)], _c(col), _c(INK), r * 0.08)


def map_(c, cx, cy, r, col=(230, 210, 160)):
    c.poly([(cx - r * 0.9, cy - r * 0.7), (cx - r * 0.3, cy - r * 0.9), (cx + r * 0.3, cy - r * 0.7), (cx + r * 0.9, cy - r * 0.9),
            (cx + r * 0.9, cy + r * 0.7), (cx + r * 0.3, cy + r * 0.9), (cx - r * 0.3, cy + r * 0.7), (cx - r * 0.9, cy + r * 0.9)],
           _c(col), _c(INK), r * 0.09)
    c.line([(cx - r * 0.5, cy + r * 0.3), (cx, cy - r * 0.1), (cx + r * 0.4, cy + r * 0.2)], _c((200, 60, 60)), r * 0.1)


def dumbbell(c, cx, cy, r, col=(200, 200, 210)):
    c.line([(cx - r * 0.6, cy), (cx + r * 0.6, cy)], _c(INK), r * 0.2)
    c.rect(cx - r * 0.9, cy - r * 0.5, cx - r * 0.5, cy + r * 0.5, _c(col), _c(INK), r * 0.08)
    c.rect(cx + r * 0.5, cy - r * 0.5, cx + r * 0.9, cy + r * 0.5, _c(col), _c(INK), r * 0.08)


def clover(c, cx, cy, r, col=(90, 200, 90)):
    for dx, dy in ((0, -0.45), (0.45, 0), (0, 0.45), (-0.45, 0)):
        c.circle(cx + dx * r, cy + dy * r, r * 0.4, _c(col), _c(INK), r * 0.06)


def brain(c, cx, cy, r, col=(236, 160, 190)):
    c.ellipse(cx - r * 0.9, cy - r * 0.7, cx + r * 0.9, cy + r * 0.7, _c(col), _c(INK), r * 0.09)
    c.line([(cx, cy - r * 0.6), (cx, cy + r * 0.6)], _c(shade(col, 0.6)), r * 0.08)


def feather(c, cx, cy, r, col=(150, 220, 160)):
    c.ellipse(cx - r * 0.35, cy - r * 0.95, cx + r * 0.35, cy + r * 0.6, _c(col), _c(INK), r * 0.08)
    c.line([(cx, cy - r * 0.8), (cx, cy + r * 0.95)], _c(INK), r * 0.08)


def target(c, cx, cy, r, col=(220, 60, 60)):
    c.circle(cx, cy, r * 0.9, _c(LIGHT), _c(INK), r * 0.08)
    c.circle(cx, cy, r * 0.6, _c(col))
    c.circle(cx, cy, r * 0.3, _c(LIGHT))


def wind(c, cx, cy, r, col=(200, 230, 250)):
    for i, y in enumerate((-0.45, 0, 0.45)):
        c.line([(cx - r * 0.9, cy + y * r), (cx + r * (0.5 - 0.2 * i), cy + y * r)], _c(col), r * 0.16)


def mountain(c, cx, cy, r, col=(130, 140, 160)):
    c.poly([(cx - r, cy + r * 0.7), (cx - r * 0.2, cy - r * 0.7), (cx + r * 0.3, cy + r * 0.1), (cx + r * 0.55, cy - r * 0.3),
            (cx + r, cy + r * 0.7)], _c(col), _c(INK), r * 0.08)


def sun(c, cx, cy, r, col=(250, 210, 70)):
    for i in range(8):
        a = i * math.pi / 4
        c.line([(cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)), (cx + r * 0.95 * math.cos(a), cy + r * 0.95 * math.sin(a))],
               _c(col), r * 0.14)
    c.circle(cx, cy, r * 0.48, _c(col), _c(INK), r * 0.08)


def moon(c, cx, cy, r, col=(240, 230, 170)):
    c.arc(cx - r * 0.8, cy - r * 0.8, cx + r * 0.8, cy + r * 0.8, 70, 290, _c(INK), r * 0.5)
    c.arc(cx - r * 0.72, cy - r * 0.72, cx + r * 0.72, cy + r * 0.72, 75, 285, _c(col), r * 0.34)


def pencil(c, cx, cy, r, col=(240, 200, 80)):
    c.line([(cx - r * 0.6, cy + r * 0.6), (cx + r * 0.6, cy - r * 0.6)], _c(INK), r * 0.45)
    c.line([(cx - r * 0.55, cy + r * 0.55), (cx + r * 0.6, cy - r * 0.6)], _c(col), r * 0.3)
    c.poly([(cx - r * 0.8, cy + r * 0.8), (cx - r * 0.65, cy + r * 0.35), (cx - r * 0.35, cy + r * 0.65)], _c((60, 60, 60)))


def battery(c, cx, cy, r, col=(120, 220, 100)):
    c.rect(cx - r * 0.9, cy - r * 0.45, cx + r * 0.7, cy + r * 0.45, _c(LIGHT), _c(INK), r * 0.09, r * 0.08)
    c.rect(cx + r * 0.7, cy - r * 0.2, cx + r * 0.9, cy + r * 0.2, _c(INK))
    c.rect(cx - r * 0.75, cy - r * 0.3, cx + r * 0.2, cy + r * 0.3, _c(col))


def screen(c, cx, cy, r, col=(80, 110, 160)):
    c.rect(cx - r * 0.9, cy - r * 0.6, cx + r * 0.9, cy + r * 0.45, _c(col), _c(INK), r * 0.09, r * 0.08)
    c.rect(cx - r * 0.35, cy + r * 0.6, cx + r * 0.35, cy + r * 0.8, _c(INK))


def vibrate(c, cx, cy, r, col=(80, 90, 110)):
    c.rect(cx - r * 0.4, cy - r * 0.85, cx + r * 0.4, cy + r * 0.85, _c(col), _c(INK), r * 0.09, r * 0.12)
    for s in (-1, 1):
        c.line([(cx + s * r * 0.6, cy - r * 0.4), (cx + s * r * 0.8, cy), (cx + s * r * 0.6, cy + r * 0.4)], _c(LIGHT), r * 0.1)


def globe(c, cx, cy, r, col=(90, 160, 230)):
    c.circle(cx, cy, r * 0.85, _c(col), _c(INK), r * 0.09)
    c.ellipse(cx - r * 0.35, cy - r * 0.85, cx + r * 0.35, cy + r * 0.85, None, _c(LIGHT), r * 0.07)
    c.line([(cx - r * 0.85, cy), (cx + r * 0.85, cy)], _c(LIGHT), r * 0.07)


def people(c, cx, cy, r, col=(236, 220, 200)):
    person(c, cx - r * 0.4, cy - r * 0.1, r * 0.6, shade(col, 0.85))
    person(c, cx + r * 0.35, cy + r * 0.05, r * 0.6, col)


# Names a rules table can give for a glyph.
GLYPHS = {
    "sword": sword, "bow": bow, "shield": shield, "coin": coin, "diamond": diamond, "bolt": bolt, "crystal": crystal,
    "stone": stone, "key": key, "ticket": ticket, "potion": potion, "scroll": scroll, "bag": bag, "gear": gear,
    "hammer": hammer, "paw": paw, "envelope": envelope, "bubble": bubble, "calendar": calendar, "trophy": trophy,
    "house": house, "replay": replay, "play": play, "next": next_, "previous": previous, "pause": pause, "plus": plus, "minus": minus,
    "cross": cross, "check": check, "question": question, "exclaim": exclaim, "lock": lock, "unlock": unlock,
    "skull": skull, "crown": crown, "flame": flame, "drop": drop, "leaf": leaf, "snow": snow, "whirl": whirl, "eye": eye,
    "heart": heart, "person": person, "tower": tower, "swords": crossed_swords, "castle": castle, "chest": chest,
    "gift": gift, "cart": cart, "film": film, "speaker": speaker, "note": note, "bell": bell, "hourglass": hourglass,
    "book": book, "flag": flag, "map": map_, "dumbbell": dumbbell, "clover": clover, "brain": brain, "feather": feather,
    "target": target, "wind": wind, "mountain": mountain, "sun": sun, "moon": moon, "pencil": pencil, "battery": battery,
    "screen": screen, "vibrate": vibrate, "globe": globe, "people": people, "helmet": None, "star": None,
}
# Glyph order for numbered families (skills, buffs): each number gets a distinct picture.
SERIES = ["flame", "bolt", "snow", "whirl", "swords", "shield", "heart", "eye", "wind", "drop", "leaf", "skull", "crown",
          "target", "sun", "moon", "feather", "brain", "clover", "crystal", "mountain", "hourglass", "bell", "key"]


def draw(c, name, cx, cy, r, col=None, **kw):
    if name == "star":
        c.star(cx, cy, r, rgba(col or (250, 210, 70)), rgba(INK), width=r * 0.1)
        return
    if name == "helmet":
        helmet(c, cx, cy, r, col or (170, 180, 196))
        return
    fn = GLYPHS[name]
    if col is not None:
        fn(c, cx, cy, r, col, **kw) if name not in ("swords",) else fn(c, cx, cy, r)
    else:
        fn(c, cx, cy, r, **kw)


def colour(name):
    return NAMED.get(name)


for _d in ("up", "down", "left", "right"):
    GLYPHS["arrow_" + _d] = (lambda d: lambda c, cx, cy, r, col=LIGHT: arrow(c, cx, cy, r, d, col))(_d)

GLYPHS.update({
    "armor": lambda c, cx, cy, r, col=(150, 160, 180): armor(c, cx, cy, r, col),
    "glove": lambda c, cx, cy, r, col=(170, 130, 90): glove(c, cx, cy, r, col),
    "boots": lambda c, cx, cy, r, col=(150, 100, 70): boots(c, cx, cy, r, col),
    "ring": ring, "earring": earring, "necklace": necklace,
})
