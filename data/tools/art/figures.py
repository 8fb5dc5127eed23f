"""Skeleton art: what each skeleton of the skeleton manifests is (its family, from the rules table
below), the pictures of its attachments, where they hang on the bones and the key frames of its
animations, so the game's own animation names move a figure that reads as doing that thing.

Heroes are assembled from parts (head, body, arms, legs, feet, weapon, cape) on a rig of bones;
monsters, pets and companions are one drawn body on a bone that the animations bob, lunge, recoil
and topple; effects are bursts, glows and marks that flash briefly or pulse."""
import math
import re

from art import glyphs
from art.canvas import Canvas
from art.palette import INK, LIGHT, PET_LOOKS, hashed, hue_colour, mix, rgba, shade
from art.scenery import theme

# Families of skeletons, by their path. First match wins; a key no rule matches is an error.
SKELETON_RULES = [
    (r"engine/placeholder/placeholder", "plain", {}),
    (r"character/character_01/character|character/character_level17", "hero", {"cls": "warrior"}),
    (r"character/character_02/character_archer", "hero", {"cls": "archer"}),
    (r"character/character_0\d/skin/\w+_(arrow|hit)", "shot", {"shape": "arrow"}),
    (r"character/character_02/arrow/archer_(arrow|hit)", "shot", {"shape": "arrow"}),
    (r"character/character_0(\d)/skin/(\w+)", "skin", {}),
    (r"character/princess/skeleton", "princess", {}),
    (r"character/dash/dash|monster/object/8stage_object_dust", "effect", {"shape": "dust"}),
    (r"character_skill/\w+/\d+/\w*arrow\w*", "shot", {"shape": "arrow"}),
    (r"character_skill/.*|images/skill/.*|images/effects/.*|effect/card_effect/(?!summon_elimental/summon_elimental$).*|effect/.*", "effect", {}),
    (r"pet/pet_\d+/pet_\d+_bullet|.*/bullet/.*|.*_bullet|monster/bullet/05/selfboom", "shot", {"shape": "orb"}),
    (r"pet/pet_(\d+)/pet_\d+|effect/card_effect/summon_elimental/summon_elimental", "pet", {}),
    (r"monster/stage_(\d+)/(boss|semiboss)_(\d+)", "monster", {"boss": True}),
    (r"monster/stage_(\d+)/(fly)_(\d+)", "monster", {}),
    (r"monster/stage_(\d+)/(mon)_(\d+)", "monster", {}),
    (r"monster/stage_(\d+)/.*", "effect", {}),
    (r"monster/object/\w*aura\w*", "effect", {"shape": "glow"}),
    (r"monster/object/(\d+)stage_object", "object", {}),
    (r"monster/week_boss/weekdungeon|monster/darkdragon/darkdragon", "monster", {"boss": True, "dragon": True}),
    (r"monster/boss/boss_(\d+)/skeleton", "monster", {"boss": True}),
    (r"monster/monster_(\d+)/skeleton", "monster", {}),
    (r"monster/week_boss/.*", "effect", {}),
    (r"monster/raid/raid_01/ruvir", "monster", {"boss": True}),
    (r"monster/raid/boss_\d+/raid_boss_\d+|monster/worldboss/worldboss_\d+/worldboss_\d+", "monster", {"boss": True}),
    (r"monster/raid/.*|monster/\d_monster_\w+", "monster", {}),
    (r"lobby/object/lobby_object_(\d+)|lobby/building/\w+", "object", {}),
    (r"lobby/object/potal", "effect", {"shape": "glow"}),
    (r"ui/spine/.*", "effect", {}),
]
_COMPILED = [(re.compile(p), f, params) for p, f, params in SKELETON_RULES]


class Unmatched(Exception):
    pass


def family_of(key):
    for pattern, fam, params in _COMPILED:
        m = pattern.fullmatch(key)
        if m:
            return fam, dict(params, key=key, groups=m.groups())
    raise Unmatched("no skeleton rule matches %r: add one to data/tools/art/figures.py" % key)


