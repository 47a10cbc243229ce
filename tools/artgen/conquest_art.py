"""Conquest pictures: castles and flags, knights and markers per slot, arrows, shields,
explosions, the winged horse, the category wheel, the turns bar, hearts, the podium and the
conquest backdrop "conquestBg"."""

import math

import figures
from svgkit import (BLUE, BLUE_DARK, BLUE_LIGHT, BROWN, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN,
                    GREEN_DARK, GREEN_LIGHT, INK, PARCH, PARCH_DARK, PARCH_MID, RED, RED_DARK,
                    RED_LIGHT, SLOT_COLOURS, STEEL, STEEL_DARK, STEEL_LIGHT, WOOD, doc, f, line,
                    mix, poly_path, rotate, shade, star_points)

STONE = "#DCCFB2"
STONE_MID = "#BFAE8E"
STONE_DARK = "#8E7C62"
ROOF = "#55668A"
ROOF_DARK = "#3A4866"

CASTLE = 44  # castle canvas, square; the flag shares it


# ---------------------------------------------------------------- castles

# Three towers of the capital (left, keep, right): x, width, top, roof height
CASTLE_TOWERS = [(5, 10, 21, 8), (16.5, 13, 14, 0), (30, 10, 21, 8)]


def _castle_tower(x, w, top, roof, base=41, broken=False):
    out = []
    if broken:
        mid = top + (base - top) * 0.55
        jag = [(x, base), (x, mid + 2), (x + w * 0.25, mid - 2), (x + w * 0.45, mid + 3), (x + w * 0.7, mid - 1),
               (x + w, mid + 4), (x + w, base)]
        out.append('<path d="%s" fill="%s" %s/>' % (poly_path(jag), STONE_MID, line(1.6)))
        out.append('<path d="M%s %s l%s 0" stroke="%s" stroke-width="1" opacity="0.6"/>' % (f(x + 2), f(base - 4), f(w - 4), STONE_DARK))
        return "".join(out)
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" %s/>' % (f(x), f(top), f(w), f(base - top), STONE, line(1.6)))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x + w * 0.66), f(top + 0.8), f(w * 0.34 - 0.8), f(base - top - 1.6), STONE_MID))
    out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="none" %s/>' % (f(x), f(top), f(w), f(base - top), line(1.6)))
    # crenels
    n = 3
    cw = (w + 2) / (2 * n - 1)
    for k in range(n):
        out.append('<rect x="%s" y="%s" width="%s" height="3" fill="%s" %s/>' % (f(x - 1 + k * 2 * cw), f(top - 3), f(cw), STONE, line(1.3)))
    # window
    out.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="#3A2A1C"/>' % (f(x + w / 2 - 1.3), f(top + 4), f(2.6), f(4.5), f(1.3)))
    if roof <= 0:
        return "".join(out)
    # roof
    cx = x + w / 2
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path([(x - 1.6, top - 3), (cx, top - 3 - roof), (x + w + 1.6, top - 3)]), ROOF, line(1.5)))
    out.append('<path d="%s" fill="%s"/>' % (poly_path([(cx, top - 2 - roof), (x + w + 0.6, top - 3.6), (cx + 1, top - 3.6)]), ROOF_DARK))
    return "".join(out)


def castle_svg(level):
    """The capital with `level` of its three towers standing (0 = ruins); the keep falls last."""
    out = []
    # wall and gate
    out.append('<ellipse cx="22" cy="41.5" rx="20" ry="2.6" fill="#000" opacity="0.25"/>')
    out.append('<rect x="7" y="27" width="30" height="14" fill="%s" %s/>' % (STONE, line(1.6)))
    out.append('<rect x="27" y="27.8" width="9.2" height="12.4" fill="%s"/>' % STONE_MID)
    out.append('<rect x="7" y="27" width="30" height="14" fill="none" %s/>' % line(1.6))
    standing = {3: (0, 1, 2), 2: (0, 1), 1: (1,), 0: ()}[level]
    order = [0, 2, 1]  # draw the side towers first, the keep in front of the wall
    for t in order:
        x, w, top, roof = CASTLE_TOWERS[t]
        out.append(_castle_tower(x, w, top, roof, broken=t not in standing))
    if level > 0:
        out.append('<path d="M19 41 L19 34 Q22 30.6 25 34 L25 41 Z" fill="%s" %s/>' % (shade(WOOD, 0.8), line(1.4)))
        # flag pole on the keep (the cloth is "castle_flag")
        out.append('<path d="M23 0.8 L23 11" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>' % INK)
        out.append('<path d="M23 0.8 L23 11" stroke="%s" stroke-width="1.1" stroke-linecap="round"/>' % WOOD)
    else:
        out.append('<path d="M19 41 L19 35 Q22 32 25 35 L25 41 Z" fill="#2A1E14" %s/>' % line(1.4))
        for k, (dx, dy, r) in enumerate(((-2, 20, 3.5), (2, 14, 4.5), (-1, 7, 3.5))):
            out.append('<circle cx="%s" cy="%s" r="%s" fill="#6B655E" opacity="%s"/>' % (f(22 + dx), f(dy), f(r), f(0.5 - k * 0.12)))
    for k in range(7):
        rx = 6 + ((k * 41) % 32)
        out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.9"/>' % (
            poly_path([(rx - 1.8, 42), (rx - 0.8, 40.2), (rx + 1, 40.4), (rx + 1.8, 42)]), STONE_MID if k % 2 else STONE, INK))
    return doc(CASTLE, CASTLE, "".join(out))


