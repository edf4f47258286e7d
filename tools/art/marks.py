#!/usr/bin/env python3
"""Writes the shape marks of the colour-blind ball set, data/art/marks/<name>.svg: a white shape with
a dark edge, readable on every ball colour. Usage: tools/art/marks.py (from the repository root)."""
import os

SHAPES = {
    "circle": '<circle cx="32" cy="32" r="17"/>',
    "triangle": '<path d="M32 10 L54 50 L10 50 Z"/>',
    "square": '<rect x="14" y="14" width="36" height="36" rx="4"/>',
    "diamond": '<path d="M32 8 L56 32 L32 56 L8 32 Z"/>',
    "star": '<path d="M32 8 L38.5 24 L56 25 L42.5 36.5 L47 54 L32 44.5 L17 54 L21.5 36.5 L8 25 L25.5 24 Z"/>',
    "cross": '<path d="M18 12 L32 26 L46 12 L52 18 L38 32 L52 46 L46 52 L32 38 L18 52 L12 46 L26 32 L12 18 Z"/>',
    "plus": '<path d="M26 10 H38 V26 H54 V38 H38 V54 H26 V38 H10 V26 H26 Z"/>',
    "heart": '<path d="M32 54 C12 40 8 30 12 20 C16 11 28 11 32 21 C36 11 48 11 52 20 C56 30 52 40 32 54 Z"/>',
    "hexagon": '<path d="M32 8 L53 20 L53 44 L32 56 L11 44 L11 20 Z"/>',
    "moon": '<path d="M40 10 A22 22 0 1 0 54 42 A17 17 0 1 1 40 10 Z"/>',
    "bars": '<rect x="12" y="14" width="40" height="9" rx="3"/><rect x="12" y="28" width="40" height="9" rx="3"/>'
            '<rect x="12" y="42" width="40" height="9" rx="3"/>',
    "drop": '<path d="M32 8 C40 22 50 32 50 40 A18 18 0 0 1 14 40 C14 32 24 22 32 8 Z"/>',
    "arrow": '<path d="M32 8 L54 32 L41 32 L41 56 L23 56 L23 32 L10 32 Z"/>',
}
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
# A ring cannot carry an edge on one stroke: a wide dark stroke under a narrower white one.
RING = (HEAD + '<circle cx="32" cy="32" r="16" fill="none" stroke="#1A1A1A" stroke-width="13"/>'
        '<circle cx="32" cy="32" r="16" fill="none" stroke="#FFFFFF" stroke-width="8"/></svg>\n')


def main():
    out = os.path.join("data", "art", "marks")
    os.makedirs(out, exist_ok=True)
    for name, body in SHAPES.items():
        svg = (HEAD + '<g fill="#FFFFFF" fill-opacity="0.92" stroke="#1A1A1A" stroke-width="3" '
               'stroke-linejoin="round">' + body + '</g></svg>\n')
        with open(os.path.join(out, name + ".svg"), "w") as f:
            f.write(svg)
    with open(os.path.join(out, "ring.svg"), "w") as f:
        f.write(RING)


if __name__ == "__main__":
    main()
