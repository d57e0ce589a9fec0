#!/usr/bin/env python3
"""Writes the medical mini-game's panel (assets/UIDialog/MedicalPanel.json) and its four clips.

Run from the repository root: python3 tools/minigame/gen_medical_panel.py
The layout is on the 1280x720 reference canvas. The dial's centre is the "MiniGame" node's centre: the spot arcs
(TaskPrefab/MedicalGameSpot, 300x300, band at radius 131) and the pointer's pivot sit on it, so the dial face,
the arcs and the needle line up; the pointer rests pointing left and sweeps clockwise over the top.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "drive"))
from gen_drive_panels import (DARK, GREEN, PANEL, SPRITE_CIRCLE, SPRITE_ROUND, WHITE, anim, button, clip,  # noqa: E402
                              curve, fade, img, label, node, pop, rect, scale_to, text)

ASSETS = os.environ.get("RD_ASSETS_OUT") or os.path.join(HERE, "..", "..", "assets")
YELLOW = [238 / 255, 192 / 255, 0, 1]
BLUE = [49 / 255, 206 / 255, 180 / 255, 1]
GOLD = [1, 0.86, 0.35, 1]
OPAQUE = DARK[:3] + [1]  # nothing of the driving screen shows through the window
DIAL_Y = -102  # the dial centre below the screen centre
CLIPS = ["UI_Medical_In", "UI_Medical_Out", "UI_Medical_MiniGame_In", "UI_Medical_MiniGame_Out"]


def colour_button(name, x, colour):
    return node(name, rect((0.5, 0), (x, 140), (240, 140)),
                [img(colour, SPRITE_ROUND), {"type": "Button"}, {"type": "PointerHandleEvent"}], [
        node("Shine", rect((0.5, 1), (0, -20), (204, 24)), [img([1, 1, 1, 0.22], SPRITE_ROUND, raycast=False)]),
        node("Icon", rect((0.5, 0.5), (0, -4), (76, 76)), [img(WHITE, raycast=False, sprite="UITexture/MiniGame/Cross")])])


def mini_game():
    return node("MiniGame", rect((0.5, 0.5), (0, DIAL_Y), (10, 10)), [], [
        node("Dial", rect((0.5, 0.5), (0, 0), (480, 250), (0.5, 0.04)),
             [img(WHITE, raycast=False, sprite="UITexture/MiniGame/DialFace")]),
        node("Spot", rect((0.5, 0.5), (0, 0), (300, 300)), [{"type": "CanvasGroup", "blocksRaycasts": False}]),
        node("Pointer", rect((0.5, 0.5), (0, 0), (176, 32), (1, 0.5)),
             [img(WHITE, raycast=False, sprite="UITexture/MiniGame/Pointer")]),
        node("Hub", rect((0.5, 0.5), (0, 0), (48, 48)), [img(WHITE, raycast=False, sprite="UITexture/MiniGame/Hub")]),
        node("TxtCorrect", rect((0.5, 0.5), (0, -50), (300, 56)),
             [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}, text("", 40, color=GOLD)])])


def medical_panel():
    pause_bars = [node("Bar%d" % i, rect((0.5, 0.5), (x, 0), (8, 30)), [img(WHITE, raycast=False)]) for i, x in
                  enumerate((-8, 8))]
    return node("MedicalPanel", rect(stretch=True), [{"type": "CanvasGroup"}, anim(*CLIPS)], [
        # Dims the street and keeps touches off the driving screen below.
        node("Mask", rect(stretch=True), [img([0.02, 0.04, 0.07, 0.8])]),
        node("Window", rect((0.5, 0.5), (0, -5), (1000, 590)), [img(OPAQUE, SPRITE_ROUND, raycast=False)], [
            node("Header", rect((0.5, 1), (0, -8), (984, 150), (0.5, 1)), [img(PANEL, SPRITE_ROUND, raycast=False)])]),
        node("TxtState", rect((0.5, 1), (0, -108), (780, 52)), [text("", 40)]),
        node("InfoMedical", rect((0.5, 1), (0, -178), (600, 72)), [], [
            node("TxtProcTips", rect((0.5, 1), (0, -18), (600, 30)), [text("", 24, color=[0.82, 0.86, 0.9, 1])]),
            node("UIProgBar", rect((0.5, 0), (0, 6), (560, 20), (0.5, 0)), [img([0.2, 0.23, 0.28, 1], "UI/Pill",
                                                                                  raycast=False, imageType="Sliced")], [
                node("Bar", rect(stretch=True), [img(GREEN, raycast=False, imageType="Filled", fillMethod="Horizontal",
                                                     fillOrigin=0, fillAmount=0)])])]),
        mini_game(),
        node("EffectPos", rect((0.5, 0.5), (0, DIAL_Y + 90), (10, 10)), [], [
            node("EffectMedical", rect((0.5, 0.5), (0, 0), (10, 10)), [{
                "type": "ParticleSystem", "duration": 2, "looping": True, "playOnAwake": False,
                "startLifetime": [1.2, 2.0], "startSpeed": [30, 70], "startSize": [10, 22], "endSize": 4,
                "startColor": [1, 1, 1, 0.8], "endColor": [0.4, 1, 0.8, 0], "gravityModifier": -20,
                "maxParticles": 60, "rateOverTime": 18, "shape": {"type": "sphere", "radius": 120},
                "simulationSpace": "Local",
                "material": {"texture": "Texture/Fx/Glow", "lit": False, "transparent": True}}])]),
        colour_button("BtnYellow", -360, YELLOW),
        colour_button("BtnBlue", 360, BLUE),
        button("BthPause", rect((0, 1), (56, -54), (80, 80)), PANEL, pause_bars, SPRITE_CIRCLE)])


def medical_clips():
    spots = "MiniGame/Spot"
    verdict = "MiniGame/TxtCorrect"
    come_in = clip("UI_Medical_In", 0.45, [fade("", 0, 1, 0.3), fade(verdict, 0, 0, 0), fade(spots, 0, 0, 0)] +
                   pop("Window", 0.45) + scale_to("BtnYellow", 0.6, 1, 0.45) + scale_to("BtnBlue", 0.6, 1, 0.45))
    go_out = clip("UI_Medical_Out", 0.6, [fade(verdict, 1, 0, 0.2), curve("", "alpha", [[0, 1], [0.35, 1], [0.6, 0]])] +
                  scale_to("Window", 1, 0.92, 0.6))
    # A sweep comes in: the spots fade up over the dial and the last verdict goes.
    sweep_in = clip("UI_Medical_MiniGame_In", 0.35, [fade(spots, 0, 1, 0.35), fade(verdict, 1, 0, 0.15)] +
                    scale_to(spots, 1.12, 1, 0.35))
    # A sweep ends: the verdict pops up and the judged spots fade away.
    sweep_out = clip("UI_Medical_MiniGame_Out", 0.6, [fade(verdict, 0, 1, 0.15),
                                                       curve(spots, "alpha", [[0, 1], [0.3, 1], [0.6, 0]])] +
                     scale_to(verdict, 1.4, 1, 0.2))
    return [come_in, go_out, sweep_in, sweep_out]


def write(rel, obj):
    path = os.path.join(ASSETS, "UIDialog", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("MedicalPanel.json", medical_panel())
    for c in medical_clips():
        write("Clips/%s.json" % c["name"], c)


if __name__ == "__main__":
    main()
