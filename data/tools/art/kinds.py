"""Kinds to drawings: every kind the rules table names, and the few small drawings that belong to
no family of their own."""
import os

from art import armature_parts, glyphs, icons, scenery, widgets
from art.captions import CAPTIONS
from art.palette import INK, LIGHT, NAMED, hue_colour, rgba, shade


def stem(name):
    return os.path.splitext(os.path.basename(name))[0]


def caption_of(p):
    return CAPTIONS.get(stem(p["name"]))


def _button(c, w, h, p):
    widgets.button(c, w, h, dict(p, caption=caption_of(p)))


def _round_button(c, w, h, p):
    widgets.round_button(c, w, h, dict(p, caption=caption_of(p)))


def _caption(c, w, h, p):
    text = caption_of(p) or ""
    if p.get("plate"):
        # Shown over the light title sky: bright letters on a dark plate of their own.
        c.rect(0, 0, w, h, rgba(INK, 190), radius=h / 2)
        c.fit_text(w / 2, h / 2, text, w - h, h * 0.8, rgba((255, 244, 200)))
        return
    c.fit_text(w / 2, h / 2, text, w - 2, h * 0.85, rgba((255, 236, 160) if "MISS" not in text else (220, 220, 230)))


def _menu_button(c, w, h, p):
    """Hub menu buttons with a picture over a word."""
    widgets.slot(c, w, h, {"col": (60, 70, 110), "edge": (220, 180, 90)})
    glyphs.draw(c, p["glyph"], w / 2, h * 0.4, min(w, h) * 0.28)
    cap = caption_of(p)
    if cap:
        c.fit_text(w / 2, h * 0.82, cap, w - 4, h * 0.26, rgba(LIGHT))


def _big_menu(c, w, h, p):
    s = min(w, h)
    c.circle(w / 2, h / 2, s / 2, rgba(INK))
    c.circle(w / 2, h / 2, s / 2 - 1.5, rgba((220, 170, 70)))
    c.circle(w / 2, h / 2, s / 2 - 4, rgba((60, 80, 140)))
    glyphs.draw(c, p["glyph"], w / 2, h * 0.42, s * 0.24)
    cap = caption_of(p)
    if cap:
        c.rect(w * 0.05, h * 0.68, w * 0.95, h * 0.9, rgba(INK, 200), radius=h * 0.1)
        c.fit_text(w / 2, h * 0.79, cap, w * 0.86, h * 0.18, rgba(LIGHT))


def _dot(c, w, h, p):
    c.circle(w / 2, h / 2, min(w, h) / 2, rgba(p["col"]))


def _clear(c, w, h, p):
    pass


def _fill(c, w, h, p):
    widgets.fill(c, w, h, p)


def _sunshine(c, w, h, p):
    for i in range(5):
        x = w * (0.55 + 0.09 * i)
        c.poly([(x, 0), (x + w * 0.04, 0), (x - w * 0.25, h), (x - w * 0.35, h)], rgba((255, 250, 210), 26))


def _stage_card(c, w, h, p):
    n = p.get("n", 1)
    c.rect(0, 0, w, h, rgba(INK), radius=4)
    c.rect(1, 1, w - 1, h - 1, rgba((200, 160, 90)), radius=3)
    # The screen lays the name and progress over the scenery and the stars along the foot, so the
    # area's number keeps the top of the plate, clear of the star row.
    sub = type(c)(int(w - 6), int(h * 0.62) - 4)
    scenery.scene(sub, sub.w, sub.h, {"name": p["name"], "n": n})
    c.img.paste(sub.image().resize((int((w - 6) * c.s), int((h * 0.62 - 4) * c.s))), (int(3 * c.s), int(3 * c.s)))
    c.rect(3, h * 0.64, w - 3, h - 3, rgba((50, 40, 30)), radius=2)
    c.fit_text(w / 2, h * 0.72, str(n), w * 0.5, h * 0.11, rgba((255, 230, 150)))


# Where the top bars stand the hero's face on a wide profile plate: a square of this side whose
# centre is this far in from the plate's left edge, level with the plate's middle.
PROFILE_FACE_SIDE, PROFILE_FACE_X = 28, 12


def _profile(c, w, h, p):
    """The hero's profile plate. The small lobby frame is only a well: the hub that centres the
    hero's face in it draws that. The wide plates lie over or under the face of the worn helmet
    that the top bars draw at their left: they leave it a rimmed window, with room for the name
    and level on the right."""
    widgets.plate(c, w, h, {"col": (40, 50, 80)})
    rim = rgba((90, 100, 130))
    if p.get("well"):
        s = h - 8
        c.rect((w - s) / 2, 4, (w + s) / 2, h - 4, rgba((18, 22, 36)), rim, 0.8, radius=3)
        return
    half = PROFILE_FACE_SIDE / 2
    x0, y0, x1, y1 = PROFILE_FACE_X - half, h / 2 - half, PROFILE_FACE_X + half, h / 2 + half
    c.rect(max(0, x0 - 1), y0 - 1, x1 + 1, y1 + 1, None, rim, 0.8, radius=4)
    c.clear(max(0, x0), y0, x1, y1, radius=3)


def _portrait(c, w, h, p):
    icons.face_portrait(c, w, h, p)


