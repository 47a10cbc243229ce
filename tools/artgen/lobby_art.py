"""Battle lobby, rows, category screen, rank badges and battle window pictures."""

import math

from svgkit import (BLUE, BLUE_DARK, BLUE_LIGHT, BROWN, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN,
                    GREEN_DARK, GREEN_LIGHT, INK, PARCH, PARCH_DARK, PARCH_MID, RED, RED_DARK,
                    RED_LIGHT, STEEL, STEEL_DARK, STEEL_LIGHT, WOOD, doc, f, line, poly_path,
                    shade, star_points)


def dragon_flourish_svg():
    """A golden heraldic dragon facing right (the left piece of the mirrored pair)."""
    w, h = 80, 64
    out = []

    def limb(d, wide=6.4, narrow=3.4, colour=GOLD):
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, INK, f(wide)))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"/>' % (d, colour, f(narrow)))

    # tail curling to the lower left
    limb("M34 53 C24 60 10 60 7 50 C5 42 14 37 19 42 C22 46 19 50 15.6 48", 7, 4)
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path([(13.4, 47.6), (11, 53), (17.6, 49.4)]), GOLD_LIGHT, line(1.2)))
    # wing behind
    wing = ("M41 30 C33 22 24 12 21 1.4 L29.4 7 Q33.6 3.6 36.8 9.6 Q41.4 6.6 44.6 12.8 Q49.4 10.6 50.8 17.4 "
            "Q54.4 16.6 54 23 Q50 27 46 33 Z")
    out.append('<path d="%s" fill="%s" %s/>' % (wing, GOLD_DARK, line(2)))
    for d in ("M40.6 29 L23.6 3.4", "M41.6 29.4 L36 10", "M42.8 30 L44 13.4", "M44.6 31 L50 18.4"):
        out.append('<path d="%s" stroke="%s" stroke-width="1.3" stroke-linecap="round"/>' % (d, GOLD_LIGHT))
    # hind leg
    limb("M37 52 L38.6 59.4 L45 59.6")
    # body, neck and head
    body = ("M30 50 C26 40 30 30 40 26 C46 23 50 16 56 12 L64 9.6 L76.6 13.6 L71.6 17.6 L76 21 L64 22.4 "
            "C58 24 54.6 30 52.6 36 C50.6 44 48 52 40 56 C36 58 32 56 30 50 Z")
    out.append('<path d="%s" fill="%s" %s/>' % (body, GOLD, line(2.2)))
    out.append('<path d="M33 48 C31 40 34 33 41 29.4 C47 26.4 51 20 56.6 15" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round" opacity="0.9"/>' % GOLD_LIGHT)
    for k in range(5):
        t = k / 4.0
        x = 52.2 - 6 * t
        y = 30 + 20 * t
        out.append('<path d="M%s %s l5 1.4" stroke="%s" stroke-width="1.2" stroke-linecap="round"/>' % (f(x - 4), f(y), GOLD_DARK))
    for k in range(4):
        t = k / 3.0
        x, y = 41 + 13 * t, 25.6 - 12 * t
        out.append('<path d="%s" fill="%s" %s/>' % (poly_path([(x - 2.2, y + 1.4), (x - 1.6, y - 3.6), (x + 2, y - 0.8)]), GOLD_LIGHT, line(1.1)))
    # horns, eye, nostril, fore claw
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path([(58.6, 11.4), (53.6, 3.6), (62.6, 10.2)]), GOLD_LIGHT, line(1.4)))
    out.append('<circle cx="65.2" cy="13.4" r="1.5" fill="%s"/>' % RED_DARK)
    out.append('<circle cx="73.4" cy="14.6" r="0.7" fill="%s"/>' % INK)
    limb("M51 40 L58.6 42 L62.4 37.6")
    out.append('<path d="M62.4 37.6 l2.4 -1 M62.4 37.6 l1.4 -2.4" stroke="%s" stroke-width="1.4" stroke-linecap="round"/>' % INK)
    return doc(w, h, "".join(out))


def _icon_doc(inner, s=28):
    return doc(s, s, inner)


