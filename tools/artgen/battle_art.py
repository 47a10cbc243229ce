"""Battle screen pictures: the two armies (king, soldiers, towers), their marks and effects,
the death and explosion animations, and the battlefield "battleBg".

Unit pictures face right (the opponent's army is the mirror image). Canvas sizes and the
feet positions follow the anchors the unit views use: king (0.225, 0.845), soldier
(0.43, 0.76); the three towers share one 240 x 240 canvas with each tower at its place.
"""

import math

import figures
from svgkit import (BATTLE_COLOURS, BLUE_DARK, BLUE_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN,
                    GREEN_DARK, GREEN_LIGHT, INK, RED, RED_DARK, RED_LIGHT, STEEL, STEEL_DARK,
                    STEEL_LIGHT, WOOD, doc, f, line, mix, poly_path, rotate, shade, star_points)

SOLDIER_W, SOLDIER_H = 40, 50
SOLDIER_FEET = (SOLDIER_W * 0.43, SOLDIER_H * 0.76)
KING_W, KING_H = 64, 58
KING_FEET = (KING_W * 0.225, KING_H * 0.845)
TOWER = 240  # the shared tower canvas, square

# Tower hit zones (top left, size) and target origins, in canvas points.
HIT_FRAC = [(0.245, 0.319), (0.542, 0.083), (0.377, 0.135)]
TARGET_FRAC = [(0.347, 0.749), (0.663, 0.432), (0.527, 0.578)]
HIT_SIZE = [(46, 100), (58, 84), (72, 104)]

STONE = "#DCCFB2"
STONE_MID = "#BFAE8E"
STONE_DARK = "#8E7C62"
ROOF = "#55668A"
ROOF_DARK = "#3A4866"
ROOF_LIGHT = "#7D8FB3"


def place(x, y, body, scale=1.0, flip=False):
    sx = -scale if flip else scale
    return '<g transform="translate(%s %s) scale(%s %s)">%s</g>' % (f(x), f(y), f(sx), f(scale), body)


GLOW_FILTER = (
    '<filter id="glow" x="-40%%" y="-40%%" width="180%%" height="180%%" color-interpolation-filters="sRGB">'
    '<feMorphology in="SourceAlpha" operator="dilate" radius="%s" result="wide"/>'
    '<feGaussianBlur in="wide" stdDeviation="%s" result="soft"/>'
    '<feFlood flood-color="%s"/><feComposite in2="soft" operator="in" result="halo"/>'
    '<feComposite in="halo" in2="SourceAlpha" operator="out" result="outer"/>'
    '<feFlood flood-color="%s" flood-opacity="0.35"/><feComposite in2="SourceAlpha" operator="in" result="inner"/>'
    '<feMerge><feMergeNode in="outer"/><feMergeNode in="outer"/><feMergeNode in="inner"/></feMerge></filter>')


def glow_picture(w, h, body, colour, inner, radius=1.6, blur=1.6):
    defs = GLOW_FILTER % (f(radius), f(blur), colour, inner)
    return doc(w, h, '<g filter="url(#glow)">%s</g>' % body, defs)


# ---------------------------------------------------------------- units

def soldier_svg(side):
    body = place(SOLDIER_FEET[0], SOLDIER_FEET[1], figures.soldier(BATTLE_COLOURS[side]))
    return doc(SOLDIER_W, SOLDIER_H, body)


def soldier_glow_svg(side):
    # the silhouette without its ground shadow
    body = place(SOLDIER_FEET[0], SOLDIER_FEET[1], _no_shadow(figures.soldier("#FFFFFF")))
    return glow_picture(SOLDIER_W, SOLDIER_H, body, "#FFFFFF", "#FFFFFF")


def king_svg(side):
    body = place(KING_FEET[0], KING_FEET[1], figures.king(BATTLE_COLOURS[side]))
    return doc(KING_W, KING_H, body)


def king_glow_svg():
    body = place(KING_FEET[0], KING_FEET[1], _no_shadow(figures.king("#FFFFFF")))
    return glow_picture(KING_W, KING_H, body, "#FFE45C", "#FFF3A8", radius=1.8, blur=1.8)


def _no_shadow(markup):
    # the first element of every figure is its ground shadow
    end = markup.index("/>") + 2
    return markup[end:]


