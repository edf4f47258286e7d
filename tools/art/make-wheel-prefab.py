#!/usr/bin/env python3
"""Writes data/ui/prefabs/FortuneWheelView.json: the fortune wheel's panel with its eight sectors.

Sector i sits 45 * i degrees counter-clockwise from the pointer at the top, so turning the wheel to
-(2160 + 45 * i) degrees stops sector i under the pointer. Deterministic; run from anywhere."""
import json
import math
import os

SECTORS = ["25", "+1", "1000", "50", "100", "50", "200", "+4"]
KINDS = ["coin", "tube", "coin", "coin", "coin", "coin", "coin", "undo"]
COLOURS = ["#F2B134", "#4FB3E8", "#E8505B", "#7DCB5A", "#A070E0", "#7DCB5A", "#F08A3C", "#4FB3E8"]
RADIUS = 360


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None):
    return {"anchor": list(anchor), "pivot": list(pivot or anchor), "pos": list(pos), "size": list(size)}


def text(value=None, key=None, size=48, color="#FFFFFF", bold=True):
    t = {"size": size, "color": color, "bold": bold, "shrink": 20}
    if key:
        t["key"] = key
    else:
        t["text"] = value
    return t


def sector(i):
    a = math.radians(90 + 45 * i)
    x, y = RADIUS * 0.62 * math.cos(a), RADIUS * 0.62 * math.sin(a)
    label = SECTORS[i]
    kind = KINDS[i]
    children = [{"name": "Count", "rect": rect(pos=(0, 18), size=(170, 70)),
                 "text": text(label, size=56 if kind == "coin" else 60)}]
    children.append({"name": "Icon", "rect": rect(pos=(0, -40), size=(120, 50)),
                     "text": text({"coin": "coins", "tube": "tube", "undo": "undo"}[kind], size=34, color="#FFF6D8")})
    return {"name": "Sector%d" % i, "rect": rect(pos=(round(x, 1), round(y, 1)), size=(180, 180)),
            "rotation": 45 * i,
            "image": {"color": COLOURS[i], "shape": "rounded", "radius": 90, "shaded": True, "raycast": False},
            "children": children}


def divider(i):
    a = 90 + 45 * i + 22.5
    r = math.radians(a)
    x, y = RADIUS * 0.55 * math.cos(r), RADIUS * 0.55 * math.sin(r)
    return {"name": "Line%d" % i, "rect": rect(pos=(round(x, 1), round(y, 1)), size=(10, RADIUS * 0.8)),
            "rotation": a - 90, "image": {"color": "#FFFFFF66", "raycast": False}}


