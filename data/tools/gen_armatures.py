#!/usr/bin/env python3
"""Writes the arena's armature descriptions: the opponent's knights (one per ten armour levels),
the knight copy, the princesses (one per princess number), the skill dragon, the trial hero and the timing-bar fairy. Every knight has
the ten movements the units play by index (idle, walk, run, three swings, skill, hit, stun, die)
and the bones "bg" (the skill glow) and "sword" (the weapon skin); the princesses have the same
movements. Also the effect armatures the fights create by name, each one bone on its own sheet
keyed through its one movement (frame, scale, alpha and rotation keys: a fixed table, no chance).
Run again after changing the counts or the effect keys below (gen_art.py runs it too, and its
--check finds a shipped description that differs from what this writes)."""
import json
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
KNIGHTS = 10      # armour levels 0..100
PRINCESSES = 22   # princess numbers 0..21

MOVES = [("idle", 1.0, True), ("walk", 0.8, True), ("run", 0.5, True), ("attack_01", 0.33, False),
         ("attack_02", 0.33, False), ("attack_03", 0.33, False), ("skill", 1.0, False), ("hit", 0.3, False),
         ("stun", 1.0, True), ("die", 1.0, False)]


def movements():
    return [{"name": n, "duration": d, "loop": l} for n, d, l in MOVES]


def knight(name, body):
    return {"armatures": [{
        "name": name,
        "bones": [
            {"name": "bg", "x": 0, "y": 40, "z": 0, "displays": ["knight_glow.png"]},
            {"name": "body", "x": 0, "y": 0, "z": 1, "displays": [body]},
            {"name": "sword", "parent": "body", "x": 30, "y": 20, "z": 2, "displays": ["knight_sword.png"]},
        ],
        "movements": movements()}]}


def princess(name):
    return {"armatures": [{
        "name": name,
        "bones": [{"name": "body", "x": 0, "y": 0, "z": 1, "displays": ["princess_body.png"]}],
        "movements": movements()}]}


def iron_vigil():
    # The trial hero plays its movements by index: 0 stand, 1 move, 3 attack (2 unused).
    return {"armatures": [{
        "name": "IronVigil",
        "bones": [
            {"name": "bg", "x": 0, "y": 40, "z": 0, "displays": ["iron_vigil_glow.png"]},
            {"name": "body", "x": 0, "y": 0, "z": 1, "displays": ["iron_vigil_body.png"]},
        ],
        "movements": [{"name": "stand", "duration": 1.0, "loop": True}, {"name": "move", "duration": 0.6, "loop": True},
                      {"name": "run", "duration": 0.5, "loop": True}, {"name": "attack", "duration": 0.5, "loop": False}]}]}


def fairy():
    # The timing-bar battle's fairy hovers over the fight: one looping flutter.
    return {"armatures": [{
        "name": "fairy01",
        "bones": [{"name": "body", "x": 0, "y": 0, "z": 0, "displays": ["fairy01_body.png"]}],
        "movements": [{"name": "flutter", "duration": 0.8, "loop": True}]}]}


def dragon():
    return {"armatures": [{
        "name": "dragon",
        "bones": [{"name": "body", "x": 0, "y": 0, "displays": ["dragon_body.png"]}],
        "movements": [{"name": "idle", "duration": 1.0, "loop": True}, {"name": "fly", "duration": 0.6, "loop": True}]}]}


