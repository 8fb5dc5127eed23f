"""Backgrounds: landscapes drawn in planes (far sky, back and middle planes, the front strip),
each stage type and dungeon with its own palette, and whole scenes for the title, the intro, the
hub and the screens' backdrops."""
import math
import random
import re

from art import glyphs
from art.canvas import Canvas, Wrapped
from art.palette import INK, hashed, mix, rgba, shade

# Stage themes in order of the world map: sky top, sky bottom, far hills, near land, ground, trees.
THEMES = [
    ("meadow", (110, 170, 230), (210, 230, 240), (120, 150, 170), (80, 150, 80), (110, 80, 50), (50, 120, 60)),
    ("forest", (70, 130, 170), (180, 210, 200), (70, 110, 100), (40, 110, 60), (80, 60, 40), (30, 90, 50)),
    ("desert", (230, 170, 100), (250, 230, 170), (200, 150, 100), (220, 180, 110), (170, 120, 70), (120, 140, 60)),
    ("snow", (120, 150, 200), (230, 236, 246), (170, 180, 200), (220, 230, 240), (150, 160, 180), (60, 100, 90)),
    ("volcano", (90, 30, 30), (230, 110, 50), (80, 40, 40), (70, 50, 50), (50, 30, 30), (90, 40, 30)),
    ("swamp", (70, 90, 80), (150, 170, 130), (60, 80, 70), (60, 90, 60), (60, 60, 40), (50, 80, 50)),
    ("cave", (30, 30, 50), (80, 70, 90), (50, 45, 60), (70, 60, 70), (50, 40, 45), (60, 80, 90)),
    ("ruins", (150, 120, 170), (230, 200, 200), (140, 120, 140), (120, 120, 110), (90, 80, 70), (70, 110, 70)),
    ("sea", (80, 160, 220), (200, 236, 246), (90, 140, 170), (220, 200, 150), (180, 150, 100), (60, 150, 90)),
    ("night", (20, 30, 70), (80, 90, 140), (40, 50, 80), (40, 60, 70), (30, 35, 45), (30, 60, 60)),
    ("autumn", (220, 150, 110), (250, 220, 180), (170, 110, 90), (180, 110, 50), (110, 70, 40), (200, 90, 40)),
]
DUNGEON_THEMES = [("green", (40, 70, 50)), ("blue", (40, 60, 100)), ("red", (100, 40, 40)), ("yellow", (110, 90, 40)),
                  ("purple", (70, 40, 100))]


def theme(n):
    return THEMES[(n - 1) % len(THEMES)]


def _sky(c, w, h, top, bottom, seed, stars=False, sun=True, span=None):
    """A sky sized for a picture `w` wide, reaching `span` (w unless given): a strip of several
    pictures drawn as one keeps as many stars and clouds on each as one picture has, under one
    sun."""
    span = span or w
    c.vgrad(0, 0, span, h, rgba(top), rgba(bottom))
    rnd = random.Random(seed)
    if stars:
        for _ in range(int(span * h / 600)):
            x, y = rnd.uniform(0, span), rnd.uniform(0, h * 0.7)
            c.circle(x, y, rnd.uniform(0.3, 0.9), rgba((255, 255, 230), rnd.randint(120, 230)))
    elif sun:
        sx, sy = span * rnd.uniform(0.6, 0.85), h * rnd.uniform(0.15, 0.35)
        for k in range(5, 0, -1):
            c.circle(sx, sy, h * 0.04 * k, rgba((255, 250, 220), 24))
        c.circle(sx, sy, h * 0.06, rgba((255, 250, 225), 230))
        for _ in range(4 * int(round(span / w))):
            cx, cy = rnd.uniform(0, span), rnd.uniform(h * 0.1, h * 0.45)
            for i in range(4):
                c.ellipse(cx + i * w * 0.025 - w * 0.05, cy - h * 0.03 - (i % 2) * h * 0.02, cx + i * w * 0.025 + w * 0.03,
                          cy + h * 0.03, rgba((255, 255, 255), 150))


