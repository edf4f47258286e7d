#!/usr/bin/env python3
"""Writes the marks drawn on balls, data/art/marks/<name>.svg, white with a dark edge so that they read
on every ball colour: the shapes of the colour-blind set and the numbers 1 to 14 of the numbered set
(n1.svg ... n14.svg). Usage: tools/art/marks.py (from the repository root)."""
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


# Digits as strokes on a 20 x 32 cell (y down).
DIGITS = {
    "0": "M10 2 C2 2 2 8 2 16 C2 24 2 30 10 30 C18 30 18 24 18 16 C18 8 18 2 10 2 Z",
    "1": "M5 8 L11 2 L11 30 M5 30 L17 30",
    "2": "M3 8 C3 3 7 2 10 2 C15 2 17 5 17 9 C17 15 3 22 3 30 L17 30",
    "3": "M3 4 C6 2 8 2 10 2 C15 2 17 5 17 8 C17 12 14 15 9 15 C14 15 18 18 18 23 C18 28 14 30 10 30 C7 30 4 29 2 27",
    "4": "M14 30 L14 2 L2 21 L18 21",
    "5": "M16 2 L4 2 L3 14 C5 13 7 12 10 12 C15 12 18 16 18 21 C18 27 14 30 10 30 C7 30 4 29 2 27",
    "6": "M15 3 C13 2 12 2 10 2 C4 2 2 9 2 18 C2 26 5 30 10 30 C15 30 18 27 18 22 C18 17 15 14 10 14 C6 14 3 16 2 19",
    "7": "M2 2 L18 2 L8 30",
    "8": "M10 15 C5 15 3 12 3 8 C3 4 6 2 10 2 C14 2 17 4 17 8 C17 12 15 15 10 15 C5 15 2 18 2 23 C2 28 6 30 10 30 "
         "C14 30 18 28 18 23 C18 18 15 15 10 15 Z",
    "9": "M18 13 C17 16 14 18 10 18 C5 18 2 15 2 10 C2 5 5 2 10 2 C15 2 18 6 18 14 C18 23 16 30 10 30 C8 30 6 30 4 28",
}


def number(n):
    """The number as digit strokes centred in the 64 x 64 mark."""
    text = str(n)
    scale = 1.25 if len(text) == 1 else 1.0
    width = (20 * len(text) + 4 * (len(text) - 1)) * scale
    x0, y0 = (64 - width) / 2, (64 - 32 * scale) / 2
    paths = []
    for i, d in enumerate(text):
        tx = x0 + i * 24 * scale
        paths.append(f'<path transform="translate({tx:.2f} {y0:.2f}) scale({scale})" d="{DIGITS[d]}"/>')
    body = "".join(paths)
    return (HEAD + f'<g fill="none" stroke-linecap="round" stroke-linejoin="round"><g stroke="#1A1A1A" '
            f'stroke-width="{11 / scale:.2f}">{body}</g><g stroke="#FFFFFF" stroke-width="{6 / scale:.2f}">{body}</g>'
            '</g></svg>\n')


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
    for n in range(1, 15):
        with open(os.path.join(out, f"n{n}.svg"), "w") as f:
            f.write(number(n))


if __name__ == "__main__":
    main()
