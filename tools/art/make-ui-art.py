#!/usr/bin/env python3
"""Writes the pictures of the screens: data/ui/art/*.svg (panel frames, buttons in their normal and
pressed states, button glyphs, icons, the dimmed overlay). One style throughout: soft rounded
shapes, top-lit gradients, a white gloss on the upper half and a darker lip below, so they sit with
the glossy balls and glass tubes of the board. Only what the engine's SVG reader draws is used
(paths, circles, rectangles, linear and radial gradients, strokes, opacity; no text, filters or
clipping). Deterministic. Usage: tools/art/make-ui-art.py [OUT_DIR]"""
import math
import os
import sys

OUT = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../data/ui/art")

INK = "#3A2E5C"  # text and dark details
SHADOW = "#1B1440"
# name: (light top, main, lip below)
COLOURS = {
    "green": ("#8BE89A", "#3FBF5A", "#24803B"),
    "blue": ("#8CD2FF", "#3D8EF0", "#2359A8"),
    "orange": ("#FFD978", "#FF9F2E", "#C0621A"),
    "gray": ("#DDD8F2", "#A79FCC", "#6F6896"),
    "pink": ("#FFA3B1", "#F0506A", "#A82A44"),
}
GOLD = ("#FFF1A8", "#FFC233", "#C9820A")


def svg(w, h, body, defs=""):
    d = f"  <defs>\n{defs}  </defs>\n" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{d}{body}</svg>\n")


def vgrad(gid, stops, x2=0, y2=1):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>\n' for o, c, a in stops)
    # Percentages: every SVG reader takes them alike (the bundled one misreads plain bounding-box numbers).
    return (f'    <linearGradient id="{gid}" x1="0%" y1="0%" x2="{x2 * 100:g}%" y2="{y2 * 100:g}%">\n{s}'
            f'    </linearGradient>\n')


def rgrad(gid, stops, cx=0.5, cy=0.5, r=0.5):
    s = "".join(f'      <stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>\n' for o, c, a in stops)
    return (f'    <radialGradient id="{gid}" cx="{cx * 100:g}%" cy="{cy * 100:g}%" r="{r * 100:g}%">\n{s}'
            f'    </radialGradient>\n')


def gloss(gid, strength=0.6):
    return vgrad(gid, [(0, "#FFFFFF", strength), (1, "#FFFFFF", 0.04)])


def rrect(x, y, w, h, r, fill, extra=""):
    return f'  <rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}"{extra}/>\n'


# ---- buttons ---------------------------------------------------------------------------------------

def pill_button(colour, pressed, w=360, h=150, round_=False):
    """A pill (or a circle when round_) on a darker lip; pressed sinks the body onto the lip."""
    light, main, lip = COLOURS[colour]
    lip_h = 12
    body_h = h - lip_h - 6
    sink = 8 if pressed else 0
    r = body_h / 2
    defs = vgrad("body", [(0, main if pressed else light, 1), (1, lip if pressed else main, 1)])
    defs += gloss("gloss", 0.32 if pressed else 0.6)
    if round_:
        cx, cy = w / 2, body_h / 2
        body = (f'  <ellipse cx="{w/2}" cy="{cy + lip_h + 4}" rx="{w/2 - 2}" ry="{r}" fill="{SHADOW}" fill-opacity="0.22"/>\n'
                f'  <circle cx="{cx}" cy="{cy + lip_h}" r="{r}" fill="{lip}"/>\n'
                f'  <circle cx="{cx}" cy="{cy + sink}" r="{r}" fill="url(#body)" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3"/>\n'
                f'  <ellipse cx="{cx}" cy="{cy + sink - r * 0.42}" rx="{r * 0.68}" ry="{r * 0.4}" fill="url(#gloss)"/>\n')
        return svg(w, h, body, defs)
    body = (rrect(6, lip_h + 6, w - 12, body_h, r, SHADOW, ' fill-opacity="0.22"')
            + rrect(0, lip_h, w, body_h, r, lip)
            + rrect(0, sink, w, body_h, r, "url(#body)", ' stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="3"')
            + rrect(r * 0.45, sink + 7, w - r * 0.9, body_h * 0.42, body_h * 0.21, "url(#gloss)"))
    return svg(w, h, body, defs)


