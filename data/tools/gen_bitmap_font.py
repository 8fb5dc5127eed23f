#!/usr/bin/env python3
"""Writes the small bitmap font of the battle's counters (cooldowns, potion counts) as
data/fonts/font.fnt with its page data/fonts/font.png: digits and a few signs drawn from 5 x 7
pixel patterns, doubled, white with a dark edge. Standard library only.

    gen_bitmap_font.py [--out data]
"""
import argparse
import os
import struct
import zlib

GLYPHS = {
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["00110", "01000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00010", "01100"],
    ".": ["00000", "00000", "00000", "00000", "00000", "01100", "01100"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    ":": ["00000", "01100", "01100", "00000", "01100", "01100", "00000"],
    "/": ["00001", "00010", "00010", "00100", "01000", "01000", "10000"],
    "%": ["11001", "11010", "00010", "00100", "01000", "01011", "10011"],
    "x": ["00000", "00000", "10001", "01010", "00100", "01010", "10001"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    " ": ["00000"] * 7,
}
SCALE = 2
CELL_W, CELL_H = 5 * SCALE + 2, 7 * SCALE + 2  # one pixel of edge on each side


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), ".."))
    args = ap.parse_args()
    chars = list(GLYPHS)
    width, height = CELL_W * len(chars), CELL_H
    rows = [bytearray(width * 4) for _ in range(height)]
    for i, ch in enumerate(chars):
        on = set()
        for y, line in enumerate(GLYPHS[ch]):
            for x, bit in enumerate(line):
                if bit == "1":
                    for dy in range(SCALE):
                        for dx in range(SCALE):
                            on.add((1 + x * SCALE + dx, 1 + y * SCALE + dy))
        edge = {(x + dx, y + dy) for x, y in on for dx in (-1, 0, 1) for dy in (-1, 0, 1)} - on
        for (x, y), colour in [(p, (30, 30, 30, 255)) for p in edge] + [(p, (255, 255, 255, 255)) for p in on]:
            px = i * CELL_W + x
            rows[y][px * 4:px * 4 + 4] = bytes(colour)
    out = os.path.join(args.out, "fonts")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "font.png"), "wb") as f:
        f.write(png(width, height, rows))
    lines = ['info face="thornwick-digits" size=%d' % CELL_H,
             "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1" % (CELL_H, CELL_H - 1, width, height),
             'page id=0 file="font.png"', "chars count=%d" % len(chars)]
    for i, ch in enumerate(chars):
        lines.append("char id=%d x=%d y=0 width=%d height=%d xoffset=0 yoffset=0 xadvance=%d page=0"
                     % (ord(ch), i * CELL_W, CELL_W, CELL_H, CELL_W - 1))
    with open(os.path.join(out, "font.fnt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
