#!/usr/bin/env python3
"""gen_city.py -- builds the city scene (assets/Scenes/City.json) and its merged meshes from assets/City/RoadGrid.json.

The road grid is the one source of truth: roads, kerbs, blocks, street furniture, rescue points and show
positions all derive from it. Static geometry is merged into one mesh per chunk (a submesh per material)
so the city draws in few batches; buildings keep one box collider each on the "Building" layer."""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from meshes import ASSETS  # noqa: E402
from cityparts import (CHUNK, EXT0, EXT1, FORE_RECT, HALF, KERB, RX, RZ, SW, blocks, building,  # noqa: E402
                       buildings, chunks, colliders, edge_pads, in_forecourt, occluders, subtract, tree, write_materials)
from landmarks import forecourt_parking, hospital, pagoda, park, people_square, stadium, tv_tower  # noqa: E402


# --- roads ---------------------------------------------------------------------------------------------

def near_crossing(v, lines, margin):
    return any(abs(v - l) < HALF + margin for l in lines)


def roads():
    for x in RX:
        chunks_along(lambda a, b: chunks.mesh(x, (a + b) / 2, "Asphalt").ground_rect(x - HALF, a, x + HALF, b, 0.01))
    for z in RZ:
        chunks_along(lambda a, b: chunks.mesh((a + b) / 2, z, "Asphalt").ground_rect(a, z - HALF, b, z + HALF, 0.011))
    # centre lines (dashed) between crossings, zebra crossings and stop lines at each approach
    for x in RX:
        markings_along(x, vertical=True)
    for z in RZ:
        markings_along(z, vertical=False)
    # the hospital forecourt, level with the road
    fx0, fz0, fx1, fz1 = FORE_RECT
    chunks.mesh((fx0 + fx1) / 2, (fz0 + fz1) / 2, "Forecourt").ground_rect(fx0, fz0, fx1, fz1, 0.012)
    # its parking bay lines
    for k in range(5):
        z = fz0 + 6 + k * 7
        chunks.mesh(fx0, z, "Marking").ground_rect(fx1 - 10, z - 0.1, fx1 - 1, z + 0.1, 0.02)


def chunks_along(fn):
    a = EXT0
    while a < EXT1:
        b = min(EXT1, a + CHUNK)
        fn(a, b)
        a = b


def markings_along(c, vertical):
    cross = RZ if vertical else RX
    def rect(a0, w0, a1, w1, mat="Marking"):
        # a: along the road, w: across it (offsets from the road's centre line)
        if vertical:
            chunks.mesh(c + (w0 + w1) / 2, (a0 + a1) / 2, mat).ground_rect(c + w0, a0, c + w1, a1, 0.02)
        else:
            chunks.mesh((a0 + a1) / 2, c + (w0 + w1) / 2, mat).ground_rect(a0, c + w0, a1, c + w1, 0.02)
    a = EXT0
    while a < EXT1 - 3:
        if not near_crossing(a + 1.5, cross, 6.0) and not near_crossing(a + 1.5, cross, 6.0 - 3):
            rect(a, -0.08, a + 3, 0.08)
        a += 6
    for l in cross:
        for side in (-1, 1):
            # zebra: stripes across the whole carriageway, 3 m long, just outside the crossing
            a0 = l + side * (HALF + 1.0)
            a1 = l + side * (HALF + 4.0)
            lo, hi = min(a0, a1), max(a0, a1)
            w = -HALF + 0.6
            while w < HALF - 0.6:
                rect(lo, w, hi, w + 0.5)
                w += 1.0
            # stop line on the lane that approaches the crossing (drive on the right)
            s0 = l + side * (HALF + 4.6)
            s1 = l + side * (HALF + 5.0)
            if side < 0:
                rect(min(s0, s1), 0.1, max(s0, s1), HALF - 0.3) if vertical else rect(min(s0, s1), -HALF + 0.3, max(s0, s1), -0.1)
            else:
                rect(min(s0, s1), -HALF + 0.3, max(s0, s1), -0.1) if vertical else rect(min(s0, s1), 0.1, max(s0, s1), HALF - 0.3)


