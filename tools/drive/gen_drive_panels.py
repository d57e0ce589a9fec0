#!/usr/bin/env python3
"""Writes the driving screen, start screen and notice panels and their clips under assets/UIDialog, and the
message and map legend items under assets/UIComponet.

Run from the repository root: python3 tools/drive/gen_drive_panels.py
RD_ASSETS_OUT=DIR writes into DIR instead of assets/ (the tests compare the two).
The layouts are on the 1280x720 reference canvas; anchors as in the editor, (0, 0) bottom-left.
"""
import json
import os

ROOT = os.path.join(os.environ.get("RD_ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"),
                    "UIDialog")
CLIPS = "UIDialog/Clips/"

WHITE = [1, 1, 1, 1]
PANEL = [0.08, 0.1, 0.14, 0.78]
DARK = [0.12, 0.14, 0.18, 0.92]
# A window is opaque: one opened over another must not let the lower one's words show through it.
WINDOW = [0.12, 0.14, 0.18, 1]
ACCENT = [0.16, 0.55, 0.95, 1]
RED = [0.86, 0.2, 0.2, 1]
GREEN = [0.2, 0.78, 0.35, 1]
ORANGE = [0.95, 0.55, 0.12, 1]
GREY = [0.55, 0.57, 0.6, 1]
SPRITE_ROUND = "UI/RoundRect"
SPRITE_CIRCLE = "UI/Circle"


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, stretch=False):
    """pos places the rectangle's centre from its anchor unless a pivot says otherwise."""
    if stretch:
        return {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "anchoredPosition": [0, 0],
                "sizeDelta": [0, 0]}
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot or (0.5, 0.5)),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, r, comps=(), children=(), active=True):
    n = {"name": name, "layer": "UI", "rect": r}
    if comps:
        n["components"] = list(comps)
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def img(color, sprite=None, raycast=True, **extra):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
        if sprite == SPRITE_ROUND:
            c["imageType"] = "Sliced"
    c.update(extra)
    return c


def text(t, size=24, align="MiddleCenter", color=WHITE):
    return {"type": "Text", "text": t, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}


def label(name, t, size=24, r=None, align="MiddleCenter", color=WHITE):
    return node(name, r or rect(stretch=True), [text(t, size, align, color)])


def button(name, r, color, children=(), sprite=SPRITE_ROUND, active=True, extra=()):
    return node(name, r, [img(color, sprite), {"type": "Button"}] + list(extra), children, active)


def close_button(r, size=24):
    """Every window's close button: the same drawn cross (FontAwesome's xmark) in a grey disc."""
    return button("BtnClose", r, GREY, [node("Txt", rect(stretch=True), [dict(text("\uf00d", size), font="FontAwesome")])],
                  SPRITE_CIRCLE)


def pedal(name, r, color):
    # the caption is the language table's, filled in each time the screen shows
    return node(name, r, [img(color, SPRITE_ROUND), {"type": "PointerHandleEvent"}], [label("Txt", "", 30)])


def anim(*clips, auto=False):
    return {"type": "Animation", "clips": [CLIPS + c for c in clips], "playAutomatically": auto}


def clip(name, length, curves, events=()):
    c = {"name": name, "length": length, "wrap": "once", "curves": curves}
    if events:
        c["events"] = list(events)
    return c


def curve(path, prop, keys, interp="smooth"):
    return {"path": path, "property": prop, "interp": interp, "keys": keys}


def fade(path, a, b, t):
    return curve(path, "alpha", [[0, a], [t, b]])


def pop(path, t):
    return [curve(path, "scale.x", [[0, 0.85], [t, 1]]), curve(path, "scale.y", [[0, 0.85], [t, 1]])]


def shown(path, on, t=0):
    return curve(path, "active", [[t, 1 if on else 0]], "step")


def scale_to(path, a, b, t):
    return [curve(path, "scale.x", [[0, a], [t, b]]), curve(path, "scale.y", [[0, a], [t, b]])]


# ---- driving screen -------------------------------------------------------------------------------------------

# the gear marks belong to the gear selector: hidden with it until the belt is fastened
DRIVE_WIDGETS = ["BtnBrake", "BtnGas", "GearSelect", "GearInfo", "Steering1", "Steering2", "Steering3"]


