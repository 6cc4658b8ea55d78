#!/usr/bin/env python3
"""Draws the editor's own pictures into this folder, as 24-bit bitmap files.

    editor/images/draw_images.py

pld.bmp is the logo shown while the editor starts: a small panel window beside the product's name. The
files are checked in; run this again after changing a drawing and commit what it writes.
"""

import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent

# Colours as (red, green, blue).
WHITE = (255, 255, 255)
PAPER = (244, 246, 250)
INK = (32, 40, 64)
BLUE = (40, 88, 168)
LIGHT_BLUE = (206, 222, 246)
GREY = (150, 158, 172)
FIELD = (255, 255, 255)

# Capital letters of five by seven dots, each row read from the left.
GLYPHS = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    " ": ["00000"] * 7,
}


class Picture:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.rows = [[background] * width for _ in range(height)]

    def fill(self, left, top, width, height, colour):
        for y in range(max(top, 0), min(top + height, self.height)):
            for x in range(max(left, 0), min(left + width, self.width)):
                self.rows[y][x] = colour

    def frame(self, left, top, width, height, colour):
        self.fill(left, top, width, 1, colour)
        self.fill(left, top + height - 1, width, 1, colour)
        self.fill(left, top, 1, height, colour)
        self.fill(left + width - 1, top, 1, height, colour)

    def text(self, left, top, text, scale, colour):
        """Writes capitals, each dot a square of SCALE pixels, one dot apart. Answers the width taken."""
        x = left
        for letter in text:
            for row, dots in enumerate(GLYPHS[letter]):
                for column, dot in enumerate(dots):
                    if dot == "1":
                        self.fill(x + column * scale, top + row * scale, scale, scale, colour)
            x += 6 * scale
        return x - left - scale

    def save(self, path):
        stride = (self.width * 3 + 3) & ~3
        pixels = bytearray()
        # Bottom row first.
        for row in reversed(self.rows):
            line = bytearray()
            for red, green, blue in row:
                line += bytes((blue, green, red))
            pixels += line + bytes(stride - len(line))
        header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.width, self.height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
        path.write_bytes(header + info + pixels)


def draw_panel_window(picture, left, top, width, height):
    """A dialog window in small: a title bar, two labelled entry fields and a button."""
    picture.fill(left + 3, top + 3, width, height, GREY)
    picture.fill(left, top, width, height, WHITE)
    picture.frame(left, top, width, height, INK)
    picture.fill(left + 1, top + 1, width - 2, 9, BLUE)
    picture.fill(left + width - 9, top + 3, 5, 4, WHITE)
    for row in range(2):
        y = top + 18 + row * 14
        picture.fill(left + 8, y + 3, 14, 3, INK)
        picture.fill(left + 28, y, width - 38, 9, FIELD)
        picture.frame(left + 28, y, width - 38, 9, GREY)
    picture.fill(left + width - 32, top + height - 14, 24, 9, LIGHT_BLUE)
    picture.frame(left + width - 32, top + height - 14, 24, 9, BLUE)


def draw_logo():
    picture = Picture(416, 80, PAPER)
    picture.frame(0, 0, 416, 80, BLUE)
    picture.fill(1, 1, 4, 78, BLUE)
    draw_panel_window(picture, 22, 12, 86, 56)
    taken = picture.text(132, 14, "PLD", 5, BLUE)
    picture.fill(132, 54, taken, 2, LIGHT_BLUE)
    picture.text(132 + taken + 20, 26, "PANEL EDITOR", 2, INK)
    picture.save(HERE / "pld.bmp")


if __name__ == "__main__":
    draw_logo()
