#!/usr/bin/env python3
"""Writes the board's special balls, the object templates' pictures and the effect particles as SVG:
data/art/balls (bomb, lucky coin, hidden-ball cover), data/art/objects (guide hand, flying coin,
fortune-wheel buttons), data/art/effects (sparkle star). Usage: tools/art/objects.py (from the
repository root)."""
import math
import os

HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="{s}" height="{s}" viewBox="0 0 {s} {s}">'


def radial(id_, inner, outer, cx="0.38", cy="0.32"):
    return (f'<radialGradient id="{id_}" cx="{cx}" cy="{cy}" r="0.75"><stop offset="0" stop-color="{inner}"/>'
            f'<stop offset="1" stop-color="{outer}"/></radialGradient>')


def star(cx, cy, r_out, r_in, points=5, rot=-90.0):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / points)
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def sparkle(cx, cy, r):
    """A four-pointed glint."""
    return star(cx, cy, r, r * 0.22, points=4, rot=-90.0)


def coin_face(outer, edge):
    """A gold disc with a ring and a star on its face."""
    return ("<defs>" + radial("g", "#FFF1A8", outer) + "</defs>"
            f'<circle cx="32" cy="32" r="29" fill="url(#g)" stroke="{edge}" stroke-width="3"/>'
            '<circle cx="32" cy="32" r="20" fill="none" stroke="#B07A00" stroke-width="2.5" stroke-opacity="0.65"/>'
            f'<path d="{star(32, 33, 12, 5)}" fill="#FFF6CC" stroke="#B07A00" stroke-width="1.2"/>')


def write(path, size, body):
    with open(path, "w") as f:
        f.write(HEAD.format(s=size) + body + "</svg>\n")


def balls(out):
    # The bomb: a dark sphere with a fuse and its spark; the pours left are drawn over its middle.
    write(os.path.join(out, "boom.svg"), 64,
          "<defs>" + radial("b", "#6B6F7A", "#15171C") + "</defs>"
          '<path d="M44 14 Q50 6 56 8" fill="none" stroke="#C8A064" stroke-width="3" stroke-linecap="round"/>'
          f'<path d="{sparkle(57, 7, 7)}" fill="#FFD54F"/>'
          '<rect x="38" y="10" width="10" height="8" rx="2" transform="rotate(35 43 14)" fill="#4A4E57"/>'
          '<circle cx="32" cy="35" r="25" fill="url(#b)"/>'
          '<ellipse cx="24" cy="24" rx="8" ry="5" fill="#FFFFFF" fill-opacity="0.35"/>')
    # The lucky coin: a gold ball with a star on its face and a glint.
    write(os.path.join(out, "coin.svg"), 64, coin_face("#C98B05", "none") + f'<path d="{sparkle(50, 13, 10)}" fill="#FFFFFF"/>')
    # The hidden-ball cover: a slate sphere with a question mark. It fills its square to the edge
    # (the ball sizes it a little larger than the ball), so no ring of the ball's colour shows.
    write(os.path.join(out, "question.svg"), 64,
          "<defs>" + radial("q", "#5A6275", "#1E222B") + "</defs>"
          '<circle cx="32" cy="32" r="32" fill="url(#q)"/>'
          '<circle cx="32" cy="32" r="30" fill="none" stroke="#0F1116" stroke-opacity="0.55" stroke-width="2"/>'
          '<path d="M23 25 Q23 15 32 15 Q41 15 41 24 Q41 30 34 33 Q32 34 32 38 L32 40" fill="none" stroke="#E8ECF4" '
          'stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>'
          '<circle cx="32" cy="49" r="3.8" fill="#E8ECF4"/>'
          '<ellipse cx="22" cy="20" rx="7" ry="4" fill="#FFFFFF" fill-opacity="0.18"/>')


def objects(out):
    # The guide hand: a pointing finger, its tip at the top middle of the picture.
    write(os.path.join(out, "hand.svg"), 128,
          '<g fill="#FFFFFF" stroke="#2B3A55" stroke-width="5" stroke-linejoin="round">'
          '<path d="M54 10 Q64 4 70 14 L70 58 L84 56 Q92 56 94 64 L106 66 Q116 68 116 80 L112 104 '
          'Q108 122 88 122 L62 122 Q48 122 42 108 L26 78 Q22 68 32 66 Q40 64 46 74 L54 84 Z"/></g>'
          '<path d="M70 58 L70 76 M94 64 L94 80" stroke="#2B3A55" stroke-width="4" stroke-linecap="round"/>')
    # The flying coin: a gold disc seen face on.
    write(os.path.join(out, "coin.svg"), 64, coin_face("#D99A0B", "#A86F00"))
    # The fortune-wheel buttons: a wheel of eight segments, with a "free" badge when a spin is free.
    colors = ["#FF6B6B", "#FFD93D", "#6BCB77", "#4D96FF", "#FF6B6B", "#FFD93D", "#6BCB77", "#4D96FF"]
    segs = []
    for i, col in enumerate(colors):
        a0, a1 = math.radians(i * 45 - 90), math.radians((i + 1) * 45 - 90)
        x0, y0 = 64 + 50 * math.cos(a0), 64 + 50 * math.sin(a0)
        x1, y1 = 64 + 50 * math.cos(a1), 64 + 50 * math.sin(a1)
        segs.append(f'<path d="M64 64 L{x0:.2f} {y0:.2f} A50 50 0 0 1 {x1:.2f} {y1:.2f} Z" fill="{col}"/>')
    wheel = ('<circle cx="64" cy="64" r="56" fill="#2B3A55"/>' + "".join(segs) +
             '<circle cx="64" cy="64" r="10" fill="#FFFFFF" stroke="#2B3A55" stroke-width="3"/>'
             '<path d="M64 2 L74 18 L54 18 Z" fill="#FFFFFF" stroke="#2B3A55" stroke-width="3"/>')
    write(os.path.join(out, "wheel.svg"), 128, wheel)
    write(os.path.join(out, "wheel_free.svg"), 128, wheel +
          '<circle cx="104" cy="24" r="18" fill="#FF3D71" stroke="#FFFFFF" stroke-width="4"/>'
          f'<path d="{star(104, 25, 10, 4.2)}" fill="#FFFFFF"/>')


def effects(out):
    write(os.path.join(out, "star.svg"), 64, f'<path d="{star(32, 33, 30, 12)}" fill="#FFFFFF"/>')
    write(os.path.join(out, "glint.svg"), 64, f'<path d="{sparkle(32, 32, 30)}" fill="#FFFFFF"/>')


def main():
    for folder, draw in (("balls", balls), ("objects", objects), ("effects", effects)):
        out = os.path.join("data", "art", folder)
        os.makedirs(out, exist_ok=True)
        draw(out)


if __name__ == "__main__":
    main()
