#!/usr/bin/env python3
"""The art generator: draws every picture of the asset manifest (loose images and atlas pages with
their frame lists) from the rules table in art/rules.py, then every skeleton of the skeleton
manifests (gen_skeletons.py, whose parts come from art/figures.py), then every sound of the sound
list (art/sounds.py), then the armature descriptions (gen_armatures.py). Same input, same bytes.

    gen_art.py [--out DIR] [--check] [--only images|skeletons|sounds|armatures] [--kinds]

--check writes nothing and exits 1 when a generated file differs from what is in DIR (data/ by
default). --kinds prints each manifest name and skeleton with its kind and exits (1 when a name
matches no rule; --only images leaves the skeletons out). --texts prints every word drawn on each
manifest picture.
Needs Pillow (Debian's python3-pil).
"""
import argparse
import io
import math
import os
import sys

sys.dont_write_bytecode = True
TOOLS = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(TOOLS)
sys.path.insert(0, TOOLS)

from art.canvas import Canvas  # noqa: E402
from art.imaging import Image  # noqa: E402
from art.kinds import KINDS  # noqa: E402
from art.rules import Unmatched, kind_for  # noqa: E402


class Entry:
    def __init__(self, name, w, h, page=None, fill=None, density=1.0):
        self.name, self.w, self.h, self.page, self.fill, self.density = name, w, h, page, fill, density


def parse_manifest(path):
    """The manifest's lines as the engine reads them: NAME W H [page=P] [fill=RRGGBB[AA]]."""
    entries, errors = [], []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            try:
                name, w, h = line[0], float(line[1]), float(line[2])
                page = fill = None
                density = 1.0
                for opt in line[3:]:
                    if opt.startswith("page="):
                        page = opt[5:]
                    elif opt.startswith("density=") and 0 < float(opt[8:]) <= 8:
                        density = float(opt[8:])  # drawn at its listed pixels; the engine shows it that much finer
                    elif opt.startswith("fill=") and len(opt) in (11, 13):
                        v = opt[5:] + ("ff" if len(opt) == 11 else "")
                        fill = tuple(int(v[i:i + 2], 16) for i in range(0, 8, 2))
                    else:
                        raise ValueError(opt)
                if not (0 < w <= 8192 and 0 < h <= 8192):
                    raise ValueError("size")
            except (IndexError, ValueError):
                errors.append("line %d: %s" % (number, " ".join(line)))
                continue
            entries.append(Entry(name, int(math.ceil(w)), int(math.ceil(h)), page, fill, density))
    return entries, errors


# Kinds that draw the colour a listing gives with fill=; any other kind would leave it unused.
FILLED_KINDS = ("fill", "dot", "clear", "bar")
# Kinds drawn in their listed pixels whatever the density: a char map's cells are counted in the
# strip's pixels, as the engine counts them.
PIXEL_KINDS = ("digits",)


def listing_faults(entries):
    """Listings that contradict each other or their drawing: one name at two sizes or densities
    (which one a screen gets would depend on the order the pages load in), or a fill= colour its
    kind ignores."""
    faults, sizes = [], {}
    for e in entries:
        first = sizes.setdefault(e.name, e)
        if (first.w, first.h, first.density) != (e.w, e.h, e.density):
            faults.append("%s is listed at %dx%d density %g (%s) and at %dx%d density %g (%s)" % (
                e.name, first.w, first.h, first.density, first.page or "loose", e.w, e.h, e.density,
                e.page or "loose"))
        if e.fill is not None:
            try:
                kind = kind_for(e.name)[0]
            except Unmatched:
                continue
            if kind not in FILLED_KINDS:
                faults.append("%s has fill= but is drawn as %s, which does not use it" % (e.name, kind))
    return faults