def battle_icon_wait_svg():
    out = ['<path d="M7 3 L21 3 M7 25 L21 25" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % INK]
    out.append('<path d="M7 3 L21 3 M7 25 L21 25" stroke="%s" stroke-width="2.6" stroke-linecap="round"/>' % WOOD)
    glass = "M8.4 4.4 L19.6 4.4 Q19.6 11 14 14 Q19.6 17 19.6 23.6 L8.4 23.6 Q8.4 17 14 14 Q8.4 11 8.4 4.4 Z"
    out.append('<path d="%s" fill="#FFFFFF" %s/>' % (glass, line(2)))
    out.append('<path d="M10.4 7 L17.6 7 Q17 10.4 14 12 Q11 10.4 10.4 7 Z" fill="%s"/>' % GOLD)
    out.append('<path d="M14 15 L14 18 M10 22.6 Q14 18 18 22.6 Z" fill="%s" stroke="%s" stroke-width="1.2"/>' % (GOLD, GOLD_DARK))
    return _icon_doc("".join(out))


def _crossed_swords():
    out = []
    for sgn in (1, -1):
        cx = 14
        tip = (cx + sgn * 10, 3)
        hilt = (cx - sgn * 8.6, 22.6)
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="5" stroke-linecap="round"/>' % (f(hilt[0]), f(hilt[1]), f(tip[0]), f(tip[1]), INK))
        out.append('<path d="M%s %s L%s %s" stroke="#FFFFFF" stroke-width="2.6" stroke-linecap="round"/>' % (f(hilt[0]), f(hilt[1]), f(tip[0]), f(tip[1])))
        gx, gy = cx - sgn * 5.4, 16.6
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="4.6" stroke-linecap="round"/>' % (
            f(gx - 3.6), f(gy - 3.6 * sgn), f(gx + 3.6), f(gy + 3.6 * sgn), INK))
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % (
            f(gx - 3.6), f(gy - 3.6 * sgn), f(gx + 3.6), f(gy + 3.6 * sgn), GOLD))
        out.append('<circle cx="%s" cy="%s" r="2.4" fill="%s" %s/>' % (f(hilt[0] - sgn * 1), f(hilt[1] + 1.4), GOLD, line(1.2)))
    return "".join(out)


def battle_icon_accept_svg():
    return _icon_doc(_crossed_swords())


def battle_icon_rematch_svg():
    out = []
    for rot in (0, 180):
        d = "M5 14 A9 9 0 0 1 21 8.4"
        g = '<g transform="rotate(%d 14 14)">' % rot
        g += '<path d="%s" fill="none" stroke="%s" stroke-width="5.6" stroke-linecap="round"/>' % (d, INK)
        g += '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>' % d
        g += '<path d="%s" fill="#FFFFFF" %s/>' % (poly_path([(24.6, 3.8), (24.8, 12.4), (16.6, 10.2)]), line(1.6))
        g += '</g>'
        out.append(g)
    return _icon_doc("".join(out))


def battle_icon_decline_svg():
    d = "M7 7 L21 21 M21 7 L7 21"
    return _icon_doc('<path d="%s" stroke="%s" stroke-width="7" stroke-linecap="round"/>'
                     '<path d="%s" stroke="#FFFFFF" stroke-width="3.6" stroke-linecap="round"/>' % (d, INK, d))


def poke_icon_svg():
    """A pointing finger poking, with a little burst."""
    out = []
    hand = ("M3 12 L14 12 L22 11.4 Q25 11.6 25 13.6 Q25 15.4 22 15.6 L15.6 15.6 Q17 16.4 16.8 18 "
            "Q17.8 19.4 16.6 20.6 Q17 22.4 15.4 23 Q15 25 12.6 25 L6 25 Q3 25 3 22 Z")
    out.append('<path d="%s" fill="#F6D2AE" %s/>' % (hand, line(1.8)))
    for y in (18.4, 21.2):
        out.append('<path d="M10.8 %s L16 %s" stroke="%s" stroke-width="1.1" stroke-linecap="round"/>' % (f(y), f(y), INK))
    out.append('<rect x="0.6" y="11" width="4.6" height="15.4" rx="1.4" fill="#FFFFFF" %s/>' % line(1.6))
    for a in (-60, -30, 0):
        r0, r1 = 2.6, 5.6
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (
            f(21 + ca * r0), f(9 + sa * r0), f(21 + ca * r1), f(9 + sa * r1), INK))
    return _icon_doc('<g transform="translate(0.6 0) scale(0.96)">%s</g>' % "".join(out))