def castle_flag_svg():
    """The flag cloth over the keep, white for the owner's tint."""
    d = "M23.8 1.6 Q29 0 34.4 2.2 Q38.6 3.6 41 2.4 L39 6 L41.4 9.6 Q38 10.8 34 9.2 Q29 7.4 23.8 8.8 Z"
    body = ('<path d="%s" fill="#FFFFFF" %s/>'
            '<path d="M23.8 6 Q29 4.6 34 6.4 Q37.6 7.8 40.4 7 L41.4 9.6 Q38 10.8 34 9.2 Q29 7.4 23.8 8.8 Z" fill="#D6D6D6"/>'
            '<path d="%s" fill="none" %s/>' % (d, line(1.3), d, line(1.3)))
    return doc(CASTLE, CASTLE, body)


# ---------------------------------------------------------------- slot figures

def avatar_knight_svg(slot):
    """The slot's knight standing, facing left."""
    w, h = 40, 52
    body = '<g transform="translate(21 48.5) scale(-1 1)">%s</g>' % figures.standing_knight(SLOT_COLOURS[slot])
    return doc(w, h, body)


def avatar_knight_bg_svg():
    w, h = 40, 52
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#FFF4B8" stop-opacity="0.95"/>'
            '<stop offset="0.55" stop-color="%s" stop-opacity="0.6"/><stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
            % (GOLD_LIGHT, GOLD))
    body = '<ellipse cx="20" cy="27" rx="20" ry="25" fill="url(#g)"/>'
    for k in range(10):
        a = k * math.pi / 5 + 0.3
        body += '<path d="M%s %s L%s %s" stroke="#FFF6C8" stroke-width="1.6" stroke-linecap="round" opacity="0.55"/>' % (
            f(20 + math.cos(a) * 9), f(27 + math.sin(a) * 11), f(20 + math.cos(a) * 17), f(27 + math.sin(a) * 22))
    return doc(w, h, body, defs)


def knight_icon_svg(slot):
    """The slot's knight riding, facing left."""
    w, h = 48, 42
    body = '<g transform="translate(25 39) scale(-1 1)">%s</g>' % figures.horse_rider(SLOT_COLOURS[slot])
    return doc(w, h, body)


def target_svg(slot):
    """A marker pin in the slot's colour."""
    w, h = 22, 28
    col = SLOT_COLOURS[slot]
    pin = "M11 26.6 Q4 18.6 2.3 13.4 A9 9 0 1 1 19.7 13.4 Q18 18.6 11 26.6 Z"
    body = ('<ellipse cx="11" cy="26.7" rx="4" ry="1.1" fill="#000" opacity="0.25"/>'
            '<path d="%s" fill="%s" %s/>'
            '<circle cx="11" cy="10.4" r="5.8" fill="#FFFFFF" %s/>'
            '<circle cx="11" cy="10.4" r="3.3" fill="%s"/>'
            '<circle cx="11" cy="10.4" r="1.3" fill="#FFFFFF"/>'
            '<path d="M5 6.4 Q7 3 11 2.6" fill="none" stroke="#FFFFFF" stroke-width="1.5" stroke-linecap="round" opacity="0.7"/>'
            % (pin, col, line(1.8), line(1.1), col))
    return doc(w, h, body)


def battle_attacker_icon_svg():
    """The battle winner's knight (white, for the player's tint), facing right."""
    w, h = 34, 30
    body = '<g transform="translate(17 29)">%s</g>' % figures.knight_bust("#FFFFFF", tint_white=True)
    return doc(w, h, body)