def button(name, pos, size, colour, children, anchor=(0.5, 0.5)):
    return {"name": name, "rect": rect(anchor=anchor, pos=pos, size=size),
            "image": {"color": colour, "shape": "rounded", "radius": min(size) // 2, "shaded": True},
            "button": {}, "children": children}


wheel = {"name": "Wheel", "rect": rect(size=(RADIUS * 2, RADIUS * 2)),
         "image": {"color": "#2B3566", "shape": "rounded", "radius": RADIUS, "shaded": True, "raycast": False},
         "children": [{"name": "Rim", "rect": {"stretch": [18, 18, -18, -18]},
                       "image": {"color": "#3D4A86", "shape": "rounded", "radius": RADIUS - 18, "raycast": False}}]
         + [divider(i) for i in range(8)] + [sector(i) for i in range(8)]}

view = {
    "name": "FortuneWheelView", "active": False, "rect": {"stretch": [0, 0, 0, 0]},
    "image": {"color": "#0B1020D9"},
    "children": [{
        "name": "Box", "rect": rect(size=(1000, 1560)), "group": {"alpha": 1},
        "children": [
            {"name": "Title", "rect": rect(anchor=(0.5, 1), pos=(0, -40), size=(700, 100)),
             "text": text(key="LuckySpin", size=76, color="#FFD54A")},
            {"name": "CoinArea", "rect": rect(anchor=(0, 1), pos=(30, -160), size=(260, 90)),
             "image": {"color": "#00000066", "shape": "rounded", "radius": 45, "raycast": False},
             "children": [{"name": "Coin", "rect": rect(anchor=(0, 0.5), pos=(14, 0), size=(64, 64)),
                           "image": {"color": "#FFC93C", "shape": "rounded", "radius": 32, "shaded": True,
                                     "raycast": False}},
                          {"name": "Text", "rect": {"stretch": [90, 0, -10, 0]}, "text": text("0", size=48)}]},
            button("CloseBtn", (-30, -40), (100, 100), "#E0605A",
                   [{"name": "Label", "rect": {"stretch": [0, 0, 0, 0]}, "text": text("\u2715", size=52)}],
                   anchor=(1, 1)),
            {"name": "WheelArea", "rect": rect(pos=(0, 110), size=(RADIUS * 2, RADIUS * 2)), "group": {"alpha": 1},
             "children": [wheel,
                          {"name": "Center", "rect": rect(size=(150, 150)),
                           "image": {"color": "#FFD54A", "shape": "rounded", "radius": 75, "shaded": True,
                                     "raycast": False},
                           "children": [{"name": "Star", "rect": {"stretch": [0, 0, 0, 0]},
                                         "text": text("\u2605", size=90, color="#E8505B")}]},
                          {"name": "Pointer", "rect": rect(anchor=(0.5, 1), pos=(0, 40), size=(120, 120)),
                           "group": {"alpha": 1},
                           "children": [{"name": "Arrow", "rect": {"stretch": [0, 0, 0, 0]},
                                         "text": text("\u25BC", size=110, color="#FFD54A")}]}]},
            {"name": "TimerText", "rect": rect(anchor=(0.5, 0), pos=(0, 330), size=(900, 70)),
             "text": text(key="TrySpin", size=44, color="#FFFFFF", bold=False)},
            {"name": "BottomText", "active": False, "rect": rect(anchor=(0.5, 0), pos=(0, 190), size=(900, 110)),
             "text": text("", size=46, color="#FFD54A")},
            button("MainBtn", (0, 190), (560, 150), "#3FB46A", [
                {"name": "Label", "rect": {"stretch": [0, 0, 0, 0]}, "text": text(key="FreeSpin", size=62)},
                {"name": "AdMark", "active": False, "rect": rect(anchor=(0, 0.5), pos=(40, 0), size=(90, 68)),
                 "image": {"color": "#FFFFFF", "shape": "rounded", "radius": 16, "raycast": False},
                 "children": [{"name": "Play", "rect": {"stretch": [0, 0, 0, 0]},
                               "text": text("\u25B6", size=42, color="#3FB46A")}]}], anchor=(0.5, 0)),
            {"name": "CoinPanel", "active": False, "rect": rect(pos=(0, 110), size=(560, 300)),
             "group": {"alpha": 0},
             "image": {"color": "#2B3566", "shape": "rounded", "radius": 60, "shaded": True, "raycast": False},
             "children": [{"name": "Label", "rect": rect(anchor=(0.5, 1), pos=(0, -20), size=(500, 70)),
                           "text": text(key="YourReward", size=46, color="#FFD54A")},
                          {"name": "Amount", "rect": rect(pos=(0, -30), size=(500, 140)),
                           "text": text("+0", size=110)}]},
            {"name": "RewardItem", "active": False, "rect": rect(pos=(0, 110), size=(180, 180)),
             "group": {"alpha": 1},
             "image": {"color": "#4FB3E8", "shape": "rounded", "radius": 90, "shaded": True, "raycast": False},
             "children": [{"name": "Count", "rect": rect(size=(170, 80)), "text": text("+4", size=60)},
                          {"name": "Label", "rect": rect(anchor=(0.5, 0), pos=(0, -70), size=(400, 60)),
                           "text": text(key="YourReward", size=40, color="#FFD54A")}]},
        ]}]}

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
with open(os.path.join(root, "data", "ui", "prefabs", "FortuneWheelView.json"), "w", encoding="utf-8") as f:
    json.dump(view, f, indent=1, ensure_ascii=False)
    f.write("\n")