# ---- frames ----------------------------------------------------------------------------------------

def panel():
    defs = vgrad("rim", [(0, "#FFFFFF", 1), (1, "#E6D5BC", 1)])
    defs += vgrad("body", [(0, "#FFFDF8", 1), (1, "#FFF1DC", 1)])
    defs += gloss("gloss", 0.7)
    body = (rrect(4, 14, 232, 222, 62, SHADOW, ' fill-opacity="0.3"')
            + rrect(0, 0, 240, 228, 62, "url(#rim)")
            + rrect(9, 9, 222, 210, 54, "url(#body)")
            + rrect(26, 14, 188, 46, 23, "url(#gloss)"))
    return svg(240, 240, body, defs)


def title_ribbon(light="#C7A4FF", main="#7C4FE0", tail="#8E66E8", dark="#4E2BA6", fold="#3A1F80"):
    """A banner with folded tails; its band (y 8 to 92 of 120) carries the title text."""
    defs = vgrad("band", [(0, light, 1), (1, main, 1)])
    defs += vgrad("tail", [(0, tail, 1), (1, dark, 1)])
    defs += gloss("gloss", 0.55)
    body = (f'  <path d="M8 44 L64 36 L64 104 L8 112 L26 78 Z" fill="url(#tail)"/>\n'
            f'  <path d="M472 44 L416 36 L416 104 L472 112 L454 78 Z" fill="url(#tail)"/>\n'
            f'  <path d="M64 104 L84 92 L84 110 Z" fill="{fold}"/>\n'
            f'  <path d="M416 104 L396 92 L396 110 Z" fill="{fold}"/>\n'
            + rrect(44, 16, 392, 82, 30, SHADOW, ' fill-opacity="0.2"')
            + rrect(40, 8, 400, 84, 30, "url(#band)", ' stroke="#FFFFFF" stroke-opacity="0.4" stroke-width="3"')
            + rrect(64, 14, 352, 30, 15, "url(#gloss)"))
    return svg(480, 120, body, defs)


def face(happy):
    """The rating panel's mood marks: a glad sun-yellow face, a sad pale-blue one with a tear."""
    light, main, edge = ("#FFF1A8", "#FFC233", "#C9820A") if happy else ("#D6E6FF", "#8FB3FF", "#4D6FC0")
    defs = rgrad("body", [(0, light, 1), (1, main, 1)], cx=0.4, cy=0.35, r=0.65)
    body = (f'  <circle cx="64" cy="70" r="54" fill="{SHADOW}" fill-opacity="0.2"/>\n'
            f'  <circle cx="64" cy="64" r="54" fill="url(#body)" stroke="{edge}" stroke-width="5"/>\n'
            f'  <ellipse cx="50" cy="32" rx="22" ry="10" fill="#FFFFFF" fill-opacity="0.45"/>\n')
    if happy:
        body += (f'  <path d="M36 54 Q44 44 52 54 M76 54 Q84 44 92 54" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
                 f'  <path d="M36 74 Q64 104 92 74 Z" fill="{INK}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>\n'
                 '  <path d="M48 86 Q64 96 80 86 Q64 92 48 86 Z" fill="#FF7A8A"/>\n'
                 '  <ellipse cx="30" cy="74" rx="9" ry="6" fill="#FF8A7A" fill-opacity="0.5"/>\n'
                 '  <ellipse cx="98" cy="74" rx="9" ry="6" fill="#FF8A7A" fill-opacity="0.5"/>\n')
    else:
        body += (f'  <circle cx="45" cy="56" r="7" fill="{INK}"/>\n'
                 f'  <circle cx="83" cy="56" r="7" fill="{INK}"/>\n'
                 f'  <path d="M34 42 L52 38 M94 42 L76 38" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>\n'
                 f'  <path d="M42 94 Q64 74 86 94" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
                 '  <path d="M86 66 Q94 80 86 86 Q78 80 86 66 Z" fill="#5AB8FF" stroke="#FFFFFF" stroke-width="2"/>\n')
    return svg(128, 128, body, defs)


