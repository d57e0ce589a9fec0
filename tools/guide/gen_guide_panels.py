#!/usr/bin/env python3
"""Writes the guide's overlay (assets/UIDialog/GuidePanel.json), its explanation window (GuideExplainPanel.json),
the story box (PlotPanel.json), the hint item (assets/UIComponet/GuideClickItem.json), their clips, and the two
explanation pictures (assets/UITexture/Guide/ExplainDrive.png, ExplainMedical.png).

Run from the repository root: python3 tools/guide/gen_guide_panels.py
RD_ASSETS_OUT=DIR writes into DIR instead of assets/ (the tests compare the two).
Layouts are on the 1280x720 reference canvas; anchors as in the editor, (0, 0) bottom-left. The overlay's
copies of the driving screen's and menu's buttons are authored where those buttons are; the game keeps them
over the real ones while the guide runs.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "textures"))
sys.path.insert(0, os.path.join(HERE, "..", "drive"))
from png import Canvas  # noqa: E402
from gen_drive_panels import (ACCENT, DARK, GREEN, PANEL, RED, SPRITE_CIRCLE, SPRITE_ROUND, WHITE, WINDOW, anim, button,  # noqa: E402
                              clip, curve, fade, img, label, node, rect, scale_to, text)

OUT = os.environ.get("RD_ASSETS_OUT") or os.path.join(HERE, "..", "..", "assets")
GOLD = [1.0, 0.8, 0.25, 1]
SOFT = [0.78, 0.82, 0.88, 1]
DIM = [0, 0, 0, 0.38]
YELLOW = (238 / 255, 192 / 255, 0, 1)
TEAL = (49 / 255, 206 / 255, 180 / 255, 1)
ICON_BARS, ICON_CAR, ICON_HAND, ICON_MEDIC, ICON_NEXT = "\uf0c9", "\uf0f9", "\uf0a6", "\uf0f0", "\uf054"

# Language table ids of the copied buttons' labels.
TXT_GO, TXT_FASTEN_BELT, TXT_TAB_GARAGE = 1008005, 4001002, 7002002


def loc(t_id, size=28, align="MiddleCenter", color=WHITE):
    return [text("", size, align, color), {"type": "LocalizedText", "textId": t_id}]


def glyph(name, g, r, size=28, color=WHITE):
    return node(name, r, [dict(text(g, size, color=color), font="FontAwesome")])


def hint_anchor():
    """Where the hint item goes: the middle of its button, drawn above it."""
    return node("GuideClickItemContent", rect(stretch=True))


# ---- the overlay -----------------------------------------------------------------------------------------------

def stage(name, children=()):
    # Each step dims the game and takes every touch but its own button's.
    return node(name, rect(stretch=True), [{"type": "CanvasGroup"}], [node("Mask", rect(stretch=True), [img(DIM)])] +
                list(children))


def menu_button(name):
    bars = [node("Bar%d" % i, rect((0.5, 0.5), (0, y), (36, 6)), [img(WHITE, raycast=False)]) for i, y in
            enumerate((10, 0, -10))]
    return button(name, rect((0, 1), (56, -54), (80, 80)), PANEL, bars + [hint_anchor()], SPRITE_CIRCLE)


def guide_panel():
    open_menu = stage("GuideOpenMainmenu", [menu_button("BtnMainmenu")])
    choose = node("BtnChoooseTask", rect((0.5, 0.5), (60, 150), (120, 120)), [img([1, 1, 1, 0.12], SPRITE_CIRCLE),
                                                                             {"type": "Button"}], [
        node("Ring", rect((0.5, 0.5), (0, 0), (132, 132)), [img(GOLD, raycast=False, sprite="UITexture/Task/Ring")]),
        hint_anchor()])
    enter_task = stage("GuideOpenEnterTask", [
        node("Step1", rect(stretch=True), [], [node("Viewport", rect(stretch=True), [], [
            node("Content", rect(stretch=True), [], [choose])])]),
        node("Step2", rect(stretch=True), [], [
            button("BtnEnterTask", rect((0.5, 0.5), (0, -220), (280, 80)), GREEN,
                   [node("TxtBtn", rect(stretch=True), loc(TXT_GO, 34)), hint_anchor()])])])
    belt = stage("GuideBeltUp", [
        button("BtnSafety", rect((0.5, 0.5), (0, -150), (340, 96)), RED,
               [node("TxtBtn", rect(stretch=True), loc(TXT_FASTEN_BELT, 30)), hint_anchor()])])
    gear = stage("GuideSelectGearToD", [
        node("GearSelect", rect((1, 0), (-360, 130), (90, 220)), [], [
            button("GearD", rect((0.5, 0.5), (0, 0), (78, 62)), DARK, [
                node("Select", rect(stretch=True), [img([0.16, 0.55, 0.95, 0.85], SPRITE_ROUND, raycast=False)]),
                label("Txt", "D", 30), hint_anchor()])])])
    garage_tab = button("BtnGarage", rect((0, 1), (400, -48), (180, 72)), [0.16, 0.55, 0.95, 0.45], [
        glyph("Icon", ICON_CAR, rect((0, 0.5), (34, 4), (40, 40)), 28),
        node("TxtBtn", rect((0, 0.5), (60, 4), (110, 40), (0, 0.5)), loc(TXT_TAB_GARAGE, 26, "MiddleLeft")),
        hint_anchor()], SPRITE_ROUND)
    go_garage = stage("GuideGoGarage", [
        node("Step1", rect(stretch=True), [], [menu_button("BtnMainmenu")]),
        node("Step2", rect(stretch=True), [], [garage_tab])])
    return node("GuidePanel", rect(stretch=True), [{"type": "CanvasGroup"}], [
        open_menu, enter_task, belt, gear, stage("GuideMiniGame"), stage("GuideBackHospital"), go_garage,
        stage("GuideInGarage"), stage("GuideBackToFree")])


def click_item():
    return node("GuideClickItem", rect((0.5, 0.5), (0, 0), (10, 10)), [anim("GuideClickItemHint", auto=True)], [
        node("Ring", rect((0.5, 0.5), (0, 0), (150, 150)), [img(GOLD, raycast=False, sprite="UITexture/Task/Ring")]),
        node("Hand", rect((0.5, 0.5), (34, -58), (70, 70)), [dict(text(ICON_HAND, 60, color=WHITE), font="FontAwesome")], [
            node("Shadow", rect((0.5, 0.5), (3, -3), (70, 70)), [dict(text(ICON_HAND, 60, color=[0, 0, 0, 0.4]),
                                                                    font="FontAwesome")])])])


def click_item_clips():
    t = 1.2
    return [dict(clip("GuideClickItemHint", t, [
        curve("Ring", "scale.x", [[0, 0.75], [t, 1.35]]), curve("Ring", "scale.y", [[0, 0.75], [t, 1.35]]),
        curve("Ring", "alpha", [[0, 1], [t, 0]]),
        curve("Hand", "anchoredPosition.y", [[0, -58], [t / 2, -44], [t, -58]])]), wrap="loop")]


# ---- the explanation window --------------------------------------------------------------------------------------

def explain_panel():
    ok = node("BtnOk", rect((0.5, 0), (0, 58), (260, 76)), [img(ACCENT, SPRITE_ROUND), {"type": "MultiImageButton"}], [
        label("TxtBtn", "", 32)])
    info = node("ExplainInfo", rect(stretch=True), [{"type": "CanvasGroup"}, anim("ChangeGuideExplain")], [
        node("Frame", rect((0.5, 1), (0, -226), (452, 263)), [img([0, 0, 0, 0.35], SPRITE_ROUND, raycast=False)]),
        node("ImgGuide", rect((0.5, 1), (0, -226), (432, 243)), [img(WHITE, raycast=False)]),
        # Room for four lines below the picture: the longer English pages wrap that far.
        node("TxtContent", rect((0.5, 0), (0, 202), (690, 140)), [dict(text("", 24, "MiddleCenter", SOFT), wrap=True)]),
        ok])
    window = node("Window", rect((0.5, 0.5), (0, 0), (760, 640)), [img(WINDOW, SPRITE_ROUND)], [
        node("Title", rect((0.5, 1), (0, -40), (760, 80)), [img(ACCENT, SPRITE_ROUND, raycast=False)], [
            label("TxtTitle", "", 34)]),
        info])
    return node("GuideExplainPanel", rect(stretch=True), [{"type": "CanvasGroup"}, anim("UI_Window_In", "UI_Window_Out")],
                [node("Mask", rect(stretch=True), [img([0, 0, 0, 0.6])]), window])


def explain_clips():
    return [clip("ChangeGuideExplain", 0.4, [curve("", "alpha", [[0, 1], [0.2, 0], [0.4, 1]])])]


# ---- the story box -----------------------------------------------------------------------------------------------

BOX_Y = 24


def plot_panel():
    box = node("DialogBox", rect((0.5, 0), (0, BOX_Y), (1160, 200), (0.5, 0)), [img([0.06, 0.08, 0.13, 1], SPRITE_ROUND,
                                                                                 raycast=False)], [
        node("Edge", rect((0.5, 1), (0, -2), (1120, 4)), [img([0.16, 0.55, 0.95, 0.8], SPRITE_ROUND, raycast=False)]),
        node("Portrait", rect((0, 0.5), (96, 0), (140, 140)), [img(ACCENT, SPRITE_CIRCLE, raycast=False)], [
            glyph("Icon", ICON_MEDIC, rect(stretch=True), 72)]),
        node("TxtPrefix", rect((0, 1), (190, -34), (190, 40), (0, 0.5)), [text("", 24, "MiddleLeft", GOLD)], [
            node("TxtName", rect((1, 0.5), (6, 0), (300, 40), (0, 0.5)), [text("", 30, "MiddleLeft", WHITE)])]),
        node("TxtContent", rect((0, 1), (190, -62), (900, 118), (0, 1)), [dict(text("", 30, "UpperLeft", WHITE), wrap=True)]),
        node("ImgNext", rect((1, 0), (-40, 34), (40, 40)), [dict(text(ICON_NEXT, 30, color=GOLD), font="FontAwesome")],
             active=False)])
    # Next takes a press anywhere on the screen; the box itself lets touches through to it.
    return node("PlotPanel", rect(stretch=True), [{"type": "CanvasGroup"},
                                                  anim("UI_Plot_In", "UI_Plot_Out", "UI_Plot_Change")], [
        node("BtnNext", rect(stretch=True), [img([0, 0, 0, 0.001]), {"type": "Button"}]), box])


def plot_clips():
    y = "DialogBox", "anchoredPosition.y"
    texts = ["DialogBox/TxtPrefix", "DialogBox/TxtPrefix/TxtName", "DialogBox/TxtContent"]
    # The change clip also puts the box back where the in-clip leaves it, in case it cut a leaving box short.
    return [clip("UI_Plot_In", 0.3, [fade("", 0, 1, 0.3), curve(*y, [[0, -200], [0.3, BOX_Y]])]),
            clip("UI_Plot_Out", 0.25, [fade("", 1, 0, 0.25), curve(*y, [[0, BOX_Y], [0.25, -120]])]),
            clip("UI_Plot_Change", 0.4, [curve("", "alpha", [[0, 1], [0.4, 1]]), curve(*y, [[0, BOX_Y], [0.4, BOX_Y]])] +
                 [curve(p, "alpha", [[0, 1], [0.2, 0], [0.4, 1]]) for p in texts])]


# ---- explanation pictures ----------------------------------------------------------------------------------------

W, H = 480, 270
BG = (0.09, 0.12, 0.18, 1)
KEY = (0.2, 0.23, 0.29, 1)


def rounded(c, x0, y0, x1, y1, r, color):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - r, (y1 - y0) / 2 - r

    def dist(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    c.sdf(dist, color, x0 - 2, y0 - 2, x1 + 2, y1 + 2)


def letter(c, ch, x, y, s, color, w=5):
    """Block capitals P, D and R, s pixels tall, top-left at (x, y)."""
    c.segment(x, y, x, y + s, w, color)
    bowl = s / 2
    if ch == "D":
        r = s / 2
        c.segment(x, y, x + r * 0.4, y, w, color)
        c.segment(x, y + s, x + r * 0.4, y + s, w, color)
        cx, cy = x + r * 0.4, y + r
        c.sdf(lambda px, py: max(abs(math.hypot(px - cx, py - cy) - r) - w / 2, cx - px), color, cx - 2, y - w, cx + r + w, y + s + w)
        return
    r = bowl / 2
    cx, cy = x + r * 0.8, y + r
    c.segment(x, y, cx, y, w, color)
    c.segment(x, y + bowl, cx, y + bowl, w, color)
    c.sdf(lambda px, py: max(abs(math.hypot(px - cx, py - cy) - r) - w / 2, cx - px), color, cx - 2, y - w, cx + r + w, y + bowl + w)
    if ch == "R":
        c.segment(cx - r * 0.2, y + bowl, x + s * 0.62, y + s, w, color)


def arrow(c, x, y, size, left, color):
    d = -1 if left else 1
    c.polygon([(x - d * size * 0.45, y - size * 0.6), (x + d * size * 0.55, y), (x - d * size * 0.45, y + size * 0.6)], color)


def explain_drive():
    c = Canvas(W, H, BG)
    c.rect(0, 200, W, H, (0.16, 0.18, 0.22, 1))  # the road at the bottom
    for x in range(10, W, 70):
        c.rect(x, 232, x + 36, 238, (0.9, 0.9, 0.85, 0.8))
    # steering buttons, left
    for i, left in enumerate((True, False)):
        x0 = 24 + i * 92
        rounded(c, x0, 92, x0 + 80, 176, 14, KEY)
        arrow(c, x0 + 40, 134, 34, left, WHITE)
    # gear selector with D lit
    rounded(c, 236, 30, 300, 200, 14, (0.06, 0.08, 0.12, 1))
    for i, ch in enumerate("PDR"):
        y0 = 40 + i * 52
        lit = ch == "D"
        rounded(c, 242, y0, 294, y0 + 44, 8, (0.16, 0.55, 0.95, 1) if lit else KEY)
        letter(c, ch, 258, y0 + 8, 28, WHITE if lit else (0.7, 0.74, 0.8, 1))
    # brake and gas pedals, right
    rounded(c, 318, 96, 386, 196, 12, (0.72, 0.2, 0.2, 1))
    rounded(c, 398, 50, 462, 196, 12, (0.2, 0.62, 0.32, 1))
    for y in range(112, 190, 18):
        c.rect(330, y, 374, y + 5, (1, 1, 1, 0.25))
    for y in range(66, 190, 18):
        c.rect(410, y, 450, y + 5, (1, 1, 1, 0.25))
    # an arrow from D to the gas pedal: shift, then press
    c.segment(300, 95, 392, 95, 4, GOLD)
    arrow(c, 396, 95, 16, False, GOLD)
    # the seat belt buckle above the steering keys
    rounded(c, 40, 30, 180, 70, 18, (0.86, 0.2, 0.2, 1))
    c.segment(64, 50, 156, 50, 6, WHITE)
    c.circle(110, 50, 9, WHITE)
    c.circle(110, 50, 4, (0.86, 0.2, 0.2, 1))
    return c


def explain_medical():
    c = Canvas(W, H, BG)
    cx, cy, r = W / 2, 168, 128
    band = 18

    def arc_sdf(a0, a1, radius, width):
        # angles in degrees from the left end clockwise over the top
        def dist(x, y):
            ang = math.degrees(math.atan2(cy - y, -(x - cx)))
            if y > cy + 1:
                return 5.0
            inside = a0 <= ang <= a1
            d = abs(math.hypot(x - cx, y - cy) - radius) - width / 2
            return d if inside else max(d, 1.5)
        return dist
    c.sdf(lambda x, y: max(math.hypot(x - cx, y - cy) - (r + 26), y - cy), (0.13, 0.16, 0.22, 1))
    c.sdf(arc_sdf(0, 180, r, band), (0.3, 0.35, 0.42, 1))
    c.sdf(arc_sdf(40, 70, r, band + 4), YELLOW)
    c.sdf(arc_sdf(112, 134, r, band + 4), TEAL)
    for deg in range(0, 181, 30):
        a = math.radians(deg)
        dx, dy = -math.cos(a), -math.sin(a)
        c.segment(cx + dx * (r + 14), cy + dy * (r + 14), cx + dx * (r + 24), cy + dy * (r + 24), 3, (0.7, 0.75, 0.8, 1))
    # the needle, inside the yellow arc
    a = math.radians(55)
    tip = (cx - math.cos(a) * (r + 6), cy - math.sin(a) * (r + 6))
    c.segment(cx, cy, tip[0], tip[1], 6, (0.98, 0.98, 0.98, 1))
    c.circle(cx, cy, 12, (0.95, 0.95, 0.95, 1))
    c.circle(cx, cy, 6, (0.93, 0.25, 0.22, 1))
    # the two colour buttons with crosses; the yellow one pressed
    for x0, col, pressed in ((60, YELLOW, True), (W - 170, TEAL, False)):
        y0 = 196 if pressed else 190
        rounded(c, x0, y0, x0 + 110, y0 + 66, 14, col)
        mx, my = x0 + 55, y0 + 33
        c.sdf(lambda x, y, mx=mx, my=my: min(max(abs(x - mx) - 7, abs(y - my) - 20), max(abs(x - mx) - 20, abs(y - my) - 7)),
              WHITE, mx - 24, my - 24, mx + 24, my + 24)
    # a link from the yellow arc to the yellow button: same colour, press it now
    c.segment(150, 92, 120, 186, 4, GOLD)
    c.polygon([(110, 180), (130, 180), (118, 196)], GOLD)
    return c


# ---- writing ---------------------------------------------------------------------------------------------------

def write_json(rel, obj):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_picture(name, canvas):
    path = os.path.join(OUT, "UITexture", "Guide", name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    canvas.save(path)


def main():
    write_json("UIDialog/GuidePanel.json", guide_panel())
    write_json("UIDialog/GuideExplainPanel.json", explain_panel())
    write_json("UIDialog/PlotPanel.json", plot_panel())
    write_json("UIComponet/GuideClickItem.json", click_item())
    for c in click_item_clips() + explain_clips() + plot_clips():
        write_json("UIDialog/Clips/%s.json" % c["name"], c)
    write_picture("ExplainDrive", explain_drive())
    write_picture("ExplainMedical", explain_medical())


if __name__ == "__main__":
    main()