def soldier_killed_svg():
    """A fallen soldier's grave: a mound with his sword and helmet; no side colour."""
    fx, fy = SOLDIER_FEET
    out = [figures.shadow(13, 3)]
    out.append('<path d="M-13 0 Q-12 -7 0 -7.6 Q12 -7 13 0 Z" fill="#8C6A44" %s/>' % line(1.5))
    out.append('<path d="M-10 -2 Q-8 -5.6 -1 -6" fill="none" stroke="#B08A5C" stroke-width="1.6" stroke-linecap="round"/>')
    for x, y in ((-8, -1.5), (-2, -3), (5, -2), (9, -0.8)):
        out.append('<ellipse cx="%s" cy="%s" rx="1.6" ry="1" fill="%s"/>' % (f(x), f(y), STONE_MID))
    out.append(figures.sword(0.8, -23, 1.6, -5))
    out.append('<path d="M-1 -5 L3 -5" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % INK)
    # helmet resting on the mound
    out.append('<g transform="translate(-6.5 -5.5) rotate(-14)">'
               '<path d="M-4.6 0 L-4.8 -6.6 Q-4.6 -9.8 0 -10 Q4.6 -9.8 4.8 -6.6 L4.9 0 Z" fill="%s" %s/>'
               '<path d="M0.4 -5.2 L4.8 -5.2" stroke="%s" stroke-width="1.4" stroke-linecap="round"/></g>'
               % (STEEL, line(1.4), INK))
    return doc(SOLDIER_W, SOLDIER_H, place(fx, fy, "".join(out)))


def soldier_empty_svg():
    """An empty place in the ranks: a faint ring on the ground and a small stake."""
    fx, fy = SOLDIER_FEET
    out = ['<ellipse cx="0" cy="0" rx="11" ry="3.6" fill="#FFFFFF" fill-opacity="0.18" stroke="#FFFFFF" '
           'stroke-opacity="0.7" stroke-width="1.4" stroke-dasharray="3 2.2"/>']
    out.append('<path d="M0 0 L0 -15" stroke="%s" stroke-width="2.6" stroke-linecap="round" opacity="0.75"/>' % INK)
    out.append('<path d="M0 0 L0 -15" stroke="%s" stroke-width="1.3" stroke-linecap="round" opacity="0.75"/>' % WOOD)
    out.append('<path d="M0.6 -14.6 L8 -12.6 L0.6 -10.4 Z" fill="#F3E7C8" stroke="%s" stroke-width="1" opacity="0.8"/>' % INK)
    return doc(SOLDIER_W, SOLDIER_H, place(fx, fy, "".join(out)))


def select_pad_svg(w, h):
    defs = ('<radialGradient id="pad"><stop offset="0" stop-color="%s" stop-opacity="0.95"/>'
            '<stop offset="0.62" stop-color="%s" stop-opacity="0.7"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
            '</radialGradient>' % (GOLD_LIGHT, GOLD, GOLD_DARK))
    body = ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#pad)"/>'
            '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="none" stroke="#FFF6C8" stroke-width="1.2" opacity="0.9"/>'
            % (f(w / 2), f(h / 2), f(w / 2), f(h / 2), f(w / 2), f(h / 2), f(w * 0.36), f(h * 0.34)))
    return doc(w, h, body, defs)


def target_star_svg():
    s = 28
    p = star_points(s / 2, s / 2 + 1, 12.5, 5.6)
    inner = star_points(s / 2, s / 2 + 1, 7.5, 3.3)
    body = ('<path d="%s" fill="%s" stroke="%s" stroke-width="2.2" stroke-linejoin="round"/>'
            '<path d="%s" fill="%s"/>'
            '<circle cx="%s" cy="%s" r="2" fill="#FFFFFF"/>'
            % (poly_path(p), RED_LIGHT, INK, poly_path(inner), GOLD_LIGHT, f(s / 2 - 2.5), f(s / 2 - 2)))
    return doc(s, s, body)


def target_circle_svg():
    w, h = 42, 18
    body = ('<ellipse cx="21" cy="9" rx="19" ry="7.4" fill="none" stroke="%s" stroke-width="4"/>'
            '<ellipse cx="21" cy="9" rx="19" ry="7.4" fill="none" stroke="%s" stroke-width="2.2"/>'
            '<ellipse cx="21" cy="9" rx="14.6" ry="5.2" fill="none" stroke="#FFFFFF" stroke-width="1" opacity="0.8"/>'
            % (RED_DARK, RED_LIGHT))
    for a in (0, 90, 180, 270):
        x = 21 + 19 * math.cos(math.radians(a))
        y = 9 + 7.4 * math.sin(math.radians(a))
        body += '<circle cx="%s" cy="%s" r="2.2" fill="%s" stroke="%s" stroke-width="1"/>' % (f(x), f(y), GOLD_LIGHT, INK)
    return doc(w, h, body)


def shield_circle_svg():
    s = 48
    defs = ('<radialGradient id="ring"><stop offset="0.7" stop-color="#BFE4FF" stop-opacity="0"/>'
            '<stop offset="0.86" stop-color="#E8F6FF" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#7CC4FF" stop-opacity="0"/></radialGradient>')
    body = ('<circle cx="24" cy="24" r="23" fill="url(#ring)"/>'
            '<circle cx="24" cy="24" r="19.6" fill="none" stroke="#FFFFFF" stroke-width="1.4" opacity="0.9"/>')
    return doc(s, s, body, defs)


def player_shield_svg(side):
    w, h = 42, 48
    col = BATTLE_COLOURS[side]
    body = figures.heater_shield(21, 24, 38, 44, col, rim=GOLD, emblem="crown", lw=2.4)
    body += ('<path d="M4 4.6 L38 4.6" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>' % GOLD_LIGHT)
    return doc(w, h, body)


