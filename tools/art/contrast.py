#!/usr/bin/env python3
"""Measures every label of the panel templates against what is drawn behind it and prints one table
row per label: template, node path, text colour, the least readable colour behind it, and their
contrast ratio (WCAG 2 relative luminance). Behind a label is the nearest picture under it: a
stretched earlier sibling (a bar's track and fill) or its nearest parent with a picture, see-through
colours laid over what is under them, down to the screen's background. A button picture counts with
both ends of its face's gradient. Exits 1 when a label is below --min (default 4.5).
With --fix it first gives every label that does not read the label colour that does (white on dark
faces, ink on light and bright ones) and drops text outlines, so one label style holds everywhere.
Usage: tools/art/contrast.py [--fix] [--min 4.5] [--markdown] (from anywhere)."""
import importlib.util
import json
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
TEMPLATES = [os.path.join(ROOT, "data", "ui", "prefabs"), os.path.join(ROOT, "data", "config", "templates")]
# Under a panel: the game's default background, top and bottom of its gradient.
SCREEN = [(0x2A, 0x3A, 0x66, 1.0), (0x1B, 0x24, 0x40, 1.0)]


def load_art():
    spec = importlib.util.spec_from_file_location("ui_art", os.path.join(ROOT, "tools", "art", "make-ui-art.py"))
    mod = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(mod)
    return mod


ART = load_art()


def parse(text):
    h = text.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    r, g, b = int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16)
    a = int(h[6:8], 16) / 255 if len(h) == 8 else 1.0
    return (r, g, b, a)


def over(top, under):
    a = top[3]
    return tuple(round(top[i] * a + under[i] * (1 - a)) for i in range(3)) + (1.0,)


def luminance(c):
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    return 0.2126 * lin(c[0]) + 0.7152 * lin(c[1]) + 0.0722 * lin(c[2])


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


def hexc(c):
    return "#%02X%02X%02X" % c[:3]


def picture_colours(texture):
    """Colours of a picture's face where a label sits, or None for a picture nothing is written on."""
    name = texture.split("/")[-1]
    for prefix in ("button_", "round_"):
        if name.startswith(prefix):
            colour = name[len(prefix):].replace("_pressed", "")
            if colour in ART.COLOURS:
                light, main, _ = ART.COLOURS[colour]
                return [parse(light), parse(main)]
    fixed = {"coin": [ART.GOLD[0], ART.GOLD[1]], "panel": ["#FFFDF8", "#FFF1DC"], "inset": ["#EFE4D1"], "toast": ["#3D3170", "#1E1740"],
             "title_ribbon": ["#C7A4FF", "#7C4FE0"], "ribbon_win": ["#FFE27A", "#F59A1B"],
             "ribbon_fail": ["#FF9E8E", "#EC5A5E"]}
    if name in fixed:
        return [parse(c) for c in fixed[name]]
    return None


def layer(node, under):
    """What a node's own picture puts over `under` (None: it draws nothing behind a label)."""
    image = node.get("image")
    if not isinstance(image, dict) or image.get("ring"):
        return None  # no picture, or an outline that leaves the middle clear
    if image.get("texture"):
        faces = picture_colours(image["texture"])
        return None if faces is None else faces
    if isinstance(image.get("gradient"), list):
        return [over(parse(c), u) for c in image["gradient"] for u in under]
    colour = parse(image.get("color", "#FFFFFF"))
    if colour[3] == 0:
        return None
    return [over(colour, u) for u in under]


def stretched(node):
    rect = node.get("rect", {})
    return "stretch" in rect


def partial(node):
    """A stretched bar fill: what is under it shows beside it."""
    image = node.get("image") or {}
    return image.get("type") == "filled" and image.get("fill", 1) < 1


def behind_label(here, earlier):
    """Colours behind a label drawn after stretched siblings: the last covering one and any partial
    fills over it, or the parent's when none covers."""
    backs = [here]
    for colours, is_partial in earlier:
        backs = backs + [colours] if is_partial else [colours]
    return [c for b in backs for c in b]


