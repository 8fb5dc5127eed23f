#!/usr/bin/env python3
"""Writes the skeleton files (.json + .atlas + .png) of the skeleton manifests, the skeleton part
of the art generator (gen_art.py runs it).

Each skeleton's family comes from the rules in art/figures.py: heroes hang their parts on a rig
of bones, monsters, pets and objects are one drawn body standing on the origin, effects are
centred pictures. The regions are drawn at the listed size; every animation is the family's
motion for that name (art/figures.py) and lasts exactly its listed length (its last key sits at
that time). An attachment size may carry a second pair,
[w, h, drawn w, drawn h]: the atlas region keeps the first pair and the skeleton draws it at the
second (tiny regions for skeletons with many attachments, drawn at a readable size). A slot may
carry "at": [x, y], where its bone stands from the origin (a banner hung above the point the
game places the skeleton at); the slot's motion plays about that point.

    gen_skeletons.py [--manifest FILE ...] [--out data] [--check]

--check writes nothing and exits 1 when a generated file differs from what is on disk.
"""
import argparse
import json
import os
import io
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art import figures  # noqa: E402
from art.imaging import Image  # noqa: E402

PAGE_WIDTH = 512
PAD = 2


def png_bytes(img):
    bio = io.BytesIO()
    img.save(bio, "PNG", compress_level=9)
    return bio.getvalue()


def pack(regions):
    """Shelf packing; returns {name: (x, y)} and the page size (powers of two)."""
    x = y = shelf = 0
    placed = {}
    width = PAGE_WIDTH
    for name, (w, h) in regions:
        if w + 2 * PAD > width:
            width = 1 << (w + 2 * PAD - 1).bit_length()
        if x + w + PAD > width:
            x, y, shelf = 0, y + shelf + PAD, 0
        placed[name] = (x + PAD, y + PAD)
        x += w + PAD
        shelf = max(shelf, h + PAD)
    height = 1 << max(3, (y + shelf + PAD - 1).bit_length())
    return placed, width, height


def look_of(att):
    """The equipment look an attachment dresses ("07/body" is look 7; plain names are look 1)."""
    head = att.split("/")[0]
    return int(head) if "/" in att and head.isdigit() else 1


def region_picture(fam, params, slot, att, w, h, drawn):
    if fam == "hero" and slot in figures.HERO_PARTS:
        return figures.draw_hero_part(slot, look_of(att), w, h, params["cls"])
    if fam in ("monster", "pet") and slot == "body":
        return figures.draw_creature(w, h, fam, dict(params, skin=figures.colour_skin(att)))
    if fam == "monster" and att.startswith("mon_") and att[4:].isdigit():
        # One slot holds every monster of a map, one body per attachment (the unit number).
        g = params.get("groups") or ()
        return figures.draw_creature(w, h, fam, dict(params, key=params["key"] + "/" + att,
                                                     groups=(g[0] if g else None, "mon", att[4:])))
    if fam == "skin" and slot == "body":
        return figures.draw_skin(w, h, params)
    if fam == "object" and slot == "body":
        return figures.draw_object(w, h, params)
    if fam == "princess":
        return figures.draw_princess(att, w, h)
    return figures.draw_effect(slot, att, w, h, params)