# The effects: (armature, bone, picture, movement, seconds, keys). A key is (time, values); the
# player runs scale, alpha and rotation straight from key to key and holds the frame (the display
# shown, -1 none) until the next, so each effect grows, turns and fades over its own length.
EFFECTS = [
    # The hit spark: bursts out large in its first tenth, then widens, turns and fades.
    ("effect_hit", "spark", "effect_hit_spark.png", "hit", 0.3, [
        (0.0, {"frame": 0, "scale": 0.4, "alpha": 255, "rotation": 0}),
        (0.08, {"scale": 1.2}),
        (0.15, {"alpha": 255}),
        (0.3, {"scale": 1.5, "alpha": 0, "rotation": 30})]),
    # The burst of a fallen fighter: swells from a point, holds, and thins out as it spreads.
    ("pung", "blast", "pung_blast.png", "pung", 0.8, [
        (0.0, {"frame": 0, "scale": 0.2, "alpha": 255}),
        (0.25, {"scale": 1.0}),
        (0.4, {"alpha": 255}),
        (0.8, {"scale": 1.3, "alpha": 0})]),
    # The electric strike: the bolt flickers out and back as it jolts, then fades.
    ("effect_evolt", "spark", "effect_evolt_bolt.png", "play", 0.5, [
        (0.0, {"frame": 0, "scale": 0.9, "alpha": 255, "rotation": 0}),
        (0.06, {"frame": -1}),
        (0.1, {"frame": 0, "rotation": -8}),
        (0.18, {"frame": -1}),
        (0.22, {"frame": 0, "rotation": 8}),
        (0.3, {"alpha": 255}),
        (0.5, {"scale": 1.1, "alpha": 0, "rotation": 0})]),
    # The plain flash: flares up quickly and dies away.
    ("effect", "spark", "effect_flash.png", "play", 0.5, [
        (0.0, {"frame": 0, "scale": 0.5, "alpha": 255}),
        (0.12, {"scale": 1.3}),
        (0.5, {"scale": 1.4, "alpha": 0})]),
    # The heal: a glow that fades in as it grows, then out.
    ("effect_heal", "spark", "effect_heal_glow.png", "play", 0.5, [
        (0.0, {"frame": 0, "scale": 0.6, "alpha": 0}),
        (0.15, {"scale": 1.0, "alpha": 255}),
        (0.5, {"scale": 1.2, "alpha": 0})]),
    # The twinkle: a star that opens, turns a quarter and closes again.
    ("spark_01", "spark", "spark_01_spark.png", "play", 0.5, [
        (0.0, {"frame": 0, "scale": 0.0, "alpha": 255, "rotation": 0}),
        (0.2, {"scale": 1.2}),
        (0.5, {"scale": 0.0, "alpha": 128, "rotation": 90})]),
]


def effect(name, bone, picture, movement, duration, keys):
    return {"armatures": [{
        "name": name,
        "bones": [{"name": bone, "x": 0, "y": 0, "displays": [picture]}],
        "movements": [{"name": movement, "duration": duration, "loop": False,
                       "keys": {bone: [dict({"t": t}, **values) for t, values in keys]}}]}]}


def documents():
    docs = {}
    for k in range(1, KNIGHTS + 1):
        name = "knights%03d" % k
        docs["images/armature/hero/%s/%s.ExportJson" % (name, name)] = knight(name, "knight_body.png")
    docs["images/armature/hero/knightscopy/knightscopy.ExportJson"] = knight("knightscopy", "knight_copy_body.png")
    for p in range(PRINCESSES):
        name = "princess%03d" % p
        docs["images/armature/princess/%s/%s.ExportJson" % (name, name)] = princess(name)
    docs["images/armature/dragon/dragon.ExportJson"] = dragon()
    docs["images/armature/IronVigil/IronVigil0/IronVigil.ExportJson"] = iron_vigil()
    docs["images/armature/fairy/fairy01/fairy01.ExportJson"] = fairy()
    for e in EFFECTS:
        docs["images/effects/%s/%s.ExportJson" % (e[0], e[0])] = effect(*e)
    return docs


def files():
    """Every description as the bytes of its file, by its path under data/."""
    return {rel: (json.dumps(doc, indent=1, ensure_ascii=False) + "\n").encode("utf-8")
            for rel, doc in documents().items()}


def main():
    for rel, data in sorted(files().items()):
        path = os.path.join(DATA, rel)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old != data:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
