#!/usr/bin/env python3
"""gen_textures.py -- writes the world's textures and icons under assets/Textures (reproducible: fixed seeds)."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png import Canvas  # noqa: E402

ASSETS = os.environ.get("RD_ASSETS_OUT") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def out(rel):
    """World textures live under Texture/, interface art under UITexture/ (the tables' resource paths)."""
    top = "UITexture" if rel.split("/")[0] in ("MapIcon", "Icon", "MiniGame") else "Texture"
    path = os.path.join(ASSETS, top, rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def noise_grid(rng, n):
    return [[rng.random() for _ in range(n)] for _ in range(n)]


def value_noise(grid, x, y, size):
    """Tileable smooth noise in 0..1 at pixel (x, y) of a size x size image."""
    n = len(grid)
    fx, fy = x / size * n, y / size * n
    x0, y0 = int(fx) % n, int(fy) % n
    x1, y1 = (x0 + 1) % n, (y0 + 1) % n
    tx, ty = fx - int(fx), fy - int(fy)
    tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
    a = grid[y0][x0] * (1 - tx) + grid[y0][x1] * tx
    b = grid[y1][x0] * (1 - tx) + grid[y1][x1] * tx
    return a * (1 - ty) + b * ty


def asphalt():
    rng = random.Random(11)
    c = Canvas(128, 128)
    g1, g2 = noise_grid(rng, 8), noise_grid(rng, 32)
    def f(x, y):
        v = 0.30 + 0.06 * value_noise(g1, x, y, 128) + 0.05 * value_noise(g2, x, y, 128) + 0.04 * rng.random()
        return (v, v, v * 1.02, 1)
    c.shade(f)
    c.save(out("City/Asphalt"))


def sidewalk():
    rng = random.Random(12)
    c = Canvas(128, 128)
    g = noise_grid(rng, 16)
    def f(x, y):
        v = 0.66 + 0.05 * value_noise(g, x, y, 128) + 0.03 * rng.random()
        if x % 32 in (0, 31) or y % 32 in (0, 31):
            v -= 0.16
        return (v, v * 0.98, v * 0.94, 1)
    c.shade(f)
    c.save(out("City/Sidewalk"))


def grass():
    rng = random.Random(13)
    c = Canvas(128, 128)
    g1, g2 = noise_grid(rng, 8), noise_grid(rng, 32)
    def f(x, y):
        n = 0.6 * value_noise(g1, x, y, 128) + 0.4 * value_noise(g2, x, y, 128)
        j = rng.random() * 0.08
        return (0.20 + 0.08 * n + j * 0.5, 0.45 + 0.15 * n + j, 0.16 + 0.05 * n, 1)
    c.shade(f)
    c.save(out("City/Grass"))


def facade(name, seed, wall, glass, win_w, win_h, cols, rows, frame=None, lit_share=0.15):
    """One tile of a facade: rows x cols windows; the city mesh repeats it per floor and bay."""
    rng = random.Random(seed)
    size = 128
    c = Canvas(size, size, wall + (1,))
    g = noise_grid(rng, 16)
    c.shade(lambda x, y: (0, 0, 0, 0.08 * value_noise(g, x, y, size)))
    cw, ch = size / cols, size / rows
    for r in range(rows):
        for k in range(cols):
            x0 = k * cw + (cw - win_w) / 2
            y0 = r * ch + (ch - win_h) / 2
            lit = rng.random() < lit_share
            col = (0.95, 0.85, 0.55, 1) if lit else glass + (1,)
            if frame:
                c.rect(x0 - 2, y0 - 2, x0 + win_w + 2, y0 + win_h + 2, frame + (1,))
            c.rect(x0, y0, x0 + win_w, y0 + win_h, col)
            # a sky reflection across the upper part of the pane
            c.rect(x0, y0, x0 + win_w, y0 + win_h * 0.35, (1, 1, 1, 0.12))
    c.save(out("City/" + name))


def roof():
    rng = random.Random(14)
    c = Canvas(64, 64)
    g = noise_grid(rng, 8)
    c.shade(lambda x, y: (0.36 + 0.08 * value_noise(g, x, y, 64),) * 3 + (1,))
    c.save(out("City/Roof"))


def hospital_sign():
    c = Canvas(128, 128, (1, 1, 1, 1))
    red = (0.85, 0.1, 0.12, 1)
    c.rect(48, 16, 80, 112, red)
    c.rect(16, 48, 112, 80, red)
    c.save(out("City/HospitalSign"))


def billboard(name, seed, base):
    rng = random.Random(seed)
    c = Canvas(128, 64, base + (1,))
    for _ in range(6):
        x, y = rng.uniform(0, 128), rng.uniform(0, 64)
        c.circle(x, y, rng.uniform(6, 18), (rng.random(), rng.random(), rng.random(), 0.7))
    c.rect(8, 40, 120, 52, (1, 1, 1, 0.9))
    c.save(out("City/" + name))


def vehicle_skin(name, base, stripe, accent, pattern):
    """A body skin: the box faces of a body show the whole texture, so each face gets the band and mark."""
    size = 256
    c = Canvas(size, size, base + (1,))
    c.shade(lambda x, y: (1, 1, 1, 0.10 * (1 - y / size)))  # a soft top-light gradient
    if pattern == "band":
        c.rect(0, 150, size, 186, stripe + (1,))
    elif pattern == "battenburg":
        for k in range(0, size, 32):
            c.rect(k, 140, k + 16, 172, stripe + (1,))
            c.rect(k + 16, 172, k + 32, 204, stripe + (1,))
            c.rect(k + 16, 140, k + 32, 172, accent + (1,))
            c.rect(k, 172, k + 16, 204, accent + (1,))
    elif pattern == "chevron":
        for k in range(-size, size, 40):
            c.polygon([(k, 200), (k + 20, 200), (k + 60, 150), (k + 40, 150)], stripe + (1,))
    elif pattern == "double":
        c.rect(0, 140, size, 156, stripe + (1,))
        c.rect(0, 170, size, 200, accent + (1,))
    elif pattern == "flames":
        c.rect(0, 160, size, 210, stripe + (1,))
        for k in range(0, size, 28):
            c.polygon([(k, 160), (k + 28, 160), (k + 14, 118)], stripe + (1,))
    # a star-of-life style cross in the middle
    cx, cy = size / 2, 82
    c.circle(cx, cy, 38, (1, 1, 1, 1))
    c.rect(cx - 10, cy - 30, cx + 10, cy + 30, accent + (1,))
    c.rect(cx - 30, cy - 10, cx + 30, cy + 10, accent + (1,))
    c.save(out("Vehicle/" + name))


def map_icon(name, draw):
    c = Canvas(64, 64)
    draw(c)
    c.save(out("MapIcon/" + name))


def icon_vehicle(c):
    c.circle(32, 32, 28, (1, 1, 1, 1))
    c.circle(32, 32, 24, (0.1, 0.55, 0.95, 1))
    c.polygon([(32, 10), (48, 48), (32, 40), (16, 48)], (1, 1, 1, 1))


def icon_target(c):
    c.circle(32, 26, 22, (1, 1, 1, 1))
    c.polygon([(14, 34), (50, 34), (32, 62)], (1, 1, 1, 1))
    c.circle(32, 26, 18, (0.92, 0.15, 0.15, 1))
    c.polygon([(18, 34), (46, 34), (32, 56)], (0.92, 0.15, 0.15, 1))
    c.rect(28, 14, 36, 38, (1, 1, 1, 1))
    c.rect(20, 22, 44, 30, (1, 1, 1, 1))


def icon_complete(c):
    c.circle(32, 32, 28, (1, 1, 1, 1))
    c.circle(32, 32, 24, (0.15, 0.7, 0.3, 1))
    c.rect(20, 18, 26, 46, (1, 1, 1, 1))
    c.rect(38, 18, 44, 46, (1, 1, 1, 1))
    c.rect(20, 29, 44, 35, (1, 1, 1, 1))


def coin(c, cx, cy, r):
    c.circle(cx, cy, r, (0.75, 0.5, 0.05, 1))
    c.circle(cx, cy, r * 0.85, (1.0, 0.8, 0.15, 1))
    c.ring(cx, cy, r * 0.6, r * 0.08, (0.8, 0.55, 0.05, 1))
    # a yuan sign
    s = r / 24
    c.segment(cx - 8 * s, cy - 11 * s, cx, cy, 3.5 * s, (0.7, 0.45, 0.02, 1))
    c.segment(cx + 8 * s, cy - 11 * s, cx, cy, 3.5 * s, (0.7, 0.45, 0.02, 1))
    c.segment(cx, cy, cx, cy + 12 * s, 3.5 * s, (0.7, 0.45, 0.02, 1))
    c.segment(cx - 7 * s, cy + 2 * s, cx + 7 * s, cy + 2 * s, 3 * s, (0.7, 0.45, 0.02, 1))
    c.segment(cx - 7 * s, cy + 7 * s, cx + 7 * s, cy + 7 * s, 3 * s, (0.7, 0.45, 0.02, 1))


def wrench(c, cx, cy, r, col, bg):
    s = r / 24
    c.segment(cx - 12 * s, cy + 12 * s, cx + 8 * s, cy - 8 * s, 8 * s, col)
    c.circle(cx + 10 * s, cy - 10 * s, 9 * s, col)
    # the open jaw, cut in the background colour
    c.polygon([(cx + 9 * s, cy - 9 * s), (cx + 24 * s, cy - 12 * s), (cx + 12 * s, cy - 24 * s)], bg)


def icon_money(c):
    coin(c, 32, 32, 28)


def icon_repair(c):
    c.circle(32, 32, 28, (1, 1, 1, 1))
    c.circle(32, 32, 24, (0.2, 0.65, 0.25, 1))
    wrench(c, 32, 32, 24, (1, 1, 1, 1), (0.2, 0.65, 0.25, 1))


def icon_time(c):
    c.circle(32, 32, 28, (1, 1, 1, 1))
    c.circle(32, 32, 24, (0.55, 0.3, 0.9, 1))
    c.circle(32, 32, 18, (1, 1, 1, 1))
    c.segment(32, 32, 32, 18, 4, (0.2, 0.1, 0.4, 1))
    c.segment(32, 32, 42, 36, 4, (0.2, 0.1, 0.4, 1))


def ui_icons():
    big = Canvas(128, 128)
    coin(big, 64, 64, 56)
    big.save(out("Icon/Money"))
    rep = Canvas(128, 128)
    rep.circle(64, 64, 56, (1, 1, 1, 1))
    rep.circle(64, 64, 50, (0.2, 0.65, 0.25, 1))
    wrench(rep, 64, 64, 48, (1, 1, 1, 1), (0.2, 0.65, 0.25, 1))
    rep.save(out("Icon/Repair"))


def fx_textures():
    drop = Canvas(32, 32)
    drop.sdf(lambda x, y: math.hypot(x - 16, y - 16) - 13, (0.75, 0.88, 1.0, 0.8))
    drop.circle(12, 11, 4, (1, 1, 1, 0.7))
    drop.save(out("Fx/WaterDrop"))
    coin_tex = Canvas(64, 64)
    coin(coin_tex, 32, 32, 28)
    coin_tex.save(out("Fx/Coin"))
    ring = Canvas(256, 256)
    ring.ring(128, 128, 110, 14, (0.15, 0.9, 0.45, 0.95))
    ring.ring(128, 128, 92, 4, (0.15, 0.9, 0.45, 0.6))
    ring.shade(lambda x, y: (0.15, 0.9, 0.45, 0.25 * max(0.0, 1 - abs(math.hypot(x - 128, y - 128) - 110) / 30)))
    ring.save(out("Fx/ParkingCircle"))
    glow = Canvas(32, 32)
    glow.shade(lambda x, y: (1, 1, 1, max(0.0, 1 - math.hypot(x - 16, y - 16) / 16) ** 2))
    glow.save(out("Fx/Glow"))


def spot_arc():
    """The mini-game's spot: a white band of the dial, tinted and radially filled by the game."""
    c = Canvas(256, 256)
    c.ring(128, 128, 112, 22, (1, 1, 1, 1))
    c.save(out("MiniGame/SpotArc"))


def dial_face():
    """The half-dial the spots lie on, drawn at its size on screen: its centre is the middle of the bottom edge,
    the spots' band runs at the radius of the spot arc (131 px), ticks every 10 degrees outside it."""
    w, h, cx, cy = 480, 250, 240, 240  # 10 px below the centre line keep the end ticks whole
    c = Canvas(w, h)

    def upper(dist):
        return lambda x, y: max(dist(x, y), y - cy)
    c.sdf(upper(lambda x, y: math.hypot(x - cx, y - cy) - 232), (0.09, 0.12, 0.17, 0.96))
    c.sdf(upper(lambda x, y: abs(math.hypot(x - cx, y - cy) - 228) - 3), (0.36, 0.42, 0.5, 1))
    c.sdf(upper(lambda x, y: abs(math.hypot(x - cx, y - cy) - 131) - 16), (0.42, 0.48, 0.56, 1))
    c.sdf(upper(lambda x, y: abs(math.hypot(x - cx, y - cy) - 131) - 13.5), (0.2, 0.24, 0.3, 1))
    for deg in range(0, 181, 10):
        a = math.radians(deg)
        # Degrees run clockwise from the left end over the top.
        dx, dy = -math.cos(a), -math.sin(a)
        inner, outer, width = (160, 200, 5) if deg % 90 == 0 else (166, 186, 3)
        c.segment(cx + dx * inner, cy + dy * inner, cx + dx * outer, cy + dy * outer, width, (0.75, 0.8, 0.86, 1))
    c.save(out("MiniGame/DialFace"))


def dial_pointer():
    """The needle at rest, pointing left from its hub at the right end."""
    c = Canvas(176, 32)
    c.polygon([(2, 16), (150, 7), (176, 10), (176, 22), (150, 25)], (0.98, 0.98, 0.98, 1))
    c.polygon([(2, 16), (150, 13.5), (150, 18.5)], (0.93, 0.25, 0.22, 1))
    c.save(out("MiniGame/Pointer"))


def dial_hub():
    c = Canvas(48, 48)
    c.circle(24, 24, 22, (0.95, 0.95, 0.95, 1))
    c.circle(24, 24, 12, (0.93, 0.25, 0.22, 1))
    c.save(out("MiniGame/Hub"))


def medical_cross():
    """The button glyph: a rounded medical cross."""
    c = Canvas(96, 96)
    c.sdf(lambda x, y: min(max(abs(x - 48) - 14, abs(y - 48) - 40), max(abs(x - 48) - 40, abs(y - 48) - 14)) - 0,
          (1, 1, 1, 1))
    c.save(out("MiniGame/Cross"))


def main():
    spot_arc()
    dial_face()
    dial_pointer()
    dial_hub()
    medical_cross()
    asphalt()
    sidewalk()
    grass()
    roof()
    hospital_sign()
    facade("FacadeOffice", 21, (0.78, 0.76, 0.72), (0.25, 0.35, 0.45), 22, 26, 4, 4)
    facade("FacadeGlass", 22, (0.30, 0.38, 0.45), (0.35, 0.55, 0.70), 30, 28, 4, 4, frame=(0.2, 0.22, 0.25))
    facade("FacadeBrick", 23, (0.62, 0.32, 0.24), (0.22, 0.25, 0.30), 18, 24, 4, 4, frame=(0.9, 0.88, 0.82))
    facade("FacadeHouse", 24, (0.92, 0.88, 0.78), (0.30, 0.40, 0.50), 26, 30, 3, 3, frame=(0.45, 0.3, 0.2))
    facade("FacadeHospital", 25, (0.95, 0.96, 0.97), (0.40, 0.60, 0.75), 24, 20, 4, 4, frame=(0.8, 0.82, 0.85), lit_share=0.3)
    billboard("Billboard1", 31, (0.95, 0.35, 0.2))
    billboard("Billboard2", 32, (0.2, 0.5, 0.9))
    vehicle_skin("Ambulance", (0.96, 0.96, 0.95), (0.85, 0.1, 0.1), (0.85, 0.1, 0.1), "band")
    vehicle_skin("RapidResponse", (0.98, 0.85, 0.1), (0.1, 0.55, 0.25), (0.1, 0.55, 0.25), "battenburg")
    vehicle_skin("StarAmbulance", (0.95, 0.95, 0.97), (0.1, 0.3, 0.8), (0.1, 0.3, 0.8), "chevron")
    vehicle_skin("MobileClinic", (0.95, 0.5, 0.1), (0.98, 0.98, 0.98), (0.8, 0.1, 0.1), "double")
    vehicle_skin("HeavyRescue", (0.12, 0.12, 0.14), (0.9, 0.7, 0.15), (0.85, 0.1, 0.1), "flames")
    map_icon("Vehicle", icon_vehicle)
    map_icon("Target", icon_target)
    map_icon("Compelete", icon_complete)
    map_icon("CollectMoney", icon_money)
    map_icon("CollectRepair", icon_repair)
    map_icon("CollectTime", icon_time)
    ui_icons()
    fx_textures()


if __name__ == "__main__":
    main()