# ---------------------------------------------------------------- the hero's rig
# Bones: name, parent, x, y, rotation (setup pose; units of the skeleton, feet at the origin).
HERO_BONES = [
    ("hip", "root", 0, 330, 0), ("torso", "hip", 0, 0, 0), ("neck", "torso", 0, 250, 0), ("head", "neck", 0, 30, 0),
    ("arm_L", "torso", -18, 232, -8), ("elbow_L", "arm_L", 0, -130, 10), ("hand_L", "elbow_L", 0, -125, 0),
    ("arm_R", "torso", 18, 232, 12), ("elbow_R", "arm_R", 0, -130, 20), ("hand_R", "elbow_R", 0, -125, 0),
    ("weapon", "hand_R", 0, 0, -40), ("leg_L", "hip", -22, 0, -4), ("knee_L", "leg_L", 0, -170, 4),
    ("foot_L", "knee_L", 0, -140, 0), ("leg_R", "hip", 22, 0, 6), ("knee_R", "leg_R", 0, -170, -6),
    ("foot_R", "knee_R", 0, -140, 0), ("cape", "torso", -55, 235, 0),
]
# Slot: bone, attachment x, y (in the bone's space), drawn width, height.
HERO_PARTS = {
    "cape_04": ("cape", -30, -330, 90, 110), "cape_03": ("cape", 20, -330, 90, 110), "cape_02": ("cape", -5, -230, 150, 170),
    "cape_01": ("cape", 0, -90, 140, 190), "L_arm1": ("arm_L", 0, -65, 58, 150), "L_arm2": ("elbow_L", 0, -60, 52, 140),
    "L_hand": ("hand_L", 0, 0, 62, 62), "L_leg1": ("leg_L", 0, -85, 72, 180), "L_leg2": ("knee_L", 0, -72, 62, 160),
    "L_foot": ("foot_L", 18, -5, 100, 46), "L_skirt": ("leg_L", -4, -35, 84, 110), "body": ("torso", 0, 125, 170, 250),
    "GB": ("torso", 0, 14, 176, 44), "Mid": ("torso", 6, -40, 120, 110), "R_leg1": ("leg_R", 0, -85, 72, 180),
    "R_leg2": ("knee_R", 0, -72, 62, 160), "R_foot": ("foot_R", 18, -5, 100, 46), "R_skirt": ("leg_R", 4, -35, 84, 110),
    "neck": ("neck", 0, 10, 70, 60), "head": ("head", 10, 90, 190, 190), "eye": ("head", 52, 86, 70, 36),
    "we": ("weapon", 0, 170, 56, 430), "R_arm1": ("arm_R", 0, -65, 58, 150), "R_arm2": ("elbow_R", 0, -60, 52, 140),
    "R_hand": ("hand_R", 0, 0, 62, 62), "L_shoulder": ("arm_R", 0, -15, 100, 84),
}
HERO_ORDER = ["cape_04", "cape_03", "cape_02", "cape_01", "L_arm1", "L_arm2", "L_hand", "L_leg1", "L_leg2", "L_foot",
              "L_skirt", "body", "GB", "Mid", "R_leg1", "R_leg2", "R_foot", "R_skirt", "neck", "head", "eye", "we",
              "R_arm1", "R_arm2", "R_hand", "L_shoulder"]
# Which equipment part (0 weapon .. 4 boots) dresses each slot: its look number colours it.
PART_OF = {"we": 0, "eye": 1, "head": 1, "neck": 1, "L_hand": 3, "L_arm2": 3, "R_hand": 3, "R_arm2": 3,
           "L_foot": 4, "L_leg2": 4, "R_foot": 4, "R_leg2": 4}
REGION_SCALE = 0.2
# Effects that stay while shown (marks, glows under buttons, gates, auras): they pulse and are
# visible from the start; every other effect is a brief flash.
PULSE_WORDS = ("gate", "mark", "glow", "auto", "loading", "aura", "interaction", "battle_arrow", "roulette", "reward",
               "ani_icon", "rune/rune", "alert", "shield", "frozen", "sturn", "slow", "poison", "game_start", "victory",
               "level_up/effect_02", "coin", "card/battle_card")


def hero_region_size(slot):
    """Pixels of a part's region: a tenth of its drawn size or so, enough at the battle's scale."""
    part = HERO_PARTS.get(slot)
    if not part:
        return None
    return max(4, int(round(part[3] * REGION_SCALE))), max(4, int(round(part[4] * REGION_SCALE)))


def look_colours(cls, look, part):
    """Cloth and metal of one equipment look (01 is the plain starting set)."""
    if look <= 1:
        base = {"warrior": [(150, 156, 170), (120, 80, 50), (90, 110, 170), (130, 90, 60), (100, 70, 50)],
                "archer": [(150, 110, 70), (70, 120, 70), (80, 130, 80), (120, 90, 60), (100, 80, 60)]}[cls][part]
    else:
        base = hue_colour("%s%d/%d" % (cls, look, part), 0, 0.5, 0.78)
    return base, shade(base, 0.65), mix(base, (230, 200, 110), 0.5)


