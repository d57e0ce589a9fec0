#!/usr/bin/env python3
"""Writes the full-screen city map under assets/UIDialog (its legend entry is the drive generator's MapIconItem).

Run from the repository root: python3 tools/map/gen_map_panel.py
The map picture is square and as wide as the 1280x720 reference canvas, so it always covers the screen;
at zoom 1 it can move up and down only.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "drive"))
from gen_drive_panels import PANEL, SPRITE_ROUND, close_button, img, label, node, rect, text  # noqa: E402

ASSETS = os.environ.get("RD_ASSETS_OUT") or os.path.join(HERE, "..", "..", "assets")
MAP_SIDE = 1280


def gobal_map_dialog():
    return node("GobalMapDialog", rect(stretch=True), [{"type": "CanvasGroup"}], [
        node("Background", rect(stretch=True), [img([0.07, 0.08, 0.1, 1])]),
        node("MapMask", rect(stretch=True), [img([0, 0, 0, 0]), {"type": "RectMask2D"}, {"type": "PointerHandleEvent"}], [
            node("MiniMapRenderTexGlobal", rect((0.5, 0.5), (0, 0), (MAP_SIDE, MAP_SIDE)),
                 [{"type": "RawImage", "raycastTarget": False}])]),
        node("TitleBar", rect((0.5, 1), (0, -36), (420, 56)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
            label("TxtTitle", "", 30)]),
        # the legend grows upwards with its entries, which stack down from the top
        node("Legend", rect((0, 0), (24, 84), (256, 76), (0, 0)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
            node("MapIconContent", rect((0.5, 1), (0, -12), (220, 10), (0.5, 1)))]),
        node("TxtTips", rect((0.5, 0), (0, 30), (640, 36)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
            label("Txt", "", 20, color=[0.8, 0.82, 0.86, 1])]),
        close_button(rect((1, 1), (-50, -50), (64, 64)), 30)])


def write(rel, obj):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("UIDialog/GobalMapDialog.json", gobal_map_dialog())


if __name__ == "__main__":
    main()