def draw(entry):
    kind, params = kind_for(entry.name)
    if entry.fill is not None and kind in ("fill", "dot", "clear"):
        kind, params = "fill", dict(params, rgba=entry.fill)
    elif entry.fill is not None and kind == "bar":
        params = dict(params, col=tuple(entry.fill[:3]))
    # A picture listed finer than the design frame is drawn in its points at its density: the
    # same drawing as at its size in points, with that many pixels a point.
    d = 1.0 if kind in PIXEL_KINDS else entry.density
    c = Canvas(entry.w / d, entry.h / d, density=d) if d != 1 else Canvas(entry.w, entry.h)
    KINDS[kind](c, c.w, c.h, params)
    img = c.image()
    if img.size != (entry.w, entry.h):
        raise SystemExit("%s: listed at %dx%d, which is not whole points at density %g" % (entry.name, entry.w, entry.h, d))
    return img


def workers():
    return max(1, min(6, os.cpu_count() or 1))


def parallel_map(fn, items):
    """fn over items in worker processes, results in the items' order (so output stays the same)."""
    items = list(items)
    if len(items) < 8 or workers() == 1:
        return [fn(i) for i in items]
    from concurrent.futures import ProcessPoolExecutor
    with ProcessPoolExecutor(max_workers=workers()) as pool:
        return list(pool.map(fn, items, chunksize=max(1, len(items) // (workers() * 8))))


def _loose(e):
    return encode(draw(e), e.name)


def _raw(e):
    img = draw(e)
    return img.size, img.tobytes()


def encode(img, name):
    bio = io.BytesIO()
    if name.lower().endswith((".jpg", ".jpeg")):
        flat = Image.new("RGB", img.size, (0, 0, 0))
        flat.paste(img, mask=img.getchannel("A"))
        flat.save(bio, "JPEG", quality=88, optimize=True)
    else:
        img.save(bio, "PNG", compress_level=9)
    return bio.getvalue()


def xml_escape(s):
    return s.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def pack_page(page, entries):
    """Shelf packing of one atlas page (tallest first) and its frame list."""
    entries = sorted(entries, key=lambda e: (-e.h, e.name))
    area = sum((e.w + 1) * (e.h + 1) for e in entries)
    widest = max([1] + [e.w + 1 for e in entries])
    page_w = 64
    while page_w < widest or page_w * page_w < area * 1.3:
        page_w *= 2
    x = y = shelf = 0
    placed = []
    for e in entries:
        if x + e.w > page_w:
            x, y, shelf = 0, y + shelf + 1, 0
        placed.append((e, x, y))
        x += e.w + 1
        shelf = max(shelf, e.h)
    page_h = max(1, y + shelf)
    sheet = Image.new("RGBA", (page_w, page_h), (0, 0, 0, 0))
    plist = ['<?xml version="1.0" encoding="UTF-8"?>\n',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n',
             '<plist version="1.0">\n<dict>\n  <key>frames</key>\n  <dict>\n']
    pictures = parallel_map(_raw, [e for e, _, _ in placed])
    for (e, px, py), (size, raw) in zip(placed, pictures):
        sheet.paste(Image.frombytes("RGBA", size, raw), (px, py))
        plist.append("    <key>%s</key>\n    <dict>\n" % xml_escape(e.name))
        plist.append("      <key>frame</key><string>{{%d,%d},{%d,%d}}</string>\n" % (px, py, e.w, e.h))
        plist.append("      <key>offset</key><string>{0,0}</string>\n      <key>rotated</key><false/>\n")
        plist.append("      <key>sourceColorRect</key><string>{{0,0},{%d,%d}}</string>\n" % (e.w, e.h))
        plist.append("      <key>sourceSize</key><string>{%d,%d}</string>\n    </dict>\n" % (e.w, e.h))
    plist.append("  </dict>\n  <key>metadata</key>\n  <dict>\n    <key>format</key><integer>2</integer>\n")
    plist.append("    <key>size</key><string>{%d,%d}</string>\n" % (page_w, page_h))
    plist.append("    <key>textureFileName</key><string>%s.pkm</string>\n  </dict>\n</dict>\n</plist>\n"
                 % xml_escape(os.path.basename(page)))
    return {page + ".pkm": encode(sheet, page + ".png"), page + ".plist": "".join(plist).encode("utf-8")}


def image_files(manifest):
    entries, errors = parse_manifest(manifest)
    if errors:
        raise SystemExit("%s: unreadable lines:\n  %s" % (manifest, "\n  ".join(errors)))
    faults = listing_faults(entries)
    if faults:
        raise SystemExit("%s:\n  %s" % (manifest, "\n  ".join(faults)))
    files, pages = {}, {}
    loose = [e for e in entries if not e.page]
    for e in entries:
        if e.page:
            pages.setdefault(e.page, []).append(e)
    for e, data in zip(loose, parallel_map(_loose, loose)):
        files[e.name] = data
    for page, list_ in sorted(pages.items()):
        files.update(pack_page(page, list_))
    return files


def write_or_check(files, out, check):
    stale = []
    for rel, data in sorted(files.items()):
        if rel.startswith("/") or ".." in rel.split("/"):
            raise SystemExit("refusing a path outside the output folder: " + rel)
        path = os.path.join(out, rel)
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old == data:
            continue
        if check:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        tmp = path + ".tmp"
        with open(tmp, "wb") as f:
            f.write(data)
        os.replace(tmp, path)
    return stale


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--out", default=DATA)
    p.add_argument("--manifest", default=os.path.join(DATA, "assets", "manifest.txt"))
    p.add_argument("--check", action="store_true")
    p.add_argument("--only", choices=("images", "skeletons", "sounds", "armatures"))
    p.add_argument("--kinds", action="store_true")
    p.add_argument("--texts", action="store_true", help="print each manifest picture with the words drawn on it")
    args = p.parse_args()
    if args.texts:
        from art import canvas
        entries, _ = parse_manifest(args.manifest)
        for e in entries:
            del canvas.DRAWN_TEXTS[:]
            draw(e)
            for t in canvas.DRAWN_TEXTS:
                print("%s\t%s" % (e.name, t))
        return 0
    if args.kinds:
        entries, _ = parse_manifest(args.manifest)
        bad = 0
        for fault in listing_faults(entries):
            print("manifest: " + fault, file=sys.stderr)
            bad += 1
        for e in entries:
            try:
                print("%s\t%s" % (e.name, kind_for(e.name)[0]))
            except Unmatched as ex:
                print(ex, file=sys.stderr)
                bad += 1
        if args.only != "images":
            import gen_skeletons
            from art import figures
            for path in gen_skeletons.manifest_paths(DATA):
                with open(path, encoding="utf-8") as f:
                    import json
                    for key in json.load(f).get("skeletons", {}):
                        try:
                            print("%s\t%s" % (key, figures.family_of(key)[0]))
                        except figures.Unmatched as ex:
                            print(ex, file=sys.stderr)
                            bad += 1
        return 1 if bad else 0
    files = {}
    try:
        if args.only in (None, "images"):
            files.update(image_files(args.manifest))
    except Unmatched as ex:
        print(ex, file=sys.stderr)
        return 1
    stale = write_or_check(files, args.out, args.check)
    rc = 0
    if args.only in (None, "skeletons"):
        import gen_skeletons
        rc = gen_skeletons.run(out=args.out, check=args.check) or rc
    if args.only in (None, "sounds"):
        from art import sounds
        names = sounds.names(os.path.join(TOOLS, "sounds.txt"))
        stale += write_or_check(dict(zip(["sounds/" + n for n in names], parallel_map(sounds.synth, names))), args.out,
                                args.check)
    if args.only in (None, "armatures"):
        import gen_armatures
        stale += write_or_check(gen_armatures.files(), args.out, args.check)
    if stale:
        print("out of date (run data/tools/gen_art.py): " + ", ".join(stale), file=sys.stderr)
        return 1
    return rc


if __name__ == "__main__":
    sys.exit(main())
