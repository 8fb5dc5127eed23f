"""Frames and controls: panels, popups, buttons and their pressed or disabled forms, tabs, bars,
check boxes, badges, arrows, stars, locks, lines. Each takes (canvas, width, height, params)."""
from art import glyphs
from art.canvas import bevel_box
from art.palette import INK, LIGHT, NAMED, PANEL, PANEL_DEEP, TRIM, mix, rgba, shade


def panel(c, w, h, p):
    """A framed window: dark edge, gold trim, a body with a soft gradient; a title band on top when
    the rule says the frame carries one."""
    body = p.get("body", PANEL)
    r = max(2, min(8, min(w, h) / 10))
    c.rect(0, 0, w, h, rgba(INK), radius=r)
    trim = p.get("trim", TRIM)
    c.rect(1, 1, w - 1, h - 1, rgba(shade(trim, 0.8)), radius=r - 0.5)
    inset = 2 if min(w, h) < 40 else 3
    c.vgrad(inset, inset, w - inset, h - inset, rgba(shade(body, 1.18)), rgba(shade(body, 0.82)), radius=max(1, r - inset))
    if p.get("title") and h >= 60:
        band = min(22, max(12, h * 0.12))
        c.vgrad(inset + 2, inset + 2, w - inset - 2, inset + band, rgba(shade(trim, 0.95)), rgba(shade(trim, 0.6)), radius=2)
    if min(w, h) >= 24:
        for x, y in ((inset + 2, inset + 2), (w - inset - 2, inset + 2), (inset + 2, h - inset - 2), (w - inset - 2, h - inset - 2)):
            c.circle(x, y, 1.2, rgba(shade(trim, 1.2)))
    if p.get("alpha"):
        from art.imaging import Image
        a = c.img.getchannel("A").point(lambda v: v * p["alpha"] // 255)
        c.img.putalpha(a)


def slot(c, w, h, p):
    """An inset cell: items and icons sit in it."""
    col = p.get("col", PANEL_DEEP)
    r = max(1.5, min(w, h) / 8)
    c.rect(0, 0, w, h, rgba(INK), radius=r)
    c.vgrad(1, 1, w - 1, h - 1, rgba(shade(col, 0.8)), rgba(shade(col, 1.3)), radius=r - 1)
    edge = p.get("edge")
    if edge:
        c.rect(0.5, 0.5, w - 0.5, h - 0.5, None, rgba(edge), max(1.0, min(w, h) / 16), radius=r)
        c.rect(2, 2, w - 2, h - 2, None, rgba(shade(edge, 1.4), 120), 0.8, radius=max(0, r - 1.5))


def plate(c, w, h, p):
    """A bar-shaped plate behind a value or a name (currency boxes, title bands, labels)."""
    col = p.get("col", PANEL_DEEP)
    r = min(h / 2, 6)
    c.rect(0, 0, w, h, rgba(INK, 235), radius=r)
    c.vgrad(1, 1, w - 1, h - 1, rgba(shade(col, 1.25), 235), rgba(shade(col, 0.85), 235), radius=max(0, r - 1))
    if p.get("trim", True) and h >= 10:
        c.rect(1, 1, w - 1, h - 1, None, rgba(shade(TRIM, 0.8), 200), 0.8, radius=max(0, r - 1))


def button(c, w, h, p):
    """A raised button in its colour; pressed is darker and sunk, disabled grey. Carries its glyph or
    its caption, never a file name."""
    col = NAMED.get(p.get("col", "orange"), p.get("col")) if isinstance(p.get("col", "orange"), str) else p["col"]
    state = p.get("state", "normal")
    if state == "disabled":
        col = mix(col, (120, 120, 126), 0.8)
    r = max(2, min(h / 3.2, 8)) if not p.get("round") else min(w, h) / 2
    off = 1 if state == "pressed" else 0
    if state != "pressed" and h >= 14:
        c.rect(0, 1.2, w, h, rgba(INK, 150), radius=r)
    bevel_box(c, 0, off, w, h - (1.2 if state != "pressed" else 0), shade(col, 0.75) if state == "pressed" else col,
              radius=r, light=1.35 if state != "pressed" else 1.05, dark=0.72)
    face(c, 0, off, w, h - 1.2, p, light=LIGHT if state != "disabled" else (200, 200, 204))


def face(c, x0, y0, x1, y1, p, light=LIGHT):
    """The glyph or caption of a button or icon, fitted inside the given box."""
    w, h = x1 - x0, y1 - y0
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    g, cap = p.get("glyph"), p.get("caption")
    if g and cap and w > h * 1.8:
        gr = min(h * 0.36, w * 0.2)
        glyphs.draw(c, g, x0 + h * 0.5 + 1, cy, gr, p.get("glyph_col"))
        c.fit_text((x0 + h + x1) / 2, cy, cap, w - h - 4, h * 0.55, rgba(light))
    elif g:
        glyphs.draw(c, g, cx, cy, min(w, h) * 0.34, p.get("glyph_col"))
    elif cap:
        c.fit_text(cx, cy, cap, w - 6, min(h * 0.55, 14), rgba(light))


def round_button(c, w, h, p):
    """Circular action buttons (attack, jump, dash, skills, pause)."""
    col = NAMED.get(p.get("col", "blue"), (52, 120, 214)) if isinstance(p.get("col", "blue"), str) else p["col"]
    s = min(w, h)
    cx, cy = w / 2, h / 2
    c.circle(cx, cy, s / 2, rgba(INK, 220))
    c.circle(cx, cy, s / 2 - 1, rgba(shade(col, 0.6), 230))
    c.circle(cx, cy - s * 0.03, s / 2 - s * 0.1, rgba(col, 235))
    c.ellipse(cx - s * 0.3, cy - s * 0.42, cx + s * 0.3, cy - s * 0.1, rgba(shade(col, 1.5), 110))
    face(c, cx - s / 2, cy - s / 2, cx + s / 2, cy + s / 2, dict(p, caption=p.get("caption")))


def tab(c, w, h, p):
    on = p.get("on", True)
    col = NAMED.get(p.get("col", "orange")) if on else (70, 76, 96)
    r = min(6, h / 3)
    c.rect(0, 0, w, h + r, rgba(INK), radius=r)
    c.vgrad(1, 1, w - 1, h, rgba(shade(col, 1.3)), rgba(shade(col, 0.8)), radius=r - 1)
    if p.get("glyph") or p.get("caption"):
        face(c, 0, 0, w, h, p, light=LIGHT if on else (190, 190, 200))


def bar(c, w, h, p):
    """A gauge: `part` bg is the trough, fill the coloured fill, frame both."""
    part = p.get("part", "fill")
    col = NAMED.get(p.get("col", "green"), p.get("col")) if isinstance(p.get("col", "green"), str) else p["col"]
    r = h / 2
    if part == "bg":
        c.rect(0, 0, w, h, rgba(INK, 230), radius=r)
        c.rect(1, 1, w - 1, h - 1, rgba((30, 30, 40), 230), radius=max(0, r - 1))
    else:
        c.vgrad(0, 0, w, h, rgba(shade(col, 1.35)), rgba(shade(col, 0.75)), radius=r)
        if h >= 5:
            c.line([(r, h * 0.3), (w - r, h * 0.3)], rgba(shade(col, 1.7), 150), max(0.5, h / 6))


def check_box(c, w, h, p):
    s = min(w, h)
    c.rect(0, 0, s, s, rgba(INK), radius=s / 5)
    c.vgrad(1, 1, s - 1, s - 1, rgba((236, 232, 220)), rgba((190, 184, 170)), radius=s / 5 - 1)
    if p.get("checked"):
        glyphs.check(c, s / 2, s / 2, s * 0.42)


def check_mark(c, w, h, p):
    glyphs.check(c, w / 2, h / 2, min(w, h) * 0.45, p.get("col", (120, 230, 100)))


def badge(c, w, h, p):
    """A small mark: a red dot with "!" (news), a "NEW" tag, an "E" (equipped) corner mark. The
    mark takes a corner of its picture so what is under it stays visible."""
    kind = p.get("mark", "dot")
    s = min(w, h)
    if kind == "dot":
        c.circle(w / 2, h / 2, s / 2, rgba(INK))
        c.circle(w / 2, h / 2, s / 2 - max(0.8, s / 14), rgba((232, 56, 48)))
        if s >= 12:
            c.text(w / 2, h / 2, "!", s * 0.7, rgba(LIGHT))
        return
    if kind in ("new", "equip", "lockmark"):
        # corner tag: top-left for NEW, top-right for equipped, bottom-right for the lock
        tw, th = max(12, w * 0.42), max(7, h * 0.26)
        x0, y0 = (0, 0) if kind == "new" else (w - tw, 0) if kind == "equip" else (w - th * 1.2, h - th * 1.2)
        if kind == "lockmark":
            glyphs.lock(c, x0 + th * 0.6, y0 + th * 0.6, th * 0.55)
            return
        col = (230, 60, 50) if kind == "new" else (60, 150, 230)
        c.rect(x0, y0, x0 + tw, y0 + th, rgba(INK), radius=th / 2.5)
        c.rect(x0 + 0.7, y0 + 0.7, x0 + tw - 0.7, y0 + th - 0.7, rgba(col), radius=th / 2.5)
        c.fit_text(x0 + tw / 2, y0 + th / 2, "NEW" if kind == "new" else "E", tw - 2, th * 0.8, rgba(LIGHT))
        return
    if kind == "select":
        # a bright frame around the cell, open in the middle
        c.rect(0, 0, w, h, None, rgba((255, 226, 90)), max(1.5, s / 14), radius=s / 8)
        c.rect(1.5, 1.5, w - 1.5, h - 1.5, None, rgba((255, 255, 200), 140), 0.8, radius=s / 8)


def arrow(c, w, h, p):
    d = p.get("dir", "right")
    col = p.get("col", LIGHT)
    if p.get("style") == "chevron":
        glyphs.chevron(c, w / 2, h / 2, min(w, h) * 0.45, d, col)
    else:
        glyphs.arrow(c, w / 2, h / 2, min(w, h) * 0.46, d, col)


def stars(c, w, h, p):
    """A row of stars, `count` of them lit out of `of` (grade stars, map stars, review stars)."""
    n, of = p.get("count", 1), p.get("of", 0) or p.get("count", 1)
    r = min(h / 2 - 0.3, w / (2 * of) - 0.3)
    step = w / of
    for i in range(of):
        lit = i < n
        c.star(step * (i + 0.5), h / 2, r, rgba((250, 206, 60) if lit else (70, 70, 84)), rgba(INK), width=max(0.5, r * 0.15))


def star(c, w, h, p):
    s = min(w, h)
    if p.get("empty"):
        # The place of a star not earned: a gold rim round a dark inside, so the filled star laid
        # over it reads lit and the bare frame reads as still to win.
        r = s / 2 - 0.3
        c.star(w / 2, h / 2, r, rgba(shade(TRIM, 1.2)), rgba(INK), width=max(0.5, s / 24))
        c.star(w / 2, h / 2, r * 0.45, rgba((40, 40, 54)))
        return
    c.star(w / 2, h / 2, s / 2 - 0.3, rgba(p.get("col", (250, 206, 60))), rgba(INK), width=max(0.5, s / 14))


def lock_icon(c, w, h, p):
    s = min(w, h)
    (glyphs.unlock if p.get("open") else glyphs.lock)(c, w / 2, h / 2, s * 0.44)


def line(c, w, h, p):
    col = p.get("col", TRIM)
    if h <= w:
        c.vgrad(0, 0, w, max(1, h), rgba(shade(col, 1.2), 220), rgba(shade(col, 0.7), 220), radius=0)
    else:
        c.rect(0, 0, w, h, rgba(col, 220))


def fill(c, w, h, p):
    col = p["rgba"]
    c.rect(0, 0, w, h, col)


def text_field(c, w, h, p):
    light = p.get("light", False)
    c.rect(0, 0, w, h, rgba(INK), radius=3)
    c.rect(1, 1, w - 1, h - 1, rgba((244, 242, 236) if light else (22, 24, 36)), radius=2)


def speech(c, w, h, p):
    """A speech bubble for white, dark-edged letters (the tutorial's boxes, the townsfolk's lines,
    the drop and collection notes): a deep slate body in a light rim, its tail down left."""
    body, rim = (38, 44, 62), (232, 228, 214)
    c.rect(0, 0, w, h * 0.8, rgba(rim), radius=h * 0.25)
    c.poly([(w * 0.19, h * 0.76), (w * 0.28, h), (w * 0.36, h * 0.76)], rgba(rim))
    c.rect(1.5, 1.5, w - 1.5, h * 0.8 - 1.5, rgba(body), radius=h * 0.25 - 1.5)
    c.poly([(w * 0.215, h * 0.76), (w * 0.28, h - 2.2), (w * 0.335, h * 0.76)], rgba(body))


def socket_board(c, w, h, p):
    """The rune board: a frame (no title: the screen lays none on it) with the worn runes' sockets,
    each an empty dark recess in a gold ring (offsets from the middle, y up, as the game places the
    runes), faint channels from the corner sockets to the middle one, and the middle recess
    see-through, where the altar's crystal glows from behind the board."""
    panel(c, w, h, {})
    sockets = [(w / 2 + dx, h / 2 - dy) for dx, dy in p["sockets"]]
    middle = sockets[-1]
    for x, y in sockets[:-1]:
        c.line([(x, y), middle], rgba(TRIM, 90), 2)
    r = p.get("radius", 15)
    for i, (x, y) in enumerate(sockets):
        c.circle(x, y, r + 2, rgba(shade(TRIM, 0.55)))
        c.circle(x, y, r, rgba(PANEL_DEEP), rgba(TRIM), 1.5)
        c.circle(x, y, r - 4, None, rgba(shade(TRIM, 1.3), 110), 0.8)
    # Painted straight into the picture (not blended), so the board is thin there.
    x, y = middle
    k = c.s
    c.d.ellipse([(x - r + 2) * k, (y - r + 2) * k, (x + r - 2) * k, (y + r - 2) * k], fill=(*PANEL_DEEP, 70))


def stand(c, w, h, p):
    """A round stand seen a little from above, for a figure to stand on: its top face an oval
    across the upper part (`top` of the height is half its depth; a figure's feet go on its back
    half), its front a darker band with gold trim along the foot."""
    top = h * p.get("top", 0.4)
    c.rect(1, top * 0.5, w - 1, h - 1, rgba(INK), radius=h * 0.3)
    c.vgrad(2, top * 0.5 + 1, w - 2, h - 2, rgba(shade(PANEL, 1.0)), rgba(shade(PANEL, 0.6)), radius=h * 0.28)
    c.line([(h * 0.3, h - 3), (w - h * 0.3, h - 3)], rgba(TRIM, 200), 1.2)
    c.ellipse(0.5, 0.5, w - 0.5, top * 2 - 0.5, rgba(shade(PANEL, 1.45)), rgba(shade(TRIM, 0.9)), 1.2)
    c.ellipse(w * 0.12, top * 0.35, w * 0.88, top * 1.65, None, rgba(shade(TRIM, 1.2), 90), 0.8)


def ring_pad(c, w, h, p):
    """The joystick's base ring."""
    s = min(w, h)
    c.circle(w / 2, h / 2, s / 2 - 0.5, rgba((20, 24, 40), 120), rgba((230, 230, 240), 170), max(1, s / 30))
    c.circle(w / 2, h / 2, s * 0.32, None, rgba((230, 230, 240), 80), max(1, s / 50))


def knob(c, w, h, p):
    s = min(w, h)
    c.circle(w / 2, h / 2, s / 2 - 0.5, rgba((220, 224, 236), 220), rgba(INK, 220), max(1, s / 20))
    c.circle(w / 2, h / 2 - s * 0.08, s * 0.3, rgba((255, 255, 255), 120))


def vignette(c, w, h, p):
    """A red edge glow (low HP): strong at the outer edge, fading inwards."""
    top = p.get("edge", "top") == "top"
    H = max(1, h)
    for i in range(int(H * 0.6)):
        t = i / (H * 0.6)
        a = int(110 * (1 - t) ** 2)
        y = i if top else H - 1 - i
        c.rect(0, y, w, y + 1, rgba((200, 20, 20), a))


def card_back(c, w, h, p):
    col = p.get("col", (90, 70, 140))
    c.rect(0, 0, w, h, rgba(INK), radius=min(w, h) / 10)
    c.vgrad(1, 1, w - 1, h - 1, rgba(shade(col, 1.3)), rgba(shade(col, 0.7)), radius=min(w, h) / 10 - 1)
    c.rect(3, 3, w - 3, h - 3, None, rgba(TRIM), 1, radius=min(w, h) / 12)
    glyphs.draw(c, p.get("glyph", "star"), w / 2, h / 2, min(w, h) * 0.28, TRIM if p.get("glyph", "star") == "star" else None)