def _ridge(c, w, h, base_y, amp, col, seed, jag=6, alpha=255, wrap=False):
    """A line of hills across the picture, a bump about every `jag` of its points. A wrapped ridge
    runs a whole number of bumps and ends at the height it starts at, so it goes on at the other
    edge."""
    rnd = random.Random(seed)
    pts = [(0, h)]
    n = max(4, int(w / 16))
    phase = rnd.uniform(0, 6.28)
    if wrap:
        bumps = max(1, int(round(n / jag)))
        rough = [rnd.uniform(0, amp * 0.35) for _ in range(n)]
    for i in range(n + 1):
        x = w * i / n
        if wrap:
            y = base_y - amp * (0.5 + 0.5 * math.sin(phase + i * 2 * math.pi * bumps / n)) - rough[i % n]
        else:
            y = base_y - amp * (0.5 + 0.5 * math.sin(phase + i * 6.28 / jag)) - rnd.uniform(0, amp * 0.35)
        pts.append((x, y))
    pts.append((w, h))
    c.poly(pts, rgba(col, alpha))


def _trees(c, w, h, ground_y, col, seed, count, size, kind="pine"):
    rnd = random.Random(seed)
    for _ in range(count):
        x = rnd.uniform(0, w)
        s = size * rnd.uniform(0.7, 1.3)
        y = ground_y + rnd.uniform(-size * 0.1, size * 0.3)
        if kind == "pine":
            c.rect(x - s * 0.06, y - s * 0.3, x + s * 0.06, y, rgba(shade(col, 0.5)))
            c.poly([(x, y - s * 1.1), (x + s * 0.35, y - s * 0.2), (x - s * 0.35, y - s * 0.2)], rgba(col))
            c.poly([(x, y - s * 1.1), (x + s * 0.35, y - s * 0.2), (x, y - s * 0.2)], rgba(shade(col, 0.8)))
        elif kind == "round":
            c.rect(x - s * 0.06, y - s * 0.4, x + s * 0.06, y, rgba(shade(col, 0.45)))
            c.circle(x, y - s * 0.6, s * 0.32, rgba(col))
            c.circle(x - s * 0.1, y - s * 0.7, s * 0.15, rgba(shade(col, 1.25)))
        elif kind == "rock":
            c.poly([(x - s * 0.4, y), (x - s * 0.25, y - s * 0.5), (x + s * 0.1, y - s * 0.6), (x + s * 0.4, y)], rgba(col))
        elif kind == "cactus":
            c.rect(x - s * 0.07, y - s * 0.8, x + s * 0.07, y, rgba(col), radius=s * 0.07)
            c.rect(x - s * 0.25, y - s * 0.55, x - s * 0.12, y - s * 0.3, rgba(col), radius=s * 0.05)
        elif kind == "pillar":
            c.rect(x - s * 0.1, y - s * 0.9, x + s * 0.1, y, rgba(col))
            c.rect(x - s * 0.15, y - s * 0.95, x + s * 0.15, y - s * 0.85, rgba(shade(col, 1.2)))


TREE_KIND = {"meadow": "round", "forest": "pine", "desert": "cactus", "snow": "pine", "volcano": "rock", "swamp": "round",
             "cave": "rock", "ruins": "pillar", "sea": "round", "night": "pine", "autumn": "round"}


def _tileable(draw):
    """A picture the game lays side by side with itself (`tiled`) is drawn on a canvas whose side
    edges join, so everything that meets one edge goes on at the other, and is then turned round
    to be cut where it is calm; `draw` gets `wrap` to make its ridges run a whole number of bumps."""
    def run(c, w, h, p):
        if not p.get("tiled"):
            return draw(c, w, h, p, wrap=False)
        wrapped = Wrapped(c, w)
        draw(wrapped, w, h, p, wrap=True)
        wrapped.cut_where_calm()
    run.__doc__ = draw.__doc__
    return run


