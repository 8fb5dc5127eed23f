#!/usr/bin/env python3
"""Checks that every text key the game's code asks for has a text.

Scans the game's source folders for string literals that start with a text-key family
(text_key_families.txt: TEXT_, QUEST_ ...). A plain literal is one key; a literal with printf
conversions ("TEXT_ATTENDANCE_%d") is a family the code forms, expanded over the ranges declared
for it in text_key_ranges.txt; a literal ending in "_" is a fragment the code joins into keys, and
stands for the declared formats that start with it. Every key must stand in one of the two text tables, among the
rows the game reads, with a Korean and an English text (the two languages the title offers).

    python3 data/tools/check_text_keys.py [--source DIR] [--texts DIR]

Exit 0 when every key has its text; 1 with one line per missing key (and where the code asks for
it) or per formatted family without a declared range. Standard library only.
"""
import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

TOOLS = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(TOOLS))
# The game's own code; the engine, the servers, tools and tests ask for no game texts.
SOURCE_FOLDERS = ["app", "core", "ui", "state", "items", "net", "battle", "scenes", "screens", "platform"]
TEXT_TABLES = ["thornwick_text_all_1", "thornwick_text_all_2"]
LANG_KO, LANG_EN = 1, 2


def read_list(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split("#", 1)[0].strip()
            if line:
                out.append((number, line))
    return out


def rows_read(source_root):
    """The rows of each text table the game reads, from the text manager's header."""
    header = os.path.join(source_root, "core", "C_TEXT_MGR.h")
    counts = {}
    try:
        with open(header, encoding="utf-8") as f:
            for m in re.finditer(r"kRowsTable(\d)\s*=\s*(\d+)", f.read()):
                counts[int(m.group(1))] = int(m.group(2))
    except OSError:
        pass
    return [counts.get(1, 10 ** 9), counts.get(2, 10 ** 9)]


def load_texts(texts_dir, limits):
    """{key: (ko, en)} over the rows the game reads; the first table wins, as in the game."""
    texts = {}
    for table, limit in zip(TEXT_TABLES, limits):
        path = os.path.join(texts_dir, table + ".xml")
        try:
            root = ET.parse(path).getroot()
        except (OSError, ET.ParseError) as e:
            raise SystemExit("check_text_keys: cannot read %s: %s" % (path, e))
        for r, row in enumerate(root):
            if r >= limit:
                break
            cells = [(c.text or "") for c in row]
            if not cells or cells[0] in texts:
                continue
            texts[cells[0]] = (cells[LANG_KO] if len(cells) > LANG_KO else "",
                               cells[LANG_EN] if len(cells) > LANG_EN else "")
    return texts


def literals(text):
    """(line, literal) for every string literal outside comments (C++ escapes kept raw)."""
    out = []
    i, n, line = 0, len(text), 1
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += text.count("\n", i, j)
            i = j
        elif c == "'":
            # A character literal ('"' must not open a string).
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif c == '"':
            if i > 0 and text[i - 1] == "R":
                # Raw string: R"delim( ... )delim"
                k = text.find("(", i)
                delim = text[i + 1:k]
                end = text.find(")" + delim + '"', k)
                end = n if end < 0 else end
                line += text.count("\n", i, end)
                i = end + len(delim) + 2
                continue
            j, buf = i + 1, []
            while j < n and text[j] != '"' and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n:
                    buf.append(text[j:j + 2])
                    j += 2
                else:
                    buf.append(text[j])
                    j += 1
            out.append((line, "".join(buf)))
            i = j + 1
        else:
            i += 1
    return out


CONVERSION = re.compile(r"%[-+ #0]*\d*[diu]")


def alternatives(fmt):
    """The formats a {A,B,...} group stands for (one group at most: ITEM_WARRIOR_{WEAPON,RING}_%02d)."""
    m = re.search(r"\{([^{}]*)\}", fmt)
    if not m:
        return [fmt]
    return [fmt[:m.start()] + alt + fmt[m.end():] for alt in m.group(1).split(",")]


def parse_ranges(path):
    """{format: [[list of values per conversion], ...]} from lines 'FORMAT RANGE [RANGE ...]'.

    A range is A..B (inclusive) or a comma list of numbers, or both joined by commas. A format may
    hold one {A,B,...} group for the words the code joins in (it stands for one format each). A
    format on several lines (each screen declaring the numbers it puts in) keeps every line's
    ranges: its keys are those of all of them."""
    ranges, errors = {}, []
    for number, line in read_list(path):
        parts = line.split()
        fmts, specs = alternatives(parts[0]), parts[1:]
        fmt = fmts[0]
        values = []
        for spec in specs:
            vs = []
            for piece in spec.split(","):
                m = re.fullmatch(r"(-?\d+)\.\.(-?\d+)", piece)
                if m:
                    vs.extend(range(int(m.group(1)), int(m.group(2)) + 1))
                elif re.fullmatch(r"-?\d+", piece):
                    vs.append(int(piece))
                else:
                    errors.append("%s:%d: %r is not a range (A..B or a comma list)" % (os.path.basename(path), number, piece))
            values.append(vs)
        if len(values) != len(CONVERSION.findall(fmt)):
            errors.append("%s:%d: %s has %d conversions but %d ranges" % (
                os.path.basename(path), number, fmt, len(CONVERSION.findall(fmt)), len(values)))
            continue
        for f in fmts:
            ranges.setdefault(f, []).append(values)
    return ranges, errors


def expand_all(fmt, declared):
    """The keys of every declared line of `fmt`, each once, in declaration order."""
    return list(dict.fromkeys(key for values in declared for key in expand(fmt, values)))


def expand(fmt, values):
    pieces = CONVERSION.split(fmt)
    convs = CONVERSION.findall(fmt)
    keys = [pieces[0]]
    for conv, vs, tail in zip(convs, values, pieces[1:]):
        keys = [k + (conv % v) + tail for k in keys for v in vs]
    return keys


def source_files(source_root):
    for folder in SOURCE_FOLDERS:
        base = os.path.join(source_root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith((".cpp", ".h")):
                    yield os.path.join(dirpath, name)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source", default=ROOT, help="checkout whose game folders are scanned")
    parser.add_argument("--texts", default=None, help="folder of the text tables (default SOURCE/data/game_text)")
    parser.add_argument("--families", default=os.path.join(TOOLS, "text_key_families.txt"))
    parser.add_argument("--ranges", default=os.path.join(TOOLS, "text_key_ranges.txt"))
    args = parser.parse_args(argv)
    texts_dir = args.texts or os.path.join(args.source, "data", "game_text")

    families = [f for _, f in read_list(args.families)]
    ranges, problems = parse_ranges(args.ranges)
    texts = load_texts(texts_dir, rows_read(args.source))
    family = re.compile(r"(?:%s)[A-Za-z0-9_%%]*" % "|".join(re.escape(f) for f in families))

    wanted = {}  # key -> [where]
    for path in source_files(args.source):
        rel = os.path.relpath(path, args.source)
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        for line, lit in literals(text):
            if not family.fullmatch(lit):
                continue
            where = "%s:%d" % (rel, line)
            if lit.endswith("_") and "%" not in lit:
                # A fragment the code joins into keys ("ITEM_WARRIOR_" + part + "_%02d"): the keys
                # it forms are the declared formats that start with it.
                formed = [f for f in ranges if f.startswith(lit)]
                if not formed:
                    problems.append("%s: the code builds text keys from \"%s\"; declare the keys it forms in "
                                    "data/tools/text_key_ranges.txt (a line: %s{PART,...}_%%02d FIRST..LAST)"
                                    % (where, lit, lit))
                for f in formed:
                    for key in expand_all(f, ranges[f]):
                        wanted.setdefault(key, []).append(where)
                continue
            if "%" in lit:
                if lit not in ranges:
                    problems.append("%s: the key family \"%s\" has no range in data/tools/text_key_ranges.txt "
                                    "(add a line: %s FIRST..LAST for each number the code puts in)" % (where, lit, lit))
                    continue
                keys = expand_all(lit, ranges[lit])
            else:
                keys = [lit]
            for key in keys:
                wanted.setdefault(key, []).append(where)

    missing = []
    for key in sorted(wanted):
        ko, en = texts.get(key, ("", ""))
        if key not in texts:
            missing.append("%s (asked for at %s)" % (key, ", ".join(sorted(set(wanted[key]))[:3])))
        elif not ko or not en:
            missing.append("%s has no %s text (asked for at %s)" % (key, "Korean" if not ko else "English",
                                                                    ", ".join(sorted(set(wanted[key]))[:3])))
    if missing:
        problems.append("%d text key(s) the code asks for are not in the text tables; add them to a "
                        "data/tools/texts/1_<area>.tsv of your own and run data/tools/generate.py:\n  %s"
                        % (len(missing), "\n  ".join(missing)))
    if problems:
        print("check_text_keys: " + "\ncheck_text_keys: ".join(problems))
        return 1
    print("check_text_keys: %d keys asked for, all have their texts" % len(wanted))
    return 0


if __name__ == "__main__":
    sys.exit(main())
