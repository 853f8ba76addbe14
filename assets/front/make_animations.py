#!/usr/bin/env python3
"""Writes the 2D animations of the splash, terms and title screens and of the
dialogs over the title (JSON for the animation player).

Run from this folder: python3 make_animations.py. The files are committed;
this script is how they were made and how to change them.

Button pictures carry the widget kit's numbered animations: 0/1 press and
release of a large button, 2/3 of a small one, 6/7 of a long one. Toggle
pictures carry 4/5 (turn on/off, an on/off pair) and 9/8 (turn on/off, a
choice). Logos carry 1 (the opening, played once) and 0 (the loop).
"""
import json

GOLD = "#f2c14e"
INK = "#0f2a22"


def write(name, data):
    with open(name, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)


def rest(name="rest"):
    return {"name": name, "frames": 1}


def button(size, color, shade):
    """A rounded plate with a darker lip below it."""
    w, h = size
    parts = [
        {"name": "root", "type": "group"},
        {"name": "lip", "type": "rect", "parent": "root", "y": -5, "size": [w, h], "radius": h / 2.6, "color": shade},
        {"name": "plate", "type": "rect", "parent": "root", "size": [w, h], "radius": h / 2.6, "color": color},
        {"name": "shine", "type": "rect", "parent": "plate", "y": h * 0.22, "size": [w - 16, h * 0.36],
         "radius": h * 0.18, "color": "#ffffff24"},
    ]
    push = {"name": "push", "frames": 5, "tracks": {
        "root": {"scale": [[0, 1.0, "out"], [4, 0.94]]},
        "plate": {"y": [[0, 0, "out"], [4, -4]]}}}
    release = {"name": "release", "frames": 12, "tracks": {
        "root": {"scale": [[0, 0.94, "out"], [5, 1.04, "inout"], [11, 1.0]]},
        "plate": {"y": [[0, -4, "out"], [5, 0]]}}}
    anims = [dict(push, name="push_l"), dict(release, name="release_l"),
             dict(push, name="push_s"), dict(release, name="release_s"),
             rest(), rest(), dict(push, name="push_long"), dict(release, name="release_long")]
    return {"fps": 60, "parts": parts, "animations": anims}


def toggle(size, on_color, off_color="#265645", ring=GOLD):
    """A plate that lights up with a ring when on."""
    w, h = size
    r = min(h / 2.6, 18)
    parts = [
        {"name": "root", "type": "group"},
        {"name": "ring", "type": "rect", "parent": "root", "size": [w + 8, h + 8], "radius": r + 4, "color": ring},
        {"name": "plate", "type": "rect", "parent": "root", "size": [w, h], "radius": r, "color": off_color},
    ]
    on = {"frames": 10, "tracks": {
        "ring": {"alpha": [[0, 0], [6, 1]]},
        "plate": {"color": [[0, off_color], [6, on_color]]},
        "root": {"scale": [[0, 0.92, "out"], [6, 1.06, "inout"], [9, 1.0]]}}}
    off = {"frames": 8, "tracks": {
        "ring": {"alpha": [[0, 1], [6, 0]]},
        "plate": {"color": [[0, on_color], [6, off_color]]}}}
    anims = [rest() for _ in range(10)]
    anims[4] = dict(on, name="on_b")
    anims[5] = dict(off, name="off_b")
    anims[9] = dict(on, name="on_t")
    anims[8] = dict(off, name="off_t")
    return {"fps": 60, "parts": parts, "animations": anims}


def logo(title, title_size, subtitle, subtitle_size):
    """Four discs dropping in and turning over, the name, a line beneath it."""
    parts = [{"name": "root", "type": "group"}]
    disc_y, gap = 112, 78
    for i in range(4):
        x = (i - 1.5) * gap
        parts.append({"name": f"shadow{i}", "type": "ellipse", "parent": "root", "x": x, "y": disc_y - 6,
                      "size": [62, 62], "color": "#00000055"})
        parts.append({"name": f"disc{i}", "type": "ellipse", "parent": "root", "x": x, "y": disc_y,
                      "size": [62, 62], "color": "#1b1b1b" if i % 2 == 0 else "#f4f1ea"})
    parts.append({"name": "title", "type": "text", "parent": "root", "text": title, "fontSize": title_size,
                  "bold": True, "color": "#ffffff"})
    parts.append({"name": "rule", "type": "rect", "parent": "root", "y": -58, "size": [300, 4], "radius": 2,
                  "color": GOLD})
    parts.append({"name": "subtitle", "type": "text", "parent": "root", "y": -92, "text": subtitle,
                  "fontSize": subtitle_size, "color": "#cfe8dc"})

    def flip(i, start, length, dark_first):
        """One disc turning over: squashed flat, colour swapped at the middle."""
        a, b = ("#1b1b1b", "#f4f1ea") if dark_first else ("#f4f1ea", "#1b1b1b")
        mid = start + length // 2
        return {"sx": [[start, 1.0, "in"], [mid, 0.05, "out"], [start + length, 1.0]],
                "color": [[start, a, "step"], [mid, b]]}

    opening = {"name": "logo_begin", "frames": 100, "tracks": {}}
    t = opening["tracks"]
    for i in range(4):
        s = 4 + i * 7
        t[f"disc{i}"] = {"y": [[0, disc_y + 260], [s, disc_y + 260, "out"], [s + 16, disc_y]],
                         "alpha": [[0, 0], [s, 0], [s + 6, 1]]}
        t[f"shadow{i}"] = {"alpha": [[0, 0], [s + 10, 0], [s + 16, 1]]}
    for i in range(4):
        t[f"disc{i}"].update(flip(i, 48 + i * 5, 14, i % 2 == 0))
    t["title"] = {"scale": [[0, 1.6], [30, 1.6, "out"], [50, 1.0]], "alpha": [[0, 0], [30, 0], [44, 1]]}
    t["rule"] = {"sx": [[0, 0], [52, 0, "out"], [72, 1.0]]}
    t["subtitle"] = {"alpha": [[0, 0], [66, 0], [86, 1]], "y": [[0, -104], [66, -104, "out"], [86, -92]]}

    loop = {"name": "logo_repeat", "frames": 300, "tracks": {}}
    t = loop["tracks"]
    for i in range(4):
        # turned over and back again, so that the loop joins up
        s = 200 + i * 6
        back = "#1b1b1b" if i % 2 == 0 else "#f4f1ea"
        front = "#f4f1ea" if i % 2 == 0 else "#1b1b1b"
        t[f"disc{i}"] = {"sx": [[0, 1.0], [s, 1.0, "in"], [s + 8, 0.05, "out"], [s + 16, 1.0],
                                [s + 50, 1.0, "in"], [s + 58, 0.05, "out"], [s + 66, 1.0]],
                         "color": [[0, back, "step"], [s + 8, front, "step"], [s + 58, back]]}
    t["rule"] = {"alpha": [[0, 1, "inout"], [150, 0.55, "inout"], [299, 1]]}
    return {"fps": 60, "parts": parts, "animations": [loop, opening]}


