#!/usr/bin/env python3
"""Picks the ball colour sets of data/config/ThemeConfig.json: for each set, a style (lightness and
chroma ranges in CIE LCh) and 14 colours chosen from the sRGB gamut inside it so that the smallest
CIEDE2000 difference between two colours of the set is as large as the greedy search finds. Only
colours at least READABLE away from every background colour of the asset are candidates, so balls
stay readable on every background. Deterministic; with --write the sets replace those in the asset,
otherwise one JSON object {set id: [colours]} is printed.
Usage: tools/art/palettes.py [--write] [SET_ID ...] (from the repository root)"""
import itertools
import json
import math
import sys

ASSET = "data/config/ThemeConfig.json"
READABLE = 22.0  # smallest CIEDE2000 difference between a ball and a background colour

# id: (L range, C range, anchors that must be in the set, note)
STYLES = {
    "BALL_1": ((45, 97), (0, 110), ["#E8363C", "#FF8A1F", "#FFE03A", "#8BE04E", "#1E9E48", "#14B8A6", "#5AD8FF",
                                    "#2F62E0", "#A54BE8", "#FF86C0", "#C2187E", "#8A5A2B", "#F4F4F4"],
               "bright: the new player's set, chosen by hand but for its last colour"),
    "BALL_2": ((62, 92), (28, 60), ["#FF8FA3", "#8FD3FF"], "candy: light and soft"),
    "BALL_3": ((45, 70), (40, 95), ["#D81B4A", "#2F7FD0"], "jewels: deep and rich"),
    "BALL_4": ((55, 92), (60, 130), ["#FF2BD6", "#21F0FF"], "neon: loud and bright"),
    "BALL_5": ((45, 85), (20, 70), ["#C8553D", "#4E8F3A"], "garden: warm earth and leaves"),
    "BALL_6": ((45, 90), (25, 90), ["#2F80E0", "#00BFA5"], "ocean: cool first"),
    "BALL_7": ((45, 88), (35, 100), ["#FF6D00", "#E53935"], "sunset: warm first"),
    "BALL_8": ((45, 97), (0, 80), ["#FFFFFF", "#8A8A8A"], "marble: with black and white"),
    "BALL_9": ((45, 90), (30, 85), ["#FFD54F", "#7E57C2"], "sweets"),
    # Every ball of this set also carries a shape mark; the colours spread over lightness too, so
    # that they stay apart when hues merge.
    "BALL_10": ((45, 95), (20, 90), ["#3A9BDC", "#E69F00"], "colour-blind: with shape marks"),
}
COUNT = 14


def srgb_to_lab(rgb):
    def lin(c):
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    x = (0.4124564 * r + 0.3575761 * g + 0.1804375 * b) / 0.95047
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = (0.0193339 * r + 0.1191920 * g + 0.9503041 * b) / 1.08883
    def f(t):
        return t ** (1 / 3) if t > 216 / 24389 else (24389 / 27 * t + 16) / 116
    fx, fy, fz = f(x), f(y), f(z)
    return (116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz))


def lab_to_srgb(lab):
    L, a, b = lab
    fy = (L + 16) / 116
    fx, fz = fy + a / 500, fy - b / 200
    def finv(t):
        return t ** 3 if t ** 3 > 216 / 24389 else (116 * t - 16) / (24389 / 27)
    x, y, z = finv(fx) * 0.95047, finv(fy), finv(fz) * 1.08883
    r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z
    g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z
    bb = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z
    def gam(c):
        return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055
    out = tuple(gam(c) for c in (r, g, bb))
    if any(c < -1e-4 or c > 1 + 1e-4 for c in out):
        return None
    return tuple(min(1.0, max(0.0, c)) for c in out)


