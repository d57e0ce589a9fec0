"""landmarks.py -- the city's landmarks: the hospital with its forecourt, the square, parks and the lake, the
stadium, the TV tower and the pagoda, each built into the chunks with its colliders."""
import math

from cityparts import FORE_RECT, KERB, building, chunks, colliders, tree

def hospital(group):
    # main wing facing the forecourt, a taller centre tower, an entrance canopy and red cross signs
    x0, z0, x1, z1 = -79.0, 214.0, -49.0, 266.0
    building(group, x0, z0, x1, z1, 17.5, "FacadeHospital", tile=(12.0, 14.0))
    building(group, -72.0, 232.0, -56.0, 248.0, 14.0, "FacadeHospital", tile=(12.0, 14.0), base=KERB + 17.5, collide=False)
    cx = (x0 + x1) / 2
    # helipad on the tower roof
    top = KERB + 31.5
    chunks.mesh(cx, 240, "HospitalRed").cylinder((-64.0, top + 0.05, 240.0), 6.5, 0.1, segments=20)
    chunks.mesh(cx, 240, "White").box((-66.0, top + 0.12, 240.0), (0.8, 0.02, 5.0))
    chunks.mesh(cx, 240, "White").box((-62.0, top + 0.12, 240.0), (0.8, 0.02, 5.0))
    chunks.mesh(cx, 240, "White").box((-64.0, top + 0.12, 240.0), (4.0, 0.02, 0.8))
    # signs on the west face and on the tower, facing the forecourt and the road
    for (sx, sy, sz, size) in ((x0 - 0.06, 12.0, 240.0, 7.0), (-72.06, top - 7.0, 240.0, 8.0)):
        chunks.mesh(sx, sz, "HospitalSign").quad((sx, sy - size / 2, sz - size / 2), (sx, sy - size / 2, sz + size / 2),
                                                 (sx, sy + size / 2, sz + size / 2), (sx, sy + size / 2, sz - size / 2),
                                                 (-1, 0, 0), ((1, 0), (0, 0), (0, 1), (1, 1)))
    # the red band along the top of the main wing
    chunks.mesh(cx, 240, "HospitalRed").box((cx, KERB + 17.0, 240.0), (x1 - x0 + 0.3, 1.0, z1 - z0 + 0.3),
                                            faces=("+x", "-x", "+z", "-z"))
    # entrance canopy over the forecourt's east edge, on two pillars
    chunks.mesh(-83, 240, "White").box((-84.0, 4.4, 240.0), (10.0, 0.4, 14.0))
    chunks.mesh(-83, 240, "HospitalRed").box((-84.0, 4.7, 240.0), (10.2, 0.25, 14.2), faces=("+x", "-x", "+z", "-z"))
    for pz in (234.0, 246.0):
        chunks.mesh(-88, pz, "Concrete").box((-88.5, 2.2, pz), (0.5, 4.4, 0.5))
        colliders.add(group, "Building", (-88.5, 2.2, pz), (0.5, 4.4, 0.5))
    # a tall sign pole at the road so the hospital reads from afar
    chunks.mesh(-108, 224, "Metal").box((-108.5, 5.0, 225.0), (0.4, 10.0, 0.4))
    colliders.add(group, "Building", (-108.5, 5.0, 225.0), (0.4, 10.0, 0.4))
    s = 2.6
    chunks.mesh(-108, 224, "HospitalSign").box((-108.5, 10.0 + s / 2, 225.0), (0.3, s, s))


def people_square(group, x0, z0, x1, z1, rng):
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    # fountain: basin, water, a column and a top bowl
    chunks.mesh(cx, cz, "Concrete").cylinder((cx, KERB + 0.4, cz), 7.0, 0.8, segments=24)
    chunks.mesh(cx, cz, "Water").cylinder((cx, KERB + 0.75, cz), 6.4, 0.1, segments=24)
    chunks.mesh(cx, cz, "Concrete").cylinder((cx, KERB + 2.0, cz), 0.6, 4.0, segments=10)
    chunks.mesh(cx, cz, "Concrete").cylinder((cx, KERB + 4.1, cz), 2.0, 0.4, segments=16, radius_top=2.4)
    colliders.add(group, "Building", (cx, KERB + 0.4, cz), (13.0, 0.8, 13.0))
    # a monument with a golden top at the square's north-east corner
    mx, mz = x1 - 8, z1 - 8
    chunks.mesh(mx, mz, "Concrete").box((mx, KERB + 1.0, mz), (6, 2, 6))
    chunks.mesh(mx, mz, "White").cylinder((mx, KERB + 2 + 14, mz), 1.4, 28, segments=4, caps=True, radius_top=0.7)
    chunks.mesh(mx, mz, "Gold").sphere((mx, KERB + 31.5, mz), 1.6, segments=10, rings=6)
    colliders.add(group, "Building", (mx, KERB + 8, mz), (6, 16, 6))
    # lawns with trees in the corners
    for (ax, az) in ((x0 + 8, z0 + 8), (x1 - 8, z0 + 8), (x0 + 8, z1 - 8)):
        chunks.mesh(ax, az, "Grass").ground_rect(ax - 6, az - 6, ax + 6, az + 6, KERB + 0.01)
        for _ in range(3):
            tree(ax + rng.uniform(-4, 4), az + rng.uniform(-4, 4), KERB, rng, group)


