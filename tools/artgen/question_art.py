"""Question round pictures: the right-answer flourish and particle, keypad icons, rating
buttons, the eight booster pictures and the gold counter backgrounds."""

import math

import figures
from svgkit import (BLUE, BLUE_DARK, BLUE_LIGHT, BROWN, GOLD, GOLD_DARK, GOLD_LIGHT, GREEN,
                    GREEN_DARK, GREEN_LIGHT, INK, ORANGE, PARCH, PARCH_DARK, PARCH_MID, RED,
                    RED_DARK, RED_LIGHT, STEEL, STEEL_DARK, STEEL_LIGHT, WOOD, doc, f, line,
                    poly_path, shade, star_points)


def answer_flourish_svg():
    w, h = 160, 26
    c = w / 2
    out = []
    for sgn in (1, -1):
        d = "M%s 16 C%s 4 %s 4 %s 13 C%s 21 %s 22 %s 14 C%s 9 %s 10 %s 14" % (
            f(c + sgn * 10), f(c + sgn * 26), f(c + sgn * 42), f(c + sgn * 48), f(c + sgn * 54),
            f(c + sgn * 64), f(c + sgn * 68), f(c + sgn * 71), f(c + sgn * 76), f(c + sgn * 77))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="3.8" stroke-linecap="round"/>' % (d, INK))
        out.append('<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>' % (d, GOLD))
        out.append('<circle cx="%s" cy="14" r="2.2" fill="%s" %s/>' % (f(c + sgn * 77), GOLD_LIGHT, line(1.1)))
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path(star_points(c, 14, 9, 3.8, n=4)), GOLD_LIGHT, line(1.6)))
    out.append('<circle cx="%s" cy="14" r="2" fill="%s"/>' % (f(c), GREEN))
    return doc(w, h, "".join(out))


def particle_svg():
    s = 16
    defs = ('<radialGradient id="p"><stop offset="0" stop-color="#FFFFFF"/><stop offset="0.35" stop-color="#FFF2A8"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>' % GOLD)
    body = ('<circle cx="8" cy="8" r="8" fill="url(#p)"/>'
            '<path d="%s" fill="#FFFFFF" opacity="0.9"/>' % poly_path(star_points(8, 8, 7, 1.2, n=4)))
    return doc(s, s, body, defs)


def backspace_icon_svg():
    w, h = 32, 24
    d = "M10 3 L29 3 Q30.5 3 30.5 4.5 L30.5 19.5 Q30.5 21 29 21 L10 21 L1.6 12 Z"
    body = ('<path d="%s" fill="#FFFFFF" %s/>'
            '<path d="M14.6 7.6 L23.4 16.4 M23.4 7.6 L14.6 16.4" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
            % (d, line(2.2), INK))
    return doc(w, h, body)


def enter_icon_svg():
    w, h = 28, 24
    d = "M22 3 L22 13 Q22 16 19 16 L9 16"
    body = ('<path d="%s" fill="none" stroke="%s" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/>'
            '<path d="M3 16 L10.6 9.4 L10.6 22.6 Z" fill="#FFFFFF" %s/>' % (d, INK, d, line(2)))
    return doc(w, h, body)


def _thumb(up):
    """A thumb hand, thumb up, in a 40 x 40 box."""
    out = []
    fist = "M13 19 L20 19 L20 33 L13 33 Z"
    out.append('<rect x="6.5" y="18.5" width="7" height="15.5" rx="1.8" fill="%s" %s/>' % (STEEL_LIGHT, line(2)))
    hand = ("M13.6 19.6 L18.8 12.4 Q20.2 6.6 22.4 6.4 Q25.6 6.4 25 11 L23.8 16.4 L30 16.4 Q33.4 16.6 33 19.8 "
            "Q34.4 21.6 32.6 23.4 Q33.6 25.4 31.6 27 Q32.2 29.6 29.6 30.6 Q29 33.2 26.2 33.2 L13.6 33.2 Z")
    out.append('<path d="%s" fill="#F6D2AE" %s/>' % (hand, line(2)))
    for y in (23.4, 27, 30.6):
        out.append('<path d="M24.6 %s L31.4 %s" stroke="%s" stroke-width="1.3" stroke-linecap="round"/>' % (f(y), f(y), INK))
    out.append('<path d="M19.4 12 Q21 9.2 22.6 8.6" fill="none" stroke="#FFFFFF" stroke-width="1.4" stroke-linecap="round" opacity="0.7"/>')
    body = "".join(out)
    if up:
        return body
    return '<g transform="rotate(180 20 20)">%s</g>' % body


