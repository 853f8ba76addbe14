#!/usr/bin/env python3
"""Generates the cut-in animation families into this folder.

cutin_small_{ja,en}.json: 46 animations, cut-in number n (0-22) at index 2n
(coming in) and 2n + 1 (going out), a badge with the tactic's name shown
beside the move square. cutin_large_{ja,en}.json: 14 animations, numbers
1-6 (0 is an empty placeholder), a band across the board with the name.
Names are those of the tactics texts. Run: python3 generate_cutins.py
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# Small cut-in numbers (SS6CutInSmall.GetCutInID) -> (Japanese, English).
SMALL = {
    0: ("ブロック・山", "Block / Balanced Edge"), 1: ("爆弾", "Bomb"),
    2: ("双方C打ち", "Both Players Attack the C-square"), 3: ("X打ち", "Play the X-square"),
    4: ("ウィング", "Unbalanced Edge"), 5: ("余裕手発射", "Free Move"), 6: ("A打ち", "Play the A-square"),
    7: ("B打ち", "Play the B-square"), 8: ("壁破り", "Break the Wall"), 9: ("中辺の横取り", "Middle Edge Interception"),
    10: ("C打ち", "Play the C-square"), 11: ("指定打ち", "Forced Move"), 12: ("壁", "Wall"),
    13: ("C攻め", "Attack the C-square"), 14: ("切り返し", "Cut Back"), 15: ("中割り", "Perfect Move"),
    16: ("団子石", "Dumpling Discs"), 17: ("偶数理論", "Even Number Theory"), 18: ("付け手", "Attach Move"),
    19: ("手止まり", "Last Move"), 20: ("一石返し", "Flip One Disc"), 21: ("引っ張り", "Pulling"),
    22: ("やすり攻め", "File Attack"),
}
# Large cut-in numbers (SS6CutInLarge.GetCutInID) -> (Japanese, English).
LARGE = {
    1: ("ウィング攻め", "Attack the Unbalanced Edge"), 2: ("隅打ち", "Take the Corner"), 3: ("ライン", "Line"),
    4: ("山", "Balanced Edge"), 5: ("連打", "Swindle"), 6: ("ストーナー", "Stoner Trap"),
}
PALETTE = ["#e23b5a", "#f08a24", "#2f9e5b", "#2f7bd8", "#8a4fd8", "#d84f9e", "#1f9aa8"]


def star(r, ri, n=5):
    import math
    pts = []
    for i in range(2 * n):
        a = math.pi / 2 + i * math.pi / n
        rr = r if i % 2 == 0 else ri
        pts.append([round(rr * math.cos(a), 2), round(rr * math.sin(a), 2)])
    return pts


def small(lang):
    parts = [{"name": "root", "type": "group"}]
    anims = []
    for n in range(23):
        ja, en = SMALL[n]
        text = ja if lang == "ja" else en
        size = 30 if lang == "ja" else (24 if len(text) < 20 else 20)
        width = max(160, min(520, (len(text) * (34 if lang == "ja" else 13)) + 70))
        color = PALETTE[n % len(PALETTE)]
        p = f"n{n}_"
        parts += [
            {"name": p + "badge", "type": "group", "parent": "root"},
            {"name": p + "shadow", "type": "rect", "parent": p + "badge", "size": [width, 64], "radius": 32, "y": -4, "color": "#00000055"},
            {"name": p + "plate", "type": "rect", "parent": p + "badge", "size": [width, 60], "radius": 30, "color": color},
            {"name": p + "rim", "type": "rect", "parent": p + "badge", "size": [width - 56, 4], "y": 22, "radius": 2, "color": "#ffffff66"},
            {"name": p + "name", "type": "text", "parent": p + "badge", "text": text, "fontSize": size, "bold": True, "color": "#ffffff"},
            {"name": p + "spark", "type": "polygon", "parent": p + "badge", "points": star(16, 6, 4), "x": width / 2 - 8, "y": 26, "color": "#fff3b0"},
        ]
        used = [p + x for x in ("badge", "shadow", "plate", "rim", "name", "spark")]
        anims.append({"name": f"small{n}_in", "frames": 24, "labels": {"_start": 0}, "parts": ["root"] + used,
                      "tracks": {p + "badge": {"scale": [[0, 0.2, "out"], [8, 1.12, "inout"], [14, 1]], "alpha": [[0, 0, "out"], [6, 1]],
                                               "y": [[0, -20, "out"], [10, 0]]},
                                 p + "spark": {"rot": [[0, 0], [24, 90]], "scale": [[6, 0, "out"], [14, 1.3, "inout"], [24, 1]]}}})
        anims.append({"name": f"small{n}_out", "frames": 14, "labels": {"_start": 0}, "parts": ["root"] + used,
                      "tracks": {p + "badge": {"scale": [[0, 1, "in"], [14, 0.6]], "alpha": [[0, 1, "in"], [14, 0]], "y": [[0, 0, "in"], [14, 30]]},
                                 p + "spark": {"alpha": [[0, 1], [6, 0]]}}})
    return {"fps": 60, "parts": parts, "animations": anims}


def large(lang):
    parts = [{"name": "root", "type": "group"}]
    anims = [{"name": "large0_in", "frames": 1, "parts": ["root"]}, {"name": "large0_out", "frames": 1, "parts": ["root"]}]
    for n in range(1, 7):
        ja, en = LARGE[n]
        text = ja if lang == "ja" else en
        size = 64 if lang == "ja" else (44 if len(text) < 16 else 34)
        color = PALETTE[(n * 3) % len(PALETTE)]
        p = f"n{n}_"
        parts += [
            {"name": p + "band", "type": "group", "parent": "root"},
            {"name": p + "back", "type": "rect", "parent": p + "band", "size": [640, 150], "color": color},
            {"name": p + "top", "type": "rect", "parent": p + "band", "size": [640, 8], "y": 75, "color": "#ffffff"},
            {"name": p + "bottom", "type": "rect", "parent": p + "band", "size": [640, 8], "y": -75, "color": "#ffffff"},
            {"name": p + "stripe", "type": "polygon", "parent": p + "band", "points": [[-60, 75], [20, 75], [-40, -75], [-120, -75]], "color": "#ffffff33"},
            {"name": p + "name", "type": "text", "parent": p + "band", "text": text, "fontSize": size, "bold": True, "color": "#ffffff"},
            {"name": p + "star", "type": "polygon", "parent": p + "band", "points": star(30, 12), "x": -230, "y": 48, "color": "#fff3b0"},
        ]
        used = [p + x for x in ("band", "back", "top", "bottom", "stripe", "name", "star")]
        anims.append({"name": f"large{n}_in", "frames": 40, "labels": {"_start": 0}, "parts": ["root"] + used,
                      "tracks": {p + "band": {"x": [[0, 700, "out"], [12, 0]], "sy": [[0, 0.3, "out"], [12, 1]]},
                                 p + "stripe": {"x": [[0, -300], [40, 500]]},
                                 p + "name": {"scale": [[12, 1, "out"], [18, 1.15, "inout"], [26, 1]], "x": [[0, 80, "out"], [16, 0]]},
                                 p + "star": {"rot": [[0, 0], [40, 144]], "alpha": [[0, 0], [12, 0, "out"], [18, 1]]}}})
        anims.append({"name": f"large{n}_out", "frames": 16, "labels": {"_start": 0}, "parts": ["root"] + used,
                      "tracks": {p + "band": {"x": [[0, 0, "in"], [16, -700]], "alpha": [[0, 1], [10, 1, "in"], [16, 0]]}}})
    return {"fps": 60, "parts": parts, "animations": anims}


if __name__ == "__main__":
    for lang in ("ja", "en"):
        for name, doc in (("cutin_small", small(lang)), ("cutin_large", large(lang))):
            with open(os.path.join(HERE, f"{name}_{lang}.json"), "w", encoding="utf-8") as f:
                json.dump(doc, f, ensure_ascii=False, separators=(",", ":"))
                f.write("\n")