def inset():
    defs = vgrad("shade", [(0, "#B9A88E", 0.55), (0.25, "#EADFCB", 0), (1, "#EADFCB", 0)])
    body = (rrect(0, 0, 160, 160, 36, "#EFE4D1")
            + rrect(0, 0, 160, 160, 36, "url(#shade)")
            + rrect(1.5, 1.5, 157, 157, 34.5, "none", ' stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="3"'))
    return svg(160, 160, body, defs)


def bar_track():
    defs = vgrad("shade", [(0, SHADOW, 0.45), (1, SHADOW, 0.18)])
    body = (rrect(0, 0, 300, 48, 24, "url(#shade)")
            + rrect(1.5, 1.5, 297, 45, 22.5, "none", ' stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="3"'))
    return svg(300, 48, body, defs)


def bar_fill():
    light, main, lip = COLOURS["green"]
    defs = vgrad("body", [(0, light, 1), (0.6, main, 1), (1, lip, 1)]) + gloss("gloss", 0.55)
    body = rrect(4, 4, 292, 40, 20, "url(#body)") + rrect(16, 8, 268, 14, 7, "url(#gloss)")
    return svg(300, 48, body, defs)


def toast():
    defs = vgrad("body", [(0, "#3D3170", 0.92), (1, "#1E1740", 0.92)])
    body = (rrect(0, 0, 480, 120, 60, "url(#body)", ' stroke="#FFFFFF" stroke-opacity="0.18" stroke-width="3"')
            + rrect(40, 8, 400, 30, 15, "#FFFFFF", ' fill-opacity="0.08"'))
    return svg(480, 120, body, defs)


def overlay():
    defs = rgrad("dim", [(0, "#0B0A1E", 0.48), (1, "#0B0A1E", 0.78)], r=0.75)
    return svg(90, 160, '  <rect x="0" y="0" width="90" height="160" fill="url(#dim)"/>\n', defs)


# ---- glyphs (white, with a soft drop, for buttons) -------------------------------------------------

def gear_path(cx, cy, r_in, r_out, teeth=8):
    pts = []
    for k in range(teeth * 2):
        a0 = math.pi * 2 * k / (teeth * 2) - math.pi / (teeth * 2) * 0.7
        a1 = math.pi * 2 * (k + 1) / (teeth * 2) - math.pi / (teeth * 2) * 1.3
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a0), cy + r * math.sin(a0)))
        pts.append((cx + r * math.cos(a1), cy + r * math.sin(a1)))
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


def star_path(cx, cy, r_out, r_in, points=5):
    pts = []
    for k in range(points * 2):
        a = -math.pi / 2 + math.pi * k / points
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in pts) + " Z"


STROKE = 'fill="none" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"'
GLYPHS = {
    "undo": f'<path d="M46 34 L22 58 L46 82" {STROKE}/><path d="M26 58 H80 C98 58 108 72 108 86 C108 100 98 112 80 112 H58" {STROKE}/>',
    "replay": f'<path d="M64 28 A36 36 0 1 1 28 64" {STROKE}/><path d="M50 14 L66 28 L50 42" {STROKE}/>',
    "skip": '<path d="M28 30 L76 64 L28 98 Z" stroke-width="10" stroke-linejoin="round"/><rect x="86" y="28" width="16" height="72" rx="8" ry="8"/>',
    "add_tube": f'<path d="M36 22 V86 A16 16 0 0 0 68 86 V22" {STROKE}/><path d="M36 60 H68" stroke-width="10" stroke-linecap="round" fill="none"/>'
                f'<path d="M98 24 V60 M80 42 H116" {STROKE}/>',
    "home": f'<path d="M18 62 L64 24 L110 62" {STROKE}/><path d="M32 56 V106 H96 V56" {STROKE}/><rect x="54" y="76" width="20" height="30" rx="6" ry="6"/>',
    # The hole is a second sub-path, left open by the even-odd rule.
    "settings": f'<path d="{gear_path(64, 64, 34, 48)} M79 64 A15 15 0 1 0 49 64 A15 15 0 1 0 79 64 Z" '
                'fill-rule="evenodd" stroke-width="6" stroke-linejoin="round"/>',
    "close": '<path d="M36 36 L92 92 M92 36 L36 92" fill="none" stroke-width="18" stroke-linecap="round"/>',
    "play": '<path d="M42 26 L102 64 L42 102 Z" stroke-width="12" stroke-linejoin="round"/>',
    # Back out of a screen, or the previous / next page.
    "back": '<path d="M80 24 L40 64 L80 104" fill="none" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>',
    "next": '<path d="M48 24 L88 64 L48 104" fill="none" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/>',
}


