#!/usr/bin/env python3
"""Writes the arena's armature descriptions: the opponent's knights (one per ten armour levels),
the knight copy, the princesses (one per princess number), the skill dragon, the trial hero and the timing-bar fairy. Every knight has
the ten movements the units play by index (idle, walk, run, three swings, skill, hit, stun, die)
and the bones "bg" (the skill glow) and "sword" (the weapon skin); the princesses have the same
movements. Run again after changing the counts below."""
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


def write(rel, doc):
    path = os.path.join(DATA, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(doc, indent=1, ensure_ascii=False) + "\n"
    old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def main():
    for k in range(1, KNIGHTS + 1):
        name = "knights%03d" % k
        write("images/armature/hero/%s/%s.ExportJson" % (name, name), knight(name, "knight_body.png"))
    write("images/armature/hero/knightscopy/knightscopy.ExportJson", knight("knightscopy", "knight_copy_body.png"))
    for p in range(PRINCESSES):
        name = "princess%03d" % p
        write("images/armature/princess/%s/%s.ExportJson" % (name, name), princess(name))
    write("images/armature/dragon/dragon.ExportJson", dragon())
    write("images/armature/IronVigil/IronVigil0/IronVigil.ExportJson", iron_vigil())
    write("images/armature/fairy/fairy01/fairy01.ExportJson", fairy())


if __name__ == "__main__":
    main()