def walk(node, path, under, rows, template):
    own = layer(node, under)
    here = own if own is not None else under
    text = node.get("text")
    if isinstance(text, dict):
        colour = parse(text.get("color", "#FFFFFF"))
        behind = [over(colour, u) for u in here]  # a see-through label is its mix with what is behind
        worst = min(here, key=lambda u: ratio(over(colour, u), u))
        rows.append((template, path, hexc(over(colour, worst)), hexc(worst), ratio(over(colour, worst), worst)))
    earlier = []
    for child in node.get("children", []):
        # A label also sits on the stretched pictures drawn before it in the same parent.
        walk(child, path + "/" + child.get("name", "?"), behind_label(here, earlier) if child.get("text") else here,
             rows, template)
        if stretched(child):
            got = layer(child, here)
            if got is not None:
                earlier.append((got, partial(child)))


INK = "#1B1440"   # labels on light and bright faces
LIGHT = "#FFFFFF"  # labels on dark faces


def choose(colour, backs):
    """The label colour to use over backs: its own when it reads, else white or ink, whichever reads best."""
    def worst(c):
        p = parse(c)
        return min(ratio(over(p, u), u) for u in backs)
    if worst(colour) >= 4.5:
        return colour
    return max((LIGHT, INK), key=worst)


def fix_text(raw, fixes):
    """Rewrites the n-th text object of a template's raw JSON as fixes[n] says: (colour or None)."""
    import re
    out, at, n = [], 0, 0
    for m in re.finditer(r'"text"\s*:\s*\{', raw):
        if m.start() < at:
            continue
        depth, end = 0, m.end() - 1
        for i in range(m.end() - 1, len(raw)):
            if raw[i] == "{":
                depth += 1
            elif raw[i] == "}":
                depth -= 1
                if depth == 0:
                    end = i
                    break
        body = raw[m.end() - 1:end + 1]
        colour = fixes.get(n)
        # One label style: no outline; the colour alone must read.
        body = re.sub(r',\s*"outline"\s*:\s*[0-9.]+', "", body)
        body = re.sub(r'"outline"\s*:\s*[0-9.]+\s*,\s*', "", body)
        if colour:
            if re.search(r'"color"\s*:', body):
                body = re.sub(r'"color"\s*:\s*"[^"]*"', f'"color": "{colour}"', body)
            else:
                body = body[:-1].rstrip() + f', "color": "{colour}"' + "}"
        out.append(raw[at:m.end() - 1])
        out.append(body)
        at = end + 1
        n += 1
    out.append(raw[at:])
    return "".join(out)


def fix_file(path):
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    root = json.loads(raw)
    texts = []

    def collect(node, under):
        own = layer(node, under)
        here = own if own is not None else under
        earlier = []
        for key, value in node.items():
            if key == "text" and isinstance(value, dict):
                texts.append((value, here))
            elif key == "children":
                for child in value:
                    collect(child, behind_label(here, earlier) if child.get("text") else here)
                    if stretched(child):
                        got = layer(child, here)
                        if got is not None:
                            earlier.append((got, partial(child)))
    collect(root, SCREEN)
    fixes = {}
    for n, (text, backs) in enumerate(texts):
        current = text.get("color", "#FFFFFF")
        chosen = choose(current, backs)
        if chosen != current:
            fixes[n] = chosen
    fixed = fix_text(raw, fixes)
    if fixed != raw:
        with open(path, "w", encoding="utf-8") as f:
            f.write(fixed)


def fix_all():
    for folder in TEMPLATES:
        for name in sorted(os.listdir(folder)):
            if name.endswith(".json"):
                fix_file(os.path.join(folder, name))


def measure():
    rows = []
    for folder in TEMPLATES:
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".json"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                root = json.load(f)
            walk(root, root.get("name", name), SCREEN, rows, name[:-5])
    return rows


def main():
    if "--fix" in sys.argv:
        fix_all()
    minimum = float(sys.argv[sys.argv.index("--min") + 1]) if "--min" in sys.argv else 4.5
    rows = measure()
    markdown = "--markdown" in sys.argv
    if markdown:
        print("| template | label | text | behind | ratio |\n|---|---|---|---|---|")
    failed = 0
    for template, path, fg, bg, r in rows:
        mark = "" if r >= minimum else "  BELOW"
        failed += r < minimum
        if markdown:
            print(f"| {template} | `{path}` | {fg} | {bg} | {r:.2f}{' **below**' if r < minimum else ''} |")
        else:
            print(f"{r:6.2f}  {fg} on {bg}  {template}: {path}{mark}")
    print(f"{len(rows)} labels, {failed} below {minimum}", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