def park(group, x0, z0, x1, z1, rng, lake):
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    if lake:
        m = chunks.mesh(cx, cz, "Water")
        m.cylinder((cx, KERB + 0.02, cz), 16.0, 0.04, segments=28)
        chunks.mesh(cx, cz, "Concrete").cylinder((cx, KERB + 0.15, cz), 17.0, 0.3, segments=28, caps=False)
        # a pavilion on the shore
        px, pz = cx + 20, cz - 20
        for dx in (-2.5, 2.5):
            for dz in (-2.5, 2.5):
                chunks.mesh(px, pz, "PagodaRed").box((px + dx, KERB + 1.5, pz + dz), (0.4, 3, 0.4))
        chunks.mesh(px, pz, "PagodaRoof").cylinder((px, KERB + 3.6, pz), 4.6, 1.2, segments=4, radius_top=0.3)
        colliders.add(group, "Building", (px, KERB + 2, pz), (5.5, 4, 5.5))
    # paths crossing the park
    chunks.mesh(cx, cz, "Plaza").ground_rect(cx - 1.5, z0, cx + 1.5, z1, KERB + 0.012, tile=4.0)
    chunks.mesh(cx, cz, "Plaza").ground_rect(x0, cz - 1.5, x1, cz + 1.5, KERB + 0.013, tile=4.0)
    n = 0
    while n < 16:
        x, z = rng.uniform(x0 + 2, x1 - 2), rng.uniform(z0 + 2, z1 - 2)
        if abs(x - cx) < 3.5 or abs(z - cz) < 3.5:
            continue
        if lake and math.hypot(x - cx, z - cz) < 19:
            continue
        if lake and math.hypot(x - cx - 20, z - cz + 20) < 5:
            continue
        tree(x, z, KERB, rng, group)
        n += 1


def stadium(group, cx, cz):
    chunks.mesh(cx, cz, "Grass").ground_rect(cx - 16, cz - 22, cx + 16, cz + 22, KERB + 0.02)
    # stands: an oval of tilted rings, outer wall
    for k, (r, h) in enumerate(((21.0, 3.0), (24.0, 6.0), (27.0, 9.0))):
        chunks.mesh(cx, cz, "StadiumSeat").cylinder((cx, KERB + h / 2, cz), r, h, segments=28, caps=False)
    chunks.mesh(cx, cz, "Concrete").cylinder((cx, KERB + 6, cz), 28.5, 12, segments=28, caps=False)
    chunks.mesh(cx, cz, "Concrete").cylinder((cx, KERB + 12.1, cz), 28.5, 0.2, segments=28, caps=False, radius_top=28.5)
    for dx, dz in ((-24, -24), (24, -24), (-24, 24), (24, 24)):
        chunks.mesh(cx + dx, cz + dz, "Metal").box((cx + dx, KERB + 12, cz + dz), (0.8, 24, 0.8))
        chunks.mesh(cx + dx, cz + dz, "LampGlow").box((cx + dx, KERB + 24.5, cz + dz), (3, 1.5, 0.6))
    colliders.add(group, "Building", (cx, KERB + 6, cz), (56, 12, 56))