def _pegasus_wing(root, angle, fill, vein):
    """A feathered wing rooted at `root`, raised `angle` degrees above the horizontal, pointing
    back (left)."""
    L = 23.0
    edge = "M0 0 Q%s %s %s %s" % (f(-L * 0.5), f(-5), f(-L), f(-1))
    feathers = [(-L, -1), (-L * 0.95, 3.6), (-L * 0.8, 3.4), (-L * 0.74, 7.4), (-L * 0.58, 6.6),
                (-L * 0.5, 9.6), (-L * 0.34, 8.4), (-L * 0.24, 10), (-L * 0.06, 7), (0, 5.4)]
    d = edge
    for k in range(1, len(feathers)):
        px, py = feathers[k - 1]
        x, y = feathers[k]
        d += " Q%s %s %s %s" % (f((px + x) / 2 + 1.2), f((py + y) / 2 + 2.2), f(x), f(y))
    d += " Z"
    veins = "".join('<path d="M%s %s L%s %s" stroke="%s" stroke-width="0.9" stroke-linecap="round"/>' % (
        f(-L * t), f(-3.2 + 2 * t), f(-L * t - 1.2), f(4 + 3 * t), vein) for t in (0.3, 0.55, 0.8))
    return '<g transform="translate(%s %s) rotate(%s)"><path d="%s" fill="%s" %s/>%s</g>' % (
        f(root[0]), f(root[1]), f(angle), d, fill, line(1.5), veins)


def pegasus_frame(k, n):
    ph = 2 * math.pi * k / n
    lift = 0.5 + 0.5 * math.cos(ph)  # 1 = wings up, 0 = wings down
    ang = -6 + 68 * lift
    out = []
    # far wing, behind the body
    out.append(_pegasus_wing((27, 20.6), ang - 10, "#DCE3F0", "#AEB9CF"))
    # tail
    out.append('<path d="M15 23.4 Q7 20 3.6 26.6 Q7.4 25.6 8 29.6 Q10.6 26 15.4 27" fill="%s" %s/>' % (GOLD_LIGHT, line(1.3)))
    # legs tucked for flight: hind legs trailing, fore legs folded
    for d in ("M18 29.6 L13.4 33.6 L9.4 34.4", "M20.6 30.4 L17.6 35.4 L13.6 37",
              "M33 29.6 L37 33.4 L40.6 31.6", "M35.4 29 L40 31.2 L42.6 28.4"):
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="4.2" stroke-linecap="round" stroke-linejoin="round"/>' % (d, INK))
        out.append('<path d="%s" fill="none" stroke="#E9EDF5" stroke-width="2.4" stroke-linecap="round" stroke-linejoin="round"/>' % d)
    # body, neck and head
    body = ("M14.6 24.6 Q15 19.4 21 19.2 L31.4 19 Q35.6 17.6 37.4 12.8 Q39.6 8.4 43.4 8.6 L48.4 12.2 "
            "Q49.6 14.4 47.4 15 L43.6 14.6 Q41.6 19 39.2 22.4 Q38 29 31 30.6 L20.4 30.8 Q14.6 30 14.6 24.6 Z")
    out.append('<path d="%s" fill="#FFFFFF" %s/>' % (body, line(1.7)))
    out.append('<path d="M17 28.4 Q24 30.2 31 29" fill="none" stroke="#C9D3E6" stroke-width="2.2" stroke-linecap="round"/>')
    out.append('<path d="M35.8 16.2 Q37.4 10.6 41.6 8.8 Q39 13.4 38.8 18.6 Z" fill="%s" %s/>' % (GOLD_LIGHT, line(1.1)))
    out.append('<path d="M42 8.8 L42.4 5.6 L44.6 8.8" fill="#FFFFFF" %s/>' % line(1.1))
    out.append('<circle cx="44.2" cy="11.2" r="0.95" fill="%s"/>' % INK)
    # near wing, over the body
    out.append(_pegasus_wing((29, 20.4), ang, "#FFFFFF", "#B9C4D9"))
    return doc(52, 48, "<g transform=\"translate(0 6)\">%s</g>" % "".join(out))


def pegasus_frames(n=8):
    return [pegasus_frame(k, n) for k in range(n)]


# ---------------------------------------------------------------- map marks

def fortify_shield_svg():
    w, h = 40, 46
    out = [figures.heater_shield(20, 23, 36, 42, "#5E7FB8", rim=GOLD, emblem="none", lw=2.4)]
    # a tower on the shield
    tw = "M14 33 L14 19 L12.6 19 L12.6 14 L16 14 L16 16.4 L18.4 16.4 L18.4 14 L21.6 14 L21.6 16.4 L24 16.4 L24 14 L27.4 14 L27.4 19 L26 19 L26 33 Z"
    out.append('<path d="%s" fill="%s" %s/>' % (tw, STEEL_LIGHT, line(1.5)))
    out.append('<path d="M18 33 L18 27 Q20 24.6 22 27 L22 33 Z" fill="%s"/>' % INK)
    return doc(w, h, "".join(out))