def glyph_body(name, colour="#FFFFFF"):
    g = GLYPHS[name]
    return (f'  <g transform="translate(0 5)" fill="{SHADOW}" stroke="{SHADOW}" opacity="0.25">{g}</g>\n'
            f'  <g fill="{colour}" stroke="{colour}">{g}</g>\n')


def glyph(name):
    return svg(128, 128, glyph_body(name))


# ---- colour icons ----------------------------------------------------------------------------------

def coin():
    light, main, dark = GOLD
    defs = vgrad("rim", [(0, "#FFE27A", 1), (1, dark, 1)], x2=1)
    defs += vgrad("face", [(0, light, 1), (1, main, 1)], x2=0.6)
    defs += gloss("gloss", 0.75)
    body = (f'  <ellipse cx="64" cy="118" rx="44" ry="7" fill="{SHADOW}" fill-opacity="0.25"/>\n'
            f'  <circle cx="64" cy="62" r="56" fill="url(#rim)"/>\n'
            f'  <circle cx="64" cy="62" r="44" fill="url(#face)" stroke="#B86F00" stroke-opacity="0.35" stroke-width="3"/>\n'
            f'  <path d="{star_path(64, 64, 28, 12)}" fill="#E59B12" stroke="#C9820A" stroke-width="3" stroke-linejoin="round"/>\n'
            f'  <ellipse cx="52" cy="34" rx="28" ry="14" fill="url(#gloss)"/>\n')
    return svg(128, 128, body, defs)


def calendar():
    light, main, lip = COLOURS["pink"]
    defs = vgrad("top", [(0, light, 1), (1, main, 1)]) + vgrad("page", [(0, "#FFFFFF", 1), (1, "#F3E8D6", 1)])
    body = (rrect(14, 22, 104, 100, 20, SHADOW, ' fill-opacity="0.22"')
            + rrect(10, 16, 108, 100, 20, "url(#page)")
            + f'  <path d="M10 36 A20 20 0 0 1 30 16 H98 A20 20 0 0 1 118 36 V46 H10 Z" fill="url(#top)"/>\n'
            + rrect(34, 6, 12, 26, 6, INK) + rrect(82, 6, 12, 26, 6, INK))
    for row in range(3):
        for col in range(4):
            x, y = 22 + col * 22, 56 + row * 19
            fill = COLOURS["green"][1] if (row, col) == (1, 2) else "#D9CBB4"
            body += rrect(x, y, 16, 13, 4, fill)
    return svg(128, 128, body, defs)


def themes():
    defs = vgrad("wood", [(0, "#FBE3B6", 1), (1, "#D9A86A", 1)], x2=0.7)
    path = ("M64 12 C102 12 120 38 120 62 C120 84 104 88 94 86 C84 84 78 90 82 100 C86 112 76 118 64 118 "
            "C32 118 10 94 10 64 C10 34 32 12 64 12 Z")
    body = (f'  <path d="{path}" transform="translate(3 5)" fill="{SHADOW}" fill-opacity="0.22"/>\n'
            f'  <path d="{path}" fill="url(#wood)" stroke="#B98146" stroke-width="3"/>\n'
            f'  <ellipse cx="44" cy="30" rx="22" ry="9" fill="#FFFFFF" fill-opacity="0.45"/>\n')
    for (x, y), c in zip([(40, 44), (70, 34), (96, 54), (36, 78)], ["pink", "orange", "green", "blue"]):
        body += (f'  <circle cx="{x}" cy="{y}" r="12" fill="{COLOURS[c][1]}" stroke="{COLOURS[c][2]}" stroke-width="2"/>\n'
                 f'  <circle cx="{x - 4}" cy="{y - 4}" r="4" fill="#FFFFFF" fill-opacity="0.7"/>\n')
    return svg(128, 128, body, defs)