def draw_hero_part(slot, look, w, h, cls):
    c = Canvas(w, h, 4)
    part = PART_OF.get(slot, 2)
    base, dark, trim = look_colours(cls, look, part)
    skin = (242, 204, 170)
    o = rgba(INK)
    lw = 0.7
    if slot in ("L_arm1", "R_arm1", "L_arm2", "R_arm2", "L_leg1", "R_leg1", "L_leg2", "R_leg2"):
        col = base if slot[0] == "R" else shade(base, 0.8)
        c.rect(0.5, 0.5, w - 0.5, h - 0.5, rgba(col), o, lw, radius=w / 2.2)
        if "2" in slot:
            c.rect(0.8, h * 0.55, w - 0.8, h - 0.8, rgba(shade(col, 0.8)), None, radius=w / 3)
    elif slot in ("L_hand", "R_hand"):
        c.circle(w / 2, h / 2, min(w, h) / 2 - 0.5, rgba(base if look > 1 else skin), o, lw)
    elif slot in ("L_foot", "R_foot"):
        col = base if slot[0] == "R" else shade(base, 0.8)
        c.rect(0.5, 0.5, w - 0.5, h - 0.5, rgba(col), o, lw, radius=h / 2.5)
        c.rect(0.5, h * 0.7, w - 0.5, h - 0.5, rgba(shade(col, 0.55)), None, radius=h / 4)
    elif slot == "body":
        c.poly([(w * 0.12, h * 0.04), (w * 0.88, h * 0.04), (w * 0.96, h * 0.98), (w * 0.04, h * 0.98)], rgba(base), o, lw)
        c.poly([(w * 0.3, h * 0.05), (w * 0.7, h * 0.05), (w * 0.62, h * 0.5), (w * 0.38, h * 0.5)], rgba(shade(base, 1.25)))
        if cls == "warrior":
            c.rect(w * 0.25, h * 0.15, w * 0.75, h * 0.55, rgba(shade(base, 1.15)), o, 0.5, radius=w * 0.1)
        c.line([(w * 0.5, h * 0.55), (w * 0.5, h * 0.95)], rgba(dark), 0.6)
    elif slot == "GB":
        c.rect(0.5, 0.5, w - 0.5, h - 0.5, rgba((90, 60, 40)), o, lw, radius=h / 4)
        c.rect(w * 0.4, 0.5, w * 0.6, h - 0.5, rgba(trim), o, 0.5, radius=1)
    elif slot == "Mid":
        c.poly([(w * 0.1, 0.5), (w * 0.9, 0.5), (w * 0.75, h - 0.5), (w * 0.25, h - 0.5)], rgba(dark), o, lw)
        c.line([(w * 0.5, h * 0.1), (w * 0.5, h * 0.9)], rgba(trim), 0.6)
    elif slot in ("L_skirt", "R_skirt"):
        col = shade(base, 0.9 if slot[0] == "R" else 0.75)
        c.poly([(w * 0.15, 0.5), (w * 0.85, 0.5), (w - 0.5, h - 0.5), (0.5, h - 0.5)], rgba(col), o, lw)
    elif slot.startswith("cape_"):
        col = hue_colour("cape%s%d" % (cls, look), 0, 0.6, 0.6) if look > 1 else ((150, 40, 40) if cls == "warrior" else (50, 90, 50))
        c.poly([(w * 0.2, 0.5), (w * 0.8, 0.5), (w - 0.5, h - 0.5), (0.5, h - 0.5)], rgba(col), o, lw)
    elif slot == "neck":
        c.rect(w * 0.2, 0.5, w * 0.8, h - 0.5, rgba(skin), o, lw, radius=1)
    elif slot == "head":
        hair = (90, 60, 40) if cls == "warrior" else (200, 160, 80)
        c.circle(w / 2, h / 2, min(w, h) / 2 - 0.5, rgba(skin), o, lw)
        if look > 1 or cls == "warrior":
            helm = base if look > 1 else (160, 166, 180)
            if cls == "warrior":
                c.arc(0.5, 0.5, w - 0.5, h - 0.5, 160, 360, rgba(helm), h * 0.22)
                c.rect(w * 0.05, h * 0.28, w * 0.45, h * 0.5, rgba(helm), None, radius=1)
                c.line([(w * 0.5, h * 0.02), (w * 0.3, -h * 0.05)], rgba((200, 50, 50)), 1.2)
            else:
                c.arc(0.5, 0.5, w - 0.5, h - 0.5, 150, 390, rgba(helm), h * 0.2)
        else:
            c.arc(0.5, 0.5, w - 0.5, h - 0.5, 140, 380, rgba(hair), h * 0.24)
            c.rect(w * 0.02, h * 0.3, w * 0.3, h * 0.85, rgba(hair), None, radius=2)
        c.circle(w / 2, h / 2, min(w, h) / 2 - 0.5, None, o, lw)
    elif slot == "eye":
        c.ellipse(w * 0.35, h * 0.2, w * 0.75, h * 0.85, rgba((255, 255, 255)))
        c.ellipse(w * 0.5, h * 0.3, w * 0.72, h * 0.8, rgba(INK))
    elif slot == "L_shoulder":
        c.ellipse(0.5, 0.5, w - 0.5, h - 0.5, rgba(shade(base, 1.1)), o, lw)
        c.line([(w * 0.2, h * 0.5), (w * 0.8, h * 0.5)], rgba(trim), 0.6)
    elif slot == "we":
        if cls == "archer":
            wood = base if look > 1 else (150, 100, 50)
            c.arc(-w * 1.1, 0.5, w - 0.5, h - 0.5, -80, 80, rgba(INK), w * 0.34)
            c.arc(-w * 1.1, 0.5, w - 0.5, h - 0.5, -80, 80, rgba(wood), w * 0.2)
            c.line([(w * 0.3, h * 0.03), (w * 0.3, h * 0.97)], rgba((235, 235, 235)), 0.4)
        else:
            blade = mix((210, 218, 230), base, 0.25) if look > 1 else (210, 218, 230)
            c.poly([(w * 0.3, h * 0.25), (w * 0.5, 0.3), (w * 0.7, h * 0.25), (w * 0.7, h * 0.78), (w * 0.3, h * 0.78)],
                   rgba(blade), o, 0.6)
            c.line([(w * 0.5, h * 0.1), (w * 0.5, h * 0.76)], rgba(shade(blade, 0.8)), 0.4)
            c.rect(0.3, h * 0.78, w - 0.3, h * 0.83, rgba(trim), o, 0.4)
            c.rect(w * 0.38, h * 0.83, w * 0.62, h - 0.3, rgba((110, 70, 40)), o, 0.4)
    return c.image()