def _slime_strip(c, w, h, p):
    for i in range(3):
        cx = w * (0.2 + 0.3 * i)
        r = h * 0.32
        col = [(90, 200, 120), (90, 160, 230), (230, 120, 160)][i]
        c.ellipse(cx - r, h * 0.9 - r * 1.5, cx + r, h * 0.9, rgba(col), rgba(INK), 1)
        c.circle(cx - r * 0.35, h * 0.9 - r * 0.8, r * 0.14, rgba(INK))
        c.circle(cx + r * 0.35, h * 0.9 - r * 0.8, r * 0.14, rgba(INK))


def _digits(c, w, h, p):
    cell = p["cell"]
    cells = max(1, int(w // cell))
    first = ord(p["first"])
    col = p["col"]
    for i in range(cells):
        ch = chr(first + i)
        if ch.strip():
            c.fit_text(cell * (i + 0.5), h / 2, ch, cell * 0.9, h * 0.86, rgba(col), stroke=rgba((40, 20, 10)))


def _glow(c, w, h, p):
    col = p["col"]
    s = min(w, h)
    for k in range(6, 0, -1):
        c.ellipse(w / 2 - w * k / 12, h / 2 - h * k / 12, w / 2 + w * k / 12, h / 2 + h * k / 12, rgba(col, 30 + 10 * (6 - k)))
    c.ellipse(w / 2 - s * 0.12, h / 2 - s * 0.12, w / 2 + s * 0.12, h / 2 + s * 0.12, rgba(shade(col, 1.6), 220))


def _shadow(c, w, h, p):
    c.ellipse(0, h * 0.3, w, h * 0.7, rgba((0, 0, 0), 90))


def _glyph(c, w, h, p):
    icons.glyph_icon(c, w, h, p)


def _banner(c, w, h, p):
    icons.banner(c, w, h, p)


def _potion(c, w, h, p):
    icons.potion_icon(c, w, h, p)


def _fairy(c, w, h, p):
    """A small winged helper facing the viewer: two pale wings behind a round body and head."""
    col = p.get("col", (250, 170, 210))
    s = min(w, h)
    wing = rgba((210, 240, 255), 170)
    c.ellipse(w * 0.02, h * 0.12, w * 0.48, h * 0.58, wing, rgba((150, 190, 230)), s * 0.02)
    c.ellipse(w * 0.52, h * 0.12, w * 0.98, h * 0.58, wing, rgba((150, 190, 230)), s * 0.02)
    c.ellipse(w * 0.36, h * 0.45, w * 0.64, h * 0.95, rgba(col), rgba(INK), s * 0.03)
    c.circle(w / 2, h * 0.36, s * 0.17, rgba((255, 224, 196)), rgba(INK), s * 0.03)
    c.circle(w * 0.44, h * 0.35, s * 0.03, rgba(INK))
    c.circle(w * 0.56, h * 0.35, s * 0.03, rgba(INK))


def _creature(c, w, h, p):
    """A monster's whole body as one picture, drawn as the skeleton monsters are."""
    from art import figures
    from art.imaging import Image
    body = figures.draw_creature(w, h, "monster", {"key": p["name"], "groups": (), "boss": p.get("boss", False),
                                                   "dragon": p.get("dragon", False)})
    c.img.alpha_composite(body.resize(c.img.size, Image.LANCZOS))


def _medal(c, w, h, p):
    n = p["place"]
    col = [(240, 196, 60), (200, 206, 216), (205, 130, 70)][n - 1]
    s = min(w, h)
    c.poly([(w * 0.3, 0), (w * 0.45, h * 0.4), (w * 0.55, h * 0.4), (w * 0.7, 0)], rgba((200, 60, 60)))
    glyphs.coin(c, w / 2, h * 0.6, s * 0.38, col, str(n))


KINDS = {
    "medal": _medal,
    "panel": widgets.panel, "slot": widgets.slot, "plate": widgets.plate, "button": _button, "round_button": _round_button,
    "tab": widgets.tab, "bar": widgets.bar, "check_box": widgets.check_box, "check_mark": widgets.check_mark,
    "badge": widgets.badge, "arrow": widgets.arrow, "stars": widgets.stars, "star": widgets.star, "line": widgets.line,
    "fill": _fill, "text_field": widgets.text_field, "speech": widgets.speech, "ring_pad": widgets.ring_pad,
    "socket_board": widgets.socket_board, "stand": widgets.stand,
    "knob": widgets.knob, "vignette": widgets.vignette, "card_back": widgets.card_back, "dot": _dot, "clear": _clear,
    "currency": icons.currency, "pile": icons.pile, "item": icons.item, "grade_frame": icons.grade_frame, "rune": icons.rune,
    "potion": _potion, "material": icons.material, "card": icons.card, "skill": icons.skill, "buff": icons.buff,
    "mark": icons.mark, "portrait": _portrait, "pet": icons.pet, "costume": icons.costume, "glyph": _glyph,
    "logo": icons.logo, "banner": _banner, "plane": scenery.plane, "scene": scenery.scene, "film_overlay": scenery.film_overlay, "hub_plane": scenery.hub_plane,
    "dungeon_plane": scenery.dungeon_plane, "map_region": scenery.map_region, "map_vignette": scenery.map_vignette, "sunshine": _sunshine,
    "stage_card": _stage_card, "caption": _caption, "menu_button": _menu_button, "big_menu": _big_menu,
    "profile": _profile, "slime_strip": _slime_strip, "digits": _digits, "glow": _glow, "fairy": _fairy, "shadow": _shadow,
    "creature": _creature, "dungeon_cell": icons.dungeon_cell,
    **armature_parts.KINDS,
}