def gear_button(name, x, caption):
    return button(name, rect((0.5, 0.5), (0, x), (78, 62)), DARK, [
        node("Select", rect(stretch=True), [img([0.16, 0.55, 0.95, 0.85], SPRITE_ROUND, raycast=False)]),
        label("Txt", caption, 30)])


def control_dialog():
    info = node("InfoDurable", rect((0.5, 1), (0, -10), (420, 104), (0.5, 1)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
        node("UISpeed", rect((0, 0.5), (95, 0), (170, 96)), [], [
            label("Txt_Value", "0", 52, rect((0.5, 0.5), (0, 12), (170, 60))),
            label("Txt_KMH", "km/h", 20, rect((0.5, 0.5), (0, -30), (170, 28)), color=[0.75, 0.78, 0.82, 1])]),
        node("UITitle", rect((1, 0.5), (-125, 20), (220, 32)), [], [label("TxtValue", "", 22)]),
        node("UIProgBar", rect((1, 0.5), (-125, -18), (220, 18)), [img([0.25, 0.27, 0.3, 1], raycast=False)], [
            node("Bar", rect(stretch=True), [img(GREEN, raycast=False, imageType="Filled", fillMethod="Horizontal",
                                                 fillOrigin=0, fillAmount=1)])])])
    money = node("InfoMoney", rect((1, 1), (-16, -14), (210, 52), (1, 1)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
        node("Icon", rect((0, 0.5), (30, 0), (38, 38)), [img(WHITE, raycast=False, sprite="UITexture/Icon/Money")]),
        label("TxtValue", "0", 28, rect((1, 0.5), (-14, 0), (150, 44), (1, 0.5)), align="MiddleRight")])
    bars = [node("Bar%d" % i, rect((0.5, 0.5), (0, y), (36, 6)), [img(WHITE, raycast=False)]) for i, y in
            enumerate((10, 0, -10))]
    pause_bars = [node("Bar%d" % i, rect((0.5, 0.5), (x, 0), (8, 30)), [img(WHITE, raycast=False)]) for i, x in
                  enumerate((-8, 8))]
    minimap = node("MiniMapDialog", rect((1, 1), (-16, -76), (320, 240), (1, 1)),
                   [{"type": "CanvasGroup"}, anim("UI_MiniMapShrink", "UI_MiniMapUnflod")], [
        node("MiniMapRenderTex", rect((0.5, 0.5), (0, 0), (320, 240)), [{"type": "RawImage", "raycastTarget": False}]),
        node("MiniMapBlock", rect(stretch=True), [], [
            node("ModeBar", rect((0.5, 1), (0, -17), (320, 34)), [img([0, 0, 0, 0.45], raycast=False)]),
            node("TxtMiniMapMode", rect((0.5, 1), (0, -17), (200, 28)), [text("", 20)]),
            button("BtnLeft", rect((0, 0), (30, 24), (48, 38)), DARK, [label("Txt", "<", 26)]),
            button("BtnRight", rect((0, 0), (84, 24), (48, 38)), DARK, [label("Txt", ">", 26)]),
            button("BtnGobelMiniMap", rect((1, 0), (-40, 24), (64, 38)), DARK, [label("Txt", "[ ]", 22)]),
            button("BtnShrink", rect((1, 1), (-22, -22), (36, 36)), DARK, [label("Txt", "-", 28)])]),
        button("BtnUnfold", rect((1, 1), (-34, -34), (60, 60)), DARK,
               [node("Icon", rect((0.5, 0.5), (0, 0), (40, 40)), [img(WHITE, raycast=False, sprite="UITexture/MapIcon/Vehicle")])],
               active=False)])
    wheel = node("Steering1", rect((0, 0), (190, 190), (300, 300)), [], [
        node("ImgSteering", rect((0.5, 0.5), (0, 0), (280, 280)), [img([0.2, 0.22, 0.26, 0.9], SPRITE_CIRCLE),
                                                                 {"type": "PointerHandleEvent"}], [
            node("Rim", rect((0.5, 0.5), (0, 0), (240, 240)), [img([0.32, 0.35, 0.4, 1], SPRITE_CIRCLE, raycast=False)]),
            node("Spoke", rect((0.5, 0.5), (0, 0), (230, 22)), [img([0.12, 0.13, 0.16, 1], raycast=False)]),
            node("Top", rect((0.5, 0.5), (0, 112), (22, 34)), [img(RED, raycast=False)])])], active=False)
    slider = node("Steering2", rect((0, 0), (260, 90), (460, 110)), [], [
        node("SteerScrollBar", rect((0.5, 0.5), (0, 0), (440, 70)),
             [img([0.2, 0.22, 0.26, 0.9], SPRITE_ROUND), {"type": "SteerScrollBar"}, {"type": "PointerHandleEvent"}], [
            node("Handle", rect((0.5, 0.5), (0, 0), (90, 84)), [img(ACCENT, SPRITE_ROUND, raycast=False)])])],
        active=False)
    buttons = node("Steering3", rect((0, 0), (210, 110), (400, 160)), [], [
        node("BtnLeft", rect((0.5, 0.5), (-100, 0), (160, 150)), [img(DARK, SPRITE_ROUND), {"type": "PointerHandleEvent"}],
             [label("Txt", "<", 60)]),
        node("BtnRight", rect((0.5, 0.5), (100, 0), (160, 150)), [img(DARK, SPRITE_ROUND), {"type": "PointerHandleEvent"}],
             [label("Txt", ">", 60)])], active=False)
    gear = node("GearSelect", rect((1, 0), (-360, 130), (90, 220)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
        gear_button("GearP", 70, "P"), gear_button("GearD", 0, "D"), gear_button("GearR", -70, "R")])
    layout_points = node("LayoutLeft", rect(stretch=True), [], [
        node("BtnBrakePoint", rect((0, 0), (120, 120), (10, 10))),
        node("GearSelectPoint", rect((0, 0), (290, 130), (10, 10))),
        node("GearInfoPoint", rect((0, 0), (290, 262), (10, 10)))])
    gear_info = node("GearInfo", rect((1, 0), (-360, 262), (90, 30)), [], [
        label("InfoGearP", "P", 20, rect((0.5, 0.5), (-30, 0), (28, 28))),
        label("InfoGearD", "D", 20, rect((0.5, 0.5), (0, 0), (28, 28))),
        label("InfoGearR", "R", 20, rect((0.5, 0.5), (30, 0), (28, 28)))])
    layout = {"type": "UIControlLayoutLeft", "BtnBrakeRoot": "BtnBrake", "BtnBrakePoint": "LayoutLeft/BtnBrakePoint",
              "GearSelectRoot": "GearSelect", "GearSelectPoint": "LayoutLeft/GearSelectPoint",
              "GearInfoRoot": "GearInfo", "GearInfoPoint": "LayoutLeft/GearInfoPoint",
              "SelectGearP": "GearSelect/GearP/Select", "SelectGearD": "GearSelect/GearD/Select",
              "SelectGearR": "GearSelect/GearR/Select", "InfoGearP": "GearInfo/InfoGearP",
              "InfoGearD": "GearInfo/InfoGearD", "InfoGearR": "GearInfo/InfoGearR"}
    return node("ControlDialog", rect(stretch=True), [
        {"type": "CanvasGroup"},
        anim("UI_Control_Start", "UI_Control_In", "UI_Control_Driving", "UI_Control_Out"), layout], [
        layout_points, info, money, minimap,
        button("BtnPause", rect((0, 1), (56, -54), (80, 80)), PANEL, pause_bars, SPRITE_CIRCLE),
        button("BtnMenu", rect((0, 1), (56, -54), (80, 80)), PANEL, bars, SPRITE_CIRCLE),
        # The screen tints this button white when the service is ready and grey while it cools down.
        button("BtnRescue", rect((0, 1), (200, -54), (180, 64)), WHITE, [label("TxtInfo", "", 22, color=[0.55, 0.2, 0.05, 1])]),
        wheel, slider, buttons, gear, gear_info,
        pedal("BtnBrake", rect((1, 0), (-230, 110), (130, 170)), [0.7, 0.18, 0.18, 0.95]),
        pedal("BtnGas", rect((1, 0), (-90, 140), (120, 230)), [0.2, 0.62, 0.3, 0.95]),
        button("BtnSafety", rect((0.5, 0.5), (0, -150), (340, 96)), RED, [label("TxtBtn", "", 30)])])


