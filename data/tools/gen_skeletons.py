#!/usr/bin/env python3
"""Writes small, valid skeleton files (.json + .atlas + .png) from the skeleton manifest.

Every slot hangs on a bone of its own under "root"; the regions are flat placeholder images of
the listed size; every animation gently sways the first slot's bone and lasts exactly its
listed length (its last key sits at that time). An attachment size may carry a second pair,
[w, h, drawn w, drawn h]: the atlas region keeps the first pair and the skeleton draws it at the
second (tiny regions for skeletons with many attachments, drawn at a readable size).

    gen_skeletons.py [--manifest FILE ...] [--out data] [--check]

--check writes nothing and exits 1 when a generated file differs from what is on disk.
"""
import argparse
import json
import os
import struct
import sys
import zlib

PAGE_WIDTH = 512
PAD = 2


def png_bytes(width, height, rects):
    """RGBA image: transparent, with each (x, y, w, h, rgba) rectangle filled and outlined."""
    rows = [bytearray(width * 4) for _ in range(height)]
    for x, y, w, h, rgba in rects:
        edge = bytes((max(0, rgba[0] - 60), max(0, rgba[1] - 60), max(0, rgba[2] - 60), 255))
        fill = bytes(rgba)
        for yy in range(y, y + h):
            row = rows[yy]
            for xx in range(x, x + w):
                border = xx in (x, x + w - 1) or yy in (y, y + h - 1)
                row[xx * 4:xx * 4 + 4] = edge if border else fill
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def colour_for(name):
    h = zlib.crc32(name.encode("utf-8"))
    return (96 + (h & 0x7F), 96 + ((h >> 8) & 0x7F), 96 + ((h >> 16) & 0x7F), 255)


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


def build(key, spec):
    stem = os.path.basename(key)
    slots = spec.get("slots", [])
    regions, seen = [], set()
    for slot in slots:
        for att, size in slot.get("attachments", {}).items():
            if att not in seen:
                seen.add(att)
                regions.append((att, (int(size[0]), int(size[1]))))
    placed, width, height = pack(regions)

    atlas = ["", stem + ".png", "size: %d,%d" % (width, height), "format: RGBA8888", "filter: Linear,Linear",
             "repeat: none"]
    rects = []
    for name, (w, h) in regions:
        x, y = placed[name]
        atlas += [name, "  rotate: false", "  xy: %d, %d" % (x, y), "  size: %d, %d" % (w, h),
                  "  orig: %d, %d" % (w, h), "  offset: 0, 0", "  index: -1"]
        rects.append((x, y, w, h, colour_for(name)))

    bones = [{"name": "root"}]
    slot_list, skin = [], {}
    for i, slot in enumerate(slots):
        name = slot["name"]
        atts = slot.get("attachments", {})
        bones.append({"name": name, "parent": "root", "y": 10 * i, "length": 10})
        default = slot.get("default", next(iter(atts), ""))
        entry = {"name": name, "bone": name, "color": "ffffffff"}
        if default:
            entry["attachment"] = default
        slot_list.append(entry)
        skin[name] = {att: {"width": int(size[-2]), "height": int(size[-1])} for att, size in atts.items()}

    sway = slots[0]["name"] if slots else "root"
    animations = {}
    for anim, length in spec.get("animations", {}).items():
        length = round(float(length), 4)
        keys = [{"time": 0, "angle": 0}]
        if length > 0:
            keys += [{"time": round(length / 2, 4), "angle": 5}, {"time": length, "angle": 0}]
        animations[anim] = {"bones": {sway: {"rotate": keys}}}

    skeleton = {"skeleton": {"hash": "placeholder", "width": width, "height": height}, "bones": bones,
                "slots": slot_list, "skins": {"default": skin}, "animations": animations}
    return {
        key + ".json": (json.dumps(skeleton, indent=1, sort_keys=False) + "\n").encode("utf-8"),
        key + ".atlas": ("\n".join(atlas) + "\n").encode("utf-8"),
        key + ".png": png_bytes(width, height, rects),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.dirname(here)
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--manifest", action="append",
                   help="a skeleton manifest (repeatable); default: assets/skeletons.json and assets/skeletons.d/*.json")
    p.add_argument("--out", default=data)
    p.add_argument("--check", action="store_true")
    args = p.parse_args()
    paths = args.manifest
    if not paths:
        # One file per feature area under skeletons.d keeps parallel changes from colliding.
        extra = os.path.join(data, "assets", "skeletons.d")
        paths = [os.path.join(data, "assets", "skeletons.json")]
        if os.path.isdir(extra):
            paths += sorted(os.path.join(extra, n) for n in os.listdir(extra) if n.endswith(".json"))
    skeletons = {}
    for path in paths:
        with open(path, encoding="utf-8") as f:
            manifest = json.load(f)
        for key, spec in manifest.get("skeletons", {}).items():
            if key in skeletons:
                print("skeleton listed twice: %s (%s)" % (key, path), file=sys.stderr)
                return 2
            skeletons[key] = spec
    stale = []
    for key, spec in skeletons.items():
        if key.startswith("/") or ".." in key.split("/"):
            print("refusing a path outside the output folder: " + key, file=sys.stderr)
            return 2
        for rel, content in build(key, spec).items():
            path = os.path.join(args.out, rel)
            old = None
            if os.path.exists(path):
                with open(path, "rb") as f:
                    old = f.read()
            if old == content:
                continue
            if args.check:
                stale.append(rel)
                continue
            os.makedirs(os.path.dirname(path), exist_ok=True)
            tmp = path + ".tmp"
            with open(tmp, "wb") as f:
                f.write(content)
            os.replace(tmp, path)
    if stale:
        print("out of date (run data/tools/gen_skeletons.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