def vote_button_svg(up):
    s = 40
    col = GREEN if up else RED_LIGHT
    out = ['<circle cx="20" cy="20.6" r="18.4" fill="%s" %s/>' % (col, line(2.4))]
    out.append('<path d="M5.6 16 Q8 5 20 4 Q31 4.6 34.4 14 Q20 10.6 5.6 16 Z" fill="#FFFFFF" opacity="0.3"/>')
    out.append('<g transform="translate(20 20.6) scale(0.78) translate(-20 -20)">%s</g>' % _thumb(up))
    return doc(s, s, "".join(out))


# ---------------------------------------------------------------- boosters

BW, BH = 60, 44


def _numberline(out, y, x0, x1):
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="4.6" stroke-linecap="round"/>' % (f(x0), f(y), f(x1), f(y), INK))
    out.append('<path d="M%s %s L%s %s" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round"/>' % (f(x0), f(y), f(x1), f(y)))
    for k in range(6):
        x = x0 + 4 + (x1 - x0 - 8) * k / 5.0
        out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="1.6" stroke-linecap="round"/>' % (f(x), f(y - 3.4), f(x), f(y + 3.4), INK))


def booster_interval_svg():
    out = []
    _numberline(out, 27, 6, 54)
    out.append('<rect x="20" y="16" width="20" height="22" rx="3" fill="%s" fill-opacity="0.55" %s/>' % (GREEN_LIGHT, line(2)))
    for x, sgn in ((20, 1), (40, -1)):
        out.append('<path d="M%s 12 L%s 12 L%s 42 L%s 42" fill="none" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>' % (
            f(x + sgn * 5), f(x), f(x), f(x + sgn * 5), INK))
        out.append('<path d="M%s 12 L%s 12 L%s 42 L%s 42" fill="none" stroke="%s" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"/>' % (
            f(x + sgn * 5), f(x), f(x), f(x + sgn * 5), GOLD_LIGHT))
    out.append('<path d="%s" fill="%s" %s/>' % (poly_path(star_points(30, 8, 5.5, 2.4)), GOLD_LIGHT, line(1.4)))
    return doc(BW, BH, "".join(out))


def booster_average_svg():
    out = []
    heights = [14, 24, 18, 30, 20]
    for k, hgt in enumerate(heights):
        x = 8 + k * 9.4
        out.append('<rect x="%s" y="%s" width="7" height="%s" rx="1.4" fill="%s" %s/>' % (
            f(x), f(40 - hgt), f(hgt), [BLUE_LIGHT, GREEN_LIGHT, ORANGE, RED_LIGHT, GOLD_LIGHT][k], line(1.8)))
    avg = 40 - sum(heights) / len(heights)
    out.append('<path d="M4 %s L56 %s" stroke="%s" stroke-width="5" stroke-linecap="round" stroke-dasharray="6 4"/>' % (f(avg), f(avg), INK))
    out.append('<path d="M4 %s L56 %s" stroke="#FFFFFF" stroke-width="2.4" stroke-linecap="round" stroke-dasharray="6 4"/>' % (f(avg), f(avg)))
    out.append('<path d="M3 41 L57 41" stroke="%s" stroke-width="2.4" stroke-linecap="round"/>' % INK)
    return doc(BW, BH, "".join(out))


def booster_distribution_svg():
    """Answer shares as a bar chart with little people: also the ask-friends picture."""
    out = []
    for k, (pct, col) in enumerate(((0.55, GREEN_LIGHT), (0.25, BLUE_LIGHT), (0.8, ORANGE), (0.4, RED_LIGHT))):
        y = 5 + k * 9.4
        out.append('<rect x="18" y="%s" width="38" height="7" rx="2" fill="#FFFFFF" fill-opacity="0.45" %s/>' % (f(y), line(1.4)))
        out.append('<rect x="18" y="%s" width="%s" height="7" rx="2" fill="%s" %s/>' % (f(y), f(38 * pct), col, line(1.4)))
    for dx, dy, col in ((7, 16, BLUE), (10, 30, RED)):
        out.append('<circle cx="%s" cy="%s" r="4" fill="%s" %s/>' % (f(dx), f(dy), figures.SKIN, line(1.4)))
        out.append('<path d="M%s %s Q%s %s %s %s Z" fill="%s" %s/>' % (
            f(dx - 6), f(dy + 11), f(dx), f(dy + 1), f(dx + 6), f(dy + 11), col, line(1.4)))
    return doc(BW, BH, "".join(out))


