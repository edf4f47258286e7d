#!/usr/bin/env python3
"""Writes the panel templates of the daily features under data/ui/prefabs/: the calendar
(DailyChallengeView), the fortune wheel (FortuneWheelView), the theme screen (ThemeView), the
theme-unlock pop-up (UnlockThemeView) and the enough-coins hint (ThemeHintView), and the calendar's
day cell data/config/templates/CalendarItem.json. Deterministic; run from anywhere.

On the wheel, sector i sits 45 * i degrees counter-clockwise from the pointer at the top, so turning
the wheel to -(2160 + 45 * i) degrees stops sector i under the pointer."""
import importlib.util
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
    # Pictures, not words, so the wheel reads the same in every language.
    if kind == "coin":
        icon = coin("Icon", (0, -42), (50, 50), anchor=(0.5, 0.5))
    elif kind == "tube":
        icon = {"name": "Icon", "rect": rect(pos=(0, -44), size=(30, 60)),
                "image": {"color": "#E6F1FF", "shape": "rounded", "radius": 14, "shaded": True, "raycast": False}}
    else:
        icon = {"name": "Icon", "rect": rect(pos=(0, -44), size=(70, 60)), "text": text("\u21B6", size=56)}
    children.append(icon)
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


# Button colours drawn with the shared screen art (ui/art/README.md); others stay flat shapes.
BUTTON_ART = {"#3FB46A": "button_green", "#F08A3C": "button_orange", "#4A7BE0": "button_blue", "#5B6FB5": "round_blue",
              "#E0605A": "icon_close"}