def explosion_svg():
    s = 64
    c = s / 2
    out = []
    outer = []
    for k in range(28):
        r = (30 if k % 2 == 0 else 18) * (0.9 + 0.1 * math.sin(k * 1.7))
        a = 2 * math.pi * k / 28
        outer.append((c + math.cos(a) * r, c + math.sin(a) * r))
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path(outer), RED_LIGHT, line(2)))
    mid = [(c + (x - c) * 0.7, c + (y - c) * 0.7) for x, y in outer]
    out.append('<path d="%s" fill="%s"/>' % (poly_path(mid), "#FFA534"))
    core = [(c + (x - c) * 0.42, c + (y - c) * 0.42) for x, y in outer]
    out.append('<path d="%s" fill="#FFE98A"/>' % poly_path(core))
    out.append('<circle cx="%s" cy="%s" r="5" fill="#FFFFF0"/>' % (f(c - 2), f(c - 2)))
    return doc(s, s, "".join(out))


def explosion_particles_svg(variant):
    s = 64
    c = s / 2
    out = []
    n = 9 if variant == 1 else 12
    for k in range(n):
        a = 2 * math.pi * k / n + (0.2 if variant == 1 else 0.45)
        r = 24 + 5 * math.sin(k * 2.1 + variant)
        x, y = c + math.cos(a) * r, c + math.sin(a) * r
        if variant == 1:
            sz = 3.4 + (k % 3)
            pts = rotate([(x - sz, y), (x - sz * 0.3, y - sz), (x + sz, y - sz * 0.4), (x + sz * 0.6, y + sz * 0.8)], x, y, k * 40)
            out.append('<path d="%s" fill="%s" %s/>' % (poly_path(pts), STONE_MID if k % 2 else STONE, line(1.2)))
        else:
            out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="0.8"/>' % (
                poly_path(star_points(x, y, 3.6, 1.4, n=4, rot=k * 20)), GOLD_LIGHT if k % 2 else "#FF9A3C", INK))
            tx, ty = c + math.cos(a) * (r - 9), c + math.sin(a) * (r - 9)
            out.append('<path d="M%s %s L%s %s" stroke="#FFD36A" stroke-width="1.6" stroke-linecap="round" opacity="0.8"/>' % (
                f(tx), f(ty), f(x - math.cos(a) * 4), f(y - math.sin(a) * 4)))
    return doc(s, s, "".join(out))


ARROW_D = "M11 43 L1.6 29.4 L7.4 29.4 L7.4 3.4 Q7.4 1.4 9.4 1.4 L12.6 1.4 Q14.6 1.4 14.6 3.4 L14.6 29.4 L20.4 29.4 Z"


def territory_arrow_svg():
    """A big downward arrow, white for the chooser's tint; its tip is the bottom centre."""
    body = ('<path d="%s" fill="#FFFFFF" %s/>'
            '<path d="M14.6 4 L14.6 29.4 L20.4 29.4 L11 43 L13.6 33 L12 33 L12 4 Z" fill="#CFCFCF"/>'
            '<path d="%s" fill="none" %s/>' % (ARROW_D, line(2), ARROW_D, line(2)))
    return doc(22, 44, body)


def territory_arrow_overlay_svg():
    body = ('<path d="M8.6 4 L8.6 30.6 L5 30.6 L10.4 38.6 L10.4 4 Z" fill="#FFFFFF" opacity="0.85"/>'
            '<circle cx="10" cy="6.4" r="1.3" fill="#FFFFFF"/>')
    return doc(22, 44, body)


def territory_arrow_circle_svg():
    body = ('<ellipse cx="20" cy="8" rx="18" ry="6.6" fill="none" stroke="#FFFFFF" stroke-width="2.6"/>'
            '<ellipse cx="20" cy="8" rx="14" ry="4.6" fill="none" stroke="#FFFFFF" stroke-width="1" opacity="0.6"/>')
    return doc(40, 16, body)


# The defence shield: its body is centred on 63.5 % x 54.3 % of the picture, a spear behind it
# on the left.
DS_W, DS_H = 46, 42
DS_C = (DS_W * 0.635, DS_H * 0.543)


