"""Pictures of the conquest map: "mapBg" and the white territory shapes "territory1".."territory18"."""

import math

import mapgen
from mapgen import CENTRES, MAP_H, MAP_W
from svgkit import (BROWN, INK, doc, f, mix, poly_path, shade)

PARCH_LIGHT = "#F3E2B5"

# Land colours of the unowned map, one biome per territory.
BIOMES = {
    "meadow": "#A9CC6E",
    "forest": "#8DBA5E",
    "fields": "#D3C77E",
    "hills": "#BFC071",
    "mountains": "#C7B486",
}
BIOME_OF = ["forest", "mountains", "meadow", "hills", "fields", "forest",
            "meadow", "fields", "hills", "meadow", "forest", "fields",
            "hills", "meadow", "mountains", "forest", "hills", "fields"]

INSET = 1.0  # map units each territory keeps away from its border

SEA_DEEP = "#2F6DB5"
SEA_MID = "#3F80C2"
SEA_SHALLOW = "#6FA8DC"
SEA_FOAM = "#A9CDEE"


def _hash01(*vals):
    h = 2166136261
    for v in vals:
        h = ((h ^ (int(v) & 0xFFFFFFFF)) * 16777619) & 0xFFFFFFFF
    h ^= h >> 15
    h = (h * 2246822519) & 0xFFFFFFFF
    h ^= h >> 13
    return (h & 0xFFFFFF) / float(0x1000000)


def chain_path(points):
    return "M" + " L".join("%s %s" % (f(x), f(y)) for x, y in points)


def place_decorations(shapes):
    """Up to four terrain marks per territory, clear of the border and of the centre's
    castle, number and markers."""
    dist = shapes.distance_field()
    g = shapes.grid
    out = {}
    for t, (cx, cy) in enumerate(CENTRES):
        cands = []
        for j in range(0, g.ny, 3):
            for i in range(0, g.nx, 3):
                if g.cells[j][i] != t or dist[j][i] < 20:
                    continue
                x, y = (i + 0.5) * mapgen.STEP, (j + 0.5) * mapgen.STEP
                ex = (x - cx) / 54.0
                ey = (y - (cy - 24)) / 62.0
                if ex * ex + ey * ey < 1:
                    continue
                cands.append((_hash01(i, j, t), x, y, dist[j][i]))
        cands.sort()
        picked = []
        for _, x, y, d in cands:
            if all(math.hypot(x - px, y - py) > 36 for px, py, _ in picked):
                picked.append((x, y, min(d, 40)))
            if len(picked) == 6:
                break
        out[t] = picked
    return out


# Terrain marks. Each is drawn at (x, y), the foot of the mark, in a palette given as
# (light, mid, dark, outline) so that the map and the white territories share them.

def _tree(x, y, s, pal, k):
    light, mid, dark, line = pal
    r = 7.5 * s
    trunk = '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
        f(x - 1.3 * s), f(y - 5 * s), f(2.6 * s), f(5 * s), line)
    crown = ('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s"/>'
             % (f(x), f(y - 5 * s - r * 0.9), f(r), mid, line, f(1.6 * s)))
    shine = ('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
             % (f(x - r * 0.3), f(y - 5 * s - r * 1.2), f(r * 0.42), light))
    return trunk + crown + shine


def _pine(x, y, s, pal, k):
    light, mid, dark, line = pal
    h = 22 * s
    w = 8 * s
    p = [(x, y - h), (x + w, y - 3 * s), (x - w, y - 3 * s)]
    body = '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
        poly_path(p), dark, line, f(1.6 * s))
    hl = '<path d="%s" fill="%s"/>' % (poly_path([(x, y - h + 3 * s), (x - w * 0.6, y - 5 * s), (x - 1 * s, y - 5 * s)]), mid)
    trunk = '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
        f(x - 1.3 * s), f(y - 3.5 * s), f(2.6 * s), f(3.5 * s), line)
    return trunk + body + hl


def _hill(x, y, s, pal, k):
    light, mid, dark, line = pal
    w = 20 * s
    d = "M%s %s Q%s %s %s %s Z" % (f(x - w), f(y), f(x), f(y - 24 * s), f(x + w), f(y))
    hl = "M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x - w * 0.7), f(y - 3 * s), f(x - w * 0.25), f(y - 19 * s), f(x + w * 0.1), f(y - 11.5 * s),
        f(x - w * 0.2), f(y - 9 * s), f(x - w * 0.7), f(y - 3 * s))
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (d, mid, line, f(1.6 * s)) +
            '<path d="%s" fill="%s"/>' % (hl, light))


def _mountain(x, y, s, pal, k):
    light, mid, dark, line = pal
    out = []
    for dx, h, w in ((-9, 24, 14), (8, 32, 17)):
        px = x + dx * s
        body = [(px - w * s, y), (px, y - h * s), (px + w * s, y)]
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
                   % (poly_path(body), mid, line, f(1.6 * s)))
        shadow = [(px, y - h * s), (px + w * s, y), (px + 2 * s, y)]
        out.append('<path d="%s" fill="%s"/>' % (poly_path(shadow), dark))
        snow = [(px, y - h * s), (px + 0.3 * w * s, y - 0.7 * h * s), (px + 0.05 * w * s, y - 0.74 * h * s),
                (px - 0.15 * w * s, y - 0.66 * h * s), (px - 0.3 * w * s, y - 0.7 * h * s)]
        out.append('<path d="%s" fill="%s"/>' % (poly_path(snow), light))
    return "".join(out)