@_tileable
def plane(c, w, h, p, wrap):
    """One plane of a stage's scrolling background (`layer` 4 far sky .. 1 front strip). A stage
    lays each plane's tile side by side with itself along the whole map (`tiled`)."""
    name, sky_t, sky_b, far, near, ground, tree = p.get("theme") or theme(p.get("n", 1))
    layer = p.get("layer", 4)
    seed = hashed(p["name"])
    if layer == 4:
        _sky(c, w, h, sky_t, sky_b, seed, stars=name in ("night", "cave"), sun=name not in ("cave",))
        _ridge(c, w, h, h * 0.85, h * 0.3, mix(far, sky_b, 0.45), seed + 1, jag=3, wrap=wrap)
    elif layer == 3:
        _ridge(c, w, h, h * 0.62, h * 0.4, far, seed + 2, jag=4, wrap=wrap)
        _ridge(c, w, h, h * 0.75, h * 0.2, shade(far, 0.85), seed + 3, jag=7, wrap=wrap)
    elif layer == 2:
        # The battle's floor is a third of the way up the screen: the near land reaches it, and
        # the front strip below is the earth in front of the fighters.
        _ridge(c, w, h, h * 0.7, h * 0.1, near, seed + 4, jag=5, wrap=wrap)
        c.rect(0, h * 0.7, w, h, rgba(shade(near, 0.85)))
        _trees(c, w, h, h * 0.66, tree, seed + 5, max(3, int(w / 22)), h * 0.32, TREE_KIND.get(name, "round"))
        c.vgrad(0, h * 0.7, w, h, rgba(shade(near, 0.95)), rgba(shade(ground, 0.9)))
    else:
        # A front plane drawn over the fighters (`front`, the share of its height it fills) is
        # earth along its foot only, clear above it so the fighters show.
        top = h * (1 - p["front"]) if p.get("front") else 0
        c.vgrad(0, top, w, h, rgba(shade(near, 0.9)), rgba(shade(ground, 0.7)))
        c.rect(0, top, w, top + max(1, (h - top) * 0.18), rgba(shade(near, 1.2)))
        rnd = random.Random(seed)
        for _ in range(int(w / 6)):
            x = rnd.uniform(0, w)
            c.circle(x, rnd.uniform(top + (h - top) * 0.4, h), rnd.uniform(0.5, 1.3), rgba(shade(ground, 0.6)))


@_tileable
def scene(c, w, h, p, wrap):
    """A whole landscape in one picture (title, intro, hub planes, screen backdrops). A picture a
    fight lays side by side with itself (`tiled`) runs on from its right edge into its left."""
    t = p.get("theme") or theme(p.get("n", 1))
    name, sky_t, sky_b, far, near, ground, tree = t
    seed = hashed(p["name"])
    dim = p.get("dim", 0)
    _sky(c, w, h, sky_t, sky_b, seed, stars=name in ("night", "cave"), sun=name not in ("cave",))
    _ridge(c, w, h, h * 0.62, h * 0.22, mix(far, sky_b, 0.4), seed + 1, jag=3, wrap=wrap)
    _ridge(c, w, h, h * 0.74, h * 0.16, far, seed + 2, jag=5, wrap=wrap)
    _ridge(c, w, h, h * 0.86, h * 0.08, near, seed + 3, jag=6, wrap=wrap)
    _trees(c, w, h, h * 0.86, tree, seed + 4, max(3, int(w / 40)), h * 0.2, TREE_KIND.get(name, "round"))
    c.rect(0, h * 0.88, w, h, rgba(shade(ground, 0.9)))
    if p.get("castle"):
        glyphs.castle(c, w * 0.3, h * 0.6, h * 0.14, (150, 140, 150))
    if dim:
        c.rect(0, 0, w, h, rgba((10, 12, 24), dim))