def _ds_outline(inset=0.0):
    cx, cy = DS_C
    w, h = 27 - inset * 2, 33 - inset * 2
    x0, x1, y0 = cx - w / 2, cx + w / 2, cy - h / 2
    return ("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x0), f(y0 + 3), f(cx - w * 0.25), f(y0 - 1.4), f(cx), f(y0 + 1.6),
        f(cx + w * 0.25), f(y0 - 1.4), f(x1), f(y0 + 3),
        f(x1), f(cy + h * 0.1), f(x1), f(cy + h * 0.42), f(cx), f(cy + h / 2),
        f(x0), f(cy + h * 0.42), f(x0), f(cy + h * 0.1)))


def conquest_shield_bg_svg():
    cx, cy = DS_C
    out = []
    # spear behind
    out.append('<path d="M3 40 L22 6" stroke="%s" stroke-width="3.4" stroke-linecap="round"/>' % INK)
    out.append('<path d="M3 40 L22 6" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % WOOD)
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path([(22.8, 4.6), (25.2, -0.2), (21.2, 2.4), (19.4, 5.6)]), STEEL_LIGHT, line(1.2)))
    out.append('<path d="M7 34 L2 30 L5.6 27.6 Z" fill="%s" %s/>' % (GOLD, line(1)))
    # shield body: steel rim and rivets; the colour layer goes inside
    out.append('<path d="%s" fill="%s" %s/>' % (_ds_outline(), STEEL, line(2)))
    out.append('<path d="%s" fill="%s"/>' % (_ds_outline(3.2), "#59606A"))
    for a in range(8):
        ang = a * math.pi / 4
        out.append('<circle cx="%s" cy="%s" r="0.9" fill="%s"/>' % (f(cx + math.cos(ang) * 11.6), f(cy + math.sin(ang) * 14), STEEL_LIGHT))
    return doc(DS_W, DS_H, "".join(out))


def conquest_shield_colour_svg():
    cx, cy = DS_C
    out = ['<path d="%s" fill="#FFFFFF"/>' % _ds_outline(3.2)]
    out.append('<path d="M%s %s L%s %s L%s %s" fill="none" stroke="#C8C8C8" stroke-width="3.2" stroke-linejoin="round"/>' % (
        f(cx - 8), f(cy + 2), f(cx), f(cy - 6), f(cx + 8), f(cy + 2)))
    out.append('<path d="M%s %s Q%s %s %s %s L%s %s Z" fill="#FFFFFF" opacity="0.5"/>' % (
        f(cx - 9), f(cy - 11), f(cx - 4), f(cy - 12.6), f(cx - 1), f(cy - 11.4), f(cx - 9), f(cy + 4)))
    return doc(DS_W, DS_H, "".join(out))


# ---------------------------------------------------------------- wheel

WHEEL = 300


def wheel_back_svg():
    c = WHEEL / 2
    R = c - 2
    defs = ('<radialGradient id="disc"><stop offset="0" stop-color="%s"/><stop offset="0.75" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>' % (PARCH, PARCH_MID, PARCH_DARK))
    out = ['<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(c), f(c), f(R), WOOD)]
    out.append('<circle cx="%s" cy="%s" r="%s" fill="url(#disc)" stroke="%s" stroke-width="3"/>' % (f(c), f(c), f(R * 0.9), INK))
    # the label band (0.04 .. 0.27 of the diameter from the hub) stays light and plain
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.55"/>' % (f(c), f(c), f(WHEEL * 0.285), "#FBF3DC"))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.6" opacity="0.6"/>' % (f(c), f(c), f(WHEEL * 0.285), SEPIA_C))
    # the icon ring (0.36 of the diameter): a darker band with rings
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="%s" opacity="0.35"/>' % (
        f(c), f(c), f(WHEEL * 0.36), PARCH_DARK, f(WHEEL * 0.1)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.4" stroke-dasharray="3 5" opacity="0.8"/>' % (
        f(c), f(c), f(WHEEL * 0.41), BROWN))
    # studs on the wooden rim
    for k in range(24):
        a = k * math.pi / 12
        out.append('<circle cx="%s" cy="%s" r="3.2" fill="%s" stroke="%s" stroke-width="1.2"/>' % (
            f(c + math.cos(a) * R * 0.95), f(c + math.sin(a) * R * 0.95), GOLD, INK))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="3"/>' % (f(c), f(c), f(R), INK))
    return doc(WHEEL, WHEEL, "".join(out), defs)


SEPIA_C = "#A47B4F"