def _field(x, y, s, pal, k):
    light, mid, dark, line = pal
    w, h = 26 * s, 12 * s
    quad = [(x - w / 2, y), (x - w / 2 + 5 * s, y - h), (x + w / 2 + 5 * s, y - h), (x + w / 2, y)]
    out = ['<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>'
           % (poly_path(quad), mid, line, f(1.4 * s))]
    for r in range(1, 4):
        t = r / 4.0
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s"/>' % (
            f(x - w / 2 + 5 * s * t), f(y - h * t), f(x + w / 2 + 5 * s * t), f(y - h * t), dark, f(1.1 * s)))
    return "".join(out)


MARKS = {
    "forest": [_tree, _pine, _tree, _pine],
    "meadow": [_tree, _hill, _tree, _field],
    "fields": [_field, _tree, _field, _hill],
    "hills": [_hill, _tree, _hill, _pine],
    "mountains": [_mountain, _pine, _mountain, _hill],
}

COLOUR_MARKS = {
    _tree: ("#9FD36A", "#4E9A2C", "#2E6318", "#2B4A16"),
    _pine: ("#5DA83A", "#3F8A2A", "#2E6318", "#24401A"),
    _hill: ("#C9DC86", "#95B85C", "#6E9140", "#4F6A2C"),
    _mountain: ("#F4F1E8", "#A89A84", "#7C6E5C", "#4A3C2E"),
    _field: ("#F3DE8A", "#E2C25A", "#B89530", "#7A5E1E"),
}
GREY_MARKS = ("#F4F4F4", "#D9D9D9", "#C4C4C4", "#9C9C9C")


def _marks(decor, t, grey):
    out = []
    kinds = MARKS[BIOME_OF[t]]
    for k, (x, y, d) in enumerate(decor[t]):
        fn = kinds[k % len(kinds)]
        s = 1.05 + 0.4 * min(d, 40) / 40.0
        pal = GREY_MARKS if grey else COLOUR_MARKS[fn]
        if fn is _tree and k % 2 == 1:
            out.append(fn(x - 9 * s, y - 2 * s, s * 0.85, pal, k))
            out.append(fn(x + 8 * s, y + 1 * s, s, pal, k))
        else:
            out.append(fn(x, y + 8 * s, s, pal, k))
    return "".join(out)


def territory_svg(shapes, decor, t):
    # One mask for the whole picture, so the edge's coverage is applied once. The mask is the
    # shape drawn 0.5 point (1 map unit) inside its border: neighbours keep a 1 point seam, so
    # no pixel belongs to two of them, and the border line of "mapBg" shows through it.
    d = poly_path(shapes.polygons[t])
    defs = ('<mask id="in" maskUnits="userSpaceOnUse" x="0" y="0" width="%d" height="%d">'
            '<path d="%s" fill="#FFFFFF" stroke="#000000" stroke-width="%s" stroke-linejoin="round"/></mask>'
            % (MAP_W, MAP_H, d, f(2 * INSET)))
    body = [
        '<g mask="url(#in)">',
        '<rect width="%d" height="%d" fill="#FFFFFF"/>' % (MAP_W, MAP_H),
        '<path d="%s" fill="none" stroke="#E6E6E6" stroke-width="22" stroke-linejoin="round"/>' % d,
        '<path d="%s" fill="none" stroke="#C9C9C9" stroke-width="10" stroke-linejoin="round"/>' % d,
        '<path d="%s" fill="none" stroke="#8F8F8F" stroke-width="4" stroke-linejoin="round"/>' % d,
        _marks(decor, t, True),
        '</g>',
    ]
    return doc(MAP_W / 2, MAP_H / 2, "\n".join(body), defs, view="0 0 %d %d" % (MAP_W, MAP_H))


def _waves():
    out = []
    for k in range(260):
        x = 30 + _hash01(k, 1) * (MAP_W - 60)
        y = 30 + _hash01(k, 2) * (MAP_H - 60)
        s = 0.8 + 0.5 * _hash01(k, 3)
        out.append((x, y, s))
    return out