def hub_plane(c, w, h, p):
    """The hub's planes: sky, far town roofs, near houses, the street. The town street lays the two
    pictures of a set (`half` 1 and 2) side by side, so they are drawn as one strip twice as wide
    that runs on from the second's right edge into the first's left edge, and each takes its half."""
    half = p.get("half")
    if not half:
        _hub_strip(c, w, w, h, p, hashed(p["name"]))
        return
    strip = Wrapped(Canvas(2 * w, h, scale=c.s), 2 * w)
    _hub_strip(strip, w, 2 * w, h, p, hashed(re.sub(r"_\d+(\.\w+)$", r"\1", p["name"])), wrap=True)
    strip.cut_where_calm(parts=2)
    c.img.paste(strip.img.crop(((half - 1) * w * c.s, 0, half * w * c.s, h * c.s)), (0, 0))


def _lay_row(rnd, span, wrap, make):
    """Things along a row from x 0, each `make(rnd)` giving (width, gap, looks). Wrapped, the row is
    drawn a little narrower, so the last thing and its gap end where the first one starts again."""
    row, x = [], 0
    while x < span:
        bw, gap, looks = make(rnd)
        row.append((x, bw, looks))
        x += bw + gap
    if wrap:
        k = span / x
        row = [(x0 * k, bw * k, looks) for x0, bw, looks in row]
    return row


def _hub_strip(c, w, span, h, p, seed, wrap=False):
    """One plane of the hub `span` wide, its houses, clouds and hills sized for pictures `w` wide."""
    layer = p.get("layer", 4)
    sky_t, sky_b = (96, 150, 220), (230, 220, 200)
    if layer == 4 and p.get("clouds_only"):
        # The town's backdrop set is drawn over its other planes: drifting clouds high up on a
        # clear picture, so the sky, roofs and houses behind show through.
        rnd = random.Random(seed)
        for _ in range(3 * int(round(span / w))):
            cx, cy = rnd.uniform(0, span), rnd.uniform(h * 0.08, h * 0.3)
            for i in range(4):
                c.ellipse(cx + i * w * 0.02 - w * 0.04, cy - h * 0.025 - (i % 2) * h * 0.015, cx + i * w * 0.02 + w * 0.025,
                          cy + h * 0.025, rgba((255, 255, 255), 150))
    elif layer == 4:
        _sky(c, w, h, sky_t, sky_b, seed, span=span)
        _ridge(c, span, h, h * 0.9, h * 0.25, (130, 150, 170), seed + 1, jag=3, wrap=wrap)
    elif layer == 3:
        def roof(rnd):
            bw = rnd.uniform(w * 0.05, w * 0.1)
            bh = rnd.uniform(h * 0.25, h * 0.55)
            col = mix((150, 130, 130), (120, 120, 150), rnd.random())
            return bw, rnd.uniform(2, 10), (bh, col)

        for x, bw, (bh, col) in _lay_row(random.Random(seed), span, wrap, roof):
            c.rect(x, h - bh, x + bw, h, rgba(col))
            c.poly([(x - 2, h - bh), (x + bw / 2, h - bh - bw * 0.5), (x + bw + 2, h - bh)], rgba((150, 80, 70)))
    elif layer == 2:
        # The town's street (`road`, the share of the height it takes at the foot) runs in front
        # of the houses, so the walkers stand on it; the hub's houses stand on the picture's foot.
        base = h * (1 - p.get("road", 0))

        def house(rnd):
            bw = rnd.uniform(w * 0.08, w * 0.14)
            bh = rnd.uniform(h * 0.35, h * 0.6)
            col = mix((220, 200, 170), (200, 180, 160), rnd.random())
            return bw, rnd.uniform(15, 40), (bh, col)

        for x, bw, (bh, col) in _lay_row(random.Random(seed), span, wrap, house):
            c.rect(x, base - bh, x + bw, base, rgba(col), rgba(INK), 1)
            c.poly([(x - 3, base - bh), (x + bw / 2, base - bh - bw * 0.55), (x + bw + 3, base - bh)], rgba((170, 70, 60)), rgba(INK), 1)
            for k in range(2):
                wx = x + bw * (0.2 + 0.45 * k)
                c.rect(wx, base - bh * 0.7, wx + bw * 0.2, base - bh * 0.45, rgba((250, 220, 130)), rgba(INK), 0.8)
        if base < h:
            c.vgrad(0, base, span, h, rgba((186, 166, 136)), rgba((150, 130, 104)))
            c.rect(0, base, span, base + 1, rgba((110, 92, 72)))
    else:
        # The street in front: paving in the lower part only (`street`, the share of the height
        # above it left clear), so the houses and the walkers behind show over it.
        top = h * p.get("street", 0.55)
        c.vgrad(0, top, span, h, rgba((176, 156, 126)), rgba((120, 100, 80)))
        c.rect(0, top, span, top + 2, rgba((110, 92, 72)))
        for i in range(int(span / 24)):
            c.line([(i * 24, top + (h - top) * 0.4), (i * 24 + 12, top + (h - top) * 0.4)], rgba((140, 120, 95)), 1)