def wheel():
    sectors = ["pink", "orange", "green", "blue", "pink", "orange", "green", "blue"]
    cx, cy, r = 64, 68, 50
    defs = vgrad("rim", [(0, "#FFE27A", 1), (1, "#C9820A", 1)], x2=1)
    body = (f'  <circle cx="{cx + 2}" cy="{cy + 5}" r="{r + 8}" fill="{SHADOW}" fill-opacity="0.22"/>\n'
            f'  <circle cx="{cx}" cy="{cy}" r="{r + 8}" fill="url(#rim)"/>\n')
    for k, c in enumerate(sectors):
        a0 = 2 * math.pi * k / 8 - math.pi / 2 - math.pi / 8
        a1 = a0 + 2 * math.pi / 8
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        fill = COLOURS[c][1] if k % 2 == 0 else COLOURS[c][0]
        body += f'  <path d="M{cx} {cy} L{x0:.1f} {y0:.1f} A{r} {r} 0 0 1 {x1:.1f} {y1:.1f} Z" fill="{fill}"/>\n'
    for k in range(8):
        a = 2 * math.pi * k / 8 - math.pi / 2
        body += f'  <circle cx="{cx + (r + 4) * math.cos(a):.1f}" cy="{cy + (r + 4) * math.sin(a):.1f}" r="3" fill="#FFFFFF"/>\n'
    body += (f'  <ellipse cx="{cx}" cy="{cy - 24}" rx="34" ry="16" fill="#FFFFFF" fill-opacity="0.28"/>\n'
             f'  <circle cx="{cx}" cy="{cy}" r="12" fill="url(#rim)" stroke="#FFFFFF" stroke-width="3"/>\n'
             f'  <path d="M52 4 H76 L64 26 Z" fill="{COLOURS["pink"][1]}" stroke="#FFFFFF" stroke-width="3" stroke-linejoin="round"/>\n')
    return svg(128, 128, body, defs)


def ad_mark():
    # Violet: it sits on orange and green buttons and must stand out on both.
    light, main, lip = ("#C7A4FF", "#7C4FE0", "#4E2BA6")
    defs = vgrad("body", [(0, light, 1), (1, main, 1)]) + gloss("gloss", 0.6)
    body = (rrect(10, 30, 108, 80, 22, lip)
            + rrect(10, 22, 108, 80, 22, "url(#body)", ' stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3"')
            + rrect(24, 27, 80, 24, 12, "url(#gloss)")
            + '  <path d="M54 44 L84 62 L54 80 Z" fill="#FFFFFF" stroke="#FFFFFF" stroke-width="8" stroke-linejoin="round"/>\n')
    return svg(128, 128, body, defs)


def star(on):
    defs = (vgrad("body", [(0, "#FFF1A8", 1), (1, "#FFB41F", 1)]) if on
            else vgrad("body", [(0, "#E9E5F6", 1), (1, "#BDB6DA", 1)]))
    p = star_path(64, 66, 56, 26)
    body = (f'  <path d="{p}" transform="translate(2 6)" fill="{SHADOW}" fill-opacity="0.2" stroke="{SHADOW}" stroke-opacity="0.2" stroke-width="10" stroke-linejoin="round"/>\n'
            f'  <path d="{p}" fill="url(#body)" stroke="{"#E08A00" if on else "#9C94C2"}" stroke-width="8" stroke-linejoin="round"/>\n'
            f'  <ellipse cx="54" cy="48" rx="16" ry="9" fill="#FFFFFF" fill-opacity="{0.7 if on else 0.5}"/>\n')
    return svg(128, 128, body, defs)