def back_glow():
    """A slow glow behind the logo (the title's `back` part)."""
    parts = [{"name": "glow", "type": "ellipse", "size": [520, 520], "color": "#2f7bd822"}]
    return {"fps": 60, "parts": parts, "animations": [
        {"name": "back_repeat", "frames": 240, "tracks": {"glow": {"scale": [[0, 1.0, "inout"], [120, 1.1, "inout"], [239, 1.0]]}}},
        {"name": "back_begin", "frames": 30, "tracks": {"glow": {"alpha": [[0, 0], [29, 1]]}}}]}


def level_pictures():
    """Animation n shows level n + 1: its number and a bar of twelve pips."""
    parts = [{"name": "caption", "type": "text", "y": 30, "text": "LEVEL", "fontSize": 20, "bold": True, "color": "#cfe8dc"}]
    anims = []
    for level in range(1, 13):
        parts.append({"name": f"n{level}", "type": "text", "y": -8, "text": str(level), "fontSize": 54, "bold": True,
                      "color": "#ffffff"})
    for p in range(12):
        parts.append({"name": f"pip{p}", "type": "rect", "x": (p - 5.5) * 16, "y": -50, "size": [11, 11], "radius": 3,
                      "color": "#2b5446"})
        parts.append({"name": f"lit{p}", "type": "rect", "x": (p - 5.5) * 16, "y": -50, "size": [11, 11], "radius": 3,
                      "color": GOLD})
    for level in range(1, 13):
        uses = ["caption", f"n{level}"] + [f"pip{p}" for p in range(12)] + [f"lit{p}" for p in range(level)]
        anims.append({"name": f"level{level}", "frames": 12, "parts": uses, "tracks": {
            f"n{level}": {"scale": [[0, 1.3, "out"], [10, 1.0]]}}})
    return {"fps": 60, "parts": parts, "animations": anims}


def splash():
    """The splash picture: the four discs, shown only while the first screen loads."""
    parts = [{"name": f"disc{i}", "type": "ellipse", "x": (i - 1.5) * 70, "size": [56, 56],
              "color": "#1b1b1b" if i % 2 == 0 else "#f4f1ea"} for i in range(4)]
    return {"fps": 60, "parts": parts, "animations": [{"name": "show", "frames": 1}]}


def main():
    buttons = {
        "button_vsai.json": ((380, 92), "#2f7bd8", "#1d4f8f"),
        "button_vs2p.json": ((380, 92), "#1f8f6a", "#135a43"),
        "button_menu.json": ((150, 76), "#2c5a48", "#173a2e"),
        "button_start.json": ((300, 84), "#e0a21a", "#8f6410"),
        "button_back.json": ((180, 72), "#4a5a66", "#2c363d"),
        "button_ok.json": ((220, 76), "#2f7bd8", "#1d4f8f"),
        "button_clear.json": ((180, 72), "#b0413e", "#6d2725"),
        "button_terms.json": ((340, 88), "#2f7bd8", "#1d4f8f"),
    }
    for name, (size, color, shade) in buttons.items():
        write(name, button(size, color, shade))
    toggles = {
        "toggle_level.json": ((64, 64), "#c58a12"),
        "toggle_turn.json": ((200, 64), "#c58a12"),
        "toggle_onoff.json": ((92, 52), "#1f8f6a"),
        "toggle_choice.json": ((92, 52), "#2f7bd8"),
    }
    for name, (size, on) in toggles.items():
        write(name, toggle(size, on))
    write("logo_jp.json", logo("リバーシ", 92, "12のレベル・26の戦術", 24))
    write("logo_en.json", logo("REVERSI", 84, "TWELVE LEVELS · 26 TACTICS", 22))
    write("title_back.json", back_glow())
    write("level_pictures.json", level_pictures())
    write("splash.json", splash())


if __name__ == "__main__":
    main()
