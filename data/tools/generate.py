#!/usr/bin/env python3
"""Writes the shipped data tables from their sources, deterministically.

    generate.py [--out DIR] [--check] [--tables-only]

Sources (all under data/tools/):
  table_names.txt      the 145 game-data table names in index order
  tables/<table>.py    a module with rows() -> list of rows (each a list of cell values) and an
                       optional COMMENT naming the columns; writes game_data/<table>.xml
  handwritten.txt      tables whose XML is written by hand (left alone here)
  texts/1_*.tsv        rows of thornwick_text_all_1, files in name order, lines in file order
                       (texts/1_*.py: a module whose lines() gives the (key, text) pairs)
  texts/2_*.tsv        rows of thornwick_text_all_2
                       a line is: KEY TAB nine texts (language 1..9), or KEY TAB one English text
                       (used for every language); blank lines and lines starting with # are skipped
  sounds.txt           the sound list, one file name under sounds/ a line
  tables/_scales_header.py  the C++ header generated/TableScales.h (the scales and the story's
                       progression, for the game, the server and the tests)
  tables/_server_seed.py  the local server's default seed generated/server_seed.json (bots,
                       raid and world bosses on the progression; ./run.sh starts the server with it)

A table with neither a module nor a hand-written file gets a one-row stub. --out DIR writes the
tree (game_data/, game_text/, game_sounds/) into DIR instead of data/; --check compares with the
committed files and exits 1 on any difference. Then, unless --tables-only, the art generator
(gen_art.py: pictures, atlas pages, skeletons, sounds; it needs Pillow) runs with the same --out
and --check. The tables need the standard library only; no randomness.
"""
import argparse
import importlib.util
import os
import sys

sys.dont_write_bytecode = True

TOOLS = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(TOOLS)

TEXT_ROWS = {1: 2833, 2: 3200}
LANGUAGES = 9
SOUND_ROWS = 164


def escape(value):
    text = cell_text(value)
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def cell_text(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, float):
        # Plain decimals (atof reads them); whole numbers keep one decimal so a float column
        # stays recognisable.
        text = repr(value)
        if "e" in text or "E" in text:
            text = "%.6f" % value
            text = text.rstrip("0")
            if text.endswith("."):
                text += "0"
        return text
    return str(value)


def render(rows, comment=None):
    out = ['<?xml version="1.0" encoding="UTF-8"?>\n']
    if comment:
        safe = comment.replace("--", "- -").strip()
        out.append("<!-- %s -->\n" % safe)
    out.append("<table>\n")
    for row in rows:
        out.append("<r>" + "".join("<c>%s</c>" % escape(v) for v in row) + "</r>\n")
    out.append("</table>\n")
    return "".join(out)


def load_module(path):
    name = "table_" + os.path.splitext(os.path.basename(path))[0]
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    sys.path.insert(0, os.path.dirname(path))
    try:
        spec.loader.exec_module(module)
    finally:
        sys.path.pop(0)
    return module


def read_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").rstrip("\r") for line in f]


def table_names():
    names = [n.strip() for n in read_lines(os.path.join(TOOLS, "table_names.txt")) if n.strip()]
    if len(names) != 145 or len(set(names)) != 145:
        raise SystemExit("table_names.txt must hold 145 unique names")
    return names


def handwritten():
    path = os.path.join(TOOLS, "handwritten.txt")
    if not os.path.exists(path):
        return set()
    return {l.strip() for l in read_lines(path) if l.strip() and not l.startswith("#")}


def game_data_files():
    """{relative path: text} for every generated game-data table."""
    files = {}
    hand = handwritten()
    names = table_names()
    extra = set()
    modules_dir = os.path.join(TOOLS, "tables")
    for fname in sorted(os.listdir(modules_dir)):
        if fname.endswith(".py") and not fname.startswith("_"):
            extra.add(fname[:-3])
    for name in names + sorted(extra - set(names)):
        module_path = os.path.join(modules_dir, name + ".py")
        if os.path.exists(module_path):
            if name in hand:
                raise SystemExit("%s has both a module and a hand-written file" % name)
            module = load_module(module_path)
            rows = module.rows()
            if not rows:
                raise SystemExit("%s: rows() returned no rows" % name)
            files["game_data/%s.xml" % name] = render(rows, getattr(module, "COMMENT", None))
        elif name in hand:
            continue
        elif name in names:
            files["game_data/%s.xml" % name] = render([[1, "stub"]], "stub: nothing reads this table yet")
    return files