def arrow_body(fletch, tip=(15, 14), tail=(49, 34)):
    tx, ty = tip
    bx, by = tail
    ang = math.atan2(ty - by, tx - bx)
    ux, uy = math.cos(ang), math.sin(ang)
    px, py = -uy, ux
    out = []
    # shaft
    sx0, sy0 = bx - ux * 1, by - uy * 1
    sx1, sy1 = tx - ux * 7, ty - uy * 7
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="3.6" stroke-linecap="round"/>' % (f(sx0), f(sy0), f(sx1), f(sy1), INK))
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % (f(sx0), f(sy0), f(sx1), f(sy1), "#C89A5E"))
    # head
    hb = (tx - ux * 9, ty - uy * 9)
    head = [(tx, ty), (hb[0] + px * 4, hb[1] + py * 4), (hb[0] + ux * 2.2, hb[1] + uy * 2.2), (hb[0] - px * 4, hb[1] - py * 4)]
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.5" stroke-linejoin="round"/>' % (poly_path(head), STEEL_LIGHT, INK))
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="1"/>' % (f(tx - ux * 1.5), f(ty - uy * 1.5), f(hb[0] + ux * 2), f(hb[1] + uy * 2), STEEL_DARK))
    # fletching
    for k in (0, 1):
        base = (bx - ux * (2 + k * 5.2), by - uy * (2 + k * 5.2))
        for sgn in (1, -1):
            vane = [(base[0], base[1]), (base[0] + ux * 6.4 + px * 4.6 * sgn, base[1] + uy * 6.4 + py * 4.6 * sgn),
                    (base[0] + ux * 2.2 + px * 4.6 * sgn, base[1] + uy * 2.2 + py * 4.6 * sgn),
                    (base[0] - ux * 3, base[1] - uy * 3)]
            out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.1" stroke-linejoin="round"/>' % (
                poly_path(vane), fletch if k == 0 else shade(fletch, 1.35), INK))
    return "".join(out)


def player_arrow_svg(side):
    # the owner is the side that is hit; the feathers carry the shooter's colour
    shooter = BATTLE_COLOURS[1 - side]
    return doc(56, 48, arrow_body(shooter))


# ---------------------------------------------------------------- towers

def _tower_geom(i):
    hx, hy = HIT_FRAC[i][0] * TOWER, HIT_FRAC[i][1] * TOWER
    w, h = HIT_SIZE[i]
    tx, ty = TARGET_FRAC[i][0] * TOWER, TARGET_FRAC[i][1] * TOWER
    return hx, hy, w, h, tx, ty


def _bricks(x0, y0, x1, y1, seed, colour=STONE_DARK):
    out = []
    rows = int((y1 - y0) / 9)
    for r in range(rows):
        y = y0 + 6 + r * 9
        off = 7 if r % 2 else 0
        for k in range(3):
            x = x0 + 6 + off + k * 15 + ((seed * 7 + r * 3 + k * 5) % 5)
            if x + 8 < x1 - 3:
                out.append('<path d="M%s %s h%s" stroke="%s" stroke-width="1.2" stroke-linecap="round" opacity="0.55"/>' % (
                    f(x), f(y), f(min(9, x1 - 4 - x)), colour))
    return "".join(out)


def _crenels(x0, x1, y, h, n, fill=STONE, lw=2):
    out = []
    w = (x1 - x0)
    step = w / (2 * n - 1)
    for k in range(n):
        cx = x0 + k * 2 * step
        out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round"/>' % (
            f(cx), f(y), f(step), f(h), fill, INK, f(lw)))
    return "".join(out)


def _window(x, y, w, h, lit=True):
    d = "M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (f(x), f(y + h), f(x), f(y + w / 2), f(x + w / 2), f(y - w * 0.2),
                                                 f(x + w), f(y + w / 2), f(x + w), f(y + h))
    out = '<path d="%s" fill="%s" stroke="%s" stroke-width="1.6"/>' % (d, "#3A2A1C", INK)
    if lit:
        out += '<path d="M%s %s L%s %s L%s %s Z" fill="%s" opacity="0.85"/>' % (
            f(x + w * 0.5), f(y + h), f(x + w * 0.5), f(y + w * 0.4), f(x + w), f(y + h), "#F2B84B")
    return out


