"""Figures drawn in local coordinates: the origin is the figure's feet, y grows downwards,
the figure faces right. Every function returns SVG markup."""

import math

from svgkit import (GOLD, GOLD_DARK, GOLD_LIGHT, INK, SKIN, SKIN_DARK, STEEL, STEEL_DARK,
                    STEEL_LIGHT, WOOD, f, line, poly_path, shade)


def shadow(rx, ry, dx=0, opacity=0.28):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#000" opacity="%s"/>' % (
        f(dx), f(ry * 0.2), f(rx), f(ry), f(opacity))


def heater_shield(cx, cy, w, h, field, rim=GOLD, emblem="chevron", lw=1.5):
    """A heater shield centred on (cx, cy)."""
    x0, x1 = cx - w / 2, cx + w / 2
    y0, y1 = cy - h / 2, cy + h / 2
    d = ("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x0), f(y0), f(x1), f(y0), f(x1), f(cy), f(x1), f(y1 - h * 0.18), f(cx), f(y1),
        f(x0), f(y1 - h * 0.18), f(x0), f(cy)))
    out = ['<path d="%s" fill="%s" %s/>' % (d, field, line(lw))]
    inner_w, inner_h = w * 0.74, h * 0.76
    ix0, ix1 = cx - inner_w / 2, cx + inner_w / 2
    iy0 = y0 + h * 0.1
    iy1 = iy0 + inner_h
    di = ("M%s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(ix0), f(iy0), f(ix1), f(iy0), f(ix1), f(cy), f(ix1), f(iy1 - inner_h * 0.2), f(cx), f(iy1),
        f(ix0), f(iy1 - inner_h * 0.2), f(ix0), f(cy)))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (di, rim, f(lw * 0.9)))
    if emblem == "chevron":
        out.append('<path d="M%s %s L%s %s L%s %s" fill="none" stroke="#FFFFFF" stroke-width="%s" '
                   'stroke-linejoin="round" stroke-linecap="round"/>' % (
                       f(cx - w * 0.26), f(cy + h * 0.08), f(cx), f(cy - h * 0.14), f(cx + w * 0.26),
                       f(cy + h * 0.08), f(w * 0.13)))
    elif emblem == "cross":
        out.append('<path d="M%s %s L%s %s M%s %s L%s %s" stroke="#FFFFFF" stroke-width="%s" stroke-linecap="round"/>' % (
            f(cx), f(cy - h * 0.26), f(cx), f(cy + h * 0.26), f(cx - w * 0.24), f(cy - h * 0.06),
            f(cx + w * 0.24), f(cy - h * 0.06), f(w * 0.12)))
    elif emblem == "crown":
        out.append(crown(cx, cy + h * 0.08, w * 0.5, h * 0.28, GOLD_LIGHT, lw * 0.6))
    # highlight
    out.append('<path d="M%s %s L%s %s L%s %s Q%s %s %s %s Z" fill="#FFFFFF" opacity="0.28"/>' % (
        f(x0 + w * 0.12), f(y0 + h * 0.1), f(cx - w * 0.05), f(y0 + h * 0.1), f(cx - w * 0.05), f(cy + h * 0.2),
        f(x0 + w * 0.12), f(cy + h * 0.05), f(x0 + w * 0.12), f(cy - h * 0.1)))
    return "".join(out)


def crown(cx, base_y, w, h, colour=GOLD, lw=1.2, gem="#C8321E"):
    x0, x1 = cx - w / 2, cx + w / 2
    p = [(x0, base_y), (x0, base_y - h), (x0 + w * 0.25, base_y - h * 0.55), (cx, base_y - h * 1.05),
         (x1 - w * 0.25, base_y - h * 0.55), (x1, base_y - h), (x1, base_y)]
    out = '<path d="%s" fill="%s" %s/>' % (poly_path(p), colour, line(lw))
    out += '<circle cx="%s" cy="%s" r="%s" fill="%s"/>' % (f(cx), f(base_y - h * 0.3), f(h * 0.16), gem)
    return out


