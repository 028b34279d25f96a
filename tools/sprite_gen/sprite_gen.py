#!/usr/bin/env python3
"""Writes the interface's sprites, drawn from flat shapes:

    assets/sprites/icon_<weapon>.png          the seven weapons side on, muzzle to the right (320 x 128)
    assets/sprites/weapon_item_selected.png   the shop row of the weapon in hand, and of the others
    assets/sprites/weapon_item_deselected.png
    assets/sprites/icon_cash.png, icon_gold.png, icon_ad.png, icon_arrow_up.png
    assets/sprites/guid_circle.png, guid_hand.png   the tutorial guides' highlight and hand

Every weapon is a few boxes and wedges in one dark outline, like the boxes it is in the hand. The files are
data the game loads; this script only saves drawing them. Run it from anywhere:

    python3 tools/sprite_gen/sprite_gen.py

and commit what it writes.
"""

import os

from raster import Canvas, shade

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "assets", "sprites")

OUTLINE = "#14171c"
STEEL, STEEL_DARK = "#4a515c", "#2e333b"
BLACK = "#25282e"
POLY = "#3b3f36"
WOOD = "#8c5a33"
OLIVE, OLIVE_DARK = "#5f6f3c", "#46522c"
SAND = "#a89466"
GOLD, GOLD_DARK = "#e2b33c", "#b0851f"
CHROME = "#9aa3ad"

# A part: ("rect", x, y, w, h, colour[, radius]) or ("poly", [(x, y), ...], colour) or ("circle", cx, cy, r, colour)


def rect(x, y, w, h, colour, radius=2.0):
    return ("rect", x, y, w, h, colour, radius)


def poly(points, colour):
    return ("poly", points, colour)


def circle(cx, cy, r, colour):
    return ("circle", cx, cy, r, colour)


def draw(canvas, part, colour=None, dx=0.0, dy=0.0):
    kind = part[0]
    if kind == "rect":
        _, x, y, w, h, c, radius = part
        canvas.rect(x + dx, y + dy, w, h, colour or c, radius)
    elif kind == "poly":
        _, points, c = part
        canvas.polygon([(x + dx, y + dy) for x, y in points], colour or c)
    else:
        _, cx, cy, r, c = part
        canvas.circle(cx + dx, cy + dy, r, colour or c)


def highlight(part):
    """A lighter strip along the top of a box, so flat parts read as solids lit from above."""
    if part[0] != "rect" or part[4] < 8:
        return None
    _, x, y, w, h, c, radius = part
    return rect(x + 2, y + 2, w - 4, max(2.0, h * 0.22), shade(c, 1.22), radius=min(radius, 2))


def weapon_icon(parts, path, size=(320, 128)):
    canvas = Canvas(*size)
    thickness = 2.5
    for dx, dy in [(-1, 0), (1, 0), (0, -1), (0, 1), (-0.7, -0.7), (0.7, -0.7), (-0.7, 0.7), (0.7, 0.7)]:
        for part in parts:
            draw(canvas, part, OUTLINE, dx * thickness, dy * thickness)
    for part in parts:
        draw(canvas, part)
        if (h := highlight(part)) is not None:
            draw(canvas, h)
    canvas.write_png(path)


def trigger(x, y, colour):
    """A trigger guard (its bottom and front) with the trigger curling back inside it."""
    return [rect(x - 2, y, 30, 4, colour, 2), poly([(x + 22, y - 14), (x + 27, y - 14), (x + 28, y + 2), (x + 23, y + 2)], colour),
            poly([(x + 10, y - 14), (x + 15, y - 14), (x + 11, y - 3), (x + 7, y - 4)], BLACK)]


def serrations(x, y, count, colour):
    return [rect(x + 6 * i, y, 3, 12, colour, 1) for i in range(count)]


