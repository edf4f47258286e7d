#!/usr/bin/env python3
"""Writes the theme-screen thumbnail of every theme in data/config/ThemeConfig.json as
data/art/thumbs/<id>.svg, in the shape of the screen's picture slot (320 x 190): a tube look as
three tubes holding balls, a background as its gradient behind a row of tube outlines, a ball set as
its colours in two rows.
Usage: tools/art/thumbnails.py (from the repository root)."""
import json
import os

W, H = 320, 190


def paint(text):
    """'#RRGGBB[AA]' -> (rgb, opacity)"""
    rgb = text[:7]
    alpha = int(text[7:9], 16) / 255 if len(text) == 9 else 1.0
    return rgb, round(alpha, 3)


def svg(body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
            f'<defs>{defs}<radialGradient id="gloss" cx="0.35" cy="0.3" r="0.7">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>'
            '<stop offset="0.5" stop-color="#FFFFFF" stop-opacity="0"/>'
            '<stop offset="1" stop-color="#000000" stop-opacity="0.25"/></radialGradient></defs>'
            f'<rect width="{W}" height="{H}" rx="24" fill="#1B2440"/>{body}</svg>\n')


def ball(cx, cy, r, color):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#gloss)"/>')


def one_tube(c, x, y, w, h, colours):
    corner = min(c["corner"] * w, w / 2)
    ow = max(2.0, c["outline_width"] * w)
    glass, glass_a = paint(c["glass"])
    border, _ = paint(c["BorderColor"])
    cx = x + w / 2
    parts = [f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{corner}" fill="{glass}" fill-opacity="{glass_a}"/>']
    for i, color in enumerate(colours):
        parts.append(ball(cx, y + h - 21 - i * 34, 15, color))
    if c.get("glint", 0) > 0:
        gw = w * 0.11
        parts.append(f'<rect x="{cx - w * 0.27 - gw / 2}" y="{y + h * 0.2}" width="{gw}" height="{h * 0.6}" '
                     f'rx="{gw / 2}" fill="#FFFFFF" fill-opacity="{c["glint"]}"/>')
    parts.append(f'<rect x="{x + ow / 2}" y="{y + ow / 2}" width="{w - ow}" height="{h - ow}" rx="{max(0, corner - ow / 2)}" '
                 f'fill="none" stroke="{border}" stroke-width="{ow}"/>')
    lip = c["TopBorderHeight"] * w
    if lip > 0:
        parts.append(f'<rect x="{x - ow}" y="{y}" width="{w + 2 * ow}" height="{lip}" rx="{lip / 2}" fill="{border}"/>')
    foot = c["BottomBorderHeight"] * w
    if foot > 0:
        over = c["BottomBorderOffset"] * w
        parts.append(f'<rect x="{x - over}" y="{y + h - foot / 2}" width="{w + 2 * over}" height="{foot}" '
                     f'rx="{foot / 2}" fill="{border}"/>')
    return "".join(parts)


def tube(c):
    w, h, y = 42, 150, 20
    fills = [["#E8363C", "#2F62E0", "#FFE03A", "#8BE04E"], ["#2F62E0", "#E8363C", "#FFE03A"], ["#8BE04E", "#8BE04E"]]
    return svg("".join(one_tube(c, W / 2 - w / 2 + (i - 1) * 84, y, w, h, f) for i, f in enumerate(fills)))


def background(b):
    defs = (f'<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{paint(b["tint"])[0]}"/>'
            f'<stop offset="1" stop-color="{paint(b["tint2"])[0]}"/></linearGradient>')
    parts = [f'<rect width="{W}" height="{H}" rx="24" fill="url(#bg)"/>']
    for i in range(5):
        parts.append(f'<rect x="{44 + i * 52}" y="50" width="28" height="92" rx="14" fill="#FFFFFF" fill-opacity="0.12" '
                     'stroke="#FFFFFF" stroke-opacity="0.45" stroke-width="2.5"/>')
    return svg("".join(parts), defs)


def balls(c):
    colours = c["colors"][:16]
    per_row = max(1, (len(colours) + 1) // 2)
    step = min(42.0, (W - 30) / per_row)
    r = min(17.0, step * 0.42)
    parts = []
    for i, color in enumerate(colours):
        col, row = i % per_row, i // per_row
        in_row = per_row if row == 0 else len(colours) - per_row
        left = W / 2 - (in_row - 1) * step / 2
        parts.append(ball(left + col * step, 66 + row * 58, r, color))
    return svg("".join(parts))


def main():
    with open(os.path.join("data", "config", "ThemeConfig.json")) as f:
        config = json.load(f)
    out = os.path.join("data", "art", "thumbs")
    os.makedirs(out, exist_ok=True)
    for kind, draw in (("conduits", tube), ("backgrounds", background), ("colors", balls)):
        for entry in config[kind]:
            with open(os.path.join(out, entry["id"] + ".svg"), "w") as f:
                f.write(draw(entry))


if __name__ == "__main__":
    main()