def wheel_front_svg():
    """The fixed front: a rim ring, the hub cap and the stop mark at 9 o'clock; the label band
    and the icons stay uncovered."""
    c = WHEEL / 2
    R = c - 2
    out = []
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="5"/>' % (f(c), f(c), f(R - 1.5), GOLD_DARK))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.6" opacity="0.9"/>' % (f(c), f(c), f(R - 1.5), GOLD_LIGHT))
    # hub (inside 0.04 of the diameter)
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (f(c), f(c), f(WHEEL * 0.037), GOLD, INK))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(c - 2), f(c - 2), f(WHEEL * 0.014), GOLD_LIGHT))
    # stop mark at 9 o'clock: a pointer on the rim pointing at the chosen icon, and a frame round
    # the icon's place
    px = 2
    pointer = [(px, c - 13), (px + 26, c), (px, c + 13)]
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>' % (poly_path(pointer), RED_LIGHT, INK))
    out.append('<path d="%s" fill="%s"/>' % (poly_path([(px + 3, c - 8), (px + 15, c - 2), (px + 3, c - 2)]), "#FFB3A3"))
    ix = c - WHEEL * 0.36
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="4"/>' % (f(ix), f(c), f(WHEEL * 0.06), RED_DARK))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="2"/>' % (f(ix), f(c), f(WHEEL * 0.06), GOLD_LIGHT))
    return doc(WHEEL, WHEEL, "".join(out))


# ---------------------------------------------------------------- HUD

def turn_flag_bg_svg():
    w, h = 14, 26
    body = ('<path d="M2.6 25 L2.6 1.6" stroke="%s" stroke-width="2.8" stroke-linecap="round"/>'
            '<path d="M2.6 25 L2.6 1.6" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>'
            '<path d="M3.4 2.6 L12.6 2.6 L10 7.4 L12.6 12.2 L3.4 12.2 Z" fill="#000" fill-opacity="0.25" '
            'stroke="%s" stroke-width="1.2" stroke-dasharray="2 1.4" stroke-linejoin="round"/>'
            '<ellipse cx="2.6" cy="25" rx="2.6" ry="1" fill="#000" opacity="0.3"/>' % (INK, WOOD, "#F3E7C8"))
    return doc(w, h, body)


def turn_flag_active_svg():
    w, h = 14, 26
    d = "M3.4 2.6 L12.6 2.6 L10 7.4 L12.6 12.2 L3.4 12.2 Z"
    body = ('<path d="%s" fill="#FFFFFF" %s/>'
            '<path d="M3.4 8.8 L11.4 8.8 L12.6 12.2 L3.4 12.2 Z" fill="#D4D4D4"/>'
            '<path d="%s" fill="none" %s/>' % (d, line(1.3), d, line(1.3)))
    return doc(w, h, body)


def empty_heart_svg():
    d = _heart_d(15, 14, 13)
    body = ('<path d="%s" fill="#000" fill-opacity="0.28" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="1.2" stroke-opacity="0.45" transform="translate(0 0.4) scale(1)"/>'
            % (d, INK, _heart_d(15, 14, 10.4)))
    return doc(30, 28, body)


def heart_fill_svg():
    d = _heart_d(15, 14, 13)
    body = ('<path d="%s" fill="%s" stroke="%s" stroke-width="2.4" stroke-linejoin="round"/>'
            '<path d="%s" fill="%s"/>'
            '<ellipse cx="9.4" cy="8.4" rx="3.2" ry="2.2" fill="#FFFFFF" opacity="0.75" transform="rotate(-30 9.4 8.4)"/>'
            % (d, RED_LIGHT, INK, _heart_d(15.6, 15.2, 8), "#C8321E"))
    return doc(30, 28, body)


def _heart_d(cx, cy, r):
    top = cy - r * 0.55
    return ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        f(cx), f(cy + r * 0.95),
        f(cx - r * 0.55), f(cy + r * 0.5), f(cx - r * 1.05), f(cy + r * 0.05), f(cx - r * 1.0), f(top + r * 0.05),
        f(cx - r * 0.95), f(top - r * 0.55), f(cx - r * 0.15), f(top - r * 0.6), f(cx), f(top + r * 0.05),
        f(cx + r * 0.15), f(top - r * 0.6), f(cx + r * 0.95), f(top - r * 0.55), f(cx + r * 1.0), f(top + r * 0.05),
        f(cx + r * 1.05), f(cy + r * 0.05), f(cx + r * 0.55), f(cy + r * 0.5), f(cx), f(cy + r * 0.95)))


def plus_button_svg():
    body = ('<circle cx="15" cy="15.6" r="13.4" fill="%s" stroke="%s" stroke-width="2.4"/>'
            '<path d="M4.4 12 Q6 4.6 15 3.6 Q23 4.4 25.4 11 Q15 8.6 4.4 12 Z" fill="#FFFFFF" opacity="0.35"/>'
            '<path d="M15 9 L15 22 M8.5 15.5 L21.5 15.5" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
            '<path d="M15 9 L15 22 M8.5 15.5 L21.5 15.5" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round"/>'
            % (GREEN, INK, INK))
    return doc(30, 30, body)