def text_rows(table):
    rows, seen = [], set()
    texts_dir = os.path.join(TOOLS, "texts")
    for fname in sorted(os.listdir(texts_dir)):
        if not fname.startswith("%d_" % table):
            continue
        if fname.endswith(".py"):
            # A text module: lines() gives (key, English text) pairs, written as a .tsv line is.
            lines = ["%s\t%s" % pair for pair in load_module(os.path.join(texts_dir, fname)).lines()]
        elif fname.endswith(".tsv"):
            lines = read_lines(os.path.join(texts_dir, fname))
        else:
            continue
        for number, line in enumerate(lines, 1):
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("\t")
            key = parts[0]
            if len(parts) == 2:
                texts = [parts[1]] * LANGUAGES
            elif len(parts) == 1 + LANGUAGES:
                texts = parts[1:]
            else:
                raise SystemExit("%s:%d: expected KEY TAB text or KEY and nine texts" % (fname, number))
            if not key or key in seen:
                raise SystemExit("%s:%d: empty or repeated key %r" % (fname, number, key))
            if any(not t for t in texts):
                raise SystemExit("%s:%d: empty text for %s" % (fname, number, key))
            seen.add(key)
            rows.append([key] + texts)
    if len(rows) > TEXT_ROWS[table]:
        raise SystemExit("text table %d has %d rows; at most %d are read" % (table, len(rows), TEXT_ROWS[table]))
    n = 0
    while len(rows) < TEXT_ROWS[table]:
        n += 1
        key = "FILLER_%d_%04d" % (table, n)
        if key in seen:
            continue
        rows.append([key] + ["-"] * LANGUAGES)
    return rows


def text_files():
    return {
        "game_text/thornwick_text_all_%d.xml" % t: render(text_rows(t), "0 key, 1..9 text of languages 1..9 (1 ko, 2 en, 3 ja, 4 zh-Hans, 5 zh-Hant, 6 es, 7 de, 8 ru, 9 fr)")
        for t in (1, 2)
    }


def sound_files():
    names = [l.strip() for l in read_lines(os.path.join(TOOLS, "sounds.txt")) if l.strip() and not l.startswith("#")]
    if not names:
        raise SystemExit("sounds.txt is empty")
    if len(names) > SOUND_ROWS:
        raise SystemExit("sounds.txt has more than %d names" % SOUND_ROWS)
    rows = [[i + 1, names[i % len(names)]] for i in range(SOUND_ROWS)]
    return {"game_sounds/soundlist.xml": render(rows, "0 number, 1 file under sounds/")}


def header_files():
    """The C++ header the scales and the progression give (tables/_scales_header.py), and the local
    server's default seed (tables/_server_seed.py)."""
    header = load_module(os.path.join(TOOLS, "tables", "_scales_header.py"))
    seed = load_module(os.path.join(TOOLS, "tables", "_server_seed.py"))
    return {header.PATH: header.header(), seed.PATH: seed.text()}


def all_files():
    files = {}
    files.update(game_data_files())
    files.update(header_files())
    files.update(text_files())
    files.update(sound_files())
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=DATA, help="folder that receives game_data/, game_text/, game_sounds/")
    parser.add_argument("--check", action="store_true", help="compare with the files in --out; write nothing")
    parser.add_argument("--tables-only", action="store_true", help="leave the art generator out")
    args = parser.parse_args()
    files = all_files()
    differ = []
    for rel, text in sorted(files.items()):
        path = os.path.join(args.out, rel)
        data = text.encode("utf-8")
        if args.check:
            try:
                with open(path, "rb") as f:
                    if f.read() != data:
                        differ.append(rel)
            except OSError:
                differ.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except OSError:
            pass
        with open(path, "wb") as f:
            f.write(data)
    if differ:
        for rel in differ:
            print("differs: %s" % rel, file=sys.stderr)
        return 1
    if not args.tables_only:
        import subprocess
        cmd = [sys.executable, os.path.join(TOOLS, "gen_art.py"), "--out", args.out] + (["--check"] if args.check else [])
        return subprocess.call(cmd)
    return 0


if __name__ == "__main__":
    sys.exit(main())
