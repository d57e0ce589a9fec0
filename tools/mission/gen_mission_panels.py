#!/usr/bin/env python3
"""Writes the main menu, the task list items and the normal mission dialogs (task info, mission overlay, pause,
settlement, failure) with their clips under assets/UIDialog and assets/UIComponet, and their art under
assets/UITexture/Task.

Run from the repository root: python3 tools/mission/gen_mission_panels.py
RD_ASSETS_OUT=DIR writes into DIR instead of assets/ (the tests compare the two).
Layouts are on the 1280x720 reference canvas; anchors as in the editor, (0, 0) bottom-left.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "textures"))
sys.path.insert(0, os.path.join(HERE, "..", "drive"))
sys.path.insert(0, os.path.join(HERE, "..", "garage"))
from png import Canvas  # noqa: E402
from gen_garage_panels import garage_page  # noqa: E402
from gen_drive_panels import (ACCENT, DARK, GREEN, GREY, ORANGE, PANEL, RED, SPRITE_CIRCLE, SPRITE_ROUND,  # noqa: E402
                              WHITE, WINDOW, anim, button, clip, close_button, curve, fade, img, label, node, pop, rect,
                              scale_to, text)

OUT = os.environ.get("RD_ASSETS_OUT") or os.path.join(HERE, "..", "..", "assets")

NAVY = [0.06, 0.09, 0.15, 1]
BAR = [0.05, 0.07, 0.11, 0.97]
CARD = [0.11, 0.14, 0.21, 0.96]
SOFT = [0.72, 0.76, 0.84, 1]
GOLD = [1.0, 0.8, 0.25, 1]
LOCKED = [0.3, 0.33, 0.4, 1]

# FontAwesome glyphs (the UI font falls back to it for these code points).
ICON_BACK, ICON_LIST, ICON_CAR, ICON_COG = "\uf053", "\uf03a", "\uf0f9", "\uf013"
ICON_LOCK, ICON_CHECK, ICON_FLAG, ICON_COIN = "\uf023", "\uf00c", "\uf024", "\uf155"
ICON_CLOCK, ICON_TROPHY, ICON_BELL = "\uf017", "\uf091", "\uf0f3"
ICON_USER_MD, ICON_HEART, ICON_SOUND, ICON_WARN = "\uf0f0", "\uf21e", "\uf028", "\uf071"

# Static labels of this game's own (language table ids).
TXT_TAB_TASK, TXT_TAB_GARAGE, TXT_TAB_OPTION = 7002001, 7002002, 7002003


def loc(t_id, size=24, align="MiddleCenter", color=WHITE):
    return [text("", size, align, color), {"type": "LocalizedText", "textId": t_id}]


def icon(name, glyph, r, size=28, color=WHITE):
    return node(name, r, [dict(text(glyph, size, color=color), font="FontAwesome")])


def fill_rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def title_band(width, color=ACCENT):
    return node("Title", rect((0.5, 1), (0, -34), (width, 68)), [img(color, SPRITE_ROUND, raycast=False)], [
        label("TxtTitle", "", 34)])


def record_lines(y, new_record=False):
    """Task name with its record line below: "Window/TxtLevelInfo", ".../TxtRecord", ".../TxtRecord/TxtValue"."""
    return node("TxtLevelInfo", rect((0.5, 1), (0, y), (640, 48)), [text("", 34, color=GOLD)], [
        node("TxtRecord", rect((0.5, 0), (-70, -30), (200, 34)), [text("", 24, "MiddleRight", SOFT)], [
            node("TxtValue", rect((1, 0.5), (16, 0), (220, 34), (0, 0.5)), [text("", 26, "MiddleLeft")], [
                node("TxtNewRecord", rect((1, 0.5), (-60, 0), (150, 34), (0, 0.5)), [text("", 24, color=RED)],
                     [node("Badge", rect((0, 0.5), (-14, 0), (24, 24)), [dict(text(ICON_TROPHY, 20, color=GOLD),
                                                                             font="FontAwesome")])])] if new_record else [])])])


def bonus_block(y, name="InfoBonus"):
    return node(name, rect((0.5, 0.5), (0, y), (360, 64)), [img([0, 0, 0, 0.3], SPRITE_ROUND, raycast=False)], [
        icon("Icon", ICON_COIN, rect((0, 0.5), (36, 0), (44, 44)), 34, GOLD),
        # the caption takes the room the figure leaves: five digits, and "Reward so far" on one line
        node("TxtTitle", rect((0, 0.5), (70, 0), (170, 44), (0, 0.5)), [text("", 24, "MiddleLeft", SOFT)]),
        node("TxtValue", rect((1, 0.5), (-20, 0), (100, 44), (1, 0.5)), [text("", 32, "MiddleRight", GOLD)])])


def window_root(name, clips, children, mask=0.7):
    return node(name, rect(stretch=True), [{"type": "CanvasGroup"}, anim(*clips)], [
        node("Mask", rect(stretch=True), [img([0, 0, 0, mask])])] + children)


def window(size, children):
    return node("Window", rect((0.5, 0.5), (0, 0), size), [img(WINDOW, SPRITE_ROUND)], children)


def btn(name, r, color, size=30):
    return button(name, r, color, [label("TxtBtn", "", size)])


# ---- main menu -------------------------------------------------------------------------------------------------

def tab(name, x, glyph, t_id):
    return button(name, rect((0, 0.5), (x, 0), (180, 72)), [0, 0, 0, 0], [
        node("ImgActive", rect((0.5, 0), (0, 4), (160, 6)), [img(ACCENT, SPRITE_ROUND, raycast=False)]),
        icon("Icon", glyph, rect((0, 0.5), (34, 4), (40, 40)), 28),
        node("TxtBtn", rect((0, 0.5), (60, 4), (110, 40), (0, 0.5)), loc(t_id, 26, "MiddleLeft"))], SPRITE_ROUND)


def menu_bar():
    return node("MenuBar", fill_rect((0, 1), (1, 1), (0, -48), (0, 96)), [img(BAR, raycast=True)], [
        node("Edge", fill_rect((0, 0), (1, 0), (0, 1), (0, 2)), [img([0.16, 0.55, 0.95, 0.6], raycast=False)]),
        button("BtnBack", rect((0, 0.5), (56, 0), (76, 68)), DARK, [icon("Txt", ICON_BACK, rect(stretch=True), 30)]),
        tab("BtnTask", 210, ICON_LIST, TXT_TAB_TASK),
        tab("BtnGarage", 400, ICON_CAR, TXT_TAB_GARAGE),
        tab("BtnOption", 590, ICON_COG, TXT_TAB_OPTION),
        node("InfoDurable", rect((1, 0.5), (-430, 0), (330, 68)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
            icon("Icon", "\uf0ad", rect((0, 0.5), (30, 0), (40, 40)), 26, GREEN),
            node("TxtTitle", rect((0, 0.5), (56, 13), (260, 30), (0, 0.5)), [text("", 22, "MiddleLeft")]),
            node("UIProgBar", rect((0, 0.5), (56, -16), (250, 14), (0, 0.5)), [img([0.25, 0.27, 0.3, 1], raycast=False)], [
                node("Bar", rect(stretch=True), [img(GREEN, raycast=False, imageType="Filled", fillMethod="Horizontal",
                                                     fillOrigin=0, fillAmount=1)])])]),
        node("InfoMoney", rect((1, 0.5), (-130, 0), (230, 68)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
            icon("Icon", ICON_COIN, rect((0, 0.5), (34, 0), (44, 44)), 34, GOLD),
            node("TxtValue", rect((1, 0.5), (-18, 0), (160, 50), (1, 0.5)), [text("0", 32, "MiddleRight", GOLD)])])])


def page_rect():
    return fill_rect((0, 0), (1, 1), (0, -48), (0, -96))


def task_panel():
    return node("TaskPanel", page_rect(), [{"type": "CanvasGroup"}], [
        node("ImgBG", rect(stretch=True), [img([0.55, 0.62, 0.78, 1], "UITexture/Task/MapBg", raycast=False),
                                           anim("UI_MainMenu_Map")]),
        node("Shade", rect(stretch=True), [img([0.03, 0.05, 0.09, 0.35], raycast=False)]),
        node("TaskInfoPart", rect((0, 1), (40, -40), (330, 220), (0, 1)), [], [
            node("TaskInfo", rect(stretch=True), [img(CARD, SPRITE_ROUND, raycast=False)], [
                icon("Icon", ICON_TROPHY, rect((0.5, 1), (0, -50), (80, 70)), 52, GOLD),
                node("TxtProgress", rect((0.5, 0.5), (0, -10), (300, 44)), [text("", 30)]),
                node("TxtNumber", rect((0.5, 0), (0, 42), (300, 36)), [text("", 24, color=SOFT)])])]),
        node("TaskItemSrollRect", fill_rect((0.5, 0), (0.5, 1), (60, 0), (620, -16)),
             [img([0.02, 0.04, 0.08, 0.45], SPRITE_ROUND),
              {"type": "ScrollRect", "content": "TaskPanel/TaskItemSrollRect/Viewport/Content",
               "viewport": "TaskPanel/TaskItemSrollRect/Viewport", "vertical": True,
               "movementType": "Elastic"}], [
            node("Viewport", rect(stretch=True), [{"type": "RectMask2D"}], [
                node("Content", rect((0.5, 1), (0, 0), (620, 0), (0.5, 1)))])])])


def main_menu_panel():
    return node("MainMenuPanel", rect(stretch=True), [
        {"type": "CanvasGroup"}, anim("UI_MainMenu_In", "UI_MainMenu_Out", "UI_MainMenu_Task_In", "UI_MainMenu_Garage_In")], [
        node("Backdrop", rect(stretch=True), [img(NAVY)]),
        task_panel(), garage_page(), menu_bar()])


def main_menu_clips():
    return [clip("UI_MainMenu_In", 0.3, [fade("", 0, 1, 0.3),
                                         curve("MenuBar", "anchoredPosition.y", [[0, 48], [0.3, -48]])]),
            clip("UI_MainMenu_Out", 0.25, [fade("", 1, 0, 0.25)]),
            clip("UI_MainMenu_Task_In", 0.35, [fade("TaskPanel", 0, 1, 0.35),
                                               curve("TaskPanel/TaskItemSrollRect", "anchoredPosition.y",
                                                     [[0, -60], [0.35, 0]])]),
            dict(clip("UI_MainMenu_Map", 12, scale_to("", 1, 1, 0) + [
                curve("", "scale.x", [[0, 1], [6, 1.05], [12, 1]]), curve("", "scale.y", [[0, 1], [6, 1.05], [12, 1]])]),
                 wrap="loop")]


# ---- task list items -------------------------------------------------------------------------------------------

ITEM_H = 150


def link(name, up, finished_name):
    y = ITEM_H / 4 if up else -ITEM_H / 4
    return node(name, rect((0.5, 0.5), (0, y), (10, ITEM_H / 2)), [img([1, 1, 1, 0.85], SPRITE_ROUND, raycast=False)], [
        node(finished_name, rect(stretch=True), [img(ORANGE, SPRITE_ROUND, raycast=False)], active=False)])


def task_item(name, endless):
    spot_children = [
        node("StateLight", rect((0.5, 0.5), (0, 0), (190, 190)), [img([0.3, 0.75, 1, 0.9], "UI/Glow", raycast=False)]),
        node("ImgBase", rect((0.5, 0.5), (0, 0), (104, 104)), [img(LOCKED, SPRITE_CIRCLE, raycast=False)], [
            node("Ring", rect((0.5, 0.5), (0, 0), (104, 104)), [img([1, 1, 1, 0.25], "UITexture/Task/Ring", raycast=False)]),
            # Inside the base circle, so an open task's marker covers it.
            icon("ImgLock", ICON_LOCK, rect((0.5, 0.5), (0, -30), (30, 30)), 22, [0.75, 0.78, 0.85, 1])]
            + ([icon("ImgEndless", ICON_HEART, rect((0.5, 0.5), (0, 8), (60, 60)), 40, [0.6, 0.63, 0.7, 1])] if endless else [])),
        node("UnlockTips", rect((0.5, 0.5), (0, 0), (104, 104)),
             [img(GREEN if endless else ACCENT, SPRITE_CIRCLE, raycast=False)], [
            node("Ring", rect((0.5, 0.5), (0, 0), (104, 104)), [img([1, 1, 1, 0.6], "UITexture/Task/Ring", raycast=False)]),
            icon("Flag", ICON_FLAG, rect((0.5, 0.5), (62, 34), (40, 40)), 30, GOLD)]
            + ([icon("ImgEndless", ICON_HEART, rect((0.5, 0.5), (0, 8), (60, 60)), 40)] if endless else [])),
    ]
    if not endless:
        spot_children += [
            node("FinishTips", rect((0.5, 0.5), (36, -36), (40, 40)), [img(GREEN, SPRITE_CIRCLE, raycast=False)], [
                icon("Txt", ICON_CHECK, rect(stretch=True), 24)]),
            node("TxtValue", rect((0.5, 0.5), (0, 8), (100, 56)), [text("", 38)])]
    spot_children += [
        node("ImgSignal", rect((0.5, 0.5), (-38, 38), (40, 40)), [img(ORANGE, SPRITE_CIRCLE, raycast=False),
                                                                  anim("UI_ImgSignal")], [
            label("Txt", "!", 28)]),
        node("BtnEnterTask", rect((0.5, 0.5), (0, 0), (120, 120)), [img([1, 1, 1, 0], SPRITE_CIRCLE), {"type": "Button"}])]
    spot = node("TackSpot", rect((0.5, 0.5), (0, 0), (120, 120)), [], [
        node("StateSpot", rect(stretch=True), [], [
            node("AwardLimitContent", rect((0.5, 0.5), (0, 0), (10, 10)))] if not endless else []),
        node("TackBottom", rect(stretch=True), [], spot_children)])
    plate = node("TxtName", rect((0.5, 0.5), (100, 0), (230, 44), (0, 0.5)), [text("", 24, "MiddleLeft")])
    return node(name, rect((0.5, 1), (0, 0), (620, ITEM_H), (0.5, 1)), [anim("UI_TackFlagItam")], [
        node("Trail", rect((0.5, 0.5), (0, 0), (4, ITEM_H)), [img([1, 1, 1, 0.18], raycast=False)]),
        link("LineUp", True, "TackLine2"), link("LineDown", False, "TackLine1"), spot, plate])


def task_item_clips():
    flag = "TackSpot/TackBottom/UnlockTips/Flag"
    signal = ""
    return [dict(clip("UI_TackFlagItam", 1.2, [curve(flag, "rotation.z", [[0, -12], [0.6, 12], [1.2, -12]]),
                                               curve(flag, "anchoredPosition.y", [[0, 34], [0.6, 40], [1.2, 34]])]),
                 wrap="loop"),
            dict(clip("UI_ImgSignal", 0.8, scale_to(signal, 1, 1, 0) + [
                curve(signal, "scale.x", [[0, 1], [0.4, 1.25], [0.8, 1]]),
                curve(signal, "scale.y", [[0, 1], [0.4, 1.25], [0.8, 1]])]), wrap="loop")]


def award_limit_item():
    # A ring segment filled from its own start angle, anticlockwise; the item's rotation sets where it starts.
    ring = dict(img([0.3, 0.32, 0.38, 1], "UITexture/Task/ArcRing", raycast=False), imageType="Filled",
                fillMethod="Radial360", fillOrigin=1, fillClockwise=False, fillAmount=0.08)
    on = dict(ring, color=GOLD)
    return node("TaskAwardLimitItem", rect((0.5, 0.5), (0, 0), (148, 148)), [ring], [
        node("ImgAwardOn", rect(stretch=True), [on])])


def process_item():
    return node("NormalPickPatientProcessItem", rect((0.5, 0.5), (0, 0), (56, 56)), [img(WHITE, SPRITE_CIRCLE, raycast=False)], [
        icon("Icon", ICON_USER_MD, rect((0.5, 0.5), (0, 0), (40, 40)), 30, [0.12, 0.4, 0.8, 1])])


# ---- normal mission dialogs ------------------------------------------------------------------------------------

def task_info_panel():
    return window_root("NormalPickPatientTaskInfoPanel", ("UI_Window_Role_In", "UI_Window_Role_Out"), [
        window((780, 540), [
            title_band(780),
            record_lines(-110),
            node("TxtRemainder", rect((0.5, 1), (120, -200), (160, 34), (0, 0.5)), [text("", 26, "MiddleLeft", GOLD)], [
                node("TxtInfo", rect((0, 0.5), (-16, 0), (220, 34), (1, 0.5)), [text("", 24, "MiddleRight", SOFT)])]),
            node("TxtContent", rect((0.5, 0.5), (0, -15), (680, 80)), [text("", 26, "UpperCenter")]),
            bonus_block(-95),
            node("TxtUnlockDes", rect((0.5, 0.5), (0, -100), (680, 60)), [text("", 24, color=ORANGE)]),
            node("TxtNoBouns", rect((0.5, 0), (0, 140), (500, 30)), [text("", 22, color=ORANGE)]),
            btn("BtnStart", rect((0.5, 0), (0, 70), (280, 80)), GREEN, 34),
            btn("BtnUnlock", rect((0.5, 0), (0, 70), (280, 80)), ORANGE, 28),
            close_button(rect((1, 1), (-30, -34), (48, 48)))]),
        # The doctor's badge over the title band's left end, as the settlement's trophy.
        node("Role", rect((0.5, 0.5), (-330, 236), (104, 104)), [img(ACCENT, SPRITE_CIRCLE, raycast=False)], [
            icon("Icon", ICON_USER_MD, rect((0.5, 0.5), (0, 0), (70, 70)), 56)])])


def mission_info_panel():
    # The overlay stacks in the left column under the pause and rescue buttons, since the centre above the
    # vehicle is where the chase view shows the guidance arrow; it lets touches through to the driving screen.
    return node("NormalPickPatientMissionInfoPanel", rect(stretch=True),
                [{"type": "CanvasGroup", "blocksRaycasts": False}, anim("UI_ModeInfo_In", "UI_ModeInfo_Out")], [
        node("InfoTime", rect((0, 1), (16, -100), (360, 76), (0, 1)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
            node("UITitle", rect((0.5, 1), (0, -22), (340, 40)), [], [
                icon("Icon", ICON_CLOCK, rect((0, 0.5), (30, 0), (36, 36)), 28),
                node("TxtCountDown", rect((0.5, 0.5), (16, 0), (280, 40)), [text("", 30)])]),
            node("UIProgBar", rect((0.5, 0), (0, 16), (320, 12)), [], [
                node("BarLeft", fill_rect((0, 0), (0.5, 1)), [img(ORANGE, raycast=False, imageType="Filled",
                                                               fillMethod="Horizontal", fillOrigin=1, fillAmount=1)]),
                node("BarRight", fill_rect((0.5, 0), (1, 1)), [img(ORANGE, raycast=False, imageType="Filled",
                                                                fillMethod="Horizontal", fillOrigin=0, fillAmount=1)])])]),
        node("ProcessitemContent", rect((0, 1), (16, -184), (360, 60), (0, 1)))])


def sound_switch():
    return button("BtnMusic", rect((0.5, 0), (-170, 150), (260, 70)), PANEL, [
        icon("Icon", ICON_SOUND, rect((0, 0.5), (30, 0), (36, 36)), 26),
        node("TxtBtn", rect((0, 0.5), (56, 0), (90, 40), (0, 0.5)), [text("", 24, "MiddleLeft")]),
        node("Switch", rect((1, 0.5), (-60, 0), (100, 44)), [img([0, 0, 0, 0.4], SPRITE_ROUND, raycast=False)], [
            node("TxtON", rect((0.5, 0.5), (-24, 0), (48, 40)), [text("", 22, color=GREEN)]),
            node("TxtOFF", rect((0.5, 0.5), (24, 0), (48, 40)), [text("", 22, color=RED)])])])


def pause_panel():
    return window_root("NormalPickPatientPausePanel", ("UI_Window_In", "UI_Window_Out"), [
        window((780, 560), [
            title_band(780),
            record_lines(-110),
            node("TxtContent", rect((0.5, 0.5), (0, 40), (680, 90)), [text("", 26, "UpperCenter")]),
            bonus_block(-40),
            node("TxtNoBouns", rect((0.5, 0.5), (0, -40), (500, 40)), [text("", 24, color=ORANGE)]),
            sound_switch(),
            btn("BtnRestart", rect((0.5, 0), (150, 150), (240, 70)), ACCENT, 28),
            btn("BtnRenounce", rect((0.5, 0), (0, 60), (300, 70)), RED, 28),
            close_button(rect((1, 1), (-30, -34), (48, 48)))])])


def settle_panel():
    return window_root("NormalPickPatientSettlePanel", ("UI_Window_Role_In", "UI_Window_Role_Out"), [
        window((780, 520), [
            title_band(780, GREEN),
            record_lines(-110, True),
            node("TxtContent", rect((0.5, 0.5), (0, 40), (680, 44)), [text("", 28)]),
            node("TxtInfo", rect((0.5, 0.5), (0, -5), (680, 44)), [text("", 30, color=WHITE)]),
            bonus_block(-75),
            node("TxtNoBouns", rect((0.5, 0.5), (0, -75), (640, 40)), [text("", 24, color=ORANGE)]),
            btn("BtnConfirm", rect((0.5, 0), (-150, 60), (260, 80)), ACCENT, 32),
            btn("BtnConfirmCenter", rect((0.5, 0), (0, 60), (280, 80)), GREEN, 34),
            btn("BtnVideo", rect((0.5, 0), (150, 60), (260, 80)), ORANGE, 24),
            close_button(rect((1, 1), (-30, -34), (48, 48)))]),
        # A trophy badge over the title band's left end.
        node("Role", rect((0.5, 0.5), (-330, 226), (104, 104)), [img(GOLD, SPRITE_CIRCLE, raycast=False)], [
            icon("Icon", ICON_TROPHY, rect((0.5, 0.5), (0, 0), (70, 70)), 56, [0.55, 0.35, 0.02, 1])]),
        node("UIEffect", rect(stretch=True), [], [node("GetMoneyFxPos", rect((0.5, 0.5), (120, -75), (10, 10)))])])


def failed_panel():
    return window_root("NormalPickPatientFailedPanel", ("UI_Window_In", "UI_Window_Out"), [
        window((780, 500), [
            title_band(780, RED),
            icon("Icon", ICON_WARN, rect((0.5, 1), (0, -116), (80, 60)), 48, ORANGE),
            record_lines(-180),
            node("TxtContent", rect((0.5, 0.5), (0, -40), (680, 44)), [text("", 28)]),
            node("TxtInfo", rect((0.5, 0.5), (0, -90), (680, 40)), [text("", 24, color=SOFT)]),
            btn("BtnRecharge", rect((0.5, 0), (-150, 60), (260, 80)), GREY, 30),
            btn("BtnRestart", rect((0.5, 0), (150, 60), (260, 80)), GREEN, 30),
            close_button(rect((1, 1), (-30, -34), (48, 48)))])])


def window_clips():
    return [clip("UI_Window_Role_In", 0.35, [fade("", 0, 1, 0.25)] + pop("Window", 0.35) +
                 pop("Role", 0.35)),
            clip("UI_Window_Role_Out", 0.25, [fade("", 1, 0, 0.25)] + scale_to("Window", 1, 0.9, 0.25)),
            # A scale pop, not a slide: the clip is shared by overlays that sit in different places.
            clip("UI_ModeInfo_In", 0.3, [fade("", 0, 1, 0.3)] + pop("InfoTime", 0.3)),
            clip("UI_ModeInfo_Out", 0.25, [fade("", 1, 0, 0.25)])]


# ---- art -------------------------------------------------------------------------------------------------------

def map_background():
    """A night city map: blocks between a road grid, a river and a park; tinted by the image."""
    w, h = 640, 360
    c = Canvas(w, h, (0.16, 0.2, 0.3, 1))
    for bx in range(0, w, 80):
        for by in range(0, h, 72):
            shade = 0.24 + 0.05 * ((bx * 7 + by * 3) % 5) / 4
            c.rect(bx + 10, by + 10, bx + 70, by + 62, (shade, shade + 0.04, shade + 0.1, 1))
    c.rect(330, 154, 470, 206, (0.2, 0.42, 0.3, 1))
    river = [(0, 250), (120, 230), (260, 270), (420, 240), (640, 280)]
    for (ax, ay), (bx, by) in zip(river, river[1:]):
        c.segment(ax, ay, bx, by, 22, (0.14, 0.3, 0.5, 1))
    for x in range(0, w + 1, 80):
        c.rect(x - 2, 0, x + 2, h, (0.52, 0.58, 0.7, 1))
    for y in range(0, h + 1, 72):
        c.rect(0, y - 2, w, y + 2, (0.52, 0.58, 0.7, 1))
    return c


def ring(size, width):
    c = Canvas(size, size)
    c.ring(size / 2, size / 2, size / 2 - width / 2 - 1, width, WHITE)
    return c


def write_json(rel, obj):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_art(name, canvas):
    path = os.path.join(OUT, "UITexture", "Task", name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    canvas.save(path)


def main():
    write_json("UIDialog/MainMenuPanel.json", main_menu_panel())
    write_json("UIDialog/NormalPickPatientTaskInfoPanel.json", task_info_panel())
    write_json("UIDialog/NormalPickPatientMissionInfoPanel.json", mission_info_panel())
    write_json("UIDialog/NormalPickPatientPausePanel.json", pause_panel())
    write_json("UIDialog/NormalPickPatientSettlePanel.json", settle_panel())
    write_json("UIDialog/NormalPickPatientFailedPanel.json", failed_panel())
    write_json("UIComponet/TackNormalItem.json", task_item("TackNormalItem", False))
    write_json("UIComponet/TackEndlessItem.json", task_item("TackEndlessItem", True))
    write_json("UIComponet/TaskAwardLimitItem.json", award_limit_item())
    write_json("UIComponet/NormalPickPatientProcessItem.json", process_item())
    for c in main_menu_clips() + task_item_clips() + window_clips():
        write_json("UIDialog/Clips/%s.json" % c["name"], c)
    write_art("MapBg", map_background())
    write_art("Ring", ring(104, 6))
    write_art("ArcRing", ring(148, 12))


if __name__ == "__main__":
    main()