def booster_5050_svg():
    out = ['<circle cx="30" cy="22" r="19" fill="%s" %s/>' % (GOLD, line(2.4))]
    out.append('<circle cx="30" cy="22" r="14.6" fill="none" stroke="%s" stroke-width="1.4"/>' % GOLD_LIGHT)
    out.append('<path d="M30 3 L30 41" stroke="%s" stroke-width="2"/>' % INK)
    out.append('<path d="M11 22 A19 19 0 0 1 30 3 L30 41 A19 19 0 0 1 11 22 Z" fill="%s" opacity="0.35"/>' % GOLD_DARK)
    out.append(_small_text("50", 20.5, 22))
    out.append(_small_text("50", 39.5, 22))
    return doc(BW, BH, "".join(out))


SEG = {  # seven-segment digits for small numbers on pictures
    "5": "afgcd", "0": "abcdef",
}


def _small_text(txt, cx, cy, h=11.0):
    w = h * 0.5
    out = []
    x = cx - (len(txt) * (w + 2.2) - 2.2) / 2
    for ch in txt:
        segs = SEG[ch]
        pts = {
            "a": ((x, cy - h / 2), (x + w, cy - h / 2)),
            "b": ((x + w, cy - h / 2), (x + w, cy)),
            "c": ((x + w, cy), (x + w, cy + h / 2)),
            "d": ((x, cy + h / 2), (x + w, cy + h / 2)),
            "e": ((x, cy), (x, cy + h / 2)),
            "f": ((x, cy - h / 2), (x, cy)),
            "g": ((x, cy), (x + w, cy)),
        }
        d = "".join("M%s %s L%s %s" % (f(a[0]), f(a[1]), f(b[0]), f(b[1])) for a, b in (pts[s] for s in segs))
        out.append('<path d="%s" stroke="%s" stroke-width="4.4" stroke-linecap="round" stroke-linejoin="round"/>' % (d, INK))
        out.append('<path d="%s" stroke="#FFFFFF" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>' % d)
        x += w + 2.2
    return "".join(out)


def booster_airstrike_svg():
    """A flaming boulder diving onto the map."""
    out = []
    out.append('<path d="M8 4 Q22 10 30 22 L22 30 Q12 20 8 4 Z" fill="%s" opacity="0.85"/>' % ORANGE)
    out.append('<path d="M14 6 Q24 13 29 22 L25 26 Q17 17 14 6 Z" fill="%s"/>' % GOLD_LIGHT)
    out.append('<circle cx="31" cy="28" r="10" fill="%s" %s/>' % ("#8E7C62", line(2.2)))
    out.append('<circle cx="28" cy="25" r="3" fill="#BFAE8E"/>')
    out.append('<circle cx="35" cy="31" r="2" fill="#5E5040"/>')
    # target cross below
    out.append('<ellipse cx="46" cy="38" rx="11" ry="4" fill="none" stroke="%s" stroke-width="2.4"/>' % RED)
    out.append('<path d="M46 33 L46 43 M38 38 L54 38" stroke="%s" stroke-width="1.6"/>' % RED_DARK)
    return doc(BW, BH, "".join(out))