# ---------------------------------------------------------------- single bodies
# The colour skins a rig may swap in by an attachment's first word ("Bluebody", "Redhead").
COLOUR_SKINS = {"Green": (96, 176, 90), "Blue": (70, 130, 220), "Red": (206, 70, 60), "Light": (236, 214, 130),
                "Dark": (96, 70, 130)}


def colour_skin(att):
    """The colour of a colour-skin attachment, or None for the rig's own look."""
    for word, colour in COLOUR_SKINS.items():
        if att.startswith(word) and att[len(word):len(word) + 1].islower():
            return colour
    return None


def draw_creature(w, h, fam, params):
    """A monster, pet or companion facing left (the stage enemies' art is drawn that way; pets are
    mirrored by the game the same way), filling its picture with its feet at the bottom."""
    key = params["key"]
    g = params.get("groups") or ()
    stage = int(g[0]) if g and g[0] and g[0].isdigit() else (hashed(key) % 11 + 1)
    kind = g[1] if len(g) > 1 else ""
    n = int(g[2]) if len(g) > 2 and g[2] and g[2].isdigit() else hashed(key) % 20
    t = theme(stage)
    body = hue_colour(key, 0, 0.55, 0.8)
    body = mix(body, t[5], 0.3) if not params.get("skin") else params["skin"]
    c = Canvas(w, h, 2)
    o = rgba(INK)
    lw = max(0.8, min(w, h) / 40)
    boss = params.get("boss")
    if fam == "pet" and g and g[0] and stage in PET_LOOKS:
        shape, body, _ = PET_LOOKS[stage]
    elif fam == "pet":
        shape = ["blob", "beast", "bird", "blob", "beast"][(stage - 1) % 5]
    elif params.get("dragon"):
        shape = "dragon"
    elif kind == "fly":
        shape = "bat"
    elif boss:
        shape = ["brute", "dragon", "knight", "brute"][n % 4]
    else:
        shape = ["blob", "beast", "goblin", "golem", "plant", "ghost", "goblin", "beast"][(n + stage) % 8]
    eye_col = (255, 230, 90) if boss else (250, 250, 250)

    def eyes(cx, cy, r):
        c.circle(cx, cy, r, rgba(eye_col), o, lw * 0.6)
        c.circle(cx - r * 0.3, cy, r * 0.5, rgba(INK))

    if shape == "blob":
        c.ellipse(w * 0.08, h * 0.35, w * 0.92, h * 0.98, rgba(body), o, lw)
        c.ellipse(w * 0.2, h * 0.42, w * 0.45, h * 0.6, rgba(shade(body, 1.4), 160))
        eyes(w * 0.32, h * 0.62, w * 0.07)
        eyes(w * 0.55, h * 0.62, w * 0.07)
    elif shape == "beast":
        c.ellipse(w * 0.25, h * 0.4, w * 0.95, h * 0.8, rgba(body), o, lw)
        for x in (0.32, 0.45, 0.72, 0.85):
            c.rect(w * x - w * 0.04, h * 0.7, w * x + w * 0.04, h * 0.99, rgba(shade(body, 0.75)), o, lw, radius=w * 0.03)
        c.circle(w * 0.22, h * 0.45, w * 0.17, rgba(body), o, lw)
        c.poly([(w * 0.14, h * 0.3), (w * 0.2, h * 0.12), (w * 0.27, h * 0.3)], rgba(shade(body, 0.8)), o, lw)
        eyes(w * 0.16, h * 0.43, w * 0.04)
        c.poly([(w * 0.9, h * 0.5), (w * 1.0, h * 0.3), (w * 0.95, h * 0.55)], rgba(body), o, lw)
    elif shape in ("goblin", "knight", "brute"):
        scale = 1.0
        skin = body if shape != "knight" else (170, 176, 190)
        c.rect(w * 0.3, h * 0.75, w * 0.45, h * 0.99, rgba(shade(skin, 0.7)), o, lw, radius=w * 0.05)
        c.rect(w * 0.55, h * 0.75, w * 0.7, h * 0.99, rgba(shade(skin, 0.7)), o, lw, radius=w * 0.05)
        c.ellipse(w * 0.22, h * 0.38, w * 0.78, h * 0.82, rgba(skin), o, lw)
        c.circle(w * 0.45, h * 0.28, w * 0.2 * scale, rgba(skin), o, lw)
        if shape != "knight":
            c.poly([(w * 0.28, h * 0.2), (w * 0.15, h * 0.08), (w * 0.33, h * 0.14)], rgba(skin), o, lw)
        if boss:
            glyphs.crown(c, w * 0.46, h * 0.08, w * 0.12)
        eyes(w * 0.37, h * 0.27, w * 0.045)
        c.rect(w * 0.08, h * 0.45, w * 0.28, h * 0.6, rgba(shade(skin, 0.85)), o, lw, radius=w * 0.05)
        c.line([(w * 0.1, h * 0.5), (w * 0.05, h * 0.15)], rgba((120, 90, 60)), lw * 2.5)
        if shape == "knight":
            c.poly([(w * 0.02, h * 0.18), (w * 0.06, h * 0.02), (w * 0.1, h * 0.18)], rgba((220, 224, 232)), o, lw)
    elif shape == "golem":
        c.rect(w * 0.2, h * 0.3, w * 0.8, h * 0.85, rgba(shade(body, 0.7)), o, lw, radius=w * 0.08)
        c.rect(w * 0.3, h * 0.1, w * 0.7, h * 0.38, rgba(shade(body, 0.8)), o, lw, radius=w * 0.06)
        c.rect(w * 0.22, h * 0.82, w * 0.42, h * 0.99, rgba(shade(body, 0.6)), o, lw)
        c.rect(w * 0.58, h * 0.82, w * 0.78, h * 0.99, rgba(shade(body, 0.6)), o, lw)
        c.rect(w * 0.05, h * 0.35, w * 0.22, h * 0.7, rgba(shade(body, 0.65)), o, lw, radius=w * 0.04)
        c.circle(w * 0.4, h * 0.24, w * 0.05, rgba((120, 240, 255)))
    elif shape == "plant":
        c.rect(w * 0.45, h * 0.5, w * 0.55, h * 0.99, rgba((70, 130, 60)), o, lw)
        c.ellipse(w * 0.55, h * 0.6, w * 0.9, h * 0.72, rgba((80, 170, 70)), o, lw)
        c.ellipse(w * 0.15, h * 0.12, w * 0.85, h * 0.6, rgba(body), o, lw)
        c.ellipse(w * 0.12, h * 0.3, w * 0.45, h * 0.45, rgba((140, 30, 40)), o, lw)
        eyes(w * 0.5, h * 0.25, w * 0.05)
    elif shape == "ghost":
        pts = [(w * 0.2, h * 0.35), (w * 0.5, h * 0.05), (w * 0.8, h * 0.35), (w * 0.85, h * 0.95), (w * 0.7, h * 0.82),
               (w * 0.55, h * 0.97), (w * 0.4, h * 0.82), (w * 0.25, h * 0.95)]
        c.poly(pts, rgba(mix(body, (230, 230, 250), 0.5), 220), o, lw)
        eyes(w * 0.38, h * 0.35, w * 0.06)
        eyes(w * 0.58, h * 0.35, w * 0.06)
    elif shape == "bat":
        c.poly([(w * 0.5, h * 0.45), (w * 0.02, h * 0.15), (w * 0.12, h * 0.55), (w * 0.3, h * 0.5)], rgba(shade(body, 0.7)), o, lw)
        c.poly([(w * 0.5, h * 0.45), (w * 0.98, h * 0.15), (w * 0.88, h * 0.55), (w * 0.7, h * 0.5)], rgba(shade(body, 0.7)), o, lw)
        c.circle(w * 0.5, h * 0.5, w * 0.17, rgba(body), o, lw)
        eyes(w * 0.44, h * 0.48, w * 0.04)
        eyes(w * 0.56, h * 0.48, w * 0.04)
    elif shape in ("dragon", "bird"):
        c.ellipse(w * 0.3, h * 0.35, w * 0.9, h * 0.8, rgba(body), o, lw)
        c.poly([(w * 0.55, h * 0.4), (w * 0.8, h * 0.02), (w * 0.95, h * 0.3)], rgba(shade(body, 0.75)), o, lw)
        c.rect(w * 0.4, h * 0.75, w * 0.5, h * 0.99, rgba(shade(body, 0.7)), o, lw)
        c.rect(w * 0.7, h * 0.75, w * 0.8, h * 0.99, rgba(shade(body, 0.7)), o, lw)
        c.poly([(w * 0.35, h * 0.5), (w * 0.15, h * 0.25), (w * 0.3, h * 0.2), (w * 0.45, h * 0.45)], rgba(body), o, lw)
        c.ellipse(w * 0.02, h * 0.14, w * 0.32, h * 0.34, rgba(body), o, lw)
        eyes(w * 0.14, h * 0.2, w * 0.03)
        c.poly([(w * 0.9, h * 0.6), (w * 1.0, h * 0.75), (w * 0.85, h * 0.72)], rgba(body), o, lw)
    return c.image()