def control_clips():
    t = 0.3
    hidden_widgets = [c for w in DRIVE_WIDGETS for c in scale_to(w, 0, 0, 0)]
    start = clip("UI_Control_Start", t, [fade("", 0, 1, t), shown("BtnSafety", True)] + hidden_widgets +
                 pop("BtnSafety", t))
    drive = clip("UI_Control_Driving", t, [shown("BtnSafety", False, t)] + scale_to("BtnSafety", 1, 0, t) +
                 [c for w in DRIVE_WIDGETS for c in scale_to(w, 0, 1, t)])
    come_in = clip("UI_Control_In", t, [fade("", 0, 1, t), shown("BtnSafety", False)] +
                   [c for w in DRIVE_WIDGETS for c in scale_to(w, 1, 1, 0)])
    out = clip("UI_Control_Out", 0.25, [fade("", 1, 0, 0.25)])
    shrink = clip("UI_MiniMapShrink", 0.2, [shown("MiniMapBlock", False, 0.2), shown("MiniMapRenderTex", False, 0.2),
                                             shown("BtnUnfold", True, 0.2)] + scale_to("MiniMapRenderTex", 1, 0.2, 0.2))
    unfold = clip("UI_MiniMapUnflod", 0.2, [shown("MiniMapBlock", True), shown("MiniMapRenderTex", True),
                                             shown("BtnUnfold", False)] + scale_to("MiniMapRenderTex", 0.2, 1, 0.2))
    return [start, drive, come_in, out, shrink, unfold]