def tower_alive(i):
    hx, hy, w, h, tx, ty = _tower_geom(i)
    x0, x1 = hx, hx + w
    base = ty
    out = []
    round_tower = i != 1
    top = hy + 9  # below the crenellations
    # body
    if round_tower:
        d = "M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (f(x0), f(top), f(x0), f(base - 4), f((x0 + x1) / 2), f(base + 4),
                                                     f(x1), f(base - 4), f(x1), f(top))
    else:
        d = "M%s %s L%s %s L%s %s L%s %s Z" % (f(x0), f(top), f(x0), f(base), f(x1), f(base), f(x1), f(top))
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (d, STONE, INK))
    # shading: light from the left
    out.append('<clipPath id="body%d"><path d="%s"/></clipPath>' % (i, d))
    out.append('<g clip-path="url(#body%d)">' % i)
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x1 - w * 0.32), f(top), f(w * 0.32), f(base - top + 6), STONE_MID))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="#FFFFFF" opacity="0.35"/>' % (f(x0 + w * 0.08), f(top), f(w * 0.12), f(base - top + 6)))
    out.append(_bricks(x0, top, x1, base, i))
    out.append('</g>')
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (d, INK))
    # a ledge under the crenellations
    out.append('<rect x="%s" y="%s" width="%s" height="6" rx="1.5" fill="%s" stroke="%s" stroke-width="2.2"/>' % (
        f(x0 - 3), f(top - 1), f(w + 6), STONE_MID, INK))
    out.append(_crenels(x0 - 3, x1 + 3, hy, 9, 4 if w < 60 else 5))
    # windows and door
    cx = (x0 + x1) / 2
    out.append(_window(cx - 4, top + 16, 8, 14))
    if h > 90:
        out.append(_window(cx - 4 - w * 0.18, top + 46, 7, 12, lit=False))
    door_w = min(18, w * 0.34)
    out.append('<path d="M%s %s L%s %s Q%s %s %s %s L%s %s Z" fill="%s" stroke="%s" stroke-width="2"/>' % (
        f(cx - door_w / 2), f(base + 1), f(cx - door_w / 2), f(base - 16), f(cx), f(base - 24),
        f(cx + door_w / 2), f(base - 16), f(cx + door_w / 2), f(base + 1), shade(WOOD, 0.8), INK))
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="1.2"/>' % (f(cx), f(base - 22), f(cx), f(base + 1), INK))
    # roof or flag
    if round_tower:
        rh = 40 if i == 0 else 34
        apex = (cx, hy - rh)
        d = "M%s %s L%s %s L%s %s Q%s %s %s %s Z" % (f(x0 - 7), f(hy + 2), f(apex[0]), f(apex[1]), f(x1 + 7), f(hy + 2),
                                                     f(cx), f(hy + 8), f(x0 - 7), f(hy + 2))
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (d, ROOF, INK))
        out.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s"/>' % (f(apex[0]), f(apex[1] + 3), f(x1 + 4), f(hy + 1), f(cx + 4), f(hy + 6), ROOF_DARK))
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="2.2" stroke-linecap="round" opacity="0.7"/>' % (
            f(apex[0] - 2), f(apex[1] + 6), f(x0), f(hy), ROOF_LIGHT))
        for k in range(1, 4):
            yy = apex[1] + rh * k / 4.0
            half = (w / 2 + 7) * k / 4.0
            out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="%s" stroke-width="1.2" opacity="0.8"/>' % (
                f(cx - half), f(yy), f(cx), f(yy + 3), f(cx + half), f(yy), ROOF_DARK))
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (f(cx), f(apex[1]), f(cx), f(apex[1] - 8), INK))
        out.append('<path d="M%s %s L%s %s L%s %s Z" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
            f(cx + 0.5), f(apex[1] - 8), f(cx + 12), f(apex[1] - 5.5), f(cx + 0.5), f(apex[1] - 3), GOLD, INK))
    else:
        px = x1 - 12
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="3.4" stroke-linecap="round"/>' % (f(px), f(hy), f(px), f(3), INK))
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % (f(px), f(hy), f(px), f(3), WOOD))
        out.append('<path d="M%s 4 Q%s 2 %s 7 Q%s 11 %s 15 L%s 15 Z" fill="%s" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % (
            f(px + 1), f(px + 12), f(px + 26), f(px + 14), f(px + 24), f(px + 1), GOLD, INK))
    return "".join(out)


def tower_ruin(i, smoke=True):
    hx, hy, w, h, tx, ty = _tower_geom(i)
    x0, x1 = hx, hx + w
    base = ty
    cx = (x0 + x1) / 2
    keep = h * 0.42
    top = base - keep
    jag = [(x0, base - 3), (x0, top + 8), (x0 + w * 0.14, top), (x0 + w * 0.24, top + 9), (x0 + w * 0.38, top - 4),
           (x0 + w * 0.5, top + 12), (x0 + w * 0.62, top + 4), (x0 + w * 0.75, top + 15), (x0 + w * 0.88, top + 8),
           (x1, top + 18), (x1, base - 3)]
    d = poly_path(jag[:-1] + [(x1, base - 3), (cx, base + 3)])
    out = ['<path d="%s" fill="%s" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (d, STONE_MID, INK)]
    out.append('<clipPath id="ruin%d"><path d="%s"/></clipPath>' % (i, d))
    out.append('<g clip-path="url(#ruin%d)"><rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
        i, f(x1 - w * 0.3), f(top - 5), f(w * 0.3), f(keep + 10), STONE_DARK))
    out.append(_bricks(x0, top, x1, base, i + 3, "#5E5040"))
    out.append('<path d="M%s %s Q%s %s %s %s" fill="none" stroke="#3B3026" stroke-width="5" opacity="0.45"/>' % (
        f(x0 + 4), f(top + 14), f(cx), f(top + 4), f(x1 - 4), f(top + 20)))
    out.append('</g>')
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (d, INK))
    # doorway, dark
    out.append('<path d="M%s %s L%s %s Q%s %s %s %s L%s %s Z" fill="#2A1E14" stroke="%s" stroke-width="2"/>' % (
        f(cx - 7), f(base + 1), f(cx - 7), f(base - 13), f(cx), f(base - 20), f(cx + 7), f(base - 13), f(cx + 7), f(base + 1), INK))
    # rubble
    for k in range(9):
        rx = x0 - 10 + (w + 20) * ((k * 37) % 100) / 100.0
        ry = base + 2 - (k % 3) * 3
        r = 3 + (k * 13) % 4
        pts = [(rx - r, ry), (rx - r * 0.6, ry - r), (rx + r * 0.5, ry - r * 0.9), (rx + r, ry)]
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.4" stroke-linejoin="round"/>' % (
            poly_path(pts), STONE if k % 2 else STONE_MID, INK))
    if smoke:
        for k, (dx, dy, r) in enumerate(((-6, -18, 7), (2, -28, 9), (-3, -40, 7))):
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#6B655E" opacity="%s"/>' % (
                f(cx + dx), f(top + dy), f(r), f(0.35 - k * 0.08)))
    return "".join(out)


def tower_svg(i, alive):
    return doc(TOWER, TOWER, tower_alive(i) if alive else tower_ruin(i))