def draw_skin(w, h, params):
    """A costume: the whole hero drawn in one picture in the costume's colours, facing right."""
    key = params["key"]
    cls = "archer" if "archer" in key else "warrior"
    col = hue_colour(key, 0, 0.6, 0.8)
    c = Canvas(w, h, 2)
    o = rgba(INK)
    lw = max(0.8, min(w, h) / 40)
    c.rect(w * 0.35, h * 0.6, w * 0.47, h * 0.99, rgba(shade(col, 0.6)), o, lw, radius=w * 0.05)
    c.rect(w * 0.53, h * 0.6, w * 0.65, h * 0.99, rgba(shade(col, 0.7)), o, lw, radius=w * 0.05)
    c.rect(w * 0.3, h * 0.3, w * 0.7, h * 0.65, rgba(col), o, lw, radius=w * 0.08)
    c.circle(w * 0.52, h * 0.2, w * 0.16, rgba((242, 204, 170)), o, lw)
    c.arc(w * 0.36, h * 0.04, w * 0.68, h * 0.36, 160, 380, rgba(shade(col, 1.2)), h * 0.05)
    if cls == "warrior":
        glyphs.sword(c, w * 0.78, h * 0.35, w * 0.2)
    else:
        glyphs.bow(c, w * 0.8, h * 0.42, w * 0.18)
    return c.image()