# ---- start screen ---------------------------------------------------------------------------------------------

def start_panel():
    return node("StartPanel", rect(stretch=True), [{"type": "CanvasGroup"}, anim("UI_Start_In", "UI_Start_Out")], [
        node("CameraShowTexture", rect(stretch=True), [{"type": "RawImage", "raycastTarget": False}]),
        node("Title", rect((0.5, 1), (0, -90), (800, 90)), [text("", 64)]),
        node("Shade", rect((0.5, 0), (0, 0), (1280, 200), (0.5, 0)),
             [img([0, 0, 0, 0.35], raycast=False)]),
        button("BtnStart", rect((0.5, 0), (0, 110), (320, 96)), ACCENT, [label("TxtBtn", "", 36)])])


def start_clips():
    return [clip("UI_Start_In", 0.5, [fade("", 0, 1, 0.5)] + pop("BtnStart", 0.5)),
            clip("UI_Start_Out", 0.3, [fade("", 1, 0, 0.3)])]


# ---- notices --------------------------------------------------------------------------------------------------

def window(name, size, children):
    return node("Window", rect((0.5, 0.5), (0, 0), size), [img(WINDOW, SPRITE_ROUND), {"type": "CanvasGroup"}], children)


def make_sure_panel():
    return node("MakeSurePanel", rect(stretch=True), [{"type": "CanvasGroup"}, anim("UI_Window_In", "UI_Window_Out")], [
        node("Mask", rect(stretch=True), [img([0, 0, 0, 0.55])]),
        window("Window", (620, 360), [
            node("Title", rect((0.5, 1), (0, -36), (580, 56)), [], [label("TxtTitle", "", 32)]),
            node("TxtInfo", rect((0.5, 0.5), (0, 20), (540, 150)), [text("", 26)]),
            button("BtnYes", rect((0.5, 0), (130, 60), (210, 70)), ACCENT, [label("TxtBtn", "", 28)]),
            button("BtnNo", rect((0.5, 0), (-130, 60), (210, 70)), GREY, [label("TxtBtn", "", 28)]),
            close_button(rect((1, 1), (-28, -28), (44, 44)))]),
        node("Block", rect(stretch=True), [{"type": "CanvasGroup", "blocksRaycasts": False},
                                            img([0, 0, 0, 0])])])


def warn_panel():
    return node("WarnWindowPanel", rect(stretch=True), [{"type": "CanvasGroup"},
                                                        anim("UI_Window_Side_In", "UI_Window_Side_Out")], [
        node("Window", rect((0, 0.5), (230, 60), (420, 230)), [img(WINDOW, SPRITE_ROUND)], [
            node("TxtInfo", rect((0.5, 1), (0, -50), (380, 70)), [text("", 24)]),
            node("ImgNotice", rect((0.5, 0.5), (0, -5), (380, 40)), [], [
                node("TxtDurable", rect(stretch=True), [text("", 28, color=ORANGE)])]),
            button("BtnVideo", rect((0.5, 0), (0, 42), (240, 60)), ORANGE, [label("TxtBtn", "", 24)]),
            close_button(rect((1, 1), (-24, -24), (40, 40)), 22)])])