# --- blocks --------------------------------------------------------------------------------------------

def pad(group, rect, surface_inner, inner_inset=SW):
    """The kerbed block: kerb faces, a sidewalk ring and the inner surface (each pixel drawn once, which the
    software renderer's fill rate thanks us for); collider on the "Ground" layer."""
    x0, z0, x1, z1 = rect
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    chunks.mesh(cx, cz, "Kerb").box((cx, KERB / 2, cz), (x1 - x0, KERB, z1 - z0), faces=("+x", "-x", "+z", "-z"))
    if inner_inset > 0:
        walk = chunks.mesh(cx, cz, "Sidewalk")
        i = inner_inset
        walk.ground_rect(x0, z0, x1, z0 + i, KERB, tile=4.0)
        walk.ground_rect(x0, z1 - i, x1, z1, KERB, tile=4.0)
        walk.ground_rect(x0, z0 + i, x0 + i, z1 - i, KERB, tile=4.0)
        walk.ground_rect(x1 - i, z0 + i, x1, z1 - i, KERB, tile=4.0)
    chunks.mesh(cx, cz, surface_inner).ground_rect(x0 + inner_inset, z0 + inner_inset, x1 - inner_inset, z1 - inner_inset,
                                                   KERB, tile=4.0 if surface_inner == "Plaza" else 8.0)
    colliders.add("Pads", "Ground", (cx, KERB / 2, cz), (x1 - x0, KERB, z1 - z0))


FACADES_DOWNTOWN = ["FacadeGlass0", "FacadeGlass1", "FacadeGlass2", "FacadeOffice0", "FacadeOffice2"]
FACADES_MIXED = ["FacadeOffice0", "FacadeOffice1", "FacadeOffice2", "FacadeBrick0", "FacadeBrick1"]
FACADES_HOMES = ["FacadeHouse0", "FacadeHouse1", "FacadeHouse2", "FacadeBrick0", "FacadeBrick1"]


def lots(group, x0, z0, x1, z1, rng, facades, hmin, hmax, nx, nz, gap=4.0, park_share=0.0):
    w, d = (x1 - x0 - gap * (nx - 1)) / nx, (z1 - z0 - gap * (nz - 1)) / nz
    for a in range(nx):
        for b in range(nz):
            lx0, lz0 = x0 + a * (w + gap), z0 + b * (d + gap)
            if rng.random() < park_share:
                chunks.mesh(lx0 + w / 2, lz0 + d / 2, "Grass").ground_rect(lx0, lz0, lx0 + w, lz0 + d, KERB + 0.01)
                for _ in range(3):
                    tree(rng.uniform(lx0 + 2, lx0 + w - 2), rng.uniform(lz0 + 2, lz0 + d - 2), KERB, rng, group)
                continue
            h = round(rng.uniform(hmin, hmax) / 3.5) * 3.5
            fac = rng.choice(facades)
            inset = rng.uniform(0, 2.0)
            bx0, bz0, bx1, bz1 = lx0 + inset, lz0 + inset, lx0 + w - inset, lz0 + d - inset
            building(group, bx0, bz0, bx1, bz1, h, fac)
            # a stepped top or a roof box for the skyline
            if h > 30 and rng.random() < 0.6:
                s = rng.uniform(0.55, 0.75)
                cx, cz = (bx0 + bx1) / 2, (bz0 + bz1) / 2
                hw, hd = (bx1 - bx0) * s / 2, (bz1 - bz0) * s / 2
                building(group, cx - hw, cz - hd, cx + hw, cz + hd, rng.uniform(6, 18), fac, base=KERB + h, collide=False)
            elif rng.random() < 0.7:
                cx, cz = rng.uniform(bx0 + 3, bx1 - 3), rng.uniform(bz0 + 3, bz1 - 3)
                chunks.mesh(cx, cz, "RoofDetail").box((cx, KERB + h + 1.0, cz), (3, 2, 2.5))