def rankings_flourish_svg():
    w, h = 200, 36
    c = w / 2
    out = []
    for sgn in (1, -1):
        d = ("M%s 18 C%s 6 %s 4 %s 16 C%s 26 %s 26 %s 18 C%s 12 %s 12 %s 16" % (
            f(c + sgn * 12), f(c + sgn * 30), f(c + sgn * 52), f(c + sgn * 60),
            f(c + sgn * 66), f(c + sgn * 80), f(c + sgn * 84), f(c + sgn * 88), f(c + sgn * 96), f(c + sgn * 98)))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="4.4" stroke-linecap="round"/>' % (d, INK))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>' % (d, GOLD))
        out.append('<circle cx="%s" cy="16" r="2.8" fill="%s" %s/>' % (f(c + sgn * 98), GOLD_LIGHT, line(1.3)))
        leaf = [(c + sgn * 36, 12), (c + sgn * 44, 4), (c + sgn * 46, 12)]
        out.append('<path d="%s" fill="%s" %s/>' % (poly_path(leaf), GOLD_LIGHT, line(1.2)))
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path([(c, 5), (c + 9, 18), (c, 31), (c - 9, 18)]), GOLD, line(2)))
    out.append('<path d="%s" fill="%s"/>' % (poly_path([(c, 9), (c + 4.6, 18), (c, 18), (c - 4.6, 18)]), GOLD_LIGHT))
    out.append('<circle cx="%s" cy="18" r="2.6" fill="%s"/>' % (f(c), RED))
    return doc(w, h, "".join(out))


def winners_podium_svg():
    """Three steps: second on the left, first in the middle, third on the right. The avatars
    stand at (0.165, 0.138), (0.497, -0.1) and (0.832, 0.29) of the picture."""
    W, H = 240, 130
    steps = [  # x0, x1, top, number, colour
        (2, 80, 0.19 * H, "2", "#B7B5BE"),
        (78, 161, 0.02 * H, "1", "#E7B83B"),
        (159, 238, 0.34 * H, "3", "#EE712C"),
    ]
    out = []
    for x0, x1, top, num, col in steps:
        face = top + 12
        out.append('<path d="%s" fill="%s" %s/>' % (poly_path([(x0 + 6, top), (x1 - 6, top), (x1, face), (x0, face)]), shade(col, 1.35), line(2.2)))
        out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" %s/>' % (f(x0), f(face), f(x1 - x0), f(H - 2 - face), PARCH_MID, line(2.2)))
        out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (f(x0 + 4), f(face + 4), f(x1 - x0 - 8), f(6), col))
        out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" opacity="0.5"/>' % (f(x1 - 14), f(face + 1.2), f(12.8), f(H - 4.4 - face), PARCH_DARK))
        cx = (x0 + x1) / 2
        cy = face + (H - face) * 0.55
        out.append('<circle cx="%s" cy="%s" r="15" fill="%s" %s/>' % (f(cx), f(cy), col, line(2.2)))
        out.append('<circle cx="%s" cy="%s" r="11" fill="none" stroke="#FFFFFF" stroke-width="1.4" opacity="0.7"/>' % (f(cx), f(cy)))
        out.append(_digit(num, cx, cy))
    return doc(W, H, "".join(out))


def _digit(num, cx, cy):
    """Big digits 1 to 3 drawn as strokes, white with a dark edge."""
    paths = {
        "1": "M%s %s L%s %s L%s %s" % (f(cx - 4), f(cy - 5), f(cx + 1), f(cy - 9), f(cx + 1), f(cy + 9)),
        "2": "M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s" % (f(cx - 6), f(cy - 4), f(cx - 4), f(cy - 10), f(cx + 1), f(cy - 9.6),
                                                      f(cx + 9), f(cy - 6), f(cx - 6), f(cy + 8.6), f(cx + 7), f(cy + 8.6)),
        "3": "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s" % (
            f(cx - 6), f(cy - 7), f(cx), f(cy - 12), f(cx + 5), f(cy - 5.6), f(cx + 5), f(cy - 1), f(cx - 1), f(cy - 0.6),
            f(cx + 7), f(cy + 0), f(cx + 5), f(cy + 6.4), f(cx), f(cy + 12), f(cx - 6.4), f(cy + 6.4)),
    }
    d = paths[num]
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="3.2" stroke-linecap="round" stroke-linejoin="round"/>' % (d, INK, d))


