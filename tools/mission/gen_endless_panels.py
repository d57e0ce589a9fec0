#!/usr/bin/env python3
"""Writes the endless mode's dialogs (task info with its money unlock, the in-run overlay, pause, settlement)
under assets/UIDialog. Their clips are the mission dialogs' own (gen_mission_panels.py, gen_drive_panels.py).

Run from the repository root: python3 tools/mission/gen_endless_panels.py
RD_ASSETS_OUT=DIR writes into DIR instead of assets/ (the tests compare the two).
Layouts are on the 1280x720 reference canvas; anchors as in the editor, (0, 0) bottom-left.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from gen_mission_panels import (ACCENT, GOLD, GREEN, ICON_CLOCK, ICON_HEART, ICON_TROPHY, ORANGE, PANEL, RED,  # noqa: E402
                                SOFT, SPRITE_CIRCLE, SPRITE_ROUND, WHITE, anim, bonus_block, btn, close_button,
                                fill_rect, icon, img, node, record_lines, rect, sound_switch, text, title_band,
                                window, window_root, write_json)

PURPLE = [0.55, 0.32, 0.92, 1]


def role(y, x, color, glyph, size):
    return node("Role", rect((0.5, 0.5), (x, y), (size, size)), [img(color, SPRITE_CIRCLE, raycast=False)], [
        icon("Icon", glyph, rect((0.5, 0.5), (0, 0), (size * 0.7, size * 0.7)), round(size * 0.56), WHITE)])


def score_line(y):
    """The running score under the record line: "Window/TxtScore" and ".../TxtValue"."""
    return node("TxtScore", rect((0.5, 1), (-70, y), (200, 34)), [text("", 24, "MiddleRight", SOFT)], [
        node("TxtValue", rect((1, 0.5), (16, 0), (220, 34), (0, 0.5)), [text("", 30, "MiddleLeft", GOLD)])])


def task_info_panel():
    return window_root("EndlessPickPatientTaskInfoPanel", ("UI_Window_Role_In", "UI_Window_Role_Out"), [
        window((780, 540), [
            title_band(780, PURPLE),
            record_lines(-110),
            node("TxtContent", rect((0.5, 0.5), (0, 20), (680, 90)), [text("", 26, "UpperCenter")], [
                node("TxtInfo", rect((0.5, 0), (0, -40), (680, 36)), [text("", 22, color=SOFT)])]),
            node("TxtUnlockInfo", rect((0.5, 0.5), (0, -125), (680, 44)), [text("", 24, color=ORANGE)]),
            btn("BtnStart", rect((0.5, 0), (0, 70), (280, 80)), GREEN, 34),
            btn("BtnBuy", rect((0.5, 0), (0, 70), (320, 80)), ORANGE, 28),
            close_button(rect((1, 1), (-30, -34), (48, 48)))]),
        # badges over the title band's left end, as the normal task's dialogs have
        role(236, -330, PURPLE, ICON_HEART, 104)])


def mission_info_panel():
    # In the left column under the pause and rescue buttons, as the normal task's overlay: the centre above
    # the vehicle is where the chase view shows the guidance arrow. Touches pass through to the driving screen.
    return node("EndlessPickPatientMissionInfoPanel", rect(stretch=True),
                [{"type": "CanvasGroup", "blocksRaycasts": False}, anim("UI_ModeInfo_In", "UI_ModeInfo_Out")], [
        node("InfoTime", rect((0, 1), (16, -100), (360, 76), (0, 1)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
            node("UITitle", rect((0.5, 1), (0, -22), (340, 40)), [], [
                icon("Icon", ICON_CLOCK, rect((0, 0.5), (30, 0), (36, 36)), 28),
                node("TxtTime", rect((0.5, 0.5), (16, 0), (280, 40)), [text("", 30)])]),
            node("UIProgBar", rect((0.5, 0), (0, 16), (320, 12)), [img([0, 0, 0, 0.35], raycast=False)], [
                node("BarLeft", fill_rect((0, 0), (0.5, 1)), [img(ORANGE, raycast=False, imageType="Filled",
                                                               fillMethod="Horizontal", fillOrigin=1, fillAmount=1)]),
                node("BarRight", fill_rect((0.5, 0), (1, 1)), [img(ORANGE, raycast=False, imageType="Filled",
                                                                fillMethod="Horizontal", fillOrigin=0, fillAmount=1)])])]),
        node("InfoTarget", rect((0, 1), (16, -184), (360, 60), (0, 1)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
            icon("Icon", ICON_TROPHY, rect((0, 0.5), (34, 0), (36, 36)), 26, GOLD),
            node("TxtScoreTitle", rect((0, 0.5), (60, 0), (120, 44), (0, 0.5)), [text("", 24, "MiddleLeft", SOFT)]),
            node("TxtScore", rect((1, 0.5), (-20, 0), (110, 48), (1, 0.5)), [text("0", 36, "MiddleRight", GOLD)])])])


def pause_panel():
    return window_root("EndlessPickPatientPausePanel", ("UI_Window_In", "UI_Window_Out"), [
        window((780, 580), [
            title_band(780, PURPLE),
            record_lines(-105),
            score_line(-205),
            node("TxtContent", rect((0.5, 0.5), (0, 20), (680, 60)), [text("", 24, "UpperCenter")]),
            bonus_block(-50),
            sound_switch(),
            btn("BtnRestart", rect((0.5, 0), (150, 150), (240, 70)), ACCENT, 28),
            btn("BtnRenounce", rect((0.5, 0), (0, 60), (300, 70)), RED, 28),
            close_button(rect((1, 1), (-30, -34), (48, 48)))])])


def settle_panel():
    return window_root("EndlessPickPatientSettlePanel", ("UI_Window_Role_In", "UI_Window_Role_Out"), [
        window((780, 520), [
            title_band(780, PURPLE),
            record_lines(-110, True),
            node("TxtInfo", rect((0.5, 0.5), (0, 40), (680, 50)), [text("", 34, color=GOLD)]),
            node("TxtContent", rect((0.5, 0.5), (0, -8), (680, 40)), [text("", 24, color=SOFT)]),
            bonus_block(-72),
            btn("BtnConfirm", rect((0.5, 0), (0, 60), (280, 80)), GREEN, 34),
            close_button(rect((1, 1), (-30, -34), (48, 48)))]),
        role(226, -330, PURPLE, ICON_TROPHY, 104),
        node("UIEffect", rect(stretch=True), [], [node("GetMoneyFxPos", rect((0.5, 0.5), (120, -72), (10, 10)))])])


def main():
    write_json("UIDialog/EndlessPickPatientTaskInfoPanel.json", task_info_panel())
    write_json("UIDialog/EndlessPickPatientMissionInfoPanel.json", mission_info_panel())
    write_json("UIDialog/EndlessPickPatientPausePanel.json", pause_panel())
    write_json("UIDialog/EndlessPickPatientSettlePanel.json", settle_panel())


if __name__ == "__main__":
    main()
