#!/usr/bin/env python3
"""gen_ui_art.py -- white UI shapes (tinted by the widgets' colours) and their sprite files, under assets/UI.

RD_ASSETS_OUT=DIR writes into DIR instead of assets/ (the tests compare the two).
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "textures"))
from png import Canvas  # noqa: E402

OUT = os.path.join(os.environ.get("RD_ASSETS_OUT") or os.path.join(HERE, "..", "..", "assets"), "UI")
WHITE = (1.0, 1.0, 1.0, 1.0)


def round_rect_dist(w, h, r):
    def dist(x, y):
        qx = abs(x - w / 2) - (w / 2 - r)
        qy = abs(y - h / 2) - (h / 2 - r)
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return dist


def save(name, canvas, border=None):
    canvas.save(os.path.join(OUT, name + ".png"))
    desc = {"texture": "UI/" + name}
    if border:
        desc["border"] = border
    with open(os.path.join(OUT, name + ".sprite.json"), "w") as f:
        f.write(json.dumps(desc) + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    # Panels and buttons: a rounded rectangle sliced at its corners.
    for name, size, radius in (("RoundRect", 64, 16), ("RoundRectSmall", 32, 8)):
        c = Canvas(size, size)
        c.sdf(round_rect_dist(size, size, radius), WHITE)
        save(name, c, [radius, radius, radius, radius])
    # An outline of the same shape, for frames.
    c = Canvas(64, 64)
    inner = round_rect_dist(64, 64, 16)
    c.sdf(lambda x, y: abs(inner(x, y) + 2) - 2, WHITE)
    save("RoundFrame", c, [16, 16, 16, 16])
    # Bars: a full pill that fills horizontally.
    c = Canvas(256, 32)
    c.sdf(round_rect_dist(256, 32, 16), WHITE)
    save("Pill", c, [16, 16, 16, 16])
    # The loading bar: background and fill drawn at their own size, so the filled part keeps round caps.
    for name, w, h in (("LoadingBarBg", 720, 28), ("LoadingBarFill", 712, 20)):
        c = Canvas(w, h)
        c.sdf(round_rect_dist(w, h, h / 2), WHITE)
        save(name, c)
    c = Canvas(64, 64)
    c.circle(32, 32, 31, WHITE)
    save("Circle", c)
    # A soft glow: alpha falls off from the centre.
    c = Canvas(128, 128)
    c.shade(lambda x, y: (1, 1, 1, max(0.0, 1 - math.hypot(x + 0.5 - 64, y + 0.5 - 64) / 64) ** 2))
    save("Glow", c)
    # A vertical fade, opaque at the bottom.
    c = Canvas(4, 64)
    c.shade(lambda x, y: (1, 1, 1, (y + 0.5) / 64))
    save("FadeUp", c)


if __name__ == "__main__":
    main()