def draw_object(w, h, params):
    key = params["key"]
    col = hue_colour(key, 0, 0.4, 0.75)
    c = Canvas(w, h, 2)
    o = rgba(INK)
    lw = max(0.8, min(w, h) / 40)
    if w > h * 1.5:
        c.rect(w * 0.02, h * 0.4, w * 0.98, h * 0.99, rgba(col), o, lw, radius=h * 0.08)
    elif h > w * 1.8:
        c.rect(w * 0.2, h * 0.02, w * 0.8, h * 0.99, rgba(col), o, lw, radius=w * 0.1)
        c.rect(w * 0.1, h * 0.02, w * 0.9, h * 0.1, rgba(shade(col, 1.2)), o, lw)
    else:
        glyphs.chest(c, w / 2, h * 0.6, min(w, h) * 0.4, col) if "lobby" in key else glyphs.crystal(c, w / 2, h * 0.55, min(w, h) * 0.44, col)
    return c.image()


def draw_effect(slot, att, w, h, params):
    """Effects: the attachment's and the skeleton's words pick the picture."""
    key, shape = params["key"], params.get("shape")
    word = (shape or att.split("/")[-1] or slot).lower()
    col = hue_colour(key, 3, 0.6, 1.0)
    c = Canvas(w, h, 2 if w * h < 300 * 300 else 1)
    s = min(w, h)
    if shape == "arrow" or word == "arrow" and "ui/spine" not in key:
        c.line([(w * 0.05, h / 2), (w * 0.8, h / 2)], rgba((150, 100, 60)), max(1, h * 0.12))
        c.poly([(w, h / 2), (w * 0.75, h * 0.2), (w * 0.75, h * 0.8)], rgba((220, 224, 232)), rgba(INK), 0.5)
        c.poly([(w * 0.05, h / 2), (w * 0.0, h * 0.15), (w * 0.18, h / 2), (w * 0.0, h * 0.85)], rgba((230, 80, 60)))
    elif shape == "orb" or word == "body" and w <= 40:
        for k in range(4, 0, -1):
            c.circle(w / 2, h / 2, s / 2 * k / 4, rgba(col if k > 1 else (255, 255, 240), 60 + 45 * (4 - k)))
    elif word in ("gate",):
        c.rect(w * 0.1, 0, w * 0.9, h, rgba((90, 70, 60)), rgba(INK), 2, radius=w * 0.2)
        c.rect(w * 0.25, h * 0.05, w * 0.75, h, rgba((30, 20, 40)), None, radius=w * 0.15)
        for k in range(6, 0, -1):
            c.ellipse(w * 0.3, h * 0.1, w * 0.7, h * 0.95, rgba((140, 90, 255), 20))
    elif word in ("wheel",):
        for i in range(12):
            a = i * math.pi / 6
            c.circle(w / 2 + s * 0.38 * math.cos(a), h / 2 + s * 0.38 * math.sin(a), s * 0.06, rgba((255, 230, 150), 60 + i * 16))
    elif word in ("caption",):
        c.fit_text(w / 2, h / 2, "Loading...", w * 0.9, h * 0.5, rgba(LIGHT))
    elif word in ("hand", "pointer"):
        glyphs.arrow(c, w / 2, h / 2, s * 0.4, "down", (255, 240, 140))
    elif word in ("banner",):
        c.rect(0, h * 0.25, w, h * 0.75, rgba(INK), radius=h * 0.1)
        c.vgrad(4, h * 0.25 + 4, w - 4, h * 0.75 - 4, rgba((255, 220, 110)), rgba((200, 120, 40)), radius=h * 0.08)
        c.fit_text(w / 2, h / 2, "LEVEL UP" if "evel" in key else "VICTORY", w * 0.8, h * 0.36, rgba(LIGHT), rgba((90, 40, 10)))
    elif word in ("box",):
        glyphs.chest(c, w / 2, h / 2, s * 0.42, hue_colour(key, 1, 0.5, 0.8))
    elif word in ("card", "frame"):
        c.rect(w * 0.1, h * 0.05, w * 0.9, h * 0.95, rgba((255, 240, 180), 120), rgba((255, 220, 120)), max(1, s / 30), radius=s * 0.08)
    elif word in ("free", "hot"):
        c.rect(0, 0, w, h, rgba((230, 60, 50) if word == "hot" else (60, 170, 70)), rgba(INK), 2, radius=h * 0.3)
        c.fit_text(w / 2, h / 2, word.upper(), w * 0.8, h * 0.6, rgba(LIGHT))
    elif word in ("potion",):
        glyphs.potion(c, w / 2, h / 2, s * 0.45, col)
    elif word in ("stars", "sturn"):
        for i in range(3):
            c.star(w * (0.2 + 0.3 * i), h / 2, h * 0.4, rgba((255, 230, 90)), rgba(INK), width=0.8)
    elif word in ("ice",):
        glyphs.crystal(c, w / 2, h / 2, s * 0.46, (170, 220, 255))
    elif word in ("sword",):
        glyphs.sword(c, w / 2, h / 2, s * 0.48)
    elif word in ("hammer",):
        glyphs.hammer(c, w / 2, h / 2, s * 0.45)
    elif word in ("altar", "stone"):
        glyphs.crystal(c, w / 2, h / 2, s * 0.4, (170, 110, 240))
    elif word in ("mark",):
        glyphs.exclaim(c, w / 2, h / 2, s * 0.45, (255, 80, 60))
    elif word in ("dust",) or shape == "dust":
        for i in range(5):
            c.circle(w * (0.15 + 0.17 * i), h * (0.7 - 0.08 * (i % 2)), s * 0.18, rgba((220, 210, 190), 120))
    elif word in ("slow",):
        glyphs.hourglass(c, w / 2, h / 2, s * 0.45)
    elif word in ("hit", "spark", "burst", "boom"):
        pts = []
        for i in range(16):
            a = i * math.pi / 8
            rr = s / 2 if i % 2 == 0 else s * 0.2
            pts.append((w / 2 + rr * math.cos(a), h / 2 + rr * math.sin(a)))
        c.poly(pts, rgba((255, 236, 150), 220))
        c.circle(w / 2, h / 2, s * 0.14, rgba((255, 255, 255), 240))
    else:  # glows, auras, flashes, rings
        for k in range(8, 0, -1):
            c.ellipse(w / 2 - w * k / 16, h / 2 - h * k / 16, w / 2 + w * k / 16, h / 2 + h * k / 16, rgba(col, 18 + 6 * (8 - k)))
        if word == "ring":
            c.ellipse(w * 0.1, h * 0.1, w * 0.9, h * 0.9, None, rgba((255, 255, 255), 200), max(1, s / 16))
    return c.image()


