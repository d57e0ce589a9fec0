#!/usr/bin/env python3
"""Writes the objective lines of a mission: the task aim screen (assets/UIDialog/TaskAimPanel.json), its line
template (assets/UIComponet/TaskAimItem.json) and the lines' clips TaskAimIn and TaskAimOut.

Run from the repository root: python3 tools/mission/gen_mission_parts.py
Layout on the 1280x720 reference canvas: the lines stack down the left edge, under the pause and rescue
buttons and the mission's countdown, above the steering controls.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "drive"))
from gen_drive_panels import (GREEN, PANEL, SPRITE_CIRCLE, SPRITE_ROUND, WHITE, anim, clip, curve, img,  # noqa: E402
                              label, node, rect, text)

ASSETS = os.environ.get("RD_ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

LINE_W, LINE_H = 360, 54


def task_aim_panel():
    return node("TaskAimPanel", rect(stretch=True), [{"type": "CanvasGroup", "blocksRaycasts": False}], [
        node("TaskAimItemContent", rect((0, 1), (16, -252), (LINE_W, 4 * LINE_H), (0, 1)))])


def task_aim_item():
    mark = node("TipsDone", rect((0, 0.5), (30, 0), (34, 34)), [], [
        node("UnActive", rect(stretch=True), [img([1, 1, 1, 0.9], SPRITE_CIRCLE, raycast=False)], [
            node("Hole", rect((0.5, 0.5), (0, 0), (26, 26)), [img([0.1, 0.12, 0.16, 1], SPRITE_CIRCLE, raycast=False)])]),
        node("Active", rect(stretch=True), [img(GREEN, SPRITE_CIRCLE, raycast=False)], [
            node("Tick", rect(stretch=True), [dict(text("\uf00c", 20), font="FontAwesome")])], active=False)])
    content = node("Content", rect((0, 1), (0, 0), (LINE_W, LINE_H - 6), (0, 1)),
                   [img(PANEL, SPRITE_ROUND, raycast=False), {"type": "CanvasGroup", "blocksRaycasts": False},
                    anim("TaskAimIn", "TaskAimOut")], [
        node("Accent", rect((0, 0.5), (0, 0), (6, LINE_H - 14), (0, 0.5)), [img([0.95, 0.55, 0.12, 1], raycast=False)]),
        mark,
        label("TxtTips", "", 22, rect((0, 0.5), (58, 0), (LINE_W - 68, LINE_H - 8), (0, 0.5)), align="MiddleLeft",
              color=WHITE)])
    return node("TaskAimItem", rect((0, 1), (0, 0), (LINE_W, LINE_H), (0, 1)), [], [content])


def aim_clips():
    t = 0.35
    come_in = clip("TaskAimIn", t, [curve("", "anchoredPosition.x", [[0, -LINE_W - 30], [t, 0]]),
                                    curve("", "alpha", [[0, 0], [t, 1]])])
    go_out = clip("TaskAimOut", t, [curve("", "anchoredPosition.x", [[0, 0], [t, -LINE_W - 30]]),
                                    curve("", "alpha", [[0, 1], [t, 0]])])
    return [come_in, go_out]


def write(rel, obj):
    path = os.path.join(ASSETS, "UIDialog", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("TaskAimPanel.json", task_aim_panel())
    write("../UIComponet/TaskAimItem.json", task_aim_item())
    for c in aim_clips():
        write("Clips/%s.json" % c["name"], c)


if __name__ == "__main__":
    main()
