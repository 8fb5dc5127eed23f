#!/usr/bin/env python3
"""Writes the small bitmap font of the battle's counters (cooldowns, potion counts) as
data/fonts/font.fnt with its page data/fonts/font.png: digits, signs and letters drawn from 5 x 7
pixel patterns, doubled (or, for the zero, from a pattern at the page's own pixels), white with a
dark edge. Standard library only.

    gen_bitmap_font.py [--out data]
"""
import argparse
import os
import struct
import zlib

GLYPHS = {
    # An oval drawn at the page's own pixels (ten by fourteen): the 5 x 7 oval doubled has
    # straight sides and square shoulders and reads as a box at the counters' size, and a
    # slashed zero drawn this small reads as an 8.
    "0": ["0001111000",
          "0011111100",
          "0111001110",
          "0110000110",
          "1110000111",
          "1100000011",
          "1100000011",
          "1100000011",
          "1100000011",
          "1110000111",
          "0110000110",
          "0111001110",
          "0011111100",
          "0001111000"],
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
# The captions of the counters' rows ("1F", "WAVE", "HP", "Lv.", the big-number units): capitals,
# the small letters drawn as the same capitals.
LETTERS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "10001", "11001", "10101", "10011", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
}
GLYPHS.update(LETTERS)
GLYPHS.update({k.lower(): v for k, v in LETTERS.items()})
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
        # A 5 x 7 pattern is doubled; a pattern of the page's own pixels is drawn as it is.
        scale = SCALE if len(GLYPHS[ch]) == 7 else 1
        for y, line in enumerate(GLYPHS[ch]):
            for x, bit in enumerate(line):
                if bit == "1":
                    for dy in range(scale):
                        for dx in range(scale):
                            on.add((1 + x * scale + dx, 1 + y * scale + dy))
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