def button(name, pos, size, colour, children, anchor=(0.5, 0.5)):
    art = BUTTON_ART.get(colour)
    if art is None:
        image = {"color": colour, "shape": "rounded", "radius": min(size) // 2, "shaded": True}
    elif art.startswith("button_") and size[1] >= 148:
        image = {"texture": "ui/art/" + art, "type": "sliced", "border": [74, 74, 74, 74]}
    else:
        image = {"texture": "ui/art/" + art}
    return {"name": name, "rect": rect(anchor=anchor, pos=pos, size=size), "image": image,
            "button": {}, "children": children}


def glyph(name):
    return {"name": "Glyph", "rect": {"stretch": [18, 22, 18, 14]},
            "image": {"texture": "ui/art/glyph_" + name, "raycast": False}}


def coin(name, pos, size, anchor=(0, 0.5)):
    return {"name": name, "rect": rect(anchor=anchor, pos=pos, size=size),
            "image": {"texture": "ui/art/coin", "preserveAspect": True, "raycast": False}}


def wheel_view():
    wheel = {"name": "Wheel", "rect": rect(size=(RADIUS * 2, RADIUS * 2)),
             "image": {"color": "#2B3566", "shape": "rounded", "radius": RADIUS, "shaded": True, "raycast": False},
             "children": [{"name": "Rim", "rect": {"stretch": [18, 18, 18, 18]},
                           "image": {"color": "#3D4A86", "shape": "rounded", "radius": RADIUS - 18, "raycast": False}}]
             + [divider(i) for i in range(8)] + [sector(i) for i in range(8)]}

    return {
        "name": "FortuneWheelView", "active": False, "rect": {"stretch": [0, 0, 0, 0]},
        "image": {"color": "#0B1020D9"},
        "children": [{
            "name": "Box", "rect": rect(size=(1000, 1560)), "group": {"alpha": 1},
            "children": [
                {"name": "Title", "rect": rect(anchor=(0.5, 1), pos=(0, -40), size=(700, 100)),
                 "text": text(key="LuckySpin", size=76, color="#FFD54A")},
                {"name": "CoinArea", "rect": rect(anchor=(0, 1), pos=(30, -160), size=(260, 90)),
                 "image": {"color": "#00000066", "shape": "rounded", "radius": 45, "raycast": False},
                 "children": [coin("Coin", (14, 0), (64, 64)),
                              {"name": "Text", "rect": {"stretch": [90, 0, 10, 0]}, "text": text("0", size=48)}]},
                button("CloseBtn", (-30, -40), (100, 100), "#E0605A", [], anchor=(1, 1)),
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
                {"name": "TimerText", "rect": rect(anchor=(0.5, 0), pos=(0, 385), size=(900, 70)),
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



def label(key=None, value=None, size=56, color="#FFFFFF", stretch=(0, 0, 0, 0)):
    return {"name": "Label", "rect": {"stretch": list(stretch)}, "text": text(value, key, size, color)}


def ad_icon(name="Image", pos=(50, 0)):
    return {"name": name, "rect": rect(anchor=(0, 0.5), pos=pos, size=(84, 84)),
            "image": {"texture": "ui/art/ad", "preserveAspect": True, "raycast": False}}


def calendar_view():
    week = ["Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"]
    top = (0.5, 1)
    return {
        "name": "DailyChallengeView", "active": False, "rect": {"stretch": [0, 0, 0, 0]},
        "image": {"color": "#0B1020CC"},
        "children": [{
            "name": "Window", "rect": rect(size=(980, 1640)),
            "image": {"color": "#F4F1EA", "shape": "rounded", "radius": 56, "shaded": True},
            "children": [
                {"name": "Title", "rect": rect(top, (0, -36), (700, 90)),
                 "text": text(key="DailyChallenge", size=64, color="#2B3566")},
                button("CloseBtn", (-28, -28), (110, 110), "#E0605A", [], anchor=(1, 1)),
                {"name": "KingIconBg", "rect": rect(top, (0, -140), (250, 250)),
                 "image": {"color": "#FFFFFF", "raycast": False}},
                {"name": "KingIcon", "rect": rect(top, (0, -140), (250, 250)),
                 "children": [{"name": "Mask", "rect": rect((0.5, 0), (0, 0), (250, 250)),
                               "children": [{"name": "Gem", "rect": rect((0.5, 0), (0, 0), (250, 250)),
                                             "image": {"color": "#FFFFFF", "type": "filled", "method": "vertical",
                                                       "origin": 0, "fill": 0, "raycast": False}}]}]},
                {"name": "AchieveTex", "rect": rect(top, (0, -398), (400, 70)),
                 "text": text("0/31", size=50, color="#2B3566")},
                button("LastMonthBtn", (-400, -478), (104, 104), "#5B6FB5", [glyph("back")], anchor=top),
                button("NextMonthBtn", (400, -478), (104, 104), "#5B6FB5", [glyph("next")], anchor=top),
                {"name": "MonthTex", "rect": rect(top, (0, -486), (640, 88)),
                 "text": text("", size=58, color="#2B3566")},
                {"name": "Week", "rect": rect(top, (0, -600), (910, 60)),
                 "layout": {"kind": "horizontal", "spacing": 6, "align": "middle-center", "cell": [125, 60]},
                 "children": [{"name": d, "rect": {"size": [125, 60]},
                               "text": text(key="Week" + d, size=38, color="#6B7399")}
                              for d in week]},
                {"name": "Calendar", "rect": rect(top, (0, -668), (910, 714)),
                 "layout": {"kind": "grid", "spacing": [6, 6], "cell": [125, 114], "columns": 7,
                            "align": "upper-center"}},
                button("PlayBtn", (0, 52), (560, 150), "#3FB46A", [
                    {"name": "Free", "rect": {"stretch": [0, 0, 0, 0]}, "text": text(key="Play", size=62)},
                    {"name": "Ad", "active": False, "rect": {"stretch": [0, 0, 0, 0]},
                     "children": [{"name": "Text", "rect": {"stretch": [110, 0, 0, 0]},
                                   "text": text(key="Play", size=62)}, ad_icon(pos=(60, 0))]}], anchor=(0.5, 0)),
            ]}]}


def calendar_item():
    return {"name": "CalendarItem", "rect": {"size": [124, 112]}, "image": {"color": "#00000000"}, "button": {},
            "children": [
                {"name": "Bg", "rect": {"stretch": [3, 3, 3, 3]},
                 "image": {"color": "#5B6FB5", "shape": "rounded", "radius": 20, "shaded": True, "raycast": False}},
                {"name": "Select", "active": False, "rect": {"stretch": [3, 3, 3, 3]},
                 "image": {"color": "#FFC93C", "shape": "rounded", "radius": 20, "raycast": False}},
                {"name": "Day", "rect": {"stretch": [0, 0, 0, 0]}, "text": text("1", size=50)},
                {"name": "StarIcon", "active": False, "rect": {"stretch": [0, 0, 0, 0]},
                 "text": dict(text("\u2605", size=80, color="#FFD54A"), outline=2)}]}


def tab(name, x, key):
    face = lambda n, colour, tcolour, shown: {
        "name": n, "active": shown, "rect": {"stretch": [0, 0, 0, 0]},
        "image": {"color": colour, "shape": "rounded", "radius": 50, "shaded": True, "raycast": False},
        "children": [{"name": "Text", "rect": {"stretch": [22, 0, 22, 0]}, "text": text(key=key, size=46, color=tcolour)}]}
    return {"name": name, "rect": rect((0.5, 1), (x, -200), (320, 110)), "image": {"color": "#00000000"},
            "button": {}, "children": [face("Open", "#FFC93C", "#2B3566", name == "Conduit"),
                                       face("Close", "#3D4A86", "#C9D2F2", name != "Conduit")]}


def page(k):
    return {"name": "Page%d" % k,
            "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "pos": [1080 * k, 0],
                     "size": [1080, 0]},
            "image": {"color": "#00000000"},
            "scroll": {"content": "Content", "vertical": True, "horizontal": False},
            "children": [{"name": "Content",
                          "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0, 1], "pos": [0, 0],
                                   "size": [0, 200]},
                          "layout": {"kind": "vertical", "spacing": 24, "padding": [0, 0, 20, 40],
                                     "align": "upper-center", "fit": True}}]}


def theme_view():
    return {
        "name": "ThemeView", "active": False, "rect": {"stretch": [0, 0, 0, 0]},
        "children": [{
            "name": "Root", "rect": {"stretch": [0, 0, 0, 0]},
            "image": {"gradient": ["#24346A", "#101833"]},
            "children": [
                {"name": "TopArea", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                             "pos": [0, 0], "size": [0, 280]},
                 "children": [
                     {"name": "Title", "rect": rect((0.5, 1), (0, -45), (520, 100)),
                      "text": text(key="70053", size=60, color="#FFFFFF")},
                     button("BackButton", (40, -40), (110, 110), "#5B6FB5", [glyph("back")],
                            anchor=(0, 1)),
                     {"name": "CoinArea", "rect": rect((1, 1), (-40, -50), (260, 90)),
                      "image": {"color": "#00000066", "shape": "rounded", "radius": 45, "raycast": False},
                      "children": [coin("Coin", (14, 0), (64, 64), anchor=(0, 0.5)),
                                   {"name": "Text", "rect": {"stretch": [90, 0, 10, 0]}, "text": text("0", size=48)}]},
                     tab("Conduit", -340, "70053"), tab("Background", 0, "70054"), tab("Color", 340, "70055")]},
                # Below the tab row (its lower edge is 310 under the top).
                {"name": "Content", "rect": {"stretch": [0, 230, 0, 330]},
                 # The pager's scroll area is the screen's page view, added by ThemeView.
                 "children": [{"name": "ThemeContent", "rect": {"stretch": [0, 0, 0, 0]},
                               "image": {"color": "#00000000"},
                               "children": [{"name": "Viewport", "rect": {"stretch": [0, 0, 0, 0]},
                                             "children": [{"name": "Content",
                                                           "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1],
                                                                    "pivot": [0, 1], "pos": [0, 0],
                                                                    "size": [3240, 0]},
                                                           "children": [page(k) for k in range(3)]}]}]}]},
                button("ClaimButton", (0, 50), (520, 140), "#F08A3C", [
                    {"name": "AD", "rect": {"stretch": [0, 0, 0, 0]},
                     "children": [ad_icon(pos=(50, 0)),
                                  {"name": "Text", "rect": {"stretch": [150, 0, 20, 0]}, "text": text("+100", size=60)},
                                  coin("Coin", (-40, 0), (60, 60), anchor=(1, 0.5))]},
                    {"name": "Timer", "active": False, "rect": {"stretch": [0, 0, 0, 0]},
                     "children": [{"name": "Text", "rect": {"stretch": [0, 0, 0, 0]}, "text": text("05:00", size=60)}]}],
                       anchor=(0.5, 0))]}]}


def theme_item():
    dots = [{"name": "Dot%d" % i, "active": False, "rect": rect(pos=((i - 1) * 56, 0), size=(52, 52)),
             "image": {"color": "#FFFFFF", "shape": "rounded", "radius": 26, "shaded": True, "raycast": False}}
            for i in range(3)]
    right = (1, 0.5)
    # A flat card: a gloss across it would be cut off by the picture. The picture keeps its aspect
    # (the thumbnails are drawn at the slot's 320 x 190).
    return {"name": "ThemeItem", "rect": {"size": [960, 240]},
            "image": {"color": "#2B3566", "shape": "rounded", "radius": 40}, "button": {},
            "children": [
                {"name": "ShowTheme", "rect": rect((0, 0.5), (30, 0), (320, 190)),
                 "image": {"color": "#FFFFFF", "shape": "rounded", "radius": 28, "preserveAspect": True,
                           "raycast": False},
                 "children": dots},
                {"name": "QuestionMark", "rect": rect((0, 0.5), (30, 0), (320, 190)),
                 "image": {"color": "#0B102099", "shape": "rounded", "radius": 28, "raycast": False},
                 "children": [{"name": "Mark", "rect": {"stretch": [0, 0, 0, 0]}, "text": text("?", size=110)}]},
                {"name": "Selected", "rect": rect(right, (-40, 0), (300, 110)),
                 "image": {"color": "#3FB46A", "shape": "rounded", "radius": 55, "raycast": False},
                 "children": [{"name": "Text", "rect": {"stretch": [30, 0, 30, 0]}, "text": text(key="InUse", size=48)}]},
                button("UseButton", (-40, 0), (300, 110), "#4A7BE0", [
                    {"name": "Text", "rect": {"stretch": [30, 0, 30, 0]}, "text": text(key="UseTheme", size=48)}],
                       anchor=right),
                button("BuyButton", (-40, 0), (300, 110), "#3FB46A", [
                    coin("Coin", (24, 0), (60, 60), anchor=(0, 0.5)),
                    {"name": "Number", "rect": {"stretch": [90, 0, 10, 0]}, "text": text("0", size=54)}], anchor=right),
                button("ClaimButton", (-40, 0), (300, 110), "#F08A3C", [
                    ad_icon(pos=(20, 0)),
                    {"name": "Text", "rect": {"stretch": [110, 0, 10, 0]}, "text": text(key="70056", size=50)}],
                       anchor=right),
                {"name": "Lock", "rect": rect(right, (-40, 0), (300, 110)),
                 "children": [{"name": "level", "rect": {"stretch": [0, 0, 0, 0]},
                               "text": text("Level 1", size=46, color="#C9D2F2")}]}]}


def unlock_theme_view():
    return {
        "name": "UnlockThemeView", "active": False, "rect": {"stretch": [0, 0, 0, 0]},
        "image": {"color": "#0B1020E6"},
        "children": [
            {"name": "BgLight", "active": False, "rect": rect(pos=(0, 150), size=(760, 760)),
             "image": {"color": "#FFD54A40", "shape": "rounded", "radius": 380, "raycast": False}},
            {"name": "UnlockTex", "rect": rect(pos=(0, 640), size=(900, 120)),
             "text": text(key="NewTheme", size=84, color="#FFD54A")},
            {"name": "ThemeImage", "rect": rect(pos=(0, 150), size=(520, 520)),
             "image": {"color": "#2B3566", "shape": "rounded", "radius": 60, "shaded": True, "raycast": False},
             "children": [{"name": "IconImg", "active": False, "rect": {"stretch": [30, 30, 30, 30]},
                           "image": {"color": "#FFFFFF", "shape": "rounded", "radius": 40, "raycast": False}},
                          {"name": "QuestionMark", "rect": {"stretch": [0, 0, 0, 0]}, "text": text("?", size=260)}]},
            button("ClaimButton", (0, -360), (560, 150), "#3FB46A", [
                {"name": "Content", "rect": {"stretch": [0, 0, 0, 0]},
                 "children": [{"name": "Text", "rect": {"stretch": [110, 0, 20, 0]}, "text": text(key="70056", size=62)},
                              ad_icon(pos=(50, 0))]}]),
            {"name": "Skip", "rect": rect(pos=(0, -560), size=(400, 100)), "image": {"color": "#00000000"},
             "button": {},
             "children": [{"name": "Text", "rect": {"stretch": [0, 0, 0, 0]},
                           "text": text(key="Skip", size=52, color="#C9D2F2", bold=False)}]}]}


def theme_hint_view():
    return {
        "name": "ThemeHintView", "active": False, "rect": {"stretch": [0, 0, 0, 0]},
        "image": {"color": "#0B1020CC"},
        "children": [{"name": "Bg", "rect": rect(size=(900, 620)),
                      "image": {"color": "#F4F1EA", "shape": "rounded", "radius": 48, "shaded": True},
                      "children": [
                          {"name": "Text", "rect": rect((0.5, 1), (0, -60), (800, 220)),
                           "text": dict(text(key="70109", size=56, color="#2B3566"), wrap=True)},
                          button("Button", (0, 200), (520, 140), "#3FB46A",
                                 [{"name": "Text", "rect": {"stretch": [0, 0, 0, 0]}, "text": text(key="70108", size=56)}],
                                 anchor=(0.5, 0)),
                          {"name": "LaterBtn", "rect": rect((0.5, 0), (0, 60), (400, 100)),
                           "image": {"color": "#00000000"}, "button": {},
                           "children": [{"name": "Text", "rect": {"stretch": [0, 0, 0, 0]},
                                         "text": text(key="70107", size=48, color="#6B7399", bold=False)}]}]}]}


ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
OUTPUTS = {
    "data/ui/prefabs/DailyChallengeView.json": calendar_view,
    "data/config/templates/CalendarItem.json": calendar_item,
    "data/ui/prefabs/FortuneWheelView.json": wheel_view,
    "data/ui/prefabs/ThemeView.json": theme_view,
    "data/config/templates/ThemeItem.json": theme_item,
    "data/ui/prefabs/UnlockThemeView.json": unlock_theme_view,
    "data/ui/prefabs/ThemeHintView.json": theme_hint_view,
}

def readable_labels(path):
    """Every label gets the colour that reads on what is behind it (tools/art/contrast.py)."""
    spec = importlib.util.spec_from_file_location("contrast", os.path.join(ROOT, "tools", "art", "contrast.py"))
    contrast = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(contrast)
    contrast.fix_file(path)


for path, make in OUTPUTS.items():
    with open(os.path.join(ROOT, path), "w", encoding="utf-8") as f:
        json.dump(make(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    readable_labels(os.path.join(ROOT, path))