def lock():
    defs = vgrad("body", [(0, "#FFE27A", 1), (1, "#D9950F", 1)])
    body = (f'  <path d="M38 58 V42 A26 26 0 0 1 90 42 V58" fill="none" stroke="#8E87B3" stroke-width="14" stroke-linecap="round"/>\n'
            + rrect(24, 58, 84, 62, 18, "#B8760A")
            + rrect(22, 52, 84, 62, 18, "url(#body)", ' stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3"')
            + '  <circle cx="64" cy="78" r="9" fill="#7A4A05"/>\n'
            + rrect(60, 80, 8, 20, 4, "#7A4A05"))
    return svg(128, 128, body, defs)


def check():
    light, main, lip = COLOURS["green"]
    defs = vgrad("body", [(0, light, 1), (1, main, 1)])
    body = (f'  <circle cx="64" cy="70" r="54" fill="{lip}"/>\n'
            f'  <circle cx="64" cy="64" r="54" fill="url(#body)" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3"/>\n'
            f'  <ellipse cx="64" cy="34" rx="34" ry="16" fill="#FFFFFF" fill-opacity="0.35"/>\n'
            f'  <path d="M38 66 L56 84 L92 46" fill="none" stroke="#FFFFFF" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>\n')
    return svg(128, 128, body, defs)


def toggle(on):
    colour = "green" if on else "gray"
    light, main, lip = COLOURS[colour]
    defs = vgrad("track", [(0, lip, 1), (1, main, 1)]) + vgrad("knob", [(0, "#FFFFFF", 1), (1, "#E8E2F4", 1)])
    kx = 115 if on else 45
    body = (rrect(0, 4, 160, 82, 41, "url(#track)", ' stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="3"')
            + f'  <circle cx="{kx}" cy="49" r="33" fill="{SHADOW}" fill-opacity="0.25"/>\n'
            + f'  <circle cx="{kx}" cy="45" r="33" fill="url(#knob)"/>\n'
            + f'  <ellipse cx="{kx}" cy="30" rx="20" ry="10" fill="#FFFFFF" fill-opacity="0.8"/>\n')
    return svg(160, 90, body, defs)


def round_icon(colour, name, pressed=False):
    """A round button with its glyph, the way booster buttons show it."""
    base = pill_button(colour, pressed, 150, 150, round_=True)
    sink = 8 if pressed else 0
    g = glyph_body(name)
    inner = f'  <g transform="translate(19 {9 + sink}) scale(0.875)">\n{g}  </g>\n'
    return base.replace("</svg>\n", inner + "</svg>\n")


def pictures():
    out = {
        "panel": panel(), "title_ribbon": title_ribbon(), "inset": inset(),
        # The result headlines: gold for a win, coral red for a failure.
        "ribbon_win": title_ribbon("#FFE27A", "#F59A1B", "#F7A93A", "#B8620A", "#8A4505"),
        "ribbon_fail": title_ribbon("#FF9E8E", "#EC5A5E", "#EC6A60", "#A3262E", "#7A141C"),
        "face_happy": face(True), "face_sad": face(False), "bar_track": bar_track(),
        "bar_fill": bar_fill(), "toast": toast(), "overlay": overlay(),
        "coin": coin(), "calendar": calendar(), "themes": themes(), "wheel": wheel(), "ad": ad_mark(),
        "star_on": star(True), "star_off": star(False), "lock": lock(), "check": check(),
        "toggle_on": toggle(True), "toggle_off": toggle(False),
    }
    for c in ("green", "blue", "orange", "gray"):
        out[f"button_{c}"] = pill_button(c, False)
        out[f"button_{c}_pressed"] = pill_button(c, True)
    for c in ("green", "blue", "orange", "pink"):
        out[f"round_{c}"] = pill_button(c, False, 150, 150, round_=True)
        out[f"round_{c}_pressed"] = pill_button(c, True, 150, 150, round_=True)
    for name in GLYPHS:
        out[f"glyph_{name}"] = glyph(name)
    # The booster and menu buttons, ready to use.
    for name, colour in [("undo", "blue"), ("add_tube", "green"), ("replay", "orange"), ("skip", "pink"),
                         ("home", "blue"), ("settings", "blue"), ("close", "pink")]:
        out[f"icon_{name}"] = round_icon(colour, name)
        out[f"icon_{name}_pressed"] = round_icon(colour, name, True)
    return out


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, text in sorted(pictures().items()):
        with open(os.path.join(OUT, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