def hit_zone_svg(i):
    w, h = HIT_SIZE[i]
    body = ('<rect x="2" y="2" width="%s" height="%s" rx="6" fill="#FFFFFF" fill-opacity="0.42" '
            'stroke="#FFFFFF" stroke-width="3" stroke-opacity="0.95"/>'
            '<rect x="6" y="6" width="%s" height="%s" rx="4" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-opacity="0.6"/>'
            % (f(w - 4), f(h - 4), f(w - 12), f(h - 12)))
    return doc(w, h, body)


def tower_shadows_svg():
    out = []
    for i in range(3):
        hx, hy, w, h, tx, ty = _tower_geom(i)
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#1E2A10" opacity="0.33"/>' % (
            f(tx + w * 0.28), f(ty + 2), f(w * 0.85), f(7 + w * 0.06)))
    return doc(TOWER, TOWER, '<g>%s</g>' % "".join(out))


# ---------------------------------------------------------------- animations

def _puff(cx, cy, r, colour, opacity, seed):
    out = []
    for k in range(6):
        a = (seed * 1.7 + k * 1.05)
        dx = math.cos(a) * r * 0.55
        dy = math.sin(a) * r * 0.35
        out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="%s"/>' % (
            f(cx + dx), f(cy + dy), f(r * (0.55 + 0.1 * (k % 3))), colour, f(opacity)))
    return "".join(out)


def _burst(cx, cy, r, t, seed):
    """A cartoon explosion of radius r; t 0..1 is its age."""
    out = []
    n = 11
    outer = []
    for k in range(2 * n):
        rr = r * (1.0 if k % 2 == 0 else 0.62) * (0.9 + 0.1 * math.sin(seed + k * 2.3))
        a = 2 * math.pi * k / (2 * n) + seed
        outer.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    col = mix("#FFE066", "#E8553A", t)
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2" stroke-linejoin="round" opacity="%s"/>' % (
        poly_path(outer), mix(RED_LIGHT, "#8A8078", t), INK, f(1 - t * 0.6)))
    inner = [(cx + (x - cx) * 0.62, cy + (y - cy) * 0.62) for x, y in outer]
    out.append('<path d="%s" fill="%s" opacity="%s"/>' % (poly_path(inner), col, f(1 - t * 0.7)))
    core = [(cx + (x - cx) * 0.3, cy + (y - cy) * 0.3) for x, y in outer]
    out.append('<path d="%s" fill="#FFFBE0" opacity="%s"/>' % (poly_path(core), f(max(0, 1 - t * 1.4))))
    return "".join(out)


def soldier_death_frames(side, n=8):
    """The soldier is struck, falls back in a puff of dust, and the grave is left."""
    size = round(SOLDIER_H * 4.09)
    ax, ay = size * 0.46, size * 0.53
    frames = []
    fig = _no_shadow(figures.soldier(BATTLE_COLOURS[side]))
    grave = soldier_killed_svg()
    grave_body = grave[grave.index("<g"):grave.rindex("</svg>")]
    for k in range(n):
        t = k / float(n - 1)
        out = []
        # dust on the ground
        dust_r = 10 + 26 * t
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#CDB88E" opacity="%s"/>' % (
            f(ax), f(ay - 2), f(dust_r * 1.3), f(dust_r * 0.35), f(0.55 * (1 - t) + 0.1)))
        if k < n - 2:
            ang = -75 * min(1, t * 1.6)
            lift = -8 * math.sin(min(1, t * 1.6) * math.pi)
            op = 1 - max(0, t - 0.55) * 2
            out.append('<g opacity="%s" transform="translate(%s %s) rotate(%s) ">%s</g>' % (
                f(op), f(ax - 4 * t), f(ay + lift), f(ang), fig))
        else:
            out.append('<g transform="translate(%s %s)">%s</g>' % (
                f(ax - SOLDIER_FEET[0]), f(ay - SOLDIER_FEET[1]), grave_body))
        if k <= 2:
            out.append(_burst(ax + 4, ay - 16, 14 + k * 11, k / 3.0, 0.4 + k))
        for s in range(7):
            a = s * 0.9 + 0.3
            dist = 10 + 52 * t
            out.append(_puff(ax + math.cos(a) * dist * 1.2, ay - 6 - abs(math.sin(a)) * dist * 0.5,
                             5 + 9 * t, "#D9C9A4", 0.7 * (1 - t) ** 1.3, s))
        if 1 <= k <= 4:
            for s in range(3):
                a = k * 0.8 + s * 2.1
                sx, sy = ax + math.cos(a) * 16, ay - 30 + math.sin(a) * 6
                out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.8"/>' % (
                    poly_path(star_points(sx, sy, 3.4, 1.4)), GOLD_LIGHT, INK))
        frames.append(doc(size, size, "".join(out)))
    return frames


