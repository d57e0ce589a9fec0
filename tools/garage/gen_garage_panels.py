#!/usr/bin/env python3
"""Writes the garage page, the upgrade confirmation, the level pip and the three upgrade icons.

Run from the repository root: python3 tools/garage/gen_garage_panels.py
The garage page is a page of the main menu: garage_page() is the node tree the main menu's panel holds as
its child "GaragePanel"; GaragePanel.json is the same page on its own. Layouts are on the 1280x720 canvas,
leaving the main menu's bar (the top 100 units) free.
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "drive"))
sys.path.insert(0, os.path.join(HERE, "..", "textures"))
from gen_drive_panels import (ACCENT, DARK, GREEN, ORANGE, PANEL, SPRITE_CIRCLE, SPRITE_ROUND, WHITE, WINDOW,  # noqa: E402
                              anim, button, clip, close_button, curve, fade, img, label, node, pop, rect, scale_to,
                              text)
from png import Canvas  # noqa: E402

ASSETS = os.environ.get("RD_ASSETS_OUT") or os.path.join(HERE, "..", "..", "assets")
MONEY_ICON = "UITexture/Icon/Money"
LIGHT_GREY = [0.78, 0.8, 0.84, 1]
ROW_BG = [0.16, 0.18, 0.23, 0.95]
PIP_W, PIP_GAP = 40, 8


# ---- garage page -----------------------------------------------------------------------------------------------

def glyph(name, code, size, r=None, color=WHITE):
    """A sign drawn with the icon font."""
    return node(name, r or rect(stretch=True), [dict(text(code, size, color=color), font="FontAwesome")])


def upgrade_row(name, y):
    """One upgrade row: the whole row is the button; the pips are placed by the row in code."""
    return node(name, rect((0.5, 1), (0, y), (372, 132), (0.5, 1)),
                [img(ROW_BG, SPRITE_ROUND), {"type": "MultiImageButton"}], [
        label("TxtName", "", 24, rect((0, 1), (18, -12), (200, 34), (0, 1)), "MiddleLeft", LIGHT_GREY),
        node("TxtValue", rect((0, 1), (18, -48), (120, 46), (0, 1)), [text("", 40, "MiddleLeft")], [
            label("TxtUpgrade", "", 26, rect((1, 0.5), (6, 0), (110, 40), (0, 0.5)), "MiddleLeft", GREEN)]),
        node("ImgAdd", rect((1, 1), (-40, -44), (52, 52)), [img(WHITE, SPRITE_CIRCLE, raycast=False)], [
            node("Plus", rect((0.5, 0.5), (0, 0), (28, 6)), [img(DARK, raycast=False)]),
            node("PlusV", rect((0.5, 0.5), (0, 0), (6, 28)), [img(DARK, raycast=False)])]),
        # the arrow glyph of the icon font: an upgrade is affordable
        glyph("UpgradeTips", "\uf062", 26, rect((1, 1), (-86, -44), (30, 36)), ORANGE),
        node("LevelLatticeList", rect((0, 0), (18, 22), (5 * PIP_W + 4 * PIP_GAP, 16), (0, 0.5)))])


def garage_page():
    info_price = node("InfoPrice", rect((0, 0), (420, 150), (440, 52)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
        label("TxtTitle", "", 24, rect((0, 0.5), (20, 0), (200, 40), (0, 0.5)), "MiddleLeft", LIGHT_GREY),
        node("Icon", rect((1, 0.5), (-176, 0), (34, 34)), [img(WHITE, MONEY_ICON, raycast=False)]),
        label("TxtValue", "", 30, rect((1, 0.5), (-18, 0), (140, 44), (1, 0.5)), "MiddleRight")])
    star = node("StarDriverPart", rect((0, 0), (420, 212), (600, 84)), [], [
        node("StarDriver", rect((0.5, 1), (0, 0), (600, 40), (0.5, 1)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
            glyph("Star", "\uf005", 24, rect((0, 0.5), (24, 0), (30, 30)), ORANGE),
            label("TxtInfo", "", 22, rect((0.5, 0.5), (16, 0), (540, 36)))]),
        button("BtnGetStarDriverPermission", rect((0.5, 0), (0, -4), (330, 40), (0.5, 0)), ORANGE,
               [label("TxtBtn", "", 22)])])
    buttons = node("ButtonPart", rect((0, 0), (420, 72), (700, 80)), [], [
        # wide enough for the longest caption in either language on one line ("No repair needed")
        button("BtnRepair", rect((0.5, 0.5), (-145, 0), (270, 72)), GREEN, [label("TxtBtn", "", 28)]),
        button("BtnSelect", rect((0.5, 0.5), (145, 0), (270, 72)), ACCENT, [label("TxtBtn", "", 28)]),
        button("BtnBuy", rect((0.5, 0.5), (0, 0), (260, 72)), ORANGE, [label("TxtBtn", "", 30)])])
    upgrades = node("UpgradePart", rect((1, 0), (-24, 30), (396, 468), (1, 0)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
        upgrade_row("BtnUpgradePower", -12), upgrade_row("BnUpgradeControl", -162),
        upgrade_row("BtnUpgradeDurable", -312)])
    spinner = node("LoadingVehicle", rect((0, 0), (420, 380), (96, 96)), [anim("LoaingExhibitionVehicle")], [
        node("Ring", rect(stretch=True), [img([1, 1, 1, 0.25], SPRITE_CIRCLE, raycast=False)]),
        node("Dot", rect((0.5, 1), (0, -10), (20, 20)), [img(ACCENT, SPRITE_CIRCLE, raycast=False)])], active=False)
    return node("GaragePanel", rect(stretch=True), [{"type": "CanvasGroup"}], [
        node("VehicleRenderTexture", rect(stretch=True), [{"type": "RawImage", "raycastTarget": False}]),
        # shades under the bottom controls and the right column, so texts stay legible over any street
        node("ShadeBottom", rect((0.5, 0), (0, 0), (1280, 290), (0.5, 0)), [img([0, 0, 0, 0.35], "UI/FadeUp", raycast=False)]),
        node("TouchRotaSpace", rect((0, 0), (0, 260), (840, 360), (0, 0)), [img([0, 0, 0, 0]), {"type": "PointerHandleEvent"}]),
        # the free part of the page, between the arrows, above the price and left of the upgrade column: the
        # showroom camera keeps the vehicle inside it
        node("VehicleFrame", rect((0, 0), (420, 400), (640, 420))),
        spinner,
        button("BtnArrowLeft", rect((0, 0), (56, 400), (76, 120)), PANEL, [glyph("Txt", "\uf053", 40)]),
        button("BtnArrowRight", rect((0, 0), (784, 400), (76, 120)), PANEL, [glyph("Txt", "\uf054", 40)]),
        star, info_price, buttons, upgrades])


def garage_clips():
    # played by the main menu panel's animation, so the paths start at the page
    return [clip("UI_MainMenu_Garage_In", 0.3,
                 [fade("GaragePanel", 0, 1, 0.3),
                  curve("GaragePanel/UpgradePart", "anchoredPosition.x", [[0, 380], [0.3, -24]]),
                  curve("GaragePanel/ButtonPart", "anchoredPosition.y", [[0, -60], [0.3, 72]])]),
            dict(clip("LoaingExhibitionVehicle", 1.0, [curve("", "rotation.z", [[0, 0], [1.0, -360]], "linear")]),
                 wrap="loop")]


# ---- level pip -------------------------------------------------------------------------------------------------

def level_lattice_item():
    return node("LevelLatticeItem", rect((0, 0.5), (0, 0), (PIP_W, 14), (0, 0.5)),
                [img([0.3, 0.32, 0.36, 1], SPRITE_ROUND, raycast=False)], [
        node("ImgLight", rect(stretch=True), [img(ORANGE, SPRITE_ROUND, raycast=False)], active=False)])


# ---- upgrade confirmation --------------------------------------------------------------------------------------

def upgrade_make_sure_panel():
    return node("UpgradeMakeSurePanel", rect(stretch=True), [{"type": "CanvasGroup"}, anim("UI_Window_In", "UI_Window_Out")], [
        node("Mask", rect(stretch=True), [img([0, 0, 0, 0.55])]),
        node("Window", rect((0.5, 0.5), (0, 0), (640, 420)), [img(WINDOW, SPRITE_ROUND), {"type": "CanvasGroup"}], [
            node("TxtTitle", rect((0.5, 1), (0, -38), (600, 56)), [], [label("TxtTitle", "", 32)]),
            node("ImgIcon", rect((0, 1), (110, -150), (112, 112)), [img(WHITE, raycast=False)]),
            node("TxtAdd", rect((0, 1), (190, -120), (300, 50), (0, 0.5)), [text("", 36, "MiddleLeft", GREEN)]),
            node("TxtInfo", rect((0, 1), (190, -172), (410, 60), (0, 0.5)), [dict(text("", 22, "MiddleLeft", LIGHT_GREY), wrap=True)]),
            node("InfoPrice", rect((0.5, 0), (0, 140), (460, 56)), [img(PANEL, SPRITE_ROUND, raycast=False)], [
                label("TxtTitle", "", 24, rect((0, 0.5), (20, 0), (200, 40), (0, 0.5)), "MiddleLeft", LIGHT_GREY),
                node("Icon", rect((1, 0.5), (-176, 0), (34, 34)), [img(WHITE, MONEY_ICON, raycast=False)]),
                label("TxtValue", "", 30, rect((1, 0.5), (-18, 0), (140, 44), (1, 0.5)), "MiddleRight")]),
            button("BtnUpgrade", rect((0.5, 0), (0, 58), (260, 72)), ORANGE, [label("TxtBtn", "", 30)]),
            close_button(rect((1, 1), (-28, -28), (44, 44)))]),
        node("Block", rect(stretch=True), [{"type": "CanvasGroup", "blocksRaycasts": False}, img([0, 0, 0, 0])])])


# ---- upgrade icons ---------------------------------------------------------------------------------------------

def badge(c, col):
    c.circle(64, 64, 60, (1, 1, 1, 1))
    c.circle(64, 64, 53, col)


def icon_power(c):
    badge(c, (0.93, 0.42, 0.1, 1))
    c.polygon([(72, 14), (36, 70), (60, 70), (52, 114), (92, 54), (67, 54)], (1, 1, 1, 1))


def icon_control(c):
    badge(c, (0.16, 0.5, 0.92, 1))
    c.ring(64, 64, 34, 9, (1, 1, 1, 1))
    c.circle(64, 64, 10, (1, 1, 1, 1))
    for a in (90, 210, 330):
        r = math.radians(a)
        c.segment(64, 64, 64 + 30 * math.cos(r), 64 + 30 * math.sin(r), 8, (1, 1, 1, 1))


def icon_durable(c):
    badge(c, (0.18, 0.66, 0.3, 1))
    c.polygon([(64, 22), (98, 34), (94, 74), (64, 106), (34, 74), (30, 34)], (1, 1, 1, 1))
    c.polygon([(64, 34), (86, 42), (83, 72), (64, 92)], (0.18, 0.66, 0.3, 1))


def upgrade_icons():
    for i, draw in enumerate((icon_power, icon_control, icon_durable), 1):
        c = Canvas(128, 128)
        draw(c)
        path = os.path.join(ASSETS, "Icon", "Image_Icon_Upgrade_%d" % i)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        c.save(path + ".png")


def write(rel, obj):
    path = os.path.join(ASSETS, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, indent=1)
        f.write("\n")


def main():
    write("UIDialog/GaragePanel.json", garage_page())
    write("UIDialog/UpgradeMakeSurePanel.json", upgrade_make_sure_panel())
    write("UIComponet/LevelLatticeItem.json", level_lattice_item())
    for c in garage_clips():
        write("UIDialog/Clips/%s.json" % c["name"], c)
    upgrade_icons()


if __name__ == "__main__":
    main()