def draw_princess(att, w, h):
    c = Canvas(w, h, 2)
    seed = att
    from art.icons import face_portrait
    face_portrait(c, w, h, {"seed": "princess" + seed, "framed": False, "cloth": (220, 120, 170)})
    return c.image()


# ---------------------------------------------------------------- animations
def _keys(length, values, field="angle"):
    """Keys spread evenly over the animation, the last one at its exact length."""
    if length <= 0:
        return [{"time": 0, field: values[0]}] if field != "xy" else [{"time": 0, "x": values[0][0], "y": values[0][1]}]
    n = len(values) - 1
    out = []
    for i, v in enumerate(values):
        t = round(length * i / n, 4) if n else 0
        if i == n:
            t = round(length, 4)
        if field == "xy":
            out.append({"time": t, "x": v[0], "y": v[1]})
        else:
            out.append({"time": t, field: v})
    return out


def motion_of(anim):
    a = anim.lower()
    for word, motion in (("revival", "revive"), ("die", "die"), ("dead", "dead"), ("sturn", "stun"), ("stun", "stun"),
                         ("hit", "hit"), ("jump_attack", "attack"), ("jump_down", "fall"), ("jump", "jump"),
                         ("dash_attack", "attack"), ("dash", "dash"), ("parry_attack", "attack"), ("parry", "parry"),
                         ("attack", "attack"), ("skill", "attack"), ("run", "run"), ("walk", "walk"), ("idle", "idle"),
                         ("start", "idle"), ("talk", "idle"), ("happy", "jump"), ("open", "flash"), ("close", "idle")):
        if word in a:
            return motion
    return "flash"


def hero_animation(anim, length, cls):
    m = motion_of(anim)
    L = length
    bones = {}

    def rot(bone, *vals):
        bones.setdefault(bone, {})["rotate"] = _keys(L, list(vals))

    def move(bone, *vals):
        bones.setdefault(bone, {})["translate"] = _keys(L, list(vals), "xy")

    if m == "idle":
        move("hip", (0, 0), (0, -6), (0, 0))
        rot("arm_R", 0, 3, 0)
        rot("arm_L", 0, -3, 0)
    elif m in ("walk", "run"):
        sw = 28 if m == "walk" else 42
        rot("leg_R", sw, -sw, sw)
        rot("leg_L", -sw, sw, -sw)
        rot("knee_R", -10, -35, -10)
        rot("knee_L", -35, -10, -35)
        rot("arm_R", -sw * 0.6, sw * 0.6, -sw * 0.6)
        rot("arm_L", sw * 0.6, -sw * 0.6, sw * 0.6)
        move("hip", (0, 0), (0, 14), (0, 0), (0, 14), (0, 0))
        rot("torso", -4 if m == "walk" else -10, -4 if m == "walk" else -10)
    elif m == "attack":
        if cls == "archer":
            rot("arm_R", 0, 80, 80, 80, 0)
            rot("arm_L", 0, 70, 95, 60, 0)
            rot("weapon", 0, 40, 40, 40, 0)
        else:
            rot("arm_R", 0, 150, -10, -20, 0)
            rot("elbow_R", 0, 20, 0, 0, 0)
            rot("torso", 0, 6, -14, -10, 0)
            move("hip", (0, 0), (-10, 0), (30, -8), (24, -6), (0, 0))
    elif m == "hit":
        rot("torso", 0, 14, 0)
        rot("head", 0, 12, 0)
        move("hip", (0, 0), (-24, 0), (0, 0))
    elif m == "stun":
        rot("head", 0, 10, -10, 10, 0)
        rot("torso", 0, 4, -4, 4, 0)
    elif m in ("die", "dead"):
        if m == "dead" or L <= 0:
            rot("hip", 85, 85)
            move("hip", (0, -250), (0, -250))
        else:
            rot("hip", 0, 30, 85, 85)
            move("hip", (0, 0), (-20, -80), (-40, -250), (-40, -250))
    elif m == "revive":
        rot("hip", 85, 30, 0)
        move("hip", (-40, -250), (-20, -80), (0, 0))
    elif m == "jump":
        rot("knee_R", 0, -70, -20, 0)
        rot("knee_L", 0, -80, -30, 0)
        rot("leg_R", 0, 40, 10, 0)
        rot("arm_R", 0, 60, 30, 0)
        rot("arm_L", 0, -40, -20, 0)
    elif m == "fall":
        rot("knee_R", -30, -10, 0)
        rot("knee_L", -40, -10, 0)
        rot("arm_R", 50, 20, 0)
    elif m == "dash":
        rot("torso", -25, -25)
        rot("leg_R", 45, 45)
        rot("leg_L", -40, -40)
        rot("arm_R", -50, -50)
        rot("arm_L", 50, 50)
    elif m == "parry":
        rot("arm_R", 0, 120, 120, 0)
        rot("weapon", 0, 80, 80, 0)
    else:
        move("hip", (0, 0), (0, -6), (0, 0))
    return {"bones": bones}