def tower_explosion_frames(i, n=12):
    hx, hy, w, h, tx, ty = _tower_geom(i)
    cx, cy = hx + w / 2, hy + h * 0.45
    frames = []
    alive = tower_alive(i).replace('id="body%d"' % i, 'id="ebody%d"' % i).replace('url(#body%d)' % i, 'url(#ebody%d)' % i)
    ruin = tower_ruin(i, smoke=False).replace('id="ruin%d"' % i, 'id="eruin%d"' % i).replace('url(#ruin%d)' % i, 'url(#eruin%d)' % i)
    for k in range(n):
        t = k / float(n - 1)
        out = []
        if k < 4:
            shake = (2 if k % 2 else -2)
            out.append('<g transform="translate(%s 0)">%s</g>' % (f(shake), alive))
        else:
            out.append(ruin)
        # fireball
        if k < 8:
            r = w * (0.45 + 0.9 * min(1, t * 1.8))
            out.append(_burst(cx, cy, r, min(1, t * 1.3), 0.7 + k * 0.37))
        # smoke rising
        for s in range(6):
            a = s * 1.1 + 0.4
            rise = t * h * 0.7
            out.append(_puff(cx + math.cos(a) * w * 0.5 * (0.3 + t), cy - rise * (0.6 + 0.1 * s) + math.sin(a) * 10,
                             8 + 16 * t, "#6E6660", 0.55 * min(1, t * 3) * (1 - t) + 0.05, s + k))
        # flying stones
        if 1 <= k <= 9:
            for s in range(8):
                a = -math.pi / 2 + (s - 3.5) * 0.38
                d = 10 + 70 * t
                sx = cx + math.cos(a) * d
                sy = cy + math.sin(a) * d + 120 * t * t
                r = 3.5 - s % 2
                pts = rotate([(sx - r, sy), (sx, sy - r), (sx + r, sy), (sx, sy + r * 0.8)], sx, sy, k * 30 + s * 20)
                out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2"/>' % (poly_path(pts), STONE_MID, INK))
        frames.append(doc(TOWER, TOWER, "".join(out)))
    return frames


# ---------------------------------------------------------------- effects and icons

def bezier_dot_svg():
    body = ('<circle cx="6" cy="6" r="5" fill="#FFFFFF" stroke="#5A5A5A" stroke-width="1.4"/>'
            '<circle cx="4.6" cy="4.4" r="1.6" fill="#FFFFFF"/>')
    return doc(12, 12, body)


def booster_circle_svg():
    s = 80
    defs = ('<radialGradient id="flash"><stop offset="0" stop-color="#FFFFFF" stop-opacity="0.85"/>'
            '<stop offset="0.55" stop-color="#FFFFFF" stop-opacity="0.35"/>'
            '<stop offset="0.78" stop-color="#FFFFFF" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></radialGradient>')
    body = '<circle cx="40" cy="40" r="39" fill="url(#flash)"/>'
    for k in range(12):
        a = k * math.pi / 6
        x0, y0 = 40 + math.cos(a) * 22, 40 + math.sin(a) * 22
        x1, y1 = 40 + math.cos(a) * 34, 40 + math.sin(a) * 34
        body += '<path d="M%s %s L%s %s" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round" opacity="0.9"/>' % (
            f(x0), f(y0), f(x1), f(y1))
    return doc(s, s, body, defs)