WEAPONS = {
    "colt": [  # a service pistol: slide over frame, raked grip, hammer
        poly([(92, 60), (122, 60), (112, 112), (80, 112)], BLACK),
        rect(96, 34, 150, 24, STEEL),
        rect(100, 56, 120, 10, STEEL_DARK),
        rect(84, 34, 14, 10, STEEL_DARK),
        rect(240, 38, 14, 14, STEEL_DARK),
        rect(226, 28, 8, 7, STEEL_DARK, 1),
    ] + serrations(104, 40, 5, STEEL_DARK) + trigger(124, 80, STEEL_DARK),
    "deagle": [  # a heavy pistol: tall slide with its flat-topped barrel, big grip
        poly([(82, 64), (120, 64), (110, 118), (70, 118)], BLACK),
        rect(84, 28, 176, 32, CHROME),
        rect(84, 22, 176, 8, shade(CHROME, 0.82)),
        rect(90, 58, 134, 12, STEEL_DARK),
        rect(254, 32, 12, 22, shade(CHROME, 0.7)),
        rect(236, 15, 8, 8, shade(CHROME, 0.7), 1),
    ] + serrations(94, 38, 5, shade(CHROME, 0.7)) + trigger(122, 88, STEEL_DARK),
    "mp5": [  # a compact submachine gun: curved magazine, short stock, drum sight, thin barrel
        rect(20, 44, 64, 14, BLACK),
        rect(20, 44, 12, 42, BLACK),
        rect(84, 38, 130, 26, STEEL),
        rect(210, 44, 50, 18, POLY),
        rect(258, 48, 44, 8, STEEL_DARK, 1),
        rect(104, 28, 12, 12, STEEL_DARK),
        rect(186, 30, 10, 10, STEEL_DARK),
        poly([(150, 62), (170, 62), (186, 114), (166, 118)], BLACK),
        poly([(104, 62), (126, 62), (120, 104), (98, 104)], POLY),
    ] + trigger(126, 78, STEEL_DARK),
    "m4a4": [  # an assault rifle: stock, flat-top rail, straight magazine, handguard, long barrel
        poly([(8, 50), (60, 46), (60, 70), (14, 86)], POLY),
        rect(56, 52, 28, 10, STEEL_DARK),
        rect(82, 40, 104, 28, BLACK),
        rect(86, 30, 96, 10, STEEL_DARK, 1),
        rect(184, 42, 74, 22, POLY),
        rect(256, 48, 44, 8, STEEL_DARK, 1),
        rect(296, 44, 16, 16, BLACK),
        rect(140, 66, 22, 46, BLACK),
        poly([(96, 66), (118, 66), (110, 104), (90, 104)], POLY),
    ] + trigger(118, 80, STEEL_DARK),
    "awp": [  # a sniper rifle: thumbhole stock, long heavy barrel, big scope
        poly([(4, 48), (96, 48), (100, 70), (60, 96), (8, 96)], OLIVE),
        rect(30, 62, 30, 16, OLIVE_DARK, 4),
        rect(96, 50, 92, 24, OLIVE),
        rect(186, 54, 126, 10, STEEL_DARK, 2),
        rect(300, 52, 16, 14, BLACK),
        rect(104, 22, 90, 16, BLACK, 6),
        rect(96, 18, 20, 24, BLACK, 4),
        rect(180, 16, 24, 28, BLACK, 4),
        rect(136, 36, 10, 16, STEEL_DARK),
        rect(150, 72, 18, 26, BLACK),
    ] + trigger(112, 86, STEEL_DARK),
    "m249": [  # a light machine gun: box magazine, carry handle, perforated handguard, bipod
        poly([(6, 46), (64, 44), (64, 72), (10, 90)], POLY),
        rect(60, 38, 122, 34, BLACK),
        rect(96, 24, 56, 8, STEEL_DARK, 2),
        rect(100, 24, 6, 16, STEEL_DARK, 1),
        rect(142, 24, 6, 16, STEEL_DARK, 1),
        rect(180, 40, 76, 26, SAND),
        rect(254, 48, 54, 10, STEEL_DARK, 2),
        rect(122, 70, 52, 40, OLIVE_DARK, 3),
        poly([(236, 62), (242, 62), (262, 116), (255, 118)], STEEL_DARK),
        poly([(248, 62), (254, 62), (240, 118), (233, 116)], STEEL_DARK),
        poly([(76, 70), (98, 70), (92, 106), (70, 106)], POLY),
    ] + [rect(190 + 12 * i, 48, 6, 8, shade(SAND, 0.7), 1) for i in range(5)] + trigger(98, 84, STEEL_DARK),
    "ak_47_gold": [  # the golden rifle: stock, receiver, gas tube over the barrel, curved magazine
        poly([(6, 50), (70, 46), (72, 66), (12, 92)], GOLD_DARK),
        rect(68, 40, 116, 28, GOLD),
        rect(184, 44, 58, 22, GOLD_DARK),
        rect(182, 34, 74, 8, GOLD, 2),
        rect(240, 48, 62, 8, shade(GOLD_DARK, 0.8), 1),
        rect(250, 30, 8, 14, GOLD_DARK, 1),
        poly([(140, 66), (162, 66), (178, 112), (156, 118)], GOLD),
        poly([(92, 66), (114, 66), (106, 104), (86, 104)], GOLD_DARK),
    ] + trigger(114, 80, GOLD_DARK),
}