def booster_fortify_svg():
    out = [figures.heater_shield(30, 22, 30, 38, "#5E7FB8", rim=GOLD, emblem="none", lw=2.2)]
    tw = "M24 32 L24 20 L22.6 20 L22.6 15 L26 15 L26 17.4 L28.4 17.4 L28.4 15 L31.6 15 L31.6 17.4 L34 17.4 L34 15 L37.4 15 L37.4 20 L36 20 L36 32 Z"
    out.append('<path d="%s" fill="%s" %s/>' % (tw, STEEL_LIGHT, line(1.4)))
    out.append('<path d="M28 32 L28 26 Q30 23.6 32 26 L32 32 Z" fill="%s"/>' % INK)
    for x in (8, 52):
        out.append('<path d="M%s 30 L%s 12 M%s 18 L%s 14 L%s 18" fill="none" stroke="%s" stroke-width="3.6" stroke-linecap="round" stroke-linejoin="round"/>' % (
            f(x), f(x), f(x - 4), f(x), f(x + 4), INK))
        out.append('<path d="M%s 30 L%s 12 M%s 18 L%s 14 L%s 18" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>' % (
            f(x), f(x), f(x - 4), f(x), f(x + 4), GREEN_LIGHT))
    return doc(BW, BH, "".join(out))


def _mini_tower(x, y, scale=1.0, fill="#DCCFB2"):
    d = ("M0 0 L0 -22 L-1.6 -22 L-1.6 -28 L2 -28 L2 -25 L5 -25 L5 -28 L9 -28 L9 -25 L12 -25 L12 -28 L15.6 -28 "
         "L15.6 -22 L14 -22 L14 0 Z")
    return ('<g transform="translate(%s %s) scale(%s)"><path d="%s" fill="%s" %s/>'
            '<rect x="9.6" y="-21" width="4" height="21" fill="#BFAE8E"/>'
            '<path d="%s" fill="none" %s/>'
            '<path d="M4.4 0 L4.4 -6 Q7 -9.4 9.6 -6 L9.6 0 Z" fill="#6E4A2A" %s/></g>' % (
                f(x), f(y), f(scale), d, fill, line(2), d, line(2), line(1.4)))


def booster_destroy_svg():
    out = [_mini_tower(8, 41)]
    out.append('<path d="M14 20 L11 27 L16 31 L12 38" fill="none" stroke="%s" stroke-width="1.8" stroke-linejoin="round" stroke-linecap="round"/>' % INK)
    out.append('<circle cx="40" cy="25" r="12" fill="#3A3A44" %s/>' % line(2.2))
    out.append('<circle cx="36" cy="21" r="3.4" fill="#8A8A99"/>')
    out.append('<rect x="43" y="9" width="7" height="6" rx="1.2" transform="rotate(35 46.5 12)" fill="#6E6E7A" %s/>' % line(1.6))
    out.append('<path d="M49 9 Q52 3 56 5" fill="none" stroke="%s" stroke-width="1.8" stroke-linecap="round"/>' % INK)
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1.2"/>' % (poly_path(star_points(56.5, 5, 4.4, 1.8, n=6)), GOLD_LIGHT, INK))
    return doc(BW, BH, "".join(out))


def booster_restore_svg():
    out = [_mini_tower(10, 41)]
    out.append('<g transform="rotate(-35 42 24)">'
               '<rect x="39.6" y="16" width="5" height="26" rx="1.8" fill="%s" %s/>'
               '<rect x="32" y="9" width="20" height="10" rx="2" fill="%s" %s/>'
               '<rect x="34" y="11" width="7" height="2.6" fill="#FFFFFF" opacity="0.6"/></g>' % (WOOD, line(1.8), STEEL, line(2)))
    out.append('<path d="M48 33 h9 M52.5 28.5 v9" stroke="%s" stroke-width="5.4" stroke-linecap="round"/>' % INK)
    out.append('<path d="M48 33 h9 M52.5 28.5 v9" stroke="%s" stroke-width="2.8" stroke-linecap="round"/>' % GREEN_LIGHT)
    out.append('<path d="%s" fill="%s" stroke="%s" stroke-width="1"/>' % (poly_path(star_points(31, 6, 4, 1.6, n=4)), GOLD_LIGHT, INK))
    return doc(BW, BH, "".join(out))


# ---------------------------------------------------------------- gold counter

def _coins(out, cx, base, n, r=6.4):
    for k in range(n):
        y = base - k * 3.2
        out.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>' % (f(cx), f(y), f(r), f(r * 0.42), GOLD, line(1.4)))
        out.append('<path d="M%s %s A%s %s 0 0 0 %s %s" fill="none" stroke="%s" stroke-width="1"/>' % (
            f(cx - r + 1.4), f(y - 0.4), f(r - 1.4), f(r * 0.3), f(cx + r - 1.4), f(y - 0.4), GOLD_DARK))