def map_svg(shapes, decor):
    W, H = MAP_W, MAP_H
    defs = [
        '<radialGradient id="sea" cx="0.5" cy="0.45" r="0.75">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
        % (SEA_MID, SEA_DEEP),
        '<clipPath id="frame"><rect x="8" y="8" width="%d" height="%d" rx="26"/></clipPath>' % (W - 16, H - 16),
    ]
    land = "".join('<path d="%s"/>' % poly_path(p) for p in shapes.polygons.values())
    coast = "".join('<path d="%s"/>' % chain_path(p) for p in shapes.coast_chains())
    borders = "".join('<path d="%s"/>' % chain_path(p) for p in shapes.border_chains())
    body = ['<g clip-path="url(#frame)">',
            '<rect width="%d" height="%d" fill="url(#sea)"/>' % (W, H)]
    # waves far from the land
    wave_parts = []
    for x, y, s in _waves():
        if _near_land(shapes, x, y, 30) or _near_compass(x, y):
            continue
        wave_parts.append('<path d="M%s %s q%s %s %s 0 q%s %s %s 0"/>' % (
            f(x - 12 * s), f(y), f(6 * s), f(-6 * s), f(12 * s), f(6 * s), f(-6 * s), f(12 * s)))
    body.append('<g fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" opacity="0.55">%s</g>'
                % (SEA_FOAM, "".join(wave_parts)))
    # shallow water around the coasts
    body.append('<g fill="none" stroke="%s" stroke-width="34" stroke-linejoin="round" stroke-linecap="round" opacity="0.45">%s</g>'
                % (SEA_SHALLOW, coast))
    body.append('<g fill="none" stroke="%s" stroke-width="16" stroke-linejoin="round" stroke-linecap="round" opacity="0.7">%s</g>'
                % (SEA_FOAM, coast))
    # land by biome
    for t, p in shapes.polygons.items():
        body.append('<path d="%s" fill="%s"/>' % (poly_path(p), BIOMES[BIOME_OF[t]]))
    # soft inner shading along the coast
    body.append('<clipPath id="land">%s</clipPath>' % land)
    body.append('<g clip-path="url(#land)"><g fill="none" stroke="#6E8F3A" stroke-width="18" '
                'stroke-linejoin="round" stroke-linecap="round" opacity="0.28">%s</g></g>' % coast)
    for t in range(len(CENTRES)):
        body.append(_marks(decor, t, False))
    body.append('<g fill="none" stroke="%s" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round" '
                'opacity="0.9">%s</g>' % (BROWN, borders))
    body.append('<g fill="none" stroke="%s" stroke-width="1.2" stroke-dasharray="5 7" stroke-linecap="round" '
                'opacity="0.7">%s</g>' % (PARCH_LIGHT, borders))
    body.append('<g fill="none" stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-linecap="round">%s</g>'
                % (INK, coast))
    body.append(_compass(W - 92, H - 86))
    body.append('</g>')
    body.append('<rect x="8" y="8" width="%d" height="%d" rx="26" fill="none" stroke="%s" stroke-width="10"/>'
                % (W - 16, H - 16, shade(BROWN, 0.9)))
    body.append('<rect x="15" y="15" width="%d" height="%d" rx="20" fill="none" stroke="%s" stroke-width="3"/>'
                % (W - 30, H - 30, mix("#E7B83B", "#FFFFFF", 0.2)))
    return doc(W / 2, H / 2, "\n".join(body), "".join(defs), view="0 0 %d %d" % (W, H))


def _near_land(shapes, x, y, r):
    g = shapes.grid
    s = mapgen.STEP
    for dj in range(-int(r / s), int(r / s) + 1, 3):
        for di in range(-int(r / s), int(r / s) + 1, 3):
            if g.get(int(x / s) + di, int(y / s) + dj) != mapgen.SEA:
                return True
    return False


def _near_compass(x, y):
    return math.hypot(x - (MAP_W - 92), y - (MAP_H - 86)) < 60


def _compass(x, y):
    """A small wind rose in the sea, drawn in sea blues so the sea stays the sea."""
    out = ['<g transform="translate(%s %s)">' % (f(x), f(y))]
    out.append('<circle r="34" fill="none" stroke="%s" stroke-width="3"/>' % SEA_FOAM)
    for k in range(8):
        a = k * math.pi / 4
        long = 44 if k % 2 == 0 else 26
        tip = (math.cos(a) * long, math.sin(a) * long)
        l1 = (math.cos(a + 0.5) * 8, math.sin(a + 0.5) * 8)
        l2 = (math.cos(a - 0.5) * 8, math.sin(a - 0.5) * 8)
        out.append('<path d="%s" fill="%s"/>' % (poly_path([(0, 0), l1, tip]), SEA_FOAM))
        out.append('<path d="%s" fill="%s"/>' % (poly_path([(0, 0), l2, tip]), SEA_SHALLOW))
    out.append('<circle r="5" fill="%s"/>' % SEA_FOAM)
    out.append('</g>')
    return "".join(out)


def emit(writer):
    shapes = mapgen.MapShapes()
    for t, (cx, cy) in enumerate(CENTRES):
        poly = shapes.polygons[t]
        if not mapgen.point_in_polygon(cx, cy, poly) or mapgen.distance_to_polygon(cx, cy, poly) < 25:
            raise RuntimeError("territory %d: centre not well inside its shape" % (t + 1))
    decor = place_decorations(shapes)
    for t in range(len(CENTRES)):
        writer.put("main", "territory%d" % (t + 1), territory_svg(shapes, decor, t))
    writer.put("conquest", "mapBg", map_svg(shapes, decor))
    return shapes