def tv_tower(group, cx, cz, rng, x0, z0, x1, z1):
    chunks.mesh(cx, cz, "Concrete").cylinder((cx, KERB + 2, cz), 8, 4, segments=16, radius_top=6)
    for k in range(6):
        mat = "TowerRed" if k % 2 == 0 else "White"
        r0 = 3.0 - k * 0.25
        chunks.mesh(cx, cz, mat).cylinder((cx, KERB + 4 + k * 15 + 7.5, cz), r0, 15, segments=12, caps=False,
                                          radius_top=r0 - 0.25)
    chunks.mesh(cx, cz, "TowerRed").sphere((cx, KERB + 70, cz), 9, segments=14, rings=8)
    chunks.mesh(cx, cz, "Gold").cylinder((cx, KERB + 70, cz), 9.4, 1.2, segments=20)
    chunks.mesh(cx, cz, "TowerRed").sphere((cx, KERB + 96, cz), 4.5, segments=12, rings=6)
    chunks.mesh(cx, cz, "Metal").cylinder((cx, KERB + 115, cz), 0.5, 30, segments=6, radius_top=0.1)
    colliders.add(group, "Building", (cx, KERB + 50, cz), (12, 100, 12))
    for _ in range(14):
        x, z = rng.uniform(x0 + 2, x1 - 2), rng.uniform(z0 + 2, z1 - 2)
        if math.hypot(x - cx, z - cz) > 12:
            tree(x, z, KERB, rng, group)


def pagoda(group, cx, cz, rng, x0, z0, x1, z1):
    chunks.mesh(cx, cz, "Concrete").box((cx, KERB + 0.6, cz), (18, 1.2, 18))
    y = KERB + 1.2
    for k in range(7):
        w = 12 - k * 1.3
        h = 4.5 - k * 0.3
        chunks.mesh(cx, cz, "PagodaRed").box((cx, y + h / 2, cz), (w, h, w))
        chunks.mesh(cx, cz, "PagodaRoof").cylinder((cx, y + h + 0.5, cz), (w + 4) * 0.72, 1.0, segments=4,
                                                   radius_top=w * 0.55)
        y += h + 1.0
    chunks.mesh(cx, cz, "Gold").cylinder((cx, y + 2.5, cz), 0.4, 5, segments=8, radius_top=0.05)
    chunks.mesh(cx, cz, "Gold").sphere((cx, y + 1, cz), 0.9)
    colliders.add(group, "Building", (cx, KERB + y / 2, cz), (14, y, 14))
    # temple gate towards the south road
    gz = z0 + 3
    for gx in (cx - 5, cx + 5):
        chunks.mesh(gx, gz, "PagodaRed").box((gx, KERB + 3, gz), (0.8, 6, 0.8))
        colliders.add(group, "Building", (gx, KERB + 3, gz), (0.8, 6, 0.8))
    chunks.mesh(cx, gz, "PagodaRoof").box((cx, KERB + 6.4, gz), (14, 0.8, 2.2))
    for _ in range(12):
        x, z = rng.uniform(x0 + 2, x1 - 2), rng.uniform(z0 + 8, z1 - 2)
        if abs(x - cx) > 12 or abs(z - cz) > 12:
            tree(x, z, KERB, rng, group)


def parked_car(group, x, z, yaw, material):
    """A parked saloon, turned by yaw (0 faces +z)."""
    body = chunks.mesh(x, z, material)
    body.box((x, 0.6, z), (1.8, 0.7, 4.3), yaw=yaw)
    body.box((x, 1.2, z), (1.6, 0.55, 2.2), yaw=yaw)
    chunks.mesh(x, z, "CarGlass").box((x, 1.2, z), (1.62, 0.42, 2.1), yaw=yaw, faces=("+x", "-x", "+z", "-z"))
    for dx in (-0.8, 0.8):
        for dz in (-1.35, 1.35):
            ox, oz = (dx, dz) if yaw % 180 == 0 else (dz, dx)
            chunks.mesh(x, z, "Tyre").cylinder((x + ox, 0.33, z + oz), 0.33, 0.25, segments=10,
                                               axis="x" if yaw % 180 == 0 else "z")
    size = (1.8, 1.5, 4.3) if yaw % 180 == 0 else (4.3, 1.5, 1.8)
    colliders.add(group, "Building", (x, 0.75, z), size)


def forecourt_parking():
    """Cars in the hospital's bays, clear of the delivery point and the show position."""
    fx1 = FORE_RECT[2]
    for z, mat in ((FORE_RECT[1] + 9.5, "CarSilver"), (FORE_RECT[1] + 16.5, "CarRed"), (FORE_RECT[1] + 37.5, "CarBlue")):
        parked_car("Block_2_6", fx1 - 5.5, z, 90, mat)