def dungeon_plane(c, w, h, p):
    """A day dungeon's walls: stone halls lit in the dungeon's colour."""
    n = p.get("n", 1)
    col = DUNGEON_THEMES[(n - 1) % len(DUNGEON_THEMES)][1]
    seed = hashed(p["name"])
    layer = p.get("layer", 2)
    if layer == 2:
        # The hall's floor runs from the picture's foot to a little above the fighters' ground
        # line (y 90 of the 270 the wall stands on), and the pillars stand on it.
        floor = h * 0.62
        c.vgrad(0, 0, w, floor, rgba(shade(col, 0.6)), rgba(shade(col, 1.2)))
        rnd = random.Random(seed)
        for i in range(int(w / 40) + 1):
            x = i * 40 + rnd.uniform(-4, 4)
            c.rect(x, h * 0.15, x + 12, floor, rgba(shade(col, 0.5)), rgba(INK), 0.8)
            c.circle(x + 6, h * 0.4, 3, rgba((255, 200, 90), 220))
            c.circle(x + 6, h * 0.4, 6, rgba((255, 200, 90), 60))
        c.vgrad(0, floor, w, h, rgba(shade(col, 0.75)), rgba(shade(col, 0.45)))
        c.rect(0, floor, w, floor + 1, rgba(shade(col, 0.3)))
    else:
        c.vgrad(0, 0, w, h, rgba(shade(col, 0.8)), rgba(shade(col, 0.4)))
        for i in range(int(w / 12)):
            c.line([(i * 12, 0), (i * 12, h)], rgba(shade(col, 0.3)), 0.8)


def map_region(c, w, h, p):
    """World map and region pictures: an island of land seen from above. A region button carries
    no sea of its own (the world map's sea shows round it); the world map itself is open sea with
    small far islets, so only the region buttons read as places to go."""
    n = p.get("n", 1)
    t = theme(n)
    seed = hashed(p["name"])
    rnd = random.Random(seed)
    if p.get("sea", True):
        c.vgrad(0, 0, w, h, rgba((60, 110, 170)), rgba((40, 80, 140)))
    if p.get("open_sea"):
        for _ in range(int(w * h / 900) + 6):
            x, y = rnd.uniform(0, w), rnd.uniform(0, h)
            c.arc(x - w * 0.03, y - h * 0.02, x + w * 0.03, y + h * 0.02, 200, 340, rgba((150, 190, 230), 120), 0.8)
        for _ in range(5):
            x, y, r = rnd.uniform(0, w), rnd.uniform(0, h), min(w, h) * rnd.uniform(0.03, 0.06)
            c.ellipse(x - r, y - r * 0.6, x + r, y + r * 0.6, rgba(shade(t[3], 0.8), 150))
        return
    low, high = (0.32, 0.45) if p.get("sea", True) else (0.40, 0.48)
    pts = []
    for i in range(14):
        a = i * math.pi * 2 / 14
        rr = rnd.uniform(low, high)
        pts.append((w / 2 + w * rr * math.cos(a), h / 2 + h * rr * math.sin(a)))
    c.poly(pts, rgba(t[4]), rgba(INK), 1)
    c.poly([(x * 0.92 + w * 0.04, y * 0.92 + h * 0.04) for x, y in pts], rgba(t[3]))
    for _ in range(4):
        glyphs.mountain(c, rnd.uniform(w * 0.3, w * 0.7), rnd.uniform(h * 0.3, h * 0.6), min(w, h) * 0.1, t[2])


