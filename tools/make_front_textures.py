#!/usr/bin/env python3
"""Draws the shop's button and icon pictures into assets/textures/front/ (PNG, RGBA).

Plain shapes and a blocky 5 x 7 letter font, standard library only, so the pictures can be made
again on any machine: python3 tools/make_front_textures.py
"""
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "textures", "front")

GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
}


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]

    def fill(self, inside, color):
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = color

    def rounded(self, inset, radius, color):
        left, top = inset, inset
        right, bottom = self.width - inset, self.height - inset

        def inside(x, y):
            if not (left <= x < right and top <= y < bottom):
                return False
            cx = min(max(x, left + radius), right - radius)
            cy = min(max(y, top + radius), bottom - radius)
            return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2

        self.fill(inside, color)

    def disc(self, cx, cy, r, color):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, color)

    def chevron(self, pointing_right, color):
        w, h = self.width, self.height
        thick = w * 0.16

        def inside(x, y):
            # u runs from the tip's side: the tip sits at u = 0.28 w, the arms open towards 0.72 w.
            u = w - x if pointing_right else x
            dist_to_mid = abs(y - h / 2) * (0.44 * w) / (0.36 * h)
            return 0.28 * w + dist_to_mid - thick <= u <= 0.28 * w + dist_to_mid + thick and \
                abs(y - h / 2) <= 0.36 * h

        self.fill(inside, color)

    def text(self, word, color):
        scale = max(2, min(self.height // 14, self.width // (6 * len(word) + 8)))
        width = (6 * len(word) - 1) * scale
        x0 = (self.width - width) // 2
        y0 = (self.height - 7 * scale) // 2
        for i, letter in enumerate(word):
            for row, bits in enumerate(GLYPHS[letter]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        for dy in range(scale):
                            for dx in range(scale):
                                self.pixels[y0 + row * scale + dy][x0 + (6 * i + col) * scale + dx] = color

    def save(self, name):
        raw = b"".join(b"\0" + bytes(c for px in row for c in px) for row in self.pixels)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(png)


WHITE = (255, 255, 255, 255)
DARK = (20, 24, 38, 255)


def button(name, word, face, width, height):
    for suffix, shade in (("", 1.0), ("_pressed", 0.75)):
        p = Picture(width, height)
        p.rounded(0, height * 0.22, DARK)
        p.rounded(6, height * 0.18, tuple(int(c * shade) for c in face) + (255,))
        p.text(word, WHITE)
        p.save(name + suffix + ".png")


def arrow(name, pointing_right):
    for suffix, shade in (("", 1.0), ("_pressed", 0.75)):
        p = Picture(170, 220)
        p.rounded(0, 40, (20, 24, 38, 200))
        p.chevron(pointing_right, tuple(int(c * shade) for c in (255, 215, 60)) + (255,))
        p.save(name + suffix + ".png")


def main():
    os.makedirs(OUT, exist_ok=True)
    button("buy", "BUY", (50, 180, 90), 420, 150)
    button("select", "SELECT", (60, 120, 220), 420, 150)
    p = Picture(420, 150)
    p.rounded(0, 33, DARK)
    p.rounded(6, 27, (110, 110, 120, 255))
    p.text("CHOSEN", (255, 215, 60, 255))
    p.save("chosen.png")
    button("back", "BACK", (200, 70, 60), 250, 120)
    arrow("next", True)
    arrow("previous", False)
    coin = Picture(100, 100)
    coin.disc(50, 50, 48, (170, 120, 20, 255))
    coin.disc(50, 50, 40, (255, 205, 50, 255))
    coin.disc(50, 50, 22, (230, 170, 30, 255))
    coin.save("coin.png")


if __name__ == "__main__":
    main()