def body_animation(anim, length, h, facing=-1, w=0):
    """One drawn body on the bone "body": breathing, bobbing, a lunge, a recoil, a fall. A body
    w wide that falls on its side is lifted by half its width, so it lies on the ground it stood
    on rather than sinking half through it."""
    m = motion_of(anim)
    L = length
    b, slot = {}, None
    f = facing  # -1: the art faces left, so forward is -x and a forward lean is a positive angle
    if m == "idle":
        b["scale"] = _keys(L, [{"x": 1, "y": 1}, {"x": 1.03, "y": 0.96}, {"x": 1, "y": 1}], "raw")
    elif m in ("walk", "run", "dash"):
        b["translate"] = _keys(L, [(0, 0), (0, h * 0.06), (0, 0), (0, h * 0.06), (0, 0)], "xy")
        b["rotate"] = _keys(L, [0, -4 * f, 0, 4 * f, 0])
    elif m == "attack":
        b["translate"] = _keys(L, [(0, 0), (-f * h * 0.05, 0), (f * h * 0.16, 0), (0, 0)], "xy")
        b["rotate"] = _keys(L, [0, f * 6, -f * 14, 0])
    elif m == "hit":
        b["translate"] = _keys(L, [(0, 0), (-f * h * 0.08, 0), (0, 0)], "xy")
        slot = _keys(L, ["ff8080ff", "ffffffff"], "color")
    elif m == "stun":
        b["rotate"] = _keys(L, [0, 8, -8, 8, 0])
    elif m in ("die", "dead"):
        b["rotate"] = _keys(L, [0, f * 90] if m == "die" else [f * 90, f * 90])
        if w > 0:
            b["translate"] = _keys(L, [(0, 0), (0, w / 2)] if m == "die" else [(0, w / 2), (0, w / 2)], "xy")
        slot = _keys(L, ["ffffffff", "ffffff00"] if m == "die" else ["ffffff00", "ffffff00"], "color")
    elif m == "revive":
        b["rotate"] = _keys(L, [f * 90, 0])
        slot = _keys(L, ["ffffff00", "ffffffff"], "color")
    elif m == "jump":
        b["translate"] = _keys(L, [(0, 0), (0, h * 0.2), (0, 0)], "xy")
    else:
        b["scale"] = _keys(L, [{"x": 1, "y": 1}, {"x": 1.04, "y": 1.04}, {"x": 1, "y": 1}], "raw")
    return b, slot


def effect_animation(anim, length, pulse):
    """Effects flash briefly (grow and fade) unless they mark something that stays (a glow under a
    button, a gate), which pulses gently."""
    a = anim.lower()
    L = length
    if "die" in a or "close" == a:
        return {"scale": _keys(L, [{"x": 1, "y": 1}, {"x": 1.3, "y": 1.3}], "raw")}, _keys(L, ["ffffffff", "ffffff00"], "color")
    if pulse or "idle" in a:
        return ({"scale": _keys(L, [{"x": 1, "y": 1}, {"x": 1.06, "y": 1.06}, {"x": 1, "y": 1}], "raw")},
                _keys(L, ["ffffffd0", "ffffffff", "ffffffd0"], "color"))
    return ({"scale": _keys(L, [{"x": 0.4, "y": 0.4}, {"x": 1.0, "y": 1.0}, {"x": 1.15, "y": 1.15}], "raw")},
            _keys(L, ["ffffffff", "ffffffe0", "ffffff00"], "color"))


_orig_keys = _keys


def _keys(length, values, field="angle"):  # noqa: F811 - raw and colour keys share the spacing
    if field in ("raw", "color"):
        base = _orig_keys(length, list(range(len(values))), "angle")
        out = []
        for k, v in zip(base, values):
            d = {"time": k["time"]}
            if field == "raw":
                d.update(v)
            else:
                d["color"] = v
            out.append(d)
        return out
    return _orig_keys(length, values, field)