STREET_TREES = random.Random(77)  # its own draws, so the rest of the city keeps its layout


def avenue_trees(group, x0, z0, x1, z1):
    """Small trees along the downtown sidewalks, between the places the street furniture takes."""
    off = 3.1
    for t in (0.15, 0.4, 0.6, 0.85):
        for (x, z) in ((x0 + (x1 - x0) * t, z0 + off), (x0 + (x1 - x0) * t, z1 - off),
                       (x0 + off, z0 + (z1 - z0) * t), (x1 - off, z0 + (z1 - z0) * t)):
            tree(x, z, KERB, STREET_TREES, group, crown=(1.1, 1.4))


def block_kind(i, j, cx, cz):
    special = {(2, 6): "hospital", (3, 3): "square", (5, 1): "lake", (0, 0): "stadium", (6, 6): "tvtower",
               (1, 3): "pagoda", (4, 5): "park", (1, 1): "park", (6, 2): "park"}
    if (i, j) in special:
        return special[(i, j)]
    if abs(cx - 45) <= 130 and abs(cz) <= 130:
        return "downtown"
    if abs(cx) <= 200 and abs(cz) <= 200:
        return "mixed"
    return "homes"


def build_block(i, j, x0, z0, x1, z1, rng):
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    group = "Block_%d_%d" % (i, j)
    kind = block_kind(i, j, cx, cz)
    ix0, iz0, ix1, iz1 = x0 + SW, z0 + SW, x1 - SW, z1 - SW
    if kind == "hospital":
        for r in subtract((x0, z0, x1, z1), FORE_RECT):
            pad(group, r, "Plaza", inner_inset=0)
        hospital(group)
    elif kind == "square":
        pad(group, (x0, z0, x1, z1), "Plaza")
        people_square(group, ix0, iz0, ix1, iz1, rng)
    elif kind in ("park", "lake"):
        pad(group, (x0, z0, x1, z1), "Grass")
        park(group, ix0, iz0, ix1, iz1, rng, lake=(kind == "lake"))
    elif kind == "stadium":
        pad(group, (x0, z0, x1, z1), "Plaza")
        stadium(group, (ix0 + ix1) / 2, (iz0 + iz1) / 2)
    elif kind == "tvtower":
        pad(group, (x0, z0, x1, z1), "Grass")
        tv_tower(group, (ix0 + ix1) / 2, (iz0 + iz1) / 2, rng, ix0, iz0, ix1, iz1)
    elif kind == "pagoda":
        pad(group, (x0, z0, x1, z1), "Plaza")
        pagoda(group, (ix0 + ix1) / 2, (iz0 + iz1) / 2, rng, ix0, iz0, ix1, iz1)
    elif kind == "downtown":
        pad(group, (x0, z0, x1, z1), "Plaza")
        lots(group, ix0 + 1, iz0 + 1, ix1 - 1, iz1 - 1, rng, FACADES_DOWNTOWN, 28, 84, 2, 2, gap=6)
        avenue_trees(group, x0, z0, x1, z1)
    elif kind == "mixed":
        pad(group, (x0, z0, x1, z1), "Plaza")
        lots(group, ix0 + 1, iz0 + 1, ix1 - 1, iz1 - 1, rng, FACADES_MIXED, 12, 35, 3, 2, park_share=0.1)
    else:
        pad(group, (x0, z0, x1, z1), "Grass")
        lots(group, ix0 + 1, iz0 + 1, ix1 - 1, iz1 - 1, rng, FACADES_HOMES, 7, 18, 3, 3, gap=5, park_share=0.15)
    return kind


