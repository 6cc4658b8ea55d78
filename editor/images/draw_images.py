#!/usr/bin/env python3
"""Draws the editor's own pictures into this folder, as 24-bit bitmap files.

    editor/images/draw_images.py

pld.bmp is the logo shown while the editor starts: a small panel window beside the product's name.
pldtools.bmp holds the pictures of the main window's tools, one cell each. The files are checked in; run this again after changing a drawing and commit what it writes.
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
FACE = (212, 208, 200)
SHADOW = (128, 128, 128)
RED = (192, 32, 32)
GREEN = (48, 140, 64)
YELLOW = (240, 200, 40)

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
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    " ": ["00000"] * 7,
}

# Smaller capitals, three dots wide (M and N wider), five high: the names under the tools.
SMALL_GLYPHS = {
    "A": ["010", "101", "111", "101", "101"],
    "B": ["110", "101", "110", "101", "110"],
    "C": ["011", "100", "100", "100", "011"],
    "D": ["110", "101", "101", "101", "110"],
    "E": ["111", "100", "110", "100", "111"],
    "F": ["111", "100", "110", "100", "100"],
    "G": ["011", "100", "101", "101", "011"],
    "H": ["101", "101", "111", "101", "101"],
    "I": ["111", "010", "010", "010", "111"],
    "K": ["101", "101", "110", "101", "101"],
    "L": ["100", "100", "100", "100", "111"],
    "M": ["10001", "11011", "10101", "10001", "10001"],
    "N": ["1001", "1101", "1011", "1001", "1001"],
    "O": ["010", "101", "101", "101", "010"],
    "P": ["110", "101", "110", "100", "100"],
    "R": ["110", "101", "110", "101", "101"],
    "S": ["011", "100", "010", "001", "110"],
    "T": ["111", "010", "010", "010", "010"],
    "U": ["101", "101", "101", "101", "111"],
    "V": ["101", "101", "101", "101", "010"],
    "X": ["101", "101", "010", "101", "101"],
    "Y": ["101", "101", "010", "010", "010"],
}


class Picture:
    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.rows = [[background] * width for _ in range(height)]
        # Added to every row drawn at.
        self.down = 0

    def fill(self, left, top, width, height, colour):
        top += self.down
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

    def small_text(self, left, top, text, colour):
        """Writes small capitals, one pixel a dot and one apart. Answers the width taken."""
        x = left
        for letter in text:
            glyph = SMALL_GLYPHS[letter]
            for row, dots in enumerate(glyph):
                for column, dot in enumerate(dots):
                    if dot == "1":
                        self.fill(x + column, top + row, 1, 1, colour)
            x += len(glyph[0]) + 1
        return x - left - 1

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


# The tools of the main window, in the order of the strip's cells, each 32 by 28 pixels: a picture over
# the tool's name. A button shows its cell within its frame of 2 pixels: what is drawn keeps to the first
# 28 columns and 24 rows.
TOOL_WIDTH = 32
TOOL_HEIGHT = 28
HIDDEN_COLUMNS = 4
PICTURE_ROW = 2
CAPTION_ROW = 17


def field_box(picture, left, top, width, height):
    picture.fill(left, top, width, height, FIELD)
    picture.frame(left, top, width, height, SHADOW)


# Each picture keeps to 12 rows, centred on column X.
def draw_text_tool(p, x):
    p.down -= 1
    p.text(x - 4, 0, "A", 2, INK)
    p.down += 1


def draw_entry_tool(p, x):
    field_box(p, x - 13, 2, 26, 9)
    p.fill(x - 10, 4, 1, 5, INK)


def draw_edit_tool(p, x):
    field_box(p, x - 13, 1, 26, 10)
    p.fill(x - 10, 4, 14, 1, INK)
    p.fill(x - 10, 7, 9, 1, INK)


def draw_button_tool(p, x):
    p.fill(x - 12, 1, 24, 10, LIGHT_BLUE)
    p.frame(x - 12, 1, 24, 10, BLUE)
    p.fill(x - 11, 10, 23, 1, INK)
    p.fill(x + 11, 2, 1, 9, INK)
    p.fill(x - 6, 5, 12, 1, INK)


def draw_radio_tool(p, x):
    circle = ["001111100", "010000010", "100000001", "100000001", "100000001",
              "100000001", "100000001", "010000010", "001111100"]
    for row, dots in enumerate(circle):
        for column, dot in enumerate(dots):
            if dot == "1":
                p.fill(x - 5 + column, 1 + row, 1, 1, SHADOW)
    p.fill(x - 2, 4, 3, 3, INK)


def draw_check_tool(p, x):
    field_box(p, x - 6, 0, 11, 11)
    for step in range(3):
        p.fill(x - 4 + step, 5 + step, 2, 2, INK)
    for step in range(5):
        p.fill(x - 1 + step, 6 - step, 2, 2, INK)


def draw_combo_tool(p, x):
    field_box(p, x - 13, 2, 26, 9)
    p.fill(x + 5, 3, 7, 7, FACE)
    for row in range(3):
        p.fill(x + 6 + row, 5 + row, 5 - 2 * row, 1, INK)


def draw_list_tool(p, x):
    field_box(p, x - 11, 0, 22, 12)
    p.fill(x - 10, 4, 20, 4, BLUE)
    for y, colour in ((2, INK), (5, WHITE), (9, INK)):
        p.fill(x - 8, y, 12, 1, colour)


def draw_image_tool(p, x):
    p.fill(x - 11, 0, 22, 12, LIGHT_BLUE)
    p.frame(x - 11, 0, 22, 12, SHADOW)
    p.fill(x + 4, 2, 3, 3, YELLOW)
    for step in range(5):
        p.fill(x - 8 + step, 10 - step, 12 - 2 * step, 1, GREEN)


def draw_group_tool(p, x):
    p.frame(x - 13, 3, 26, 9, SHADOW)
    p.fill(x - 10, 3, 10, 1, FACE)
    p.fill(x - 9, 2, 8, 3, INK)


def draw_repeat_tool(p, x):
    for row in range(3):
        field_box(p, x - 11, row * 4, 22, 5)
    p.fill(x - 2, 0, 1, 12, SHADOW)


def draw_menu_tool(p, x):
    p.fill(x - 13, 0, 26, 4, LIGHT_BLUE)
    p.fill(x - 11, 1, 6, 1, INK)
    p.fill(x - 3, 1, 6, 1, INK)
    p.fill(x - 4, 4, 16, 8, WHITE)
    p.frame(x - 4, 4, 16, 8, SHADOW)
    p.fill(x - 2, 6, 10, 1, INK)
    p.fill(x - 2, 9, 8, 1, INK)


def arrow(p, left, top, direction):
    """A solid arrow head of three rows (or columns), pointing up, down, left or right."""
    for step in range(3):
        if direction == "up":
            p.fill(left + 2 - step, top + step, 1 + 2 * step, 1, INK)
        elif direction == "down":
            p.fill(left + step, top + step, 5 - 2 * step, 1, INK)
        elif direction == "left":
            p.fill(left + step, top + 2 - step, 1, 1 + 2 * step, INK)
        else:
            p.fill(left + step, top + step, 1, 5 - 2 * step, INK)


def draw_vertical_bar_tool(p, x):
    p.fill(x - 4, 0, 9, 12, FACE)
    p.frame(x - 4, 0, 9, 12, SHADOW)
    arrow(p, x - 2, 1, "up")
    p.fill(x - 3, 5, 7, 3, LIGHT_BLUE)
    p.frame(x - 3, 5, 7, 3, BLUE)
    arrow(p, x - 2, 9, "down")


def draw_horizontal_bar_tool(p, x):
    p.fill(x - 12, 2, 24, 9, FACE)
    p.frame(x - 12, 2, 24, 9, SHADOW)
    arrow(p, x - 11, 4, "left")
    p.fill(x - 5, 3, 8, 7, LIGHT_BLUE)
    p.frame(x - 5, 3, 8, 7, BLUE)
    arrow(p, x + 8, 4, "right")


def draw_toolbar_tool(p, x):
    p.fill(x - 13, 0, 26, 12, WHITE)
    p.frame(x - 13, 0, 26, 12, SHADOW)
    p.fill(x - 12, 1, 24, 2, BLUE)
    p.fill(x - 12, 3, 24, 5, FACE)
    for left in (x - 11, x - 5, x + 1):
        p.fill(left, 4, 5, 3, LIGHT_BLUE)
        p.frame(left, 4, 5, 3, BLUE)
    p.fill(x - 12, 8, 24, 1, SHADOW)


def draw_tab_order_tool(p, x):
    # Two fields, numbered one and two, and the way from the first to the second.
    field_box(p, x - 13, 0, 11, 7)
    p.fill(x - 8, 1, 1, 5, INK)
    p.fill(x - 9, 2, 1, 1, INK)
    field_box(p, x + 2, 5, 11, 7)
    for column, row in ((6, 6), (7, 6), (8, 7), (7, 8), (6, 9), (6, 10), (7, 10), (8, 10)):
        p.fill(x + column - 1, row, 1, 1, INK)
    p.fill(x - 2, 3, 4, 1, BLUE)
    p.fill(x + 1, 3, 1, 2, BLUE)
    arrow(p, x - 1, 4, "down")


def draw_font_tool(p, x):
    p.down -= 1
    p.text(x - 12, 6, "A", 1, INK)
    p.text(x - 4, 0, "A", 2, BLUE)
    p.down += 1


def draw_colour_tool(p, x):
    for index, colour in enumerate((RED, GREEN, BLUE, YELLOW)):
        left = x - 11 + (index % 2) * 11
        top = (index // 2) * 6
        p.fill(left, top, 11, 6, colour)
    p.frame(x - 11, 0, 22, 12, INK)


def draw_delete_tool(p, x):
    for step in range(10):
        p.fill(x - 6 + step, 1 + step, 3, 1, RED)
        p.fill(x + 3 - step, 1 + step, 3, 1, RED)


TOOLS = [
    ("TEXT", draw_text_tool),
    ("ENTRY", draw_entry_tool),
    ("EDIT", draw_edit_tool),
    ("BUTTON", draw_button_tool),
    ("RADIO", draw_radio_tool),
    ("CHECK", draw_check_tool),
    ("COMBO", draw_combo_tool),
    ("LIST", draw_list_tool),
    ("IMAGE", draw_image_tool),
    ("VSCROLL", draw_vertical_bar_tool),
    ("HSCROLL", draw_horizontal_bar_tool),
    ("GROUP", draw_group_tool),
    ("REPEAT", draw_repeat_tool),
    ("MENU", draw_menu_tool),
    ("TOOLBAR", draw_toolbar_tool),
    ("TABS", draw_tab_order_tool),
    ("FONT", draw_font_tool),
    ("COLOUR", draw_colour_tool),
    ("DELETE", draw_delete_tool),
]


def draw_tools():
    picture = Picture(TOOL_WIDTH * len(TOOLS), TOOL_HEIGHT, FACE)
    for index, (name, draw) in enumerate(TOOLS):
        x = index * TOOL_WIDTH
        shown = TOOL_WIDTH - HIDDEN_COLUMNS
        picture.down = PICTURE_ROW
        draw(picture, x + shown // 2)
        picture.down = 0
        caption = sum(len(SMALL_GLYPHS[letter][0]) + 1 for letter in name) - 1
        picture.small_text(x + (shown - caption) // 2, CAPTION_ROW, name, INK)
    picture.save(HERE / "pldtools.bmp")


if __name__ == "__main__":
    draw_logo()
    draw_tools()
