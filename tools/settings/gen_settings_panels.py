#!/usr/bin/env python3
"""Writes the settings, about and redeem windows under assets/UIDialog (their window clips are the notices').

Run from the repository root: python3 tools/settings/gen_settings_panels.py
Layouts are on the 1280x720 reference canvas.
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "drive"))
from gen_drive_panels import (ACCENT, GREEN, GREY, ORANGE, PANEL, SPRITE_ROUND, WHITE, WINDOW,  # noqa: E402
                              anim, button, close_button, img, label, node, rect, text)

ASSETS = os.environ.get("RD_ASSETS_OUT") or os.path.join(HERE, "..", "..", "assets")
LIGHT_GREY = [0.78, 0.8, 0.84, 1]
OFF = [0.22, 0.24, 0.29, 1]

# The four steering choices: node, icon-font glyph.
CONTROL_TOGGLES = [("BtnControl1", "\uf1b9"), ("BtnControl2", "\uf1de"), ("BtnControl3", "\uf07e"),
                   ("BtnControl4", "\uf10b")]


def glyph(name, code, size, r, color=WHITE):
    return node(name, r, [dict(text(code, size, color=color), font="FontAwesome")])


def window_panel(name, size, children):
    return node(name, rect(stretch=True), [{"type": "CanvasGroup"}, anim("UI_Window_In", "UI_Window_Out")], [
        node("Mask", rect(stretch=True), [img([0, 0, 0, 0.55])]),
        node("Window", rect((0.5, 0.5), (0, 0), size), [img(WINDOW, SPRITE_ROUND), {"type": "CanvasGroup"}], children)])


def title(width):
    return node("Title", rect((0.5, 1), (0, -38), (width - 40, 56)), [], [label("TxtTitle", "", 34)])


def row_title(y):
    return label("TxtInfo", "", 26, rect((0, 0.5), (40, y), (170, 44), (0, 0.5)), "MiddleLeft", LIGHT_GREY)


def toggle(name, panel_path, r, children, on=False):
    """A choice of a group: the check graphic "Check" lights the chosen one."""
    return node(name, r, [img(OFF, SPRITE_ROUND),
                          {"type": "Toggle", "isOn": on, "graphic": panel_path + "/" + name + "/Check",
                           "group": panel_path}],
                [node("Check", rect(stretch=True), [img(ACCENT, SPRITE_ROUND, raycast=False)])] + children)


def setting_panel():
    lang = "Window/SettingLanguage"
    ctrl = "Window/SettingControl"
    switch = node("Switch", rect((1, 0.5), (-8, 0), (150, 44), (1, 0.5)), [img([0, 0, 0, 0.35], SPRITE_ROUND, raycast=False)], [
        label("TxtON", "", 24, rect((0, 0.5), (38, 0), (70, 40))),
        label("TxtOFF", "", 24, rect((1, 0.5), (-38, 0), (70, 40)))])
    music = node("SettingMusic", rect((0.5, 1), (0, -130), (720, 70)), [], [
        row_title(0),
        node("BtnMusic", rect((0, 0.5), (230, 0), (380, 60), (0, 0.5)), [img(OFF, SPRITE_ROUND), {"type": "MultiImageButton"}], [
            label("TxtBtn", "", 24, rect((0, 0.5), (20, 0), (180, 44), (0, 0.5)), "MiddleLeft"), switch])])
    language = node("SettingLanguage", rect((0.5, 1), (0, -215), (720, 70)), [{"type": "ToggleGroup"}], [
        row_title(0),
        toggle("BtnCN", lang, rect((0, 0.5), (230, 0), (180, 60), (0, 0.5)), [label("Txt", "中文", 26)]),
        toggle("BtnEN", lang, rect((0, 0.5), (430, 0), (180, 60), (0, 0.5)), [label("Txt", "English", 26)])])
    controls = [toggle(n, ctrl, rect((0, 0.5), (230 + i * 118, 0), (108, 104), (0, 0.5)), [
        glyph("Icon", g, 34, rect((0.5, 1), (0, -32), (60, 44))),
        label("TxtName", "", 20, rect((0.5, 0), (0, 22), (104, 32)))]) for i, (n, g) in enumerate(CONTROL_TOGGLES)]
    control = node("SettingControl", rect((0.5, 1), (0, -330), (720, 110)), [{"type": "ToggleGroup"}],
                   [row_title(0)] + controls)
    return window_panel("SettingWindowPanel", (800, 620), [
        title(800), music, language, control,
        node("TxtInfo", rect((0.5, 0), (0, 130), (720, 36)), [text("", 22, color=LIGHT_GREY)]),
        button("BtnAboutMe", rect((0.5, 0), (-250, 62), (210, 70)), GREY, [label("TxtBtn", "", 26)]),
        button("BtnExchange", rect((0.5, 0), (0, 62), (210, 70)), ORANGE, [label("TxtBtn", "", 26)]),
        button("BtnExchangeCenter", rect((0.5, 0), (0, 62), (240, 70)), ORANGE, [label("TxtBtn", "", 26)], active=False),
        button("BtnSave", rect((0.5, 0), (250, 62), (210, 70)), GREEN, [label("TxtBtn", "", 28)]),
        button("BtnSaveCenter", rect((0.5, 0), (0, 62), (240, 70)), GREEN, [label("TxtBtn", "", 28)], active=False),
        close_button(rect((1, 1), (-30, -30), (48, 48)))])


def contact(name, y, value):
    return node(name, rect((0.5, 1), (0, y), (620, 60)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
        label("TxtInfo", "", 24, rect((0, 0.5), (24, 0), (200, 44), (0, 0.5)), "MiddleLeft", LIGHT_GREY),
        node("TxtValue", rect((1, 0.5), (-24, 0), (340, 44), (1, 0.5)), [dict(text(value, 26, "MiddleRight"), raycastTarget=True), {"type": "Button"}])])


def about_panel():
    return window_panel("AboutWindowPanel", (700, 560), [
        title(700),
        contact("AboutQQ", -120, "555 010 000"),
        contact("AboutTel", -190, "+1 555 0100"),
        contact("AboutEmail", -260, "support@example.org"),
        node("TxtTessel", rect((0.5, 1), (0, -340), (620, 60)), [dict(text("", 22, color=LIGHT_GREY), wrap=True)]),
        button("BtnTessel", rect((0.5, 0), (0, 110), (220, 64)), GREEN, [label("TxtBtn", "", 26)]),
        node("TxtVersion", rect((0.5, 0), (0, 40), (620, 36)), [text("", 20, color=[0.6, 0.62, 0.66, 1])]),
        close_button(rect((1, 1), (-30, -30), (48, 48)))])


def redeem_panel():
    return window_panel("RedeemWindowPanel", (640, 420), [
        title(640),
        node("InputField", rect((0.5, 0.5), (0, 40), (520, 72)),
             [img([0.05, 0.06, 0.08, 1], SPRITE_ROUND),
              {"type": "InputField", "textComponent": "Window/InputField/TxtInput",
               "placeholder": "Window/InputField/TxtRedeem", "characterLimit": 16}], [
            label("TxtInput", "", 30, rect((0.5, 0.5), (0, 0), (480, 60))),
            label("TxtRedeem", "", 26, rect((0.5, 0.5), (0, 0), (480, 60)), color=[0.5, 0.52, 0.56, 1])]),
        node("TxtTesselTips", rect((0.5, 0.5), (0, -40), (560, 40)), [text("", 22, color=LIGHT_GREY)]),
        button("BtnRedeem", rect((0.5, 0), (0, 60), (240, 70)), ORANGE, [label("TxtBtn", "", 28)]),
        close_button(rect((1, 1), (-30, -30), (48, 48)))])


def write(rel, obj):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("UIDialog/SettingWindowPanel.json", setting_panel())
    write("UIDialog/AboutWindowPanel.json", about_panel())
    write("UIDialog/RedeemWindowPanel.json", redeem_panel())


if __name__ == "__main__":
    main()