def edges(rng):
    for k, r in enumerate(edge_pads()):
        x0, z0, x1, z1 = r
        group = "Edge_%d" % k
        pad(group, r, "Grass", inner_inset=0)
        for _ in range(int((x1 - x0) * (z1 - z0) / 260)):
            tree(rng.uniform(x0 + 1.5, x1 - 1.5), rng.uniform(z0 + 1.5, z1 - 1.5), KERB, rng)
    # a barrier wall around the city's edge keeps vehicles in
    for (cx, cz, sx, sz) in ((EXT0 - 0.5, 0, 1, EXT1 - EXT0 + 2), (EXT1 + 0.5, 0, 1, EXT1 - EXT0 + 2),
                             (0, EXT0 - 0.5, EXT1 - EXT0 + 2, 1), (0, EXT1 + 0.5, EXT1 - EXT0 + 2, 1)):
        colliders.add("CityWall", "Building", (cx, 1.0, cz), (sx, 2.0, sz))
        # the wall's mesh goes to the chunks it crosses, in pieces
        n = int(max(sx, sz) // 50) + 1
        for s in range(n):
            if sx > sz:
                a = -sx / 2 + s * sx / n
                px, pz, w, d = cx + a + sx / n / 2, cz, sx / n, sz
            else:
                a = -sz / 2 + s * sz / n
                px, pz, w, d = cx, cz + a + sz / n / 2, sx, sz / n
            chunks.mesh(px, pz, "Barrier").box((px, 0.9, pz), (w, 1.8, d))
            chunks.mesh(px, pz, "BarrierStripe").box((px, 1.85, pz), (w + 0.02, 0.1, d + 0.02))


def outskirts():
    """Grass beyond the wall out to the fog, in the chunks at the edge."""
    for (x0, z0, x1, z1) in ((-600, -600, 600, EXT0 - 1), (-600, EXT1 + 1, 600, 600),
                             (-600, EXT0 - 1, EXT0 - 1, EXT1 + 1), (EXT1 + 1, EXT0 - 1, 600, EXT1 + 1)):
        chunks.mesh((x0 + x1) / 2, (z0 + z1) / 2, "Grass").ground_rect(x0, z0, x1, z1, -0.02, tile=16.0)


def skyline(rng):
    """Outskirts beyond the wall: blocks of buildings out to the fog, seen along the roads; no colliders."""
    for _ in range(140):
        while True:
            x, z = rng.uniform(-560, 560), rng.uniform(-560, 560)
            if max(abs(x), abs(z)) > 330:
                break
        w, d = rng.uniform(20, 45), rng.uniform(20, 45)
        h = rng.uniform(12, 60) if max(abs(x), abs(z)) < 450 else rng.uniform(20, 90)
        building("Skyline", x - w / 2, z - d / 2, x + w / 2, z + d / 2, round(h / 3.5) * 3.5,
                 rng.choice(FACADES_MIXED + FACADES_DOWNTOWN), base=0.0, collide=False)


def lamps():
    """Street lamps along every road on both kerbs, clear of the crossings."""
    for x in RX:
        for side in (-1, 1):
            z = EXT0 + 20
            while z < EXT1 - 10:
                if not near_crossing(z, RZ, 8) and not in_forecourt(x + side * (HALF + 0.5), z, 2):
                    lamp(x + side * (HALF + 0.5), z, "x", side)
                z += 40
    for z in RZ:
        for side in (-1, 1):
            x = EXT0 + 40
            while x < EXT1 - 10:
                if not near_crossing(x, RX, 8):
                    lamp(x, z + side * (HALF + 0.5), "z", side)
                x += 40


# The bands of street furniture: the detailed version near, one plainer version for both farther bands, where
# a pole is a pixel wide and a signal's lamps a pixel each.
FURNITURE_BANDS = (("Near", True), ("Mid", False), ("Far", False))


def pole_scale(detailed):
    """A three-sided pole as wide as the six-sided one, seen from any side (1.5 to 1.73 of its radius across
    against 1.73 to 2): a pole far off is a line about a pixel wide, and a thinner one breaks up."""
    return 1.0 if detailed else 1.15


def lamp(x, z, axis, side):
    # the arm reaches over the road
    ax, az = (x - side * 1.0, z) if axis == "x" else (x, z - side * 1.0)
    for band, detailed in FURNITURE_BANDS:
        m = chunks.mesh(x, z, "Metal", band)
        m.cylinder((x, KERB + 3.5, z), 0.09 * pole_scale(detailed), 7.0, segments=6 if detailed else 3, caps=False)
        # the plain version's arm leaves out its two small ends
        ends = ("+x", "-x") if axis == "x" else ("+z", "-z")
        m.box(((x + ax) / 2, KERB + 7.0, (z + az) / 2), (abs(ax - x) + 0.1, 0.1, abs(az - z) + 0.1),
              faces="all" if detailed else tuple(f for f in ("+x", "-x", "+y", "-y", "+z", "-z") if f not in ends))
        chunks.mesh(ax, az, "LampGlow", band).box((ax, KERB + 6.9, az), (0.5, 0.12, 0.5))
    colliders.add("Lamps", "Default", (x, KERB + 3.5, z), (0.25, 7.0, 0.25))


def traffic_lights():
    """Signals on two opposite corners of every crossing, facing the traffic that comes towards them."""
    for i, x in enumerate(RX):
        for j, z in enumerate(RZ):
            for sx, sz in ((1, 1), (-1, -1)):
                px, pz = x + sx * (HALF + 0.7), z + sz * (HALF + 0.7)
                for band, detailed in FURNITURE_BANDS:
                    metal = chunks.mesh(px, pz, "Metal", band)
                    metal.cylinder((px, KERB + 2.4, pz), 0.1 * pole_scale(detailed), 4.8, segments=6 if detailed else 3,
                                   caps=False)
                    # one head faces along x, one along z; the lit colour alternates so the two roads differ
                    for axis, green in (("x", (i + j) % 2 == 0), ("z", (i + j) % 2 == 1)):
                        hx, hz = (px, pz - sz * 0.35) if axis == "x" else (px - sx * 0.35, pz)
                        chunks.mesh(hx, hz, "SignalBox", band).box((hx, KERB + 4.3, hz), (0.32, 0.95, 0.32))
                        face = (sx * 0.17, 0) if axis == "x" else (0, sz * 0.17)
                        # the plain version leaves out the lamps' back, inside the head, and their top and bottom
                        front = ("+x" if sx > 0 else "-x", "+z", "-z") if axis == "x" else ("+z" if sz > 0 else "-z", "+x", "-x")
                        for k, lamp in enumerate(("LampRed", "LampOff", "LampGreen")):
                            mat = lamp if (lamp == "LampRed") != green else "LampOff"
                            ly = KERB + 4.6 - k * 0.3
                            chunks.mesh(hx, hz, mat, band).box((hx + face[0], ly, hz + face[1]), (0.22, 0.22, 0.22),
                                                               faces="all" if detailed else front)
                colliders.add("Lamps", "Default", (px, KERB + 2.4, pz), (0.25, 4.8, 0.25))


def billboards(rng):
    """Big advertising boards on a few roofs along the main roads, for way-finding."""
    picks = [(45, 40), (-35, -120), (125, 120), (205, -40), (-195, 200)]
    for k, (x, z) in enumerate(picks):
        bx, bz = x + 18, z + 18
        mat = "Billboard1" if k % 2 == 0 else "Billboard2"
        chunks.mesh(bx, bz, "Metal").box((bx, 6, bz), (0.3, 12, 0.3))
        chunks.mesh(bx, bz, mat).box((bx, 14, bz), (10, 5, 0.3), yaw=45)
        colliders.add("Billboards", "Building", (bx, 6, bz), (0.3, 12, 0.3))


# --- city configuration: show positions, street items, rescue points -------------------------------------

def clear_of_buildings(x, z, r):
    for (x0, z0, x1, z1, _) in buildings:
        if x0 - r < x < x1 + r and z0 - r < z < z1 + r:
            return False
    return True


ITEM_KINDS = ["AdBox", "Bench", "FireHydrant", "MetalBarrier", "TrashBin", "Mailbox", "Garbage"]
# Where across the sidewalk each kind stands (metres from the kerb edge) and how it faces.
ITEM_OFFSET = {"AdBox": 2.6, "Bench": 2.8, "FireHydrant": 0.7, "MetalBarrier": 0.5, "TrashBin": 1.0,
               "Mailbox": 1.0, "Garbage": 1.4}


def street_items(rng):
    """Furniture along the block sidewalks: each side of each block gets a few, spread along it."""
    groups = {k: [] for k in ITEM_KINDS}
    k = 0
    for (i, j, x0, z0, x1, z1) in blocks():
        sides = [("s", x0, z0, x1, z0), ("n", x0, z1, x1, z1), ("w", x0, z0, x0, z1), ("e", x1, z0, x1, z1)]
        for (side, ax, az, bx, bz) in sides:
            length = max(abs(bx - ax), abs(bz - az))
            slots = [0.3, 0.7] if (i + j + len(side)) % 3 == 0 and side in ("s", "w") else [0.5]
            for t in slots:
                kind = ITEM_KINDS[k % len(ITEM_KINDS)]
                k += 1
                off = ITEM_OFFSET[kind]
                tt = t + rng.uniform(-0.05, 0.05)
                if side in ("s", "n"):
                    x = ax + (bx - ax) * tt
                    z = az + off if side == "s" else az - off
                    yaw = 180 if side == "s" else 0
                else:
                    z = az + (bz - az) * tt
                    x = ax + off if side == "w" else ax - off
                    yaw = 270 if side == "w" else 90
                if in_forecourt(x, z, 3) or not clear_of_buildings(x, z, 1.0) or length < 20:
                    continue
                # the item's front faces the road: +z of the item points away from the block
                groups[kind].append((x, z, yaw))
                if kind == "TrashBin" and rng.random() < 0.5:
                    gx, gz = (x + 1.2, z) if side in ("s", "n") else (x, z + 1.2)
                    groups["Garbage"].append((gx, gz, rng.uniform(0, 360)))
    nodes = []
    for kind in ITEM_KINDS:
        children = [{"name": "%s_%03d" % (kind, n + 1), "prefab": "Prop/Street/" + kind,
                     "position": [round(x, 2), KERB, round(z, 2)], "rotation": [0, round(yaw, 1), 0]}
                    for n, (x, z, yaw) in enumerate(groups[kind])]
        nodes.append({"name": kind, "children": children})
    return nodes, sum(len(v) for v in groups.values())


def lane_pose(road_axis, c, a, direction):
    """(x, z, yaw) in the right-hand lane: road_axis "x" is a road along z at x = c, "z" one along x at z = c;
    a is the place along the road, direction its sense of travel."""
    lane = HALF / 2
    if road_axis == "x":
        return ((c + lane, a, 0) if direction > 0 else (c - lane, a, 180))
    return ((a, c - lane, 90) if direction > 0 else (a, c + lane, 270))


def rescue_points():
    """Mid-block places on the roads, both directions alternating, spread over the whole grid."""
    nodes, n = [], 0
    for idx, x in enumerate(RX):
        for s in range(len(RZ) - 1):
            if (idx + s) % 2:
                continue
            zc = (RZ[s] + RZ[s + 1]) / 2
            px, pz, yaw = lane_pose("x", x, zc, 1 if s % 4 == 0 else -1)
            n += 1
            nodes.append({"name": "RescuePos_%02d" % n, "position": [px, 0.2, pz], "rotation": [0, yaw, 0]})
    for idx, z in enumerate(RZ):
        for s in range(len(RX) - 1):
            if (idx + s) % 2 == 0:
                continue
            xc = (RX[s] + RX[s + 1]) / 2
            px, pz, yaw = lane_pose("z", z, xc, 1 if s % 4 == 1 else -1)
            n += 1
            nodes.append({"name": "RescuePos_%02d" % n, "position": [px, 0.2, pz], "rotation": [0, yaw, 0]})
    return nodes


# Parking places for the start screen: kerbside, clear of crossings; the camera stands in front and to the left.
SHOW_POSITIONS = [
    ("HospitalBay", (-96.0, 0.2, 250.0), 270.0),
    ("SquareKerb", (-35.0 + HALF / 2, 0.2, 10.0), 0.0),
    ("LakeRoad", (160.0, 0.2, -200.0 - HALF / 2), 90.0),
    ("PagodaStreet", (-155.0, 0.2, -40.0 + HALF / 2), 270.0),
    ("DowntownAvenue", (45.0 - HALF / 2, 0.2, 80.0), 180.0),
]


def show_positions():
    nodes = []
    for name, pos, yaw in SHOW_POSITIONS:
        cam_local = (-3.8, 1.9, 6.8)
        # turn the camera to look back at the vehicle's middle
        dx, dy, dz = 0 - cam_local[0], 1.0 - cam_local[1], 0 - cam_local[2]
        cyaw = math.degrees(math.atan2(dx, dz))
        pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
        nodes.append({"name": name, "position": list(pos), "rotation": [0, yaw, 0],
                      "components": [{"type": "VehicleShowPos"}],
                      "children": [{"name": "CameraVehiclePos", "position": list(cam_local),
                                    "rotation": [round(pitch, 2), round(cyaw, 2), 0]}]})
    return nodes


# --- the scene ----------------------------------------------------------------------------------------

def main():
    rng = random.Random(2024)
    write_materials()
    kinds = {}
    for b in blocks():
        kinds[(b[0], b[1])] = build_block(*b, rng)
    edges(rng)
    outskirts()
    skyline(rng)
    roads()
    lamps()
    traffic_lights()
    forecourt_parking()
    billboards(rng)
    items, item_count = street_items(rng)

    city_start = {
        "name": "CityStartIn",
        "components": [{"type": "CityStartIn", "CityConfig": "CityConfig", "MiniMap": "MapArea"}],
        "children": [
            {"name": "CityConfig", "components": [{"type": "CityConfig"}], "children": [
                {"name": "VehicleShowPos", "children": show_positions()},
                {"name": "ImpactItem", "children": items},
                {"name": "RescuePosFather", "children": rescue_points()},
            ]},
            {"name": "MapArea", "position": [(EXT0 + EXT1) / 2, 0, (EXT0 + EXT1) / 2],
             "components": [{"type": "MiniMap", "MapSize": EXT1 - EXT0}]},
        ],
    }
    environment = {"name": "Environment", "children": [
        {"name": "Sun", "rotation": [50, -35, 0], "components": [{"type": "Light", "color": [1, 0.96, 0.88], "intensity": 1.05}]},
        {"name": "RenderSettings", "components": [{"type": "RenderSettings", "ambientLight": [0.46, 0.5, 0.58],
                                                   "fog": True, "fogColor": [0.72, 0.8, 0.9], "fogMode": "Linear",
                                                   "fogStartDistance": 120, "fogEndDistance": 520,
                                                   "skyColor": [0.38, 0.6, 0.9], "horizonColor": [0.75, 0.83, 0.92]}]},
    ]}
    ground = {"name": "Ground", "layer": "Ground", "components": [
        {"type": "BoxCollider", "center": [0, -0.5, 0], "size": [1200, 1, 1200]}]}
    hidden_behind = {"name": "Occluders", "layer": "Building", "components": [
        {"type": "Occluder", "boxes": [[round(v, 3) for v in box] for box in occluders]}]}
    roots = [city_start, environment, ground, hidden_behind] + chunks.roots() + colliders.roots()
    scene = {"name": "City", "roots": roots}
    path = os.path.join(ASSETS, "Scenes", "City.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(scene, f, indent=1)
        f.write("\n")
    print("city: %d roots, %d street items, %d buildings, kinds %s" % (
        len(roots), item_count, len(buildings), sorted(set(kinds.values()))))


if __name__ == "__main__":
    main()
