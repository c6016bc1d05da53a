#!/usr/bin/env python3
"""Draws the web page's icons into web/icons/ (PNG, RGB): a three-lane road running into the
distance under a gold coin, on the splash screen's night blue. Everything important stays inside
the middle 80 %, so launchers may cut the icon to a circle (a maskable icon).

Standard library only, so the icons can be made again on any machine: python3 tools/make_web_icons.py
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "icons")

NIGHT = (18, 23, 38)
ROAD = (70, 74, 86)
LINE = (235, 235, 240)
GOLD = (255, 217, 51)
GOLD_DARK = (214, 160, 20)
SIZES = {"icon-192.png": 192, "icon-512.png": 512, "apple-touch-icon.png": 180}
SAMPLES = 4  # per axis, for smooth edges


def colour_at(u, v):
    """The icon's colour at (u, v), both 0..1 from the top-left corner."""
    # The coin: a gold disc with a darker rim, high in the middle.
    du, dv = u - 0.5, v - 0.33
    r = (du * du + dv * dv) ** 0.5
    if r < 0.13:
        return GOLD_DARK if r > 0.105 else GOLD
    # The road: a trapezoid from the horizon (v = 0.5) to the bottom of the safe zone.
    top, bottom = 0.5, 0.9
    if top <= v <= bottom:
        t = (v - top) / (bottom - top)
        half = 0.06 + t * 0.34
        x = (u - 0.5) / half
        if -1 <= x <= 1:
            # Two lane lines a third of the way in from each side, dashed along the road.
            near_line = min(abs(x - 1 / 3), abs(x + 1 / 3)) < 0.05
            dashed = int((t ** 0.5) * 9) % 2 == 0
            return LINE if near_line and dashed else ROAD
    return NIGHT


def draw(size):
    rows = []
    for y in range(size):
        row = bytearray([0])  # PNG filter type: none
        for x in range(size):
            total = [0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    c = colour_at((x + (sx + 0.5) / SAMPLES) / size, (y + (sy + 0.5) / SAMPLES) / size)
                    for i in range(3):
                        total[i] += c[i]
            row.extend(round(t / (SAMPLES * SAMPLES)) for t in total)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, size in SIZES.items():
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(png(size, draw(size)))


if __name__ == "__main__":
    main()