def inform_panel():
    return node("InformDialog", rect(stretch=True), [{"type": "CanvasGroup", "blocksRaycasts": False}], [
        node("MessageItemOnly", rect((0.5, 0.5), (0, 120), (760, 70)),
             [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}, img(PANEL, SPRITE_ROUND, raycast=False),
              anim("MessageItemShowOnly")], [node("TxtMessage", rect(stretch=True), [text("", 26)])]),
        node("MessageContent", rect((0.5, 0.5), (0, 0), (760, 300))),
        node("UIEffect", rect(stretch=True), [], [node("GetMoneyFxPos", rect((1, 1), (-110, -40), (10, 10)))])])


def no_money_panel():
    return node("NoMoneyYipsPanel", rect(stretch=True), [{"type": "CanvasGroup"}, anim("UI_Window_In", "UI_Window_Out")], [
        node("Mask", rect(stretch=True), [img([0, 0, 0, 0.55])]),
        window("Window", (620, 400), [
            node("Title", rect((0.5, 1), (0, -36), (580, 56)), [], [label("TxtTitle", "", 32)]),
            node("TxtContent", rect((0.5, 0.5), (0, 60), (540, 50)), [text("", 28)]),
            node("TxtInfo", rect((0.5, 0.5), (0, 0), (540, 50)), [text("", 22, color=[0.8, 0.82, 0.86, 1])]),
            button("BtnRechargeCenter", rect((0.5, 0), (0, 64), (260, 72)), ORANGE, [label("TxtBtn", "", 28)]),
            button("BtnRecharge", rect((0.5, 0), (-140, 64), (240, 72)), ORANGE, [label("TxtBtn", "", 28)]),
            button("BtnVideo", rect((0.5, 0), (140, 64), (240, 72)), ACCENT, [label("TxtBtn", "", 28)]),
            close_button(rect((1, 1), (-28, -28), (44, 44)))])])


def notice_clips():
    return [clip("UI_Window_In", 0.25, [fade("", 0, 1, 0.25)] + pop("Window", 0.25)),
            clip("UI_Window_Out", 0.2, [fade("", 1, 0, 0.2)] + scale_to("Window", 1, 0.85, 0.2)),
            clip("UI_Window_Side_In", 0.3, [fade("", 0, 1, 0.3),
                                            curve("Window", "anchoredPosition.x", [[0, -230], [0.3, 230]])]),
            clip("UI_Window_Side_Out", 0.25, [fade("", 1, 0, 0.25),
                                              curve("Window", "anchoredPosition.x", [[0, 230], [0.25, -230]])]),
            clip("MessageItemShowOnly", 2.2, [curve("", "alpha", [[0, 0], [0.25, 1], [1.8, 1], [2.2, 0]])]),
            clip("MessageItemShow", 2.2, [curve("", "alpha", [[0, 0], [0.25, 1], [1.8, 1], [2.2, 0]])])]


# ---- pooled list items -----------------------------------------------------------------------------------------

def message_item():
    return node("MessageItem", rect((0.5, 0.5), (0, 0), (760, 60)),
                [{"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}, img(PANEL, SPRITE_ROUND, raycast=False),
                 anim("MessageItemShow")], [node("TxtMessage", rect(stretch=True), [text("", 24)])])


def map_icon_item():
    return node("MapIconItem", rect((0.5, 0.5), (0, 0), (220, 48)), [], [
        node("Icon", rect((0, 0.5), (28, 0), (40, 40)), [img(WHITE, raycast=False)]),
        node("Des", rect((1, 0.5), (-8, 0), (160, 40), (1, 0.5)), [text("", 22, "MiddleLeft")])])


def write(rel, obj):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("ControlDialog.json", control_dialog())
    write("StartPanel.json", start_panel())
    write("MakeSurePanel.json", make_sure_panel())
    write("WarnWindowPanel.json", warn_panel())
    write("InformDialog.json", inform_panel())
    write("NoMoneyYipsPanel.json", no_money_panel())
    write("../UIComponet/MessageItem.json", message_item())
    write("../UIComponet/MapIconItem.json", map_icon_item())
    for c in control_clips() + start_clips() + notice_clips():
        write("Clips/%s.json" % c["name"], c)


if __name__ == "__main__":
    main()
