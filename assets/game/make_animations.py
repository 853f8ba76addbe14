#!/usr/bin/env python3
"""Writes the game screen's 2D animations (JSON for the animation player);
the cut-ins are the engine layer's families in assets/anim.

Run from this folder: python3 make_animations.py. The files are committed;
this script is how they were made and how to change them.
"""
import json

def write(name, data):
    with open(name, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)


def banner(text, size, color, back=None):
    """A text with IN / OUT / DISPLAY animations: 0 in (or display), 1 out."""
    parts = [{"name": "text", "type": "text", "text": text, "fontSize": size, "bold": True, "color": color}]
    return {"fps": 60, "parts": parts, "animations": [
        {"name": "in", "frames": 24, "tracks": {"text": {"scale": [[0, 2.0, "out"], [16, 1.0]], "alpha": [[0, 0], [12, 1]]}}},
        {"name": "out", "frames": 20, "tracks": {"text": {"scale": [[0, 1.0, "in"], [19, 0.7]], "alpha": [[0, 1], [19, 0]]}}}]}


def pass_text(text, size):
    return {"fps": 60, "parts": [{"name": "text", "type": "text", "text": text, "fontSize": size, "bold": True, "color": "#ffffff"}],
            "animations": [{"name": "display", "frames": 90, "tracks": {"text": {
                "scale": [[0, 1.6, "out"], [12, 1.0], [75, 1.0, "in"], [89, 0.9]], "alpha": [[0, 0], [10, 1], [75, 1], [89, 0]]}}}]}


def end_text(text, size):
    return {"fps": 60, "parts": [{"name": "text", "type": "text", "text": text, "fontSize": size, "bold": True, "color": "#ffe9a0"}],
            "animations": [{"name": "display", "frames": 40, "tracks": {"text": {"scale": [[0, 2.2, "out"], [20, 1.0]], "alpha": [[0, 0], [14, 1]]}}}]}


def band(h, color, anims):
    """A horizontal band; `anims` maps animation index -> kind (in, out, display, show)."""
    parts = [{"name": "band", "type": "rect", "size": [560, h], "color": color}]
    out = []
    for i in range(max(anims) + 1):
        kind = anims.get(i, "show")
        tracks = {"in": {"sy": [[0, 0, "out"], [14, 1]]}, "out": {"sy": [[0, 1, "in"], [16, 0]], "alpha": [[0, 1], [16, 0]]},
                  "display": {"sy": [[0, 0, "out"], [10, 1], [76, 1, "in"], [89, 0]]}, "show": {"alpha": [[0, 1]]}}[kind]
        out.append({"name": kind, "frames": {"in": 24, "out": 20, "display": 90, "show": 40}[kind], "tracks": {"band": tracks}})
    return {"fps": 60, "parts": parts, "animations": out}


def sparkle(color):
    parts = [{"name": "ring", "type": "ellipse", "size": [200, 200], "color": color}]
    return {"fps": 60, "parts": parts, "animations": [
        {"name": "in", "frames": 24, "tracks": {"ring": {"scale": [[0, 0.2, "out"], [23, 1.6]], "alpha": [[0, 0.8], [23, 0]]}}},
        {"name": "out", "frames": 20, "tracks": {"ring": {"alpha": [[0, 0]]}}}]}


def digits():
    parts = [{"name": "d%d" % d, "type": "text", "text": str(d), "fontSize": 44, "bold": True, "color": "#ffffff"} for d in range(10)]
    anims = []
    for d in range(10):
        anims.append({"name": "digit%d" % d, "frames": 16, "parts": ["d%d" % d], "tracks": {"d%d" % d: {"scale": [[0, 1.5], [6, 1.3, "out"], [15, 1.0]]}}})
        anims.append({"name": "spare%d" % d, "frames": 1, "parts": ["d%d" % d]})
    return {"fps": 60, "parts": parts, "animations": anims}


def think():
    parts = [{"name": "dot%d" % i, "type": "ellipse", "x": -16 + 16 * i, "size": [9, 9], "color": "#ffd54a"} for i in range(3)]
    tracks = {"dot%d" % i: {"y": [[i * 8, 0], [i * 8 + 8, 8, "inout"], [i * 8 + 16, 0]], "alpha": [[i * 8, 0.4], [i * 8 + 8, 1], [i * 8 + 16, 0.4]]} for i in range(3)}
    return {"fps": 60, "parts": parts, "animations": [{"name": "think", "frames": 48, "tracks": tracks}]}


def think_frame(jp, en):
    return {"fps": 60, "parts": [{"name": "pill", "type": "rect", "size": [86, 26], "radius": 13, "color": "#00000080"}],
            "animations": [{"name": "show", "frames": 1}]}


def turn_frame():
    parts = [{"name": "frame", "type": "rect", "size": [500, 78], "radius": 18, "color": "#ffd54a30"},
             {"name": "inner", "type": "rect", "size": [492, 70], "radius": 15, "color": "#10241d"}]
    return {"fps": 60, "parts": parts, "animations": [{"name": "turn", "frames": 100, "tracks": {
        "frame": {"alpha": [[0, 0], [7, 1], [91, 1], [99, 0]], "scale": [[0, 1.08, "out"], [7, 1.0]]},
        "inner": {"alpha": [[0, 0], [7, 1], [91, 1], [99, 0]]}}}]}


def turn_glow():
    parts = [{"name": "glow", "type": "rect", "size": [508, 86], "radius": 22, "color": "#ffd54a"}]
    return {"fps": 60, "parts": parts, "animations": [{"name": "glow", "frames": 100, "tracks": {
        "glow": {"alpha": [[8, 0.25, "inout"], [50, 0.55, "inout"], [91, 0.25]]}}}]}


