#!/usr/bin/env python3
"""Writes the game's application icon: packaging/icons/vialyn.svg (three tubes of the first tube look
holding balls of the first ball set, on the first background's gradient, all read from
data/config/ThemeConfig.json and drawn as the theme thumbnails draw them) and, with --png, the
freedesktop sizes packaging/icons/NxN/vialyn.png rendered from it by rsvg-convert (Debian's
librsvg2-bin). Deterministic.
Usage: tools/art/make-icon.py [--png] (from the repository root)"""
import json
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import thumbnails  # noqa: E402

SIZE = 256
PNG_SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
OUT = os.path.join("packaging", "icons")


def icon(config):
    tube_look = config["conduits"][0]
    back = config["backgrounds"][0]
    c = config["colors"][0]["colors"]
    # Two tubes nearly sorted and a third with the ball that finishes one: the puzzle at a glance.
    fills = [[c[0], c[0], c[8], c[0]], [c[8], c[8], c[8]], [c[2], c[2], c[2], c[2]]]
    w, h, gap = 42, 150, 70
    tubes = "".join(thumbnails.one_tube(tube_look, 128 - w / 2 + (i - 1) * gap, 53, w, h, f)
                    for i, f in enumerate(fills))
    gloss = re.search(r'<radialGradient id="gloss".*?</radialGradient>', thumbnails.svg("")).group(0)
    tint, tint2 = thumbnails.paint(back["tint"])[0], thumbnails.paint(back["tint2"])[0]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" viewBox="0 0 {SIZE} {SIZE}">'
            f'<defs>{gloss}<linearGradient id="bg" x1="0%" y1="0%" x2="0%" y2="100%">'
            f'<stop offset="0" stop-color="{tint}"/><stop offset="1" stop-color="{tint2}"/></linearGradient></defs>'
            f'<rect x="8" y="8" width="240" height="240" rx="52" fill="url(#bg)"/>{tubes}</svg>\n')


def main():
    with open(os.path.join("data", "config", "ThemeConfig.json")) as f:
        config = json.load(f)
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, "vialyn.svg")
    with open(path, "w") as f:
        f.write(icon(config))
    if "--png" in sys.argv[1:]:
        for n in PNG_SIZES:
            folder = os.path.join(OUT, f"{n}x{n}")
            os.makedirs(folder, exist_ok=True)
            subprocess.run(["rsvg-convert", "-w", str(n), "-h", str(n), "-o", os.path.join(folder, "vialyn.png"), path],
                           check=True)


if __name__ == "__main__":
    main()
