"""Small helpers shared by the picture generators: palette, number formatting, documents."""

import math
import os

# Palette (see assets/README.md).
PARCH = "#F6E7C1"
PARCH_MID = "#E9D3A0"
PARCH_DARK = "#CFAF72"
INK = "#4A2C17"
BROWN = "#7A4A26"
WOOD = "#9C6535"
GOLD = "#E7B83B"
GOLD_LIGHT = "#F7D774"
GOLD_DARK = "#B5841F"
BLUE = "#2F6DB5"
BLUE_LIGHT = "#4F93DB"
BLUE_DARK = "#1D4777"
GREEN = "#4E9A2C"
GREEN_LIGHT = "#7CC24A"
GREEN_DARK = "#2E6318"
RED = "#C8321E"
RED_LIGHT = "#E8553A"
RED_DARK = "#8A1F12"
ORANGE = "#E07A1F"
SEPIA = "#A47B4F"
STEEL = "#B9C3CC"
STEEL_LIGHT = "#E4EAEF"
STEEL_DARK = "#6E7B87"
SKIN = "#F2C29A"
SKIN_DARK = "#C98E62"

# Player colours: battle sides, conquest slots.
BATTLE_COLOURS = ["#FF4C16", "#C43AEC"]
SLOT_COLOURS = ["#FF4C16", "#9DD711", "#58A3FF"]


def f(v):
    """A number as short SVG text."""
    if isinstance(v, int):
        return str(v)
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def line(w=1.6, colour=INK):
    """Stroke attributes of an outline: rounded joins and caps."""
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (colour, f(w))


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly_path(points, close=True):
    """Straight-edged path through the points."""
    d = "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)
    return d + ("Z" if close else "")


def shade(hex_colour, k):
    """Darken (k < 1) or lighten (k > 1, towards white) a colour."""
    h = hex_colour.lstrip("#")
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    if k <= 1:
        r, g, b = r * k, g * k, b * k
    else:
        t = min(k - 1, 1)
        r, g, b = r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t
    return "#%02X%02X%02X" % (int(round(r)), int(round(g)), int(round(b)))


def mix(a, b, t):
    ha, hb = a.lstrip("#"), b.lstrip("#")
    ca = [int(ha[i:i + 2], 16) for i in (0, 2, 4)]
    cb = [int(hb[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02X%02X%02X" % tuple(int(round(x + (y - x) * t)) for x, y in zip(ca, cb))


def doc(width, height, body, defs="", view=None):
    """A whole SVG document; width and height are the picture's size in points."""
    vb = view if view else "0 0 %s %s" % (f(width), f(height))
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="%s">'
           % (f(width), f(height), vb)]
    if defs:
        out.append("<defs>" + defs + "</defs>")
    out.append(body)
    out.append("</svg>\n")
    return "\n".join(out)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def rotate(points, cx, cy, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


class Writer:
    """Collects pictures and writes them below assets/art/<group>/<id>.svg."""

    def __init__(self, root):
        self.root = root
        self.written = []

    def put(self, group, texture_id, text):
        folder = os.path.join(self.root, group)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, texture_id + ".svg")
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        self.written.append((group, texture_id))
