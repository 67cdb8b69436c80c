#!/usr/bin/env python3
"""Draws the three heading pictures of the link tag page as 24-bit RGB PNG files.

Run from the repository root: python3 resources/draw-link-pictures.py
Each shape is sampled 4 x 4 times per pixel, so its edges blend into the background.
"""

import math
import struct
import zlib
from pathlib import Path

OUT = Path(__file__).resolve().parent / "embedded" / "images"
FACE = (0xFB, 0xFB, 0xFB)  # the face of the page under the headings, so the pictures sit flat
SAMPLES = 4


class Canvas:
    def __init__(self, width, height, background=FACE):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def paint(self, inside, color):
        """Blends color over every pixel by the share of its samples where inside(x, y) holds."""
        for py in range(self.height):
            for px in range(self.width):
                hits = sum(
                    inside(px + (i + 0.5) / SAMPLES, py + (j + 0.5) / SAMPLES)
                    for i in range(SAMPLES)
                    for j in range(SAMPLES)
                )
                if hits:
                    a = hits / (SAMPLES * SAMPLES)
                    old = self.pixels[py][px]
                    self.pixels[py][px] = tuple(round(o + (c - o) * a) for o, c in zip(old, color))

    def save(self, path):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.pixels)
        chunk = lambda kind, data: (struct.pack(">I", len(data)) + kind + data
                                    + struct.pack(">I", zlib.crc32(kind + data)))
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)  # 8-bit RGB
        path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                         + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def segment_distance(x, y, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (ax + t * dx), y - (ay + t * dy))


def ring(a, b, radius, width):
    """The outline of a stadium (a chain link) around the segment a-b."""
    return lambda x, y: abs(segment_distance(x, y, a, b) - radius) <= width / 2


def stroke(a, b, width):
    return lambda x, y: segment_distance(x, y, a, b) <= width / 2


def rect(left, top, right, bottom):
    return lambda x, y: left <= x < right and top <= y < bottom


def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) <= r


def below_line(points):
    """Below a polyline given left to right (a hill's outline)."""
    def inside(x, y):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if x0 <= x <= x1:
                return y >= y0 + (y1 - y0) * (x - x0) / (x1 - x0)
        return False
    return inside


def link_picture():
    """Two interlocked chain links, 18 x 22."""
    c = Canvas(18, 22)
    dark, light = (0x10, 0x40, 0x90), (0x40, 0x80, 0xE0)
    upper = ((12.8, 4.0), (10.0, 9.2))
    lower = ((8.0, 12.8), (5.2, 18.0))
    for link in (upper, lower):
        c.paint(ring(*link, 2.9, 2.0), dark)
        c.paint(ring(*link, 2.9, 0.8), light)
    # The upper link passes over the lower one on its right side, so the two interlock.
    over = lambda x, y: x > 9.0 and y > 10.0
    c.paint(lambda x, y: over(x, y) and ring(*upper, 2.9, 2.0)(x, y), dark)
    c.paint(lambda x, y: over(x, y) and ring(*upper, 2.9, 0.8)(x, y), light)
    return c


def picture_picture():
    """A framed landscape: sky, sun, two hills, 30 x 31."""
    c = Canvas(30, 31)
    c.paint(rect(1, 2, 29, 29), (0x80, 0x50, 0x20))       # wooden frame
    c.paint(rect(3, 4, 27, 27), (0x90, 0xC8, 0xF0))       # sky
    c.paint(disc(20.5, 9.5, 3.2), (0xF8, 0xD0, 0x20))     # sun
    c.paint(lambda x, y: rect(3, 4, 27, 27)(x, y)
            and below_line([(3, 19), (9, 12), (16, 20), (27, 20)])(x, y),
            (0x30, 0x90, 0x30))
    c.paint(lambda x, y: rect(3, 4, 27, 27)(x, y)
            and below_line([(3, 27), (12, 22), (19, 16), (27, 21)])(x, y),
            (0x20, 0x70, 0x20))
    c.paint(lambda x, y: rect(1, 2, 29, 29)(x, y) and not rect(2, 3, 28, 28)(x, y),
            (0x50, 0x30, 0x10))                            # the frame's outer edge
    return c


def mail_picture():
    """A closed envelope seen from the back, its flap shut, 26 x 22."""
    c = Canvas(26, 22)
    ink = (0x40, 0x40, 0x40)
    c.paint(rect(1, 3, 25, 20), (0xFF, 0xFF, 0xF4))
    c.paint(stroke((1.5, 19.5), (10.5, 12.0), 1.0), (0xA0, 0xA0, 0xA0))
    c.paint(stroke((24.5, 19.5), (15.5, 12.0), 1.0), (0xA0, 0xA0, 0xA0))
    flap = lambda x, y: 3 <= y <= 3.5 + 9.5 * (1 - abs(x - 13.0) / 11.5)
    c.paint(flap, (0xF0, 0xE4, 0xB8))
    c.paint(stroke((1.5, 3.5), (13.0, 13.0), 1.2), ink)
    c.paint(stroke((24.5, 3.5), (13.0, 13.0), 1.2), ink)
    c.paint(disc(13.0, 11.5, 1.8), (0xC0, 0x20, 0x20))     # the seal
    c.paint(lambda x, y: rect(1, 3, 25, 20)(x, y) and not rect(2, 4, 24, 19)(x, y), ink)
    return c


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for name, draw in (("link", link_picture), ("picture", picture_picture), ("mail", mail_picture)):
        draw().save(OUT / f"{name}.png")