def sword(hx, hy, tx, ty, lw=1.4, blade=STEEL_LIGHT):
    """A sword held at (hx, hy) pointing to (tx, ty)."""
    ang = math.atan2(ty - hy, tx - hx)
    ux, uy = math.cos(ang), math.sin(ang)
    px, py = -uy, ux
    length = math.hypot(tx - hx, ty - hy)
    bw = max(1.2, length * 0.08)
    b0 = (hx + ux * 2.5, hy + uy * 2.5)
    blade_pts = [(b0[0] + px * bw, b0[1] + py * bw), (tx - ux * bw * 1.5 + px * bw * 0.8, ty - uy * bw * 1.5 + py * bw * 0.8),
                 (tx, ty), (tx - ux * bw * 1.5 - px * bw * 0.8, ty - uy * bw * 1.5 - py * bw * 0.8),
                 (b0[0] - px * bw, b0[1] - py * bw)]
    out = ['<path d="%s" fill="%s" %s/>' % (poly_path(blade_pts), blade, line(lw))]
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s"/>' % (
        f(b0[0] + ux), f(b0[1] + uy), f(tx - ux * bw * 2), f(ty - uy * bw * 2), STEEL, f(bw * 0.6)))
    g = bw * 2.6
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        f(b0[0] + px * g), f(b0[1] + py * g), f(b0[0] - px * g), f(b0[1] - py * g), INK, f(lw * 2.2)))
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        f(b0[0] + px * g), f(b0[1] + py * g), f(b0[0] - px * g), f(b0[1] - py * g), GOLD, f(lw * 1.1)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % (
        f(hx - ux * 1.6), f(hy - uy * 1.6), f(bw * 1.1), GOLD, line(lw * 0.7)))
    return "".join(out)