def row_background(path, selected):
    w, h = 396, 104
    canvas = Canvas(w, h)
    if selected:
        canvas.rect(0, 0, w, h, "#ffc83c", 16)
        canvas.rect(5, 5, w - 10, h - 10, "#2f3a4a", 12)
        canvas.rect(5, 5, w - 10, 28, "#3a4a5e", 12)
    else:
        canvas.rect(0, 0, w, h, "#3a4150", 16)
        canvas.rect(3, 3, w - 6, h - 6, "#222831", 13)
        canvas.rect(3, 3, w - 6, 28, "#2a313c", 13)
    canvas.write_png(path)


def cash_icon(path):
    canvas = Canvas(64, 48)
    canvas.rect(2, 6, 60, 36, "#1f5a2c", 6)
    canvas.rect(5, 9, 54, 30, "#4cae5c", 4)
    canvas.rect(10, 14, 44, 20, "#3a8f4a", 3)
    canvas.circle(32, 24, 8, "#9fe0a8")
    canvas.circle(32, 24, 5, "#3a8f4a")
    canvas.write_png(path)


def gold_icon(path):
    canvas = Canvas(64, 48)
    for x, y in [(4, 24), (32, 24), (18, 6)]:
        canvas.polygon([(x, y + 18), (x + 28, y + 18), (x + 23, y), (x + 5, y)], "#7a5a10")
        canvas.polygon([(x + 2, y + 16), (x + 26, y + 16), (x + 21, y + 2), (x + 7, y + 2)], "#f2c440")
        canvas.polygon([(x + 7, y + 2), (x + 21, y + 2), (x + 22, y + 6), (x + 6, y + 6)], "#ffe58a")
    canvas.write_png(path)


def ad_icon(path):
    """A video badge: the reward that comes with an advertisement."""
    canvas = Canvas(64, 64)
    canvas.rect(2, 10, 60, 44, "#0e1116", 10)
    canvas.rect(5, 13, 54, 38, "#ff9f1c", 8)
    canvas.polygon([(25, 21), (25, 43), (44, 32)], "#ffffff")
    canvas.write_png(path)


def arrow_up(path):
    canvas = Canvas(48, 48)
    canvas.polygon([(24, 2), (46, 26), (33, 26), (33, 46), (15, 46), (15, 26), (2, 26)], "#14171c")
    canvas.polygon([(24, 7), (40, 23), (30, 23), (30, 43), (18, 43), (18, 23), (8, 23)], "#ffffff")
    canvas.write_png(path)


def guide_circle(path):
    canvas = Canvas(160, 160)
    canvas.ring(80, 80, 78, 64, "#ffd23c")
    canvas.ring(80, 80, 64, 58, "#ffffffb0")
    canvas.write_png(path)


def guide_hand(path):
    """A pointing hand, finger up and to the left, drawn from rounded boxes."""
    canvas = Canvas(96, 112)
    parts = [(30, 4, 18, 56, 9), (44, 40, 16, 36, 8), (58, 44, 16, 32, 8), (72, 50, 14, 26, 7),
             (26, 56, 62, 46, 16)]
    for x, y, w, h, r in parts:
        canvas.rect(x - 3, y - 3, w + 6, h + 6, "#14171c", r + 3)
    for x, y, w, h, r in parts:
        canvas.rect(x, y, w, h, "#ffffff", r)
    canvas.rect(10, 64, 28, 30, "#14171c", 12)
    canvas.rect(13, 67, 24, 24, "#ffffff", 10)
    canvas.write_png(path)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, parts in WEAPONS.items():
        weapon_icon(parts, os.path.join(OUT, f"icon_{name}.png"))
    row_background(os.path.join(OUT, "weapon_item_selected.png"), True)
    row_background(os.path.join(OUT, "weapon_item_deselected.png"), False)
    cash_icon(os.path.join(OUT, "icon_cash.png"))
    gold_icon(os.path.join(OUT, "icon_gold.png"))
    ad_icon(os.path.join(OUT, "icon_ad.png"))
    arrow_up(os.path.join(OUT, "icon_arrow_up.png"))
    guide_circle(os.path.join(OUT, "guid_circle.png"))
    guide_hand(os.path.join(OUT, "guid_hand.png"))


if __name__ == "__main__":
    main()