def destroy_effect_svg():
    """A white bomb over a cracked tower; tinted red in the game."""
    w, h = 90, 80
    out = []
    # tower silhouette, light
    out.append('<path d="M24 76 L24 34 L22 34 L22 26 L28 26 L28 30 L33 30 L33 26 L39 26 L39 30 L44 30 L44 26 L50 26 L50 34 L48 34 L48 76 Z" '
               'fill="#F2F2F2" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % INK)
    out.append('<path d="M36 40 L32 50 L38 56 L33 68" fill="none" stroke="%s" stroke-width="2.4" stroke-linejoin="round" stroke-linecap="round"/>' % INK)
    out.append('<path d="M31 76 L31 64 Q36 58 41 64 L41 76 Z" fill="#BDBDBD" stroke="%s" stroke-width="2"/>' % INK)
    # bomb
    out.append('<circle cx="62" cy="40" r="17" fill="#E6E6E6" stroke="%s" stroke-width="2.8"/>' % INK)
    out.append('<circle cx="56" cy="34" r="5" fill="#FFFFFF"/>')
    out.append('<rect x="64" y="18" width="10" height="7" rx="1.5" transform="rotate(35 69 21.5)" fill="#CFCFCF" stroke="%s" stroke-width="2"/>' % INK)
    out.append('<path d="M73 17 Q78 8 84 11" fill="none" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % INK)
    out.append('<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % (
        poly_path(star_points(85, 9, 6.5, 2.8, n=6)), INK))
    return doc(w, h, "".join(out))


def restore_effect_svg():
    """A green-roofed tower rising again with a hammer and sparkles."""
    w, h = 90, 80
    out = []
    out.append('<path d="M26 76 L26 34 L24 34 L24 26 L30 26 L30 30 L35 30 L35 26 L41 26 L41 30 L46 30 L46 26 L52 26 L52 34 L50 34 L50 76 Z" '
               'fill="%s" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % (STONE, INK))
    out.append('<rect x="42" y="34" width="8" height="42" fill="%s"/>' % STONE_MID)
    out.append('<path d="M26 76 L26 34 L24 34 L24 26 L30 26 L30 30 L35 30 L35 26 L41 26 L41 30 L46 30 L46 26 L52 26 L52 34 L50 34 L50 76 Z" '
               'fill="none" stroke="%s" stroke-width="2.6" stroke-linejoin="round"/>' % INK)
    out.append('<path d="M33 76 L33 64 Q38 58 43 64 L43 76 Z" fill="%s" stroke="%s" stroke-width="2"/>' % (shade(WOOD, 0.8), INK))
    out.append(_window(35, 40, 6, 10))
    # hammer
    out.append('<g transform="rotate(-35 66 40)">'
               '<rect x="63" y="30" width="6" height="34" rx="2" fill="%s" stroke="%s" stroke-width="2.2"/>'
               '<rect x="54" y="22" width="24" height="12" rx="2.5" fill="%s" stroke="%s" stroke-width="2.4"/>'
               '<rect x="56" y="24" width="8" height="3" fill="#FFFFFF" opacity="0.6"/></g>' % (WOOD, INK, STEEL, INK))
    # plus sign and sparkles
    out.append('<path d="M14 16 h12 M20 10 v12" stroke="%s" stroke-width="6.4" stroke-linecap="round"/>' % INK)
    out.append('<path d="M14 16 h12 M20 10 v12" stroke="%s" stroke-width="3.6" stroke-linecap="round"/>' % GREEN_LIGHT)
    for x, y, r in ((80, 62, 5), (12, 50, 4), (60, 8, 4.5)):
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2"/>' % (poly_path(star_points(x, y, r, r * 0.4, n=4)), GOLD_LIGHT, INK))
    return doc(w, h, "".join(out))


def fast_forward_svg():
    w, h = 40, 28
    out = []
    for dx in (4, 19):
        p = [(dx, 4), (dx + 16, 14), (dx, 24)]
        out.append('<path d="%s" fill="#FFFFFF" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>' % (poly_path(p), INK))
    return doc(w, h, "".join(out))


# ---------------------------------------------------------------- battlefield

def battle_bg_svg():
    """The battlefield, 4:3 so that tablets see no bars; wider screens crop its top and bottom.
    Both armies stand on it symmetrically about 52.5 % of its width."""
    W, H = 480, 360
    k = H / 320.0

    def Y(v):
        return v * k

    defs = (
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7DB8E8"/>'
        '<stop offset="1" stop-color="#CFE8F5"/></linearGradient>'
        '<linearGradient id="field" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8DC25A"/>'
        '<stop offset="1" stop-color="#5E9A36"/></linearGradient>'
        '<linearGradient id="front" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5C9434"/>'
        '<stop offset="1" stop-color="#3F7424"/></linearGradient>'
        '<radialGradient id="sun"><stop offset="0" stop-color="#FFF7D0"/><stop offset="1" stop-color="#FFF7D0" stop-opacity="0"/></radialGradient>')
    out = ['<rect width="%d" height="%d" fill="url(#sky)"/>' % (W, H)]
    out.append('<circle cx="252" cy="%s" r="64" fill="url(#sun)" opacity="0.8"/>' % f(Y(40)))
    for cx, cy, s in ((70, 34, 1.0), (190, 22, 0.8), (330, 38, 1.1), (430, 20, 0.7)):
        out.append('<g transform="translate(%s %s) scale(%s)" fill="#FFFFFF" opacity="0.92">'
                   '<ellipse cx="0" cy="0" rx="24" ry="8"/><circle cx="-9" cy="-5" r="9"/><circle cx="6" cy="-8" r="11"/>'
                   '<circle cx="18" cy="-2" r="7"/></g>' % (f(cx), f(Y(cy)), f(s)))
    mount = [(0, 96)]
    for m in range(13):
        x = m * 40 + 20
        mount.append((x, 56 + ((m * 37) % 5) * 7 + (8 if m % 2 else 0)))
        mount.append((x + 20, 92 - (m % 3) * 4))
    mount += [(480, 96), (480, 120), (0, 120)]
    mount = [(x, Y(y)) for x, y in mount]
    out.append('<path d="%s" fill="#9DB3CF"/>' % poly_path(mount))
    out.append('<path d="%s" fill="#B7C8DC" opacity="0.6"/>' % poly_path([(x, y + 6) for x, y in mount[:-3]] + [(480, Y(120)), (0, Y(120))]))
    out.append('<path d="M0 %s Q60 %s 130 %s Q200 %s 262 %s Q330 %s 400 %s Q450 %s 480 %s L480 %s L0 %s Z" fill="#7FAE58"/>' % tuple(
        f(Y(v)) for v in (104, 82, 98, 112, 96, 80, 98, 108, 96, 140, 140)))
    out.append('<path d="M0 %s Q90 %s 170 %s Q250 %s 330 %s Q410 %s 480 %s L480 %s L0 %s Z" fill="#6FA24C"/>' % tuple(
        f(Y(v)) for v in (112, 98, 110, 120, 106, 94, 110, 150, 150)))
    for m in range(26):
        x = m * 19 + (m * 7) % 9
        y = Y(112 + ((m * 13) % 7))
        out.append('<ellipse cx="%s" cy="%s" rx="9" ry="11" fill="%s" stroke="%s" stroke-width="1.4"/>' % (
            f(x), f(y), "#4E8A2E" if m % 2 else "#5B9836", "#2E5418"))
    out.append('<path d="M0 %s Q240 %s 480 %s L480 %d L0 %d Z" fill="url(#field)"/>' % (f(Y(124)), f(Y(112)), f(Y(124)), H, H))
    # raised ground under both castles (the left one from -8 % to 40 %, mirrored about 52.5 %)
    for flip in (False, True):
        hill = [(-40, 300), (-40, 130), (20, 122), (90, 128), (150, 138), (178, 160), (170, 205), (130, 238),
                (70, 246), (-40, 250)]
        rim = [(-40, 250), (70, 246), (130, 238), (170, 205), (178, 160)]
        hill = [(x, Y(y)) for x, y in hill]
        rim = [(x, Y(y)) for x, y in rim]
        if flip:
            hill = [(504 - x, y) for x, y in hill]
            rim = [(504 - x, y) for x, y in rim]
        out.append('<path d="%s" fill="#9BC46C" stroke="#5E8A3A" stroke-width="2" stroke-linejoin="round"/>' % _smooth_path(hill))
        out.append('<path d="%s" fill="none" stroke="#8A6E46" stroke-width="5" stroke-linecap="round" opacity="0.55"/>' % _smooth_open(rim))
    out.append('<ellipse cx="252" cy="%s" rx="120" ry="%s" fill="#C2B07A" opacity="0.45"/>' % (f(Y(196)), f(Y(46))))
    out.append('<ellipse cx="252" cy="%s" rx="86" ry="%s" fill="#CDBA84" opacity="0.45"/>' % (f(Y(198)), f(Y(30))))
    for m in range(64):
        x = (m * 83) % 480
        y = Y(150 + (m * 47) % 160)
        if abs(x - 252) < 90 and abs(y - Y(196)) < Y(34):
            continue
        out.append('<path d="M%s %s l-2 -6 M%s %s l0 -7 M%s %s l2 -6" stroke="#3F7424" stroke-width="1.4" stroke-linecap="round"/>' % (
            f(x), f(y), f(x + 2), f(y), f(x + 4), f(y)))
        if m % 5 == 0:
            out.append('<circle cx="%s" cy="%s" r="1.8" fill="%s"/>' % (f(x + 8), f(y - 3), "#FFF4B0" if m % 2 else "#F4A3B4"))
    out.append('<path d="M0 %s Q120 %s 240 %s Q360 %s 480 %s L480 %d L0 %d Z" fill="url(#front)"/>' % (
        f(Y(282)), f(Y(270)), f(Y(284)), f(Y(296)), f(Y(280)), H, H))
    for m in range(18):
        x = m * 28 + 6
        out.append('<path d="M%s %d q3 -16 6 -24 q1 10 2 24 Z" fill="#2E6318"/>' % (f(x), H))
    return doc(W, H, "".join(out), defs)


def _smooth_path(points):
    n = len(points)
    mids = [((points[k][0] + points[(k + 1) % n][0]) / 2, (points[k][1] + points[(k + 1) % n][1]) / 2) for k in range(n)]
    d = "M%s %s" % (f(mids[-1][0]), f(mids[-1][1]))
    for k in range(n):
        d += " Q%s %s %s %s" % (f(points[k][0]), f(points[k][1]), f(mids[k][0]), f(mids[k][1]))
    return d + "Z"


def _smooth_open(points):
    d = "M%s %s" % (f(points[0][0]), f(points[0][1]))
    for k in range(1, len(points) - 1):
        mx = (points[k][0] + points[k + 1][0]) / 2
        my = (points[k][1] + points[k + 1][1]) / 2
        d += " Q%s %s %s %s" % (f(points[k][0]), f(points[k][1]), f(mx), f(my))
    d += " L%s %s" % (f(points[-1][0]), f(points[-1][1]))
    return d


def emit(writer):
    for side in (0, 1):
        writer.put("battle", "PLAYER_%d_KING" % side, king_svg(side))
        writer.put("battle", "PLAYER_%d_SOLDIER_false" % side, soldier_svg(side))
        writer.put("battle", "PLAYER_%d_SOLDIER_true" % side, soldier_glow_svg(side))
        writer.put("battle", "PLAYER_%d_shield" % side, player_shield_svg(side))
        writer.put("battle", "PLAYER_%d_arrow" % side, player_arrow_svg(side))
        for k, frame in enumerate(soldier_death_frames(side)):
            writer.put("battle", "SOLDIER_PL_%d_kill_%04d" % (side, k), frame)
    writer.put("battle", "KING_true", king_glow_svg())
    writer.put("battle", "SoldierKilled", soldier_killed_svg())
    writer.put("battle", "SoldierEmpty", soldier_empty_svg())
    writer.put("battle", "selectPad_KING", select_pad_svg(40, 13))
    writer.put("battle", "selectPad_SOLDIER", select_pad_svg(30, 10))
    writer.put("battle", "targetStar", target_star_svg())
    writer.put("battle", "targetCircle", target_circle_svg())
    writer.put("battle", "ShieldCircle", shield_circle_svg())
    for i in range(3):
        writer.put("battle", "TOWER_%d_true" % i, tower_svg(i, True))
        writer.put("battle", "TOWER_%d_false" % i, tower_svg(i, False))
        writer.put("battle", "TOWER_%d_hitZone" % i, hit_zone_svg(i))
        for k, frame in enumerate(tower_explosion_frames(i)):
            writer.put("battle", "TOWER_%d_explosion_%04d" % (i, k), frame)
    writer.put("battle", "towerShadows", tower_shadows_svg())
    writer.put("battle", "bezierDot", bezier_dot_svg())
    writer.put("battle", "boosterEffectCircle", booster_circle_svg())
    writer.put("battle", "destroyEffect", destroy_effect_svg())
    writer.put("battle", "restoreEffect", restore_effect_svg())
    writer.put("battle", "fastForwardIcon", fast_forward_svg())
    writer.put("battle", "battleBg", battle_bg_svg())