def _coin_face(out, cx, cy, r):
    out.append('<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % (f(cx), f(cy), f(r), GOLD, line(1.8)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="1.4"/>' % (f(cx), f(cy), f(r * 0.72), GOLD_DARK))
    out.append('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (
        f(cx), f(cy - r * 0.4), f(cx), f(cy + r * 0.4), GOLD_DARK, f(r * 0.25)))
    out.append('<circle cx="%s" cy="%s" r="%s" fill="#FFFFFF" opacity="0.5"/>' % (f(cx - r * 0.4), f(cy - r * 0.4), f(r * 0.2)))


def money_bg_horizontal_svg():
    """Phone gold counter: a chest of coins on the left, a dark plate for the number from 51 %
    of the width."""
    w, h = 100, 50
    out = []
    out.append('<rect x="30" y="9" width="68" height="32" rx="9" fill="%s" %s/>' % (shade(BROWN, 0.82), line(2.4)))
    out.append('<rect x="49" y="13" width="46" height="24" rx="6" fill="#2E1B0D" opacity="0.85"/>')
    out.append('<rect x="33" y="11.4" width="62" height="4" rx="2" fill="#FFFFFF" opacity="0.15"/>')
    # chest
    out.append('<rect x="3" y="22" width="36" height="24" rx="3" fill="%s" %s/>' % (WOOD, line(2.2)))
    out.append('<path d="M3 22 Q21 6 39 22 Z" fill="%s" %s/>' % (shade(WOOD, 0.85), line(2.2)))
    _coins(out, 14, 22, 3, 6)
    _coins(out, 27, 21, 2, 6)
    _coin_face(out, 21, 12, 6.2)
    for x in (9, 33):
        out.append('<rect x="%s" y="22" width="3.4" height="24" fill="%s" stroke="%s" stroke-width="1.2"/>' % (f(x - 1.7), GOLD_DARK, INK))
    out.append('<rect x="17.6" y="27" width="6.8" height="7" rx="1.4" fill="%s" %s/>' % (GOLD, line(1.4)))
    return doc(w, h, "".join(out))


def money_bg_vertical_svg():
    """Tablet gold counter, upright: a coin on top, the number's band from 20 % to 44 % of the
    height, and a coin pile below."""
    w, h = 56, 110
    out = []
    out.append('<rect x="4" y="4" width="48" height="102" rx="12" fill="%s" %s/>' % (shade(BROWN, 0.82), line(2.4)))
    out.append('<rect x="8" y="22" width="40" height="26" rx="6" fill="#2E1B0D" opacity="0.85"/>')
    out.append('<rect x="8" y="7" width="40" height="4" rx="2" fill="#FFFFFF" opacity="0.15"/>')
    _coin_face(out, 28, 13, 6.4)
    _coins(out, 20, 98, 5, 8)
    _coins(out, 36, 98, 3, 8)
    _coins(out, 28, 86, 4, 8)
    _coin_face(out, 28, 64, 9)
    return doc(w, h, "".join(out))


def emit(writer):
    writer.put("question", "answerFluorish", answer_flourish_svg())
    writer.put("question", "particleTexture", particle_svg())
    writer.put("question", "backspaceIcon", backspace_icon_svg())
    writer.put("question", "enterIcon", enter_icon_svg())
    writer.put("question", "upVoteButton", vote_button_svg(True))
    writer.put("question", "downVoteButton", vote_button_svg(False))
    writer.put("question", "questionInterval", booster_interval_svg())
    writer.put("question", "questionAverage", booster_average_svg())
    writer.put("question", "questionDistribution", booster_distribution_svg())
    writer.put("question", "question5050", booster_5050_svg())
    writer.put("question", "mapAirStrike", booster_airstrike_svg())
    writer.put("question", "mapFortify", booster_fortify_svg())
    writer.put("question", "destroy_tower", booster_destroy_svg())
    writer.put("question", "restore_tower", booster_restore_svg())
    writer.put("question", "moneyBgHorizontal", money_bg_horizontal_svg())
    writer.put("question", "moneyBgVertical", money_bg_vertical_svg())