def de2000(l1, l2):
    L1, a1, b1 = l1
    L2, a2, b2 = l2
    C1, C2 = math.hypot(a1, b1), math.hypot(a2, b2)
    Cb = (C1 + C2) / 2
    G = 0.5 * (1 - math.sqrt(Cb ** 7 / (Cb ** 7 + 25 ** 7)))
    a1p, a2p = (1 + G) * a1, (1 + G) * a2
    C1p, C2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360
    h2p = math.degrees(math.atan2(b2, a2p)) % 360
    dLp, dCp = L2 - L1, C2p - C1p
    dhp = 0.0
    if C1p * C2p != 0:
        dhp = h2p - h1p
        if dhp > 180:
            dhp -= 360
        elif dhp < -180:
            dhp += 360
    dHp = 2 * math.sqrt(C1p * C2p) * math.sin(math.radians(dhp / 2))
    Lbp, Cbp = (L1 + L2) / 2, (C1p + C2p) / 2
    if C1p * C2p == 0:
        hbp = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hbp = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        hbp = (h1p + h2p + 360) / 2
    else:
        hbp = (h1p + h2p - 360) / 2
    T = (1 - 0.17 * math.cos(math.radians(hbp - 30)) + 0.24 * math.cos(math.radians(2 * hbp))
         + 0.32 * math.cos(math.radians(3 * hbp + 6)) - 0.20 * math.cos(math.radians(4 * hbp - 63)))
    dth = 30 * math.exp(-((hbp - 275) / 25) ** 2)
    Rc = 2 * math.sqrt(Cbp ** 7 / (Cbp ** 7 + 25 ** 7))
    Sl = 1 + 0.015 * (Lbp - 50) ** 2 / math.sqrt(20 + (Lbp - 50) ** 2)
    Sc, Sh = 1 + 0.045 * Cbp, 1 + 0.015 * Cbp * T
    Rt = -math.sin(math.radians(2 * dth)) * Rc
    return math.sqrt((dLp / Sl) ** 2 + (dCp / Sc) ** 2 + (dHp / Sh) ** 2 + Rt * (dCp / Sc) * (dHp / Sh))


def hex_of(rgb):
    return "#" + "".join("%02X" % round(c * 255) for c in rgb)


def rgb_of(text):
    return tuple(int(text[i:i + 2], 16) / 255 for i in (1, 3, 5))


def readable(lab, backgrounds):
    return all(de2000(lab, b) >= READABLE for b in backgrounds)


def candidates(lrange, crange, backgrounds):
    out = []
    for L in range(lrange[0], lrange[1] + 1, 3):
        for C in range(crange[0], crange[1] + 1, 5):
            for h in range(0, 360, 6 if C > 0 else 360):
                rgb = lab_to_srgb((L, C * math.cos(math.radians(h)), C * math.sin(math.radians(h))))
                if rgb is not None:
                    text = hex_of(rgb)
                    lab = srgb_to_lab(rgb_of(text))
                    if readable(lab, backgrounds):
                        out.append((text, lab))
    return out


def pick(style, backgrounds):
    lrange, crange, anchors, _ = style
    pool = candidates(lrange, crange, backgrounds)
    chosen = [(a, srgb_to_lab(rgb_of(a))) for a in anchors]
    while len(chosen) < COUNT:
        best = max(pool, key=lambda c: min(de2000(c[1], s[1]) for s in chosen))
        chosen.append(best)
    # Local improvement: swap a free colour for a candidate while the smallest difference grows.
    improved = True
    while improved:
        improved = False
        worst = min(itertools.combinations(range(COUNT), 2), key=lambda p: de2000(chosen[p[0]][1], chosen[p[1]][1]))
        floor = de2000(chosen[worst[0]][1], chosen[worst[1]][1])
        for i in worst:
            if i < len(anchors):
                continue
            rest = [c for k, c in enumerate(chosen) if k != i]
            cand = max(pool, key=lambda c: min(de2000(c[1], s[1]) for s in rest))
            if min(de2000(cand[1], s[1]) for s in rest) > floor + 1e-6:
                chosen[i] = cand
                improved = True
                break
    return [c[0] for c in chosen]


def main():
    args = sys.argv[1:]
    write = "--write" in args
    ids = [a for a in args if a != "--write"] or list(STYLES)
    with open(ASSET) as f:
        asset = json.load(f)
    backgrounds = [srgb_to_lab(rgb_of(b[k])) for b in asset["backgrounds"] for k in ("tint", "tint2")]
    sets = {i: pick(STYLES[i], backgrounds) for i in ids}
    if not write:
        print(json.dumps(sets, indent=1))
        return
    for entry in asset["colors"]:
        if entry["id"] in sets:
            entry["colors"] = sets[entry["id"]]
    with open(ASSET, "w") as f:
        f.write(json.dumps(asset, indent=1) + "\n")


if __name__ == "__main__":
    main()