def soldier(colour, pose="stand"):
    """A foot knight with helmet, plume, shield and raised sword; about 31 tall."""
    dark = shade(colour, 0.72)
    out = []
    out.append(shadow(11, 3))
    # legs
    for x0 in (-4.6, 0.9):
        out.append('<rect x="%s" y="-8" width="3.7" height="7.5" rx="1" fill="%s" %s/>' % (f(x0), STEEL_DARK, line(1.3)))
        out.append('<path d="M%s -1.8 h5.2 q1 0 1 1.2 v0.9 h-6.2 Z" fill="%s" %s/>' % (f(x0 - 0.2), shade(WOOD, 0.7), line(1.2)))
    # back arm (sword arm) behind the body
    out.append('<path d="M-3 -18 Q2 -20 5.5 -17.2" fill="none" stroke="%s" stroke-width="4.6" stroke-linecap="round"/>' % INK)
    out.append('<path d="M-3 -18 Q2 -20 5.5 -17.2" fill="none" stroke="%s" stroke-width="2.8" stroke-linecap="round"/>' % STEEL)
    out.append(sword(5.2, -17.4, 14.5, -31.5))
    # tabard
    tab = [(-6.8, -20), (6.2, -20), (8.2, -7.2), (0.6, -5.8), (-8.6, -7.2)]
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path(tab), colour, line(1.6)))
    out.append('<path d="%s" fill="%s" opacity="0.9"/>' % (poly_path([(-6.8, -20), (-3.5, -20), (-4.6, -7), (-8.6, -7.2)]), dark))
    out.append('<rect x="-7.4" y="-12.2" width="15" height="2.4" fill="%s" %s/>' % (shade(WOOD, 0.75), line(1)))
    out.append('<rect x="-0.4" y="-12.4" width="2.6" height="2.8" fill="%s"/>' % GOLD)
    # shield in front, on the side of the enemy
    out.append(heater_shield(8.4, -12.6, 11.6, 14, colour, emblem="chevron"))
    # head: great helm with visor slit facing right
    out.append('<path d="M-4.3 -29.6 Q-6.2 -35.8 -12 -33.4 Q-8.4 -31.8 -10.8 -27.2 Q-6 -28.6 -4.3 -27" fill="%s" %s/>' % (colour, line(1.3)))
    helm = "M-5.2 -19.6 L-5.6 -27.4 Q-5.4 -31.4 0.4 -31.6 Q6 -31.4 6.2 -27.4 L6.3 -19.6 Z"
    out.append('<path d="%s" fill="%s" %s/>' % (helm, STEEL, line(1.6)))
    out.append('<path d="M-3.8 -29.2 Q-3.6 -30.4 -1 -30.6 L-1.6 -21 L-3.9 -21 Z" fill="%s" opacity="0.9"/>' % STEEL_LIGHT)
    out.append('<path d="M0.6 -25.6 L6.4 -25.6" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % INK)
    out.append('<path d="M0.8 -31.4 L0.8 -19.8" stroke="%s" stroke-width="1.2"/>' % STEEL_DARK)
    for k in range(3):
        out.append('<circle cx="%s" cy="-22.4" r="0.55" fill="%s"/>' % (f(3 + k * 1.4), INK))
    return "".join(out)


def king(colour):
    """The king with crown and robe, holding his banner; about 41 tall plus the banner."""
    dark = shade(colour, 0.7)
    out = []
    out.append(shadow(13, 3.4, dx=2))
    # banner pole and cloth
    out.append('<path d="M13.2 1 L13.2 -44" stroke="%s" stroke-width="3.6" stroke-linecap="round"/>' % INK)
    out.append('<path d="M13.2 1 L13.2 -44" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % WOOD)
    out.append('<circle cx="13.2" cy="-45.2" r="2" fill="%s" %s/>' % (GOLD, line(1)))
    cloth = "M14 -42.5 Q26 -45.5 40 -41.8 L35 -33.6 L40 -24.6 Q27 -27.4 14 -24.2 Z"
    out.append('<path d="%s" fill="%s" %s/>' % (cloth, colour, line(1.6)))
    out.append('<path d="M14 -30.2 Q26 -32.8 37.2 -29.4 L40 -24.6 Q27 -27.4 14 -24.2 Z" fill="%s" opacity="0.75"/>' % dark)
    out.append(crown(25.2, -30.6, 9, 6, GOLD_LIGHT, 1))
    # robe
    robe = "M-7.2 -25.6 L6.4 -25.6 Q9.2 -14 10.4 -1.2 L-10.2 -1.2 Q-9.4 -14 -7.2 -25.6 Z"
    out.append('<path d="%s" fill="%s" %s/>' % (robe, colour, line(1.7)))
    out.append('<path d="M-7.2 -25.6 L-3 -25.6 L-5.2 -1.2 L-10.2 -1.2 Q-9.4 -14 -7.2 -25.6 Z" fill="%s"/>' % dark)
    out.append('<path d="M1.6 -25 L3.4 -1.4" stroke="%s" stroke-width="1.6"/>' % GOLD)
    # ermine hem and collar
    out.append('<path d="M-10.4 -5.4 L10.6 -5.4 L10.8 -0.6 L-10.6 -0.6 Z" fill="#FFFFFF" %s/>' % line(1.3))
    for x in (-7.5, -3, 1.5, 6):
        out.append('<path d="M%s -3.8 l0 1.6" stroke="%s" stroke-width="1.1" stroke-linecap="round"/>' % (f(x), INK))
    out.append('<path d="M-8 -25.6 Q0 -21.2 7.2 -25.6 Q7.4 -28.8 0 -28.8 Q-7.8 -28.8 -8 -25.6 Z" fill="#FFFFFF" %s/>' % line(1.3))
    # arm holding the pole
    out.append('<path d="M2.4 -22.6 Q8 -22 12 -19.6" fill="none" stroke="%s" stroke-width="5.8" stroke-linecap="round"/>' % INK)
    out.append('<path d="M2.4 -22.6 Q8 -22 12 -19.6" fill="none" stroke="%s" stroke-width="3.8" stroke-linecap="round"/>' % colour)
    out.append('<circle cx="13.2" cy="-19.4" r="2.3" fill="%s" %s/>' % (SKIN, line(1.1)))
    # head, beard, crown
    out.append('<circle cx="0.8" cy="-32.8" r="5.6" fill="%s" %s/>' % (SKIN, line(1.5)))
    out.append('<path d="M-3.6 -32 Q-4 -25.4 1.6 -24.6 Q6.4 -25.6 6.2 -31.4 Q3.6 -29.2 1.2 -29.6 Q-1.6 -29.8 -3.6 -32 Z" fill="#F1EEE6" %s/>' % line(1.2))
    out.append('<circle cx="3.3" cy="-34" r="0.85" fill="%s"/>' % INK)
    out.append('<path d="M5.9 -33.4 Q7.4 -32.2 6 -31.4" fill="%s" stroke="%s" stroke-width="0.8"/>' % (SKIN_DARK, INK))
    out.append(crown(0.8, -37.2, 10.4, 6.6, GOLD, 1.3))
    return "".join(out)


def knight_bust(colour, tint_white=False):
    """A knight's helmeted head and shoulders with a plume, facing right."""
    body = "#FFFFFF" if tint_white else colour
    steel = "#E8E8E8" if tint_white else STEEL
    steel_l = "#FFFFFF" if tint_white else STEEL_LIGHT
    out = []
    out.append('<path d="M-13 0 Q-13 -10 -5 -12 L6 -12 Q13 -10 13 0 Z" fill="%s" %s/>' % (body, line(1.6)))
    out.append('<path d="M-4.5 -10 Q-14 -22 -6 -26 Q-10 -19 0 -17" fill="%s" %s/>' % (body, line(1.3)))
    helm = "M-6.6 -11.5 L-7 -21 Q-6.8 -26.2 0.4 -26.4 Q7.4 -26.2 7.6 -21 L7.7 -11.5 Z"
    out.append('<path d="%s" fill="%s" %s/>' % (helm, steel, line(1.6)))
    out.append('<path d="M-5 -23.6 Q-4.8 -25 -1.6 -25.2 L-2.2 -13 L-5.1 -13 Z" fill="%s"/>' % steel_l)
    out.append('<path d="M0.8 -19.4 L7.8 -19.4" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % INK)
    out.append('<path d="M1 -26 L1 -11.8" stroke="%s" stroke-width="1.2"/>' % ("#B0B0B0" if tint_white else STEEL_DARK))
    return "".join(out)


def horse_rider(colour, frame=0, wings=False, rider=True):
    """A horse galloping right with a knight on it (or a winged horse without rider).
    About 34 wide and 30 tall; frame 0..7 moves legs or wings."""
    out = []
    coat = "#FFFFFF" if wings else "#EADBC8"
    coat_dark = "#D8DCE6" if wings else "#C8AE90"
    mane = "#F2D77A" if wings else shade(WOOD, 0.8)
    ph = frame / 8.0 * 2 * math.pi
    if not wings:
        out.append(shadow(14, 2.6))
    # legs
    legs = [(-9, 0.0), (-6, math.pi), (7, 0.5), (10, math.pi + 0.5)]
    for hx, off in legs:
        swing = math.sin(ph + off) * (5 if not wings else 3)
        top = (hx, -11)
        knee = (hx + swing * 0.6, -6)
        foot = (hx + swing, -0.8 if not wings else -2.5)
        out.append('<path d="M%s %s L%s %s L%s %s" fill="none" stroke="%s" stroke-width="4.4" stroke-linecap="round" stroke-linejoin="round"/>' % (
            f(top[0]), f(top[1]), f(knee[0]), f(knee[1]), f(foot[0]), f(foot[1]), INK))
        out.append('<path d="M%s %s L%s %s L%s %s" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>' % (
            f(top[0]), f(top[1]), f(knee[0]), f(knee[1]), f(foot[0]), f(foot[1]), coat_dark))
    if wings:
        flap = math.sin(ph)
        _wing(out, -1, -14, flap, back=True)
    # body
    out.append('<path d="M-13 -12 Q-14 -18 -8 -18.6 L6 -18.6 Q11 -18.4 12.4 -14.6 L11.6 -9.6 Q0 -7.4 -11.6 -9 Z" fill="%s" %s/>' % (coat, line(1.6)))
    # tail
    out.append('<path d="M-12.6 -16 Q-19 -15 -19.2 -7.4 Q-16.4 -11.4 -12.8 -11.6" fill="%s" %s/>' % (mane, line(1.3)))
    # neck and head
    out.append('<path d="M7 -17 Q9.4 -25 13.6 -27.4 L19.2 -22.6 Q18.8 -20.6 16.6 -21 L13.4 -20.6 Q13 -15.4 11.6 -12.6 Z" fill="%s" %s/>' % (coat, line(1.6)))
    out.append('<path d="M8 -18 Q9 -24.6 13 -27.4 Q10.4 -22 10.6 -17.6 Z" fill="%s" %s/>' % (mane, line(1.1)))
    out.append('<circle cx="15.2" cy="-24.4" r="0.9" fill="%s"/>' % INK)
    out.append('<path d="M13.2 -27.4 L14 -30 L15 -27" fill="%s" %s/>' % (coat, line(1)))
    if rider:
        # saddle cloth in the rider's colour
        out.append('<path d="M-6 -18.8 L5 -18.8 L4 -10.6 L-5 -10.6 Z" fill="%s" %s/>' % (colour, line(1.3)))
        out.append('<path d="M-5 -12.8 L4.2 -12.8" stroke="%s" stroke-width="1.2"/>' % GOLD)
        # rider
        out.append('<path d="M-3.6 -19 L3.6 -19 L2.8 -28 L-2.4 -28 Z" fill="%s" %s/>' % (colour, line(1.4)))
        out.append('<path d="M-1.6 -30 Q-6 -34.4 -9.6 -31 Q-6.6 -30.6 -7.6 -27.6 Q-4 -29 -1.6 -28" fill="%s" %s/>' % (colour, line(1.1)))
        out.append('<path d="M-2.6 -27.6 L-2.8 -33.4 Q-2.6 -36.4 0.8 -36.4 Q4.4 -36.4 4.4 -33.4 L4.4 -27.6 Z" fill="%s" %s/>' % (STEEL, line(1.4)))
        out.append('<path d="M1.2 -32 L4.6 -32" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % INK)
        # lance
        out.append('<path d="M-1 -23.4 L20 -34" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % INK)
        out.append('<path d="M-1 -23.4 L20 -34" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % WOOD)
        out.append('<path d="M17.6 -33.8 L23.6 -36 L19.2 -31.4 Z" fill="%s" %s/>' % (STEEL_LIGHT, line(1)))
        out.append('<path d="M10 -29.4 L15 -31.8 L13.2 -27.6 Z" fill="%s" %s/>' % (colour, line(0.9)))
    if wings:
        _wing(out, 0, -16, math.sin(ph), back=False)
    return "".join(out)


def _wing(out, x, y, flap, back):
    """A feathered wing rooted at (x, y); flap -1..1 moves it down..up."""
    lift = -flap * 11
    tipx, tipy = x - 16, y - 8 + lift
    col = "#E3E8F2" if back else "#FFFFFF"
    d = "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        f(x + 3), f(y), f(x - 4), f(y - 10 + lift * 0.6), f(tipx), f(tipy),
        f(x - 10), f(y - 1 + lift * 0.3), f(x - 12), f(y + 2 + lift * 0.2),
        f(x - 4), f(y + 2), f(x + 3), f(y))
    out.append('<path d="%s" fill="%s" %s/>' % (d, col, line(1.4)))
    for k in range(1, 4):
        t = k / 4.0
        ax = x + 3 + (tipx - x - 3) * t
        ay = y + (tipy - y) * t
        out.append('<path d="M%s %s q%s %s %s %s" fill="none" stroke="%s" stroke-width="0.9"/>' % (
            f(ax), f(ay), f(1.5), f(3), f(2.5), f(5.5), "#9AA7C0"))


def standing_knight(colour, tint_white=False):
    """A full knight figure for portraits and panels, facing right, about 46 tall."""
    steel = "#E4E4E4" if tint_white else STEEL
    steel_l = "#FFFFFF" if tint_white else STEEL_LIGHT
    steel_d = "#A8A8A8" if tint_white else STEEL_DARK
    body = "#FFFFFF" if tint_white else colour
    dark = "#D0D0D0" if tint_white else shade(colour, 0.72)
    out = [shadow(14, 3)]
    for x0 in (-6.4, 1.4):
        out.append('<rect x="%s" y="-11" width="5" height="10.4" rx="1.4" fill="%s" %s/>' % (f(x0), steel_d, line(1.5)))
        out.append('<path d="M%s -2.4 h7 q1.2 0 1.2 1.4 v1 h-8.2 Z" fill="%s" %s/>' % (f(x0 - 0.2), "#BBBBBB" if tint_white else shade(WOOD, 0.7), line(1.3)))
    out.append('<path d="M-4 -25 Q3 -28 7.6 -24" fill="none" stroke="%s" stroke-width="6.4" stroke-linecap="round"/>' % INK)
    out.append('<path d="M-4 -25 Q3 -28 7.6 -24" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % steel)
    out.append(sword(7.2, -24.2, 19.5, -44, lw=1.6, blade=steel_l))
    tab = [(-9.4, -27.6), (8.6, -27.6), (11.4, -9.8), (0.8, -8), (-12, -9.8)]
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path(tab), body, line(1.8)))
    out.append('<path d="%s" fill="%s"/>' % (poly_path([(-9.4, -27.6), (-4.8, -27.6), (-6.4, -9.6), (-12, -9.8)]), dark))
    out.append('<rect x="-10.2" y="-16.8" width="20.8" height="3.2" fill="%s" %s/>' % ("#BFBFBF" if tint_white else shade(WOOD, 0.75), line(1.2)))
    out.append('<rect x="-0.6" y="-17" width="3.6" height="3.6" fill="%s"/>' % ("#F0F0F0" if tint_white else GOLD))
    out.append(heater_shield(11.6, -17.6, 16, 19.4, body, rim=("#D8D8D8" if tint_white else GOLD), emblem="chevron", lw=1.8))
    out.append('<path d="M-5.8 -41 Q-8.6 -49.6 -16.6 -46.2 Q-11.6 -44 -15 -37.6 Q-8.4 -39.6 -5.8 -37.4" fill="%s" %s/>' % (body, line(1.5)))
    helm = "M-7.2 -27.2 L-7.8 -37.8 Q-7.4 -43.4 0.6 -43.6 Q8.2 -43.4 8.6 -37.8 L8.7 -27.2 Z"
    out.append('<path d="%s" fill="%s" %s/>' % (helm, steel, line(1.8)))
    out.append('<path d="M-5.4 -40.4 Q-5 -42 -1.4 -42.2 L-2.2 -29 L-5.5 -29 Z" fill="%s"/>' % steel_l)
    out.append('<path d="M0.8 -35.4 L8.8 -35.4" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>' % INK)
    out.append('<path d="M1.1 -43.2 L1.1 -27.4" stroke="%s" stroke-width="1.5"/>' % steel_d)
    for k in range(3):
        out.append('<circle cx="%s" cy="-31" r="0.75" fill="%s"/>' % (f(4 + k * 1.8), INK))
    return "".join(out)