def situation(lose, win):
    """The badge beside the person's panel, in one language, worded from the person."""
    parts = [{"name": "badge", "type": "rect", "size": [210, 34], "radius": 17},
             {"name": "lose", "type": "text", "parent": "badge", "text": lose, "fontSize": 17, "bold": True, "color": "#ffffff"},
             {"name": "win", "type": "text", "parent": "badge", "text": win, "fontSize": 17, "bold": True, "color": "#ffffff"}]
    anims = []
    for name, color, text in (("lose", "#c0392bd0", "lose"), ("win", "#1e9b5ad0", "win")):
        anims.append({"name": name, "frames": 189, "parts": ["badge", text], "tracks": {
            "badge": {"color": [[0, color]], "scale": [[0, 0.2, "out"], [14, 1.0], [91, 1.0, "inout"], [135, 1.06, "inout"], [180, 1.0], [181, 1.0, "in"], [188, 0.3]],
                      "alpha": [[0, 0], [10, 1], [181, 1], [188, 0]]}}})
    return {"fps": 60, "parts": parts, "animations": anims}


def result_headline(main, sub):
    """The headline in one language: the word large, a smaller line under it
    (the Japanese headline keeps the English word as its subtitle)."""
    parts = [{"name": "jp", "type": "text", "text": main, "fontSize": 64, "bold": True, "color": "#ffe9a0"}]
    tracks = {"jp": {"scale": [[0, 2.5, "out"], [20, 0.95, "inout"], [35, 1.0]], "alpha": [[0, 0], [14, 1]]}}
    if sub:
        parts.append({"name": "en", "type": "text", "text": sub, "y": -52, "fontSize": 26, "bold": True, "color": "#ffffffc0"})
        tracks["en"] = {"alpha": [[0, 0], [20, 0], [35, 1]]}
    return {"fps": 60, "parts": parts, "animations": [{"name": "in", "frames": 36, "tracks": tracks}]}


def confetti(seed):
    import random
    rnd = random.Random(seed)
    colors = ["#ffd54a", "#ff7a6b", "#7fe3a8", "#6bb8ff", "#f49bff"]
    parts, tracks = [], {}
    for i in range(14):
        name = "c%d" % i
        x = rnd.uniform(-250, 250)
        parts.append({"name": name, "type": "rect", "x": x, "size": [8, 14], "color": rnd.choice(colors)})
        start = rnd.randint(0, 80)
        tracks[name] = {"y": [[0, 420 + start * 2], [120, -460]], "rot": [[0, 0], [120, rnd.choice([-1, 1]) * 720]],
                        "x": [[0, x], [60, x + rnd.uniform(-40, 40), "inout"], [120, x]]}
    return {"fps": 60, "parts": parts, "animations": [{"name": "repeat", "frames": 120, "tracks": tracks}]}


def disc_icon(fill, rim):
    return {"fps": 60, "parts": [{"name": "rim", "type": "ellipse", "size": [44, 44], "color": rim},
                                 {"name": "disc", "type": "ellipse", "size": [38, 38], "color": fill}],
            "animations": [{"name": "show", "frames": 1}]}


def label(text, size, color="#ffffff", align="center"):
    return {"fps": 60, "parts": [{"name": "text", "type": "text", "text": text, "fontSize": size, "bold": True, "color": color, "align": align}],
            "animations": [{"name": "show", "frames": 1}]}


def badge(text):
    return {"fps": 60, "parts": [{"name": "pill", "type": "rect", "size": [70, 28], "radius": 14, "color": "#ffd54a"},
                                 {"name": "text", "type": "text", "parent": "pill", "text": text, "fontSize": 18, "bold": True, "color": "#1b2a22"}],
            "animations": [{"name": "show", "frames": 1}]}


write("start_jp.json", banner("対局開始", 72, "#ffffff"))
write("start_en.json", banner("GAME START", 60, "#ffffff"))
write("start_effect.json", sparkle("#ffd54a"))
write("start_back.json", band(130, "#0b1d18d8", {3: "in", 4: "out"}))
write("pass_jp.json", pass_text("パス", 72))
write("pass_en.json", pass_text("PASS", 64))
write("pass_back.json", band(120, "#0b1d18d8", {2: "display"}))
write("end_jp.json", end_text("終局", 80))
write("end_en.json", end_text("GAME OVER", 60))
write("end_effect.json", {"fps": 60, "parts": [{"name": "ring", "type": "ellipse", "size": [240, 240], "color": "#ffd54a"}],
                          "animations": [{"name": "display", "frames": 40, "tracks": {"ring": {"scale": [[0, 0.2, "out"], [39, 1.8]], "alpha": [[0, 0.7], [39, 0]]}}}]})
write("end_back.json", band(140, "#0b1d18e0", {0: "in"}))
write("digits.json", digits())
write("think_dots.json", think())
write("think_frame.json", think_frame("", ""))
write("turn_frame.json", turn_frame())
write("turn_glow.json", turn_glow())
write("situation_jp.json", situation("▼ あなたが劣勢", "▲ あなたが優勢"))
write("situation_en.json", situation("▼ YOU ARE BEHIND", "▲ YOU ARE AHEAD"))
write("result_win.json", result_headline("勝者", "WINNER"))
write("result_draw.json", result_headline("引き分け", "DRAW"))
write("result_win_en.json", result_headline("WINNER", ""))
write("result_draw_en.json", result_headline("DRAW", ""))
for i in range(3):
    write("confetti%d.json" % i, confetti(i))
write("icon_black.json", disc_icon("#161616", "#5a5a5a"))
write("icon_white.json", disc_icon("#f2f2ee", "#9a9a9a"))