def build(key, spec):
    stem = os.path.basename(key)
    fam, params = figures.family_of(key)
    slots = list(spec.get("slots", []))
    if fam == "hero":
        order = {name: i for i, name in enumerate(figures.HERO_ORDER)}
        slots.sort(key=lambda s: order.get(s["name"], len(order)))
    regions, seen, owner = [], set(), {}
    for slot in slots:
        for att, size in slot.get("attachments", {}).items():
            if att not in seen:
                seen.add(att)
                regions.append((att, (int(size[0]), int(size[1]))))
                owner[att] = (slot["name"], size)
    placed, width, height = pack(regions)

    atlas = ["", stem + ".png", "size: %d,%d" % (width, height), "format: RGBA8888", "filter: Linear,Linear",
             "repeat: none"]
    sheet = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for name, (w, h) in regions:
        x, y = placed[name]
        atlas += [name, "  rotate: false", "  xy: %d, %d" % (x, y), "  size: %d, %d" % (w, h),
                  "  orig: %d, %d" % (w, h), "  offset: 0, 0", "  index: -1"]
        slot_name, size = owner[name]
        pic = region_picture(fam, params, slot_name, name, w, h, (size[-2], size[-1]))
        sheet.paste(pic.resize((w, h)) if pic.size != (w, h) else pic, (x, y))

    bones = [{"name": "root"}]
    rigged = fam == "hero"
    if rigged:
        for name, parent, bx, by, rot in figures.HERO_BONES:
            bones.append({"name": name, "parent": parent, "x": bx, "y": by, "rotation": rot, "length": 40})
    grounded = fam in ("monster", "pet", "skin", "object")
    steady = fam == "shot" or any(w in key for w in figures.PULSE_WORDS)
    flashes = fam == "effect" and not steady
    slot_list, skin = [], {}
    for slot in slots:
        name = slot["name"]
        atts = slot.get("attachments", {})
        part = figures.HERO_PARTS.get(name) if rigged else None
        bone = part[0] if part else name
        if not part:
            bone_entry = {"name": name, "parent": "root", "length": 10}
            if fam == "plain":
                bone_entry["y"] = 10 * len(slot_list)
            if "at" in slot:
                bone_entry["x"], bone_entry["y"] = (int(v) for v in slot["at"])
            bones.append(bone_entry)
        default = slot.get("default", next(iter(atts), ""))
        # A flash is light for the moment it plays: before its animation starts and after it
        # ends it shows nothing, so an effect laid over a value never hides it.
        # A one-picture creature whose rig also names part slots (neck, head, more body) is drawn
        # whole by its body: the parts stay empty, or they would hang loose beside it.
        loose_part = fam == "monster" and params.get("dragon") and name != "body" and any(
            s["name"] == "body" for s in slots)
        entry = {"name": name, "bone": bone, "color": "ffffff00" if flashes or loose_part else "ffffffff"}
        if default:
            entry["attachment"] = default
        slot_list.append(entry)
        skin[name] = {}
        for att, size in atts.items():
            dw, dh = int(size[-2]), int(size[-1])
            a = {"width": dw, "height": dh}
            if part:
                a.update(x=part[1], y=part[2])
            elif grounded:
                a["y"] = dh // 2
            skin[name][att] = a

    animations = {}
    first = slots[0]["name"] if slots else None
    tall = max([int(s["attachments"][a][-1]) for s in slots for a in s.get("attachments", {})] or [100])
    wide = max([int(s["attachments"][a][-2]) for s in slots for a in s.get("attachments", {})] or [0])
    for anim, length in spec.get("animations", {}).items():
        length = round(float(length), 4)
        if rigged:
            animations[anim] = figures.hero_animation(anim, length, params["cls"])
        elif fam == "plain":
            # The engine's own test skeleton: its first slot sways, nothing else moves.
            keys = figures._keys(length, [0, 5, 0]) if length > 0 else [{"time": 0, "angle": 0}]
            animations[anim] = {"bones": {first or "root": {"rotate": keys}}}
        elif first is None:
            animations[anim] = {"bones": {"root": {"rotate": figures._keys(length, [0, 0])}}}
        elif grounded:
            bone_keys, colour = figures.body_animation(anim, length, tall, -1 if fam in ("monster", "object") else 1,
                                                       wide)
            animations[anim] = {"bones": {first: bone_keys}}
            if colour:
                animations[anim]["slots"] = {first: {"color": colour}}
        else:
            bone_keys, colour = figures.effect_animation(anim, length, steady)
            animations[anim] = {"bones": {s["name"]: bone_keys for s in slots}}
            animations[anim]["slots"] = {s["name"]: {"color": colour} for s in slots}

    skeleton = {"skeleton": {"hash": fam, "width": width, "height": height}, "bones": bones,
                "slots": slot_list, "skins": {"default": skin}, "animations": animations}
    return {
        key + ".json": (json.dumps(skeleton, indent=1, sort_keys=False) + "\n").encode("utf-8"),
        key + ".atlas": ("\n".join(atlas) + "\n").encode("utf-8"),
        key + ".png": png_bytes(sheet),
    }


def _build_item(item):
    return build(*item)


def manifest_paths(data):
    # One file per feature area under skeletons.d keeps parallel changes from colliding.
    extra = os.path.join(data, "assets", "skeletons.d")
    paths = [os.path.join(data, "assets", "skeletons.json")]
    if os.path.isdir(extra):
        paths += sorted(os.path.join(extra, n) for n in os.listdir(extra) if n.endswith(".json"))
    return paths


def run(out, check=False, paths=None):
    """Writes (or with check, compares) every skeleton; 0 when all is current, 1 stale or unmatched,
    2 a refused manifest."""
    data = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    skeletons = {}
    for path in paths or manifest_paths(data):
        with open(path, encoding="utf-8") as f:
            manifest = json.load(f)
        for key, spec in manifest.get("skeletons", {}).items():
            if key in skeletons:
                print("skeleton listed twice: %s (%s)" % (key, path), file=sys.stderr)
                return 2
            skeletons[key] = spec
    for key in skeletons:
        if key.startswith("/") or ".." in key.split("/"):
            print("refusing a path outside the output folder: " + key, file=sys.stderr)
            return 2
    for key in skeletons:
        try:
            figures.family_of(key)
        except figures.Unmatched as e:
            print(e, file=sys.stderr)
            return 1
    import gen_art
    built = gen_art.parallel_map(_build_item, list(skeletons.items()))
    stale = []
    for files in built:
        stale += gen_art.write_or_check(files, out, check)
    if stale:
        print("out of date (run data/tools/gen_art.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


def main():
    data = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--manifest", action="append",
                   help="a skeleton manifest (repeatable); default: assets/skeletons.json and assets/skeletons.d/*.json")
    p.add_argument("--out", default=data)
    p.add_argument("--check", action="store_true")
    args = p.parse_args()
    return run(args.out, args.check, args.manifest)


if __name__ == "__main__":
    sys.exit(main())