def _padlock(open_lock, s=1.0, body=GOLD, shackle=STEEL):
    out = []
    if open_lock:
        d = "M19.6 17 L19.6 4 Q19.6 -2.4 14 -2.4 Q8.4 -2.4 8.4 4 L8.4 8.4"
    else:
        d = "M8.4 17 L8.4 10 Q8.4 3.4 14 3.4 Q19.6 3.4 19.6 10 L19.6 17"
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="6" stroke-linecap="round"/>' % (d, INK))
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>' % (d, shackle))
    out.append('<rect x="4" y="14" width="20" height="15" rx="3" fill="%s" %s/>' % (body, line(2)))
    out.append('<rect x="6.4" y="16" width="4" height="11" rx="1.4" fill="#FFFFFF" opacity="0.35"/>')
    out.append('<circle cx="14" cy="20.4" r="2.4" fill="%s"/>' % INK)
    out.append('<path d="M14 21 L14 25.4" stroke="%s" stroke-width="2.2" stroke-linecap="round"/>' % INK)
    return '<g transform="scale(%s)">%s</g>' % (f(s), "".join(out))


def category_lock_svg():
    return doc(28, 30, _padlock(False))


def battle_lock_icon_svg(open_lock):
    body = '<g transform="translate(0 10)">%s</g>' % _padlock(open_lock, 1.5, body=GOLD if not open_lock else GREEN_LIGHT)
    return doc(42, 56, body)


def panel_base_svg():
    """The home mode tile: a wooden frame around parchment, a title band at the top."""
    w, h = 160, 130
    defs = ('<linearGradient id="p" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>' % (PARCH, PARCH_MID))
    out = []
    out.append('<rect x="3" y="5" width="154" height="122" rx="14" fill="#000" opacity="0.25"/>')
    out.append('<rect x="2" y="2" width="156" height="122" rx="14" fill="%s" %s/>' % (WOOD, line(2.6)))
    out.append('<rect x="10" y="10" width="140" height="106" rx="9" fill="url(#p)" %s/>' % line(2))
    out.append('<rect x="10" y="10" width="140" height="106" rx="9" fill="none" stroke="%s" stroke-width="1.2" transform="translate(3 3) scale(0.962)"/>' % PARCH_DARK)
    # title band
    out.append('<path d="M4 16 L156 16 L150 28 L156 40 L4 40 L10 28 Z" fill="%s" %s/>' % (RED, line(2.2)))
    out.append('<path d="M10 19 L150 19" stroke="#FFFFFF" stroke-width="1.6" opacity="0.35"/>')
    out.append('<path d="M4 40 L14 46 L16 40 Z M156 40 L146 46 L144 40 Z" fill="%s" %s/>' % (RED_DARK, line(1.6)))
    for x, y in ((8, 8), (152, 8), (8, 118), (152, 118)):
        out.append('<circle cx="%s" cy="%s" r="3.2" fill="%s" %s/>' % (f(x), f(y), GOLD, line(1.2)))
    out.append('<path d="M16 108 L144 108" stroke="%s" stroke-width="1.4" stroke-dasharray="4 3" opacity="0.7"/>' % PARCH_DARK)
    return doc(w, h, "".join(out), defs)


def notification_shield_svg():
    w, h = 26, 30
    d = "M13 28.6 Q3 23 2.4 12 L2.4 4.6 Q8 4.4 13 1.6 Q18 4.4 23.6 4.6 L23.6 12 Q23 23 13 28.6 Z"
    body = ('<path d="%s" fill="%s" %s/>'
            '<path d="M5 7 Q9 6.6 13 4.6 L13 12 L5 12 Z" fill="#FFFFFF" opacity="0.3"/>'
            '<path d="%s" fill="none" stroke="%s" stroke-width="1.2" transform="translate(2.6 3) scale(0.8)"/>'
            % (d, RED_LIGHT, line(2.2), d, GOLD_LIGHT))
    return doc(w, h, body)


def power_shield_svg(colour):
    """Rank badge: the number in the top part, a ribbon for the caption across the middle, room
    for three marks below it."""
    w, h = 80, 96
    dark = shade(colour, 0.7)
    d = "M40 94 Q8 80 5 46 L5 12 Q24 10 40 3 Q56 10 75 12 L75 46 Q72 80 40 94 Z"
    out = ['<path d="%s" fill="%s" %s/>' % (d, colour, line(2.8))]
    out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2.2" transform="translate(6.4 7.4) scale(0.84)"/>' % (d, GOLD))
    out.append('<path d="M40 94 Q8 80 5 46 L5 12 Q24 10 40 3 L40 94 Z" fill="%s" opacity="0.35"/>' % dark)
    # the number's disc
    out.append('<circle cx="40" cy="27" r="15" fill="%s" %s/>' % (PARCH, line(2.2)))
    out.append('<circle cx="40" cy="27" r="11.6" fill="none" stroke="%s" stroke-width="1.4"/>' % PARCH_DARK)
    # caption ribbon
    out.append('<path d="M-0 44 L80 44 L74 52 L80 60 L0 60 L6 52 Z" fill="%s" %s/>' % (shade(colour, 0.62), line(2.2)))
    out.append('<path d="M6 47 L74 47" stroke="#FFFFFF" stroke-width="1.2" opacity="0.3"/>')
    # space for the marks
    out.append('<rect x="14" y="64" width="52" height="16" rx="7" fill="#000" opacity="0.18"/>')
    return doc(w, h, "".join(out))