def map_vignette(c, w, h, p):
    """An area's picture on the world map: a small landscape of its stages in a frame."""
    scene(c, w, h, p)
    c.rect(0.5, 0.5, w - 0.5, h - 0.5, None, rgba(INK), 1.5, radius=3)


def film_overlay(c, w, h, p):
    """An old film's wear, multiplied over the pictures under it: white (which leaves them as they
    are) under fine grain, a few scratches and specks of dust, darkening towards the edges. The
    screen shows only the middle of it (it is drawn `shown` times the window's size), so the
    vignette and the wear are laid out over that middle part."""
    shown = 1.0 / p.get("scale", 1.75)
    cx, cy = w / 2, h / 2
    hw, hh = w * shown / 2, h * shown / 2
    rnd = random.Random(hashed(p["name"]))
    paper = (252, 248, 238)
    img = c.img
    S = c.s
    W, H = img.size
    px = img.load()
    for yy in range(H):
        y = (yy + 0.5) / S
        dy = (y - cy) / hh
        for xx in range(W):
            x = (xx + 0.5) / S
            dx = (x - cx) / hw
            # Dark only near the shown corners and edges; the middle stays clear.
            r = math.sqrt(dx * dx * 0.85 + dy * dy)
            edge = max(0.0, r - 0.55) / 0.6
            v = 1.0 - 0.55 * min(1.0, edge) ** 1.6
            grain = ((hashed("%d,%d" % (xx, yy)) % 1000) / 1000.0 - 0.5) * 0.10
            k = max(0.0, min(1.0, v + grain))
            px[xx, yy] = (int(paper[0] * k), int(paper[1] * k), int(paper[2] * k), 255)
    # Scratches: thin, slightly wandering vertical lines over the shown part.
    for _ in range(5):
        x = cx + (rnd.random() * 2 - 1) * hw * 0.9
        y0 = cy - hh + rnd.random() * hh * 0.8
        y1 = min(cy + hh, y0 + hh * (0.6 + rnd.random() * 1.2))
        tone = rnd.choice([(150, 140, 125), (185, 178, 165), (120, 112, 100)])
        drift = (rnd.random() * 2 - 1) * 2.5
        c.line([(x, y0), (x + drift, y1)], rgba(tone, 200), 0.6)
    # Dust: small dark specks and hairs.
    for _ in range(14):
        x = cx + (rnd.random() * 2 - 1) * hw
        y = cy + (rnd.random() * 2 - 1) * hh
        rr = 0.4 + rnd.random() * 1.1
        c.ellipse(x - rr, y - rr, x + rr, y + rr, rgba((90, 82, 72), 170))
    for _ in range(3):
        x = cx + (rnd.random() * 2 - 1) * hw * 0.8
        y = cy + (rnd.random() * 2 - 1) * hh * 0.8
        pts = [(x + i * 1.2, y + math.sin(i * 0.9 + rnd.random()) * 1.5) for i in range(7)]
        c.line(pts, rgba((100, 92, 80), 160), 0.4)