# ---------------------------------------------------------------- backdrop

def conquest_bg_svg():
    """A war-room table: dark planks under a warm light, wide enough for tall phones."""
    W, H = 720, 320
    defs = ('<radialGradient id="light" cx="0.5" cy="0.42" r="0.62"><stop offset="0" stop-color="#FFE3A8" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#000" stop-opacity="0.45"/></radialGradient>'
            '<linearGradient id="plank" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7A4A26"/>'
            '<stop offset="0.5" stop-color="#6A3F20"/><stop offset="1" stop-color="#5C361B"/></linearGradient>')
    out = ['<rect width="%d" height="%d" fill="#4E2E16"/>' % (W, H)]
    ph = 40
    for k in range(H // ph + 1):
        y = k * ph
        out.append('<rect x="0" y="%s" width="%d" height="%s" fill="url(#plank)"/>' % (f(y + 1.5), W, f(ph - 3)))
        # grain
        for g in range(5):
            gy = y + 7 + g * 6.5
            x0 = (k * 137 + g * 61) % 90
            out.append('<path d="M%s %s C%s %s %s %s %s %s" fill="none" stroke="#4A2A12" stroke-width="1.1" opacity="0.45"/>' % (
                f(x0 - 20), f(gy), f(x0 + 200), f(gy - 3), f(x0 + 420), f(gy + 3), f(W + 20), f(gy)))
        # knots and joints
        jx = (k * 211) % W
        out.append('<path d="M%s %s L%s %s" stroke="#3A200E" stroke-width="2"/>' % (f(jx), f(y + 1.5), f(jx), f(y + ph - 1.5)))
        kx = (k * 331 + 90) % W
        out.append('<ellipse cx="%s" cy="%s" rx="7" ry="3.4" fill="none" stroke="#3E230F" stroke-width="1.4" opacity="0.6"/>' % (f(kx), f(y + ph / 2)))
        for nx in (jx - 8, jx + 8):
            out.append('<circle cx="%s" cy="%s" r="1.8" fill="#2A170A"/>' % (f(nx), f(y + 8)))
            out.append('<circle cx="%s" cy="%s" r="1.8" fill="#2A170A"/>' % (f(nx), f(y + ph - 8)))
    out.append('<rect width="%d" height="%d" fill="url(#light)"/>' % (W, H))
    return doc(W, H, "".join(out), defs)


def emit(writer):
    for level in range(4):
        writer.put("conquest", "castle_%d_tower" % level, castle_svg(level))
    writer.put("conquest", "castle_flag", castle_flag_svg())
    for slot in range(3):
        writer.put("conquest", "avatarKnight_%d" % slot, avatar_knight_svg(slot))
        writer.put("conquest", "knightIcon_%d" % slot, knight_icon_svg(slot))
        writer.put("conquest", "target_%d" % slot, target_svg(slot))
    writer.put("conquest", "avatarKnightBg", avatar_knight_bg_svg())
    writer.put("question", "battleAttackerIcon", battle_attacker_icon_svg())
    for k, frame in enumerate(pegasus_frames()):
        writer.put("conquest", "pegasus_%04d" % k, frame)
    writer.put("conquest", "shield", fortify_shield_svg())
    writer.put("conquest", "explosion", explosion_svg())
    writer.put("conquest", "explosionParticles1", explosion_particles_svg(1))
    writer.put("conquest", "explosionParticles2", explosion_particles_svg(2))
    writer.put("conquest", "TerritoryArrow", territory_arrow_svg())
    writer.put("conquest", "TerritoryArrowOverlay", territory_arrow_overlay_svg())
    writer.put("conquest", "TerritoryArrowCircle", territory_arrow_circle_svg())
    writer.put("conquest", "conquestShieldBg", conquest_shield_bg_svg())
    writer.put("conquest", "conquestShieldColor", conquest_shield_colour_svg())
    writer.put("conquest", "catWheelBack", wheel_back_svg())
    writer.put("conquest", "catWheelFront", wheel_front_svg())
    writer.put("conquest", "turnFlagBg", turn_flag_bg_svg())
    writer.put("conquest", "turnFlagActive", turn_flag_active_svg())
    writer.put("conquest", "emptyHeart", empty_heart_svg())
    writer.put("conquest", "heartFill", heart_fill_svg())
    writer.put("conquest", "plusBut", plus_button_svg())
    writer.put("conquest", "rankingsFlourish", rankings_flourish_svg())
    writer.put("conquest", "winnersPodium", winners_podium_svg())
    writer.put("conquest", "conquestBg", conquest_bg_svg())