def rank_sword_svg():
    w, h = 18, 34
    out = []
    blade = "M9 1.6 L11.6 5 L11.6 24 L6.4 24 L6.4 5 Z"
    out.append('<path d="%s" fill="%s" %s/>' % (blade, STEEL_LIGHT, line(1.6)))
    out.append('<path d="M9 4 L9 23" stroke="%s" stroke-width="1.1"/>' % STEEL)
    out.append('<path d="M2.4 25 L15.6 25" stroke="%s" stroke-width="4.6" stroke-linecap="round"/>' % INK)
    out.append('<path d="M2.4 25 L15.6 25" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>' % GOLD)
    out.append('<path d="M9 26 L9 30" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % INK)
    out.append('<path d="M9 26 L9 30" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % WOOD)
    out.append('<circle cx="9" cy="31.4" r="2.2" fill="%s" %s/>' % (GOLD, line(1.2)))
    return doc(w, h, "".join(out))


def category_star_svg(active):
    s = 24
    p = star_points(12, 12.6, 11, 4.8)
    if active:
        body = ('<path d="%s" fill="%s" %s/>'
                '<path d="%s" fill="%s"/>'
                '<circle cx="9" cy="9" r="1.8" fill="#FFFFFF" opacity="0.8"/>'
                % (poly_path(p), GOLD, line(2), poly_path(star_points(12, 12.6, 6.4, 2.8)), GOLD_LIGHT))
    else:
        body = '<path d="%s" fill="#000" fill-opacity="0.25" stroke="%s" stroke-width="2" stroke-linejoin="round" stroke-opacity="0.6"/>' % (
            poly_path(p), INK)
    return doc(s, s, body)


def battle_but_flourish_svg():
    w, h = 110, 16
    c = w / 2
    out = []
    for sgn in (1, -1):
        d = "M%s 10 C%s 2 %s 2 %s 8 C%s 12 %s 12 %s 9" % (
            f(c + sgn * 8), f(c + sgn * 20), f(c + sgn * 32), f(c + sgn * 38), f(c + sgn * 42), f(c + sgn * 50), f(c + sgn * 53))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="3.4" stroke-linecap="round"/>' % (d, INK))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % (d, GOLD))
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path([(c, 2), (c + 6, 9), (c, 15), (c - 6, 9)]), GOLD_LIGHT, line(1.6)))
    out.append('<path d="M4 14.6 L106 14.6" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % GOLD_DARK)
    return doc(w, h, "".join(out))


def emit(writer):
    writer.put("lobby", "DragonFluorish", dragon_flourish_svg())
    writer.put("lobby", "battleIconWait", battle_icon_wait_svg())
    writer.put("lobby", "battleIconAccept", battle_icon_accept_svg())
    writer.put("lobby", "battleIconRematch", battle_icon_rematch_svg())
    writer.put("lobby", "battleIconDecline", battle_icon_decline_svg())
    writer.put("lobby", "pokeIcon", poke_icon_svg())
    writer.put("lobby", "categoryLock", category_lock_svg())
    writer.put("lobby", "panelBaseNew", panel_base_svg())
    writer.put("lobby", "battleUnlockedIcon", battle_lock_icon_svg(True))
    writer.put("lobby", "battleLockedIcon", battle_lock_icon_svg(False))
    writer.put("lobby", "notificationShield", notification_shield_svg())
    writer.put("lobby", "powerShieldGreen", power_shield_svg(GREEN))
    writer.put("lobby", "powerShieldRed", power_shield_svg(RED))
    writer.put("lobby", "rankSwordActive", rank_sword_svg())
    writer.put("lobby", "categoryStarActive", category_star_svg(True))
    writer.put("lobby", "categoryStarInactive", category_star_svg(False))
    writer.put("lobby", "battleButFlourish", battle_but_flourish_svg())
