#!/usr/bin/env python3
"""gen_props.py -- street furniture, collectible props, job and task parts, camera templates and effects.

Writes assets/Prop, assets/JobPrefab, assets/TaskPrefab, assets/Camera and assets/Fx (node tree files)
with their meshes. Street items stand with their origin on the ground; their front (+z) faces the road."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "textures"))
from meshes import ASSETS, Mesh  # noqa: E402
from png import Canvas  # noqa: E402


def write(rel, node):
    path = os.path.join(ASSETS, rel + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(node, f, indent=1)
        f.write("\n")


def renderer(mesh, *materials):
    return {"type": "MeshRenderer", "mesh": mesh, "materials": list(materials)}


def col(r, g, b, emission=None):
    m = {"color": [r, g, b, 1]}
    if emission:
        m["emission"] = emission
    return m


# --- street furniture ----------------------------------------------------------------------------------

# kind: (held at start, mass) as the kinds' own constants give them; the collider box (centre y, size)
ITEMS = {
    "AdBox": (True, 80, (1.2, (1.3, 2.4, 0.45))),
    "Bench": (True, 90, (0.45, (1.8, 0.9, 0.6))),
    "FireHydrant": (True, 100, (0.4, (0.4, 0.8, 0.4))),
    "MetalBarrier": (True, 30, (0.55, (2.0, 1.1, 0.3))),
    "TrashBin": (False, 15, (0.48, (0.62, 0.96, 0.62))),
    "Mailbox": (False, 30, (0.6, (0.52, 1.2, 0.46))),
    "Garbage": (False, 10, (0.25, (0.6, 0.5, 0.6))),
}


def item_model(kind):
    """The kind's meshes as (mesh, material) pairs."""
    parts = []
    def part(material):
        m = Mesh()
        parts.append((m, material))
        return m
    if kind == "AdBox":
        frame = part(col(0.3, 0.32, 0.35))
        frame.box((0, 0.1, 0), (1.3, 0.2, 0.45))
        frame.box((0, 2.35, 0), (1.3, 0.1, 0.45))
        frame.box((-0.62, 1.25, 0), (0.06, 2.2, 0.45))
        frame.box((0.62, 1.25, 0), (0.06, 2.2, 0.45))
        face = part(col(0.35, 0.75, 0.95))
        face.box((0, 1.25, 0), (1.18, 2.1, 0.4), faces=("+z", "-z"))
    elif kind == "Bench":
        wood = part(col(0.62, 0.4, 0.22))
        for k in range(3):
            wood.box((0, 0.45, -0.18 + k * 0.15), (1.8, 0.05, 0.12))
        for k in range(2):
            wood.box((0, 0.65 + k * 0.15, -0.28), (1.8, 0.1, 0.04))
        iron = part(col(0.15, 0.15, 0.16))
        for x in (-0.75, 0.75):
            iron.box((x, 0.22, 0), (0.06, 0.44, 0.5))
            iron.box((x, 0.62, -0.29), (0.06, 0.4, 0.05))
    elif kind == "FireHydrant":
        red = part(col(0.85, 0.1, 0.08))
        red.cylinder((0, 0.35, 0), 0.15, 0.6, segments=10)
        red.sphere((0, 0.66, 0), 0.16, segments=10, rings=5)
        red.cylinder((0, 0.45, 0), 0.06, 0.42, segments=8, axis="x")
        red.cylinder((0, 0.45, 0.12), 0.07, 0.16, segments=8, axis="z")
        base = part(col(0.3, 0.3, 0.32))
        base.cylinder((0, 0.03, 0), 0.2, 0.06, segments=10)
    elif kind == "MetalBarrier":
        steel = part(col(0.75, 0.77, 0.8))
        steel.box((0, 1.05, 0), (2.0, 0.06, 0.05))
        steel.box((0, 0.25, 0), (2.0, 0.06, 0.05))
        for k in range(9):
            steel.box((-0.9 + k * 0.225, 0.65, 0), (0.03, 0.8, 0.03))
        for x in (-0.95, 0.95):
            steel.box((x, 0.55, 0), (0.05, 1.1, 0.05))
            steel.box((x, 0.02, 0), (0.08, 0.04, 0.6))
        stripe = part(col(0.9, 0.25, 0.1))
        stripe.box((0, 0.95, 0.03), (1.9, 0.12, 0.01), faces=("+z", "-z"))
    elif kind == "TrashBin":
        green = part(col(0.15, 0.5, 0.25))
        green.cylinder((0, 0.42, 0), 0.28, 0.84, segments=12, radius_top=0.3)
        lid = part(col(0.2, 0.22, 0.22))
        lid.cylinder((0, 0.88, 0), 0.31, 0.08, segments=12)
    elif kind == "Mailbox":
        green = part(col(0.1, 0.45, 0.25))
        green.box((0, 0.75, 0), (0.5, 0.9, 0.44))
        green.cylinder((0, 1.2, 0), 0.22, 0.5, segments=10, axis="x", caps=True)
        leg = part(col(0.2, 0.2, 0.2))
        leg.box((0, 0.15, 0), (0.3, 0.3, 0.3))
        slot = part(col(0.95, 0.85, 0.2))
        slot.box((0, 1.0, 0.225), (0.3, 0.06, 0.01), faces=("+z",))
    elif kind == "Garbage":
        bag = part(col(0.08, 0.08, 0.1))
        bag.sphere((0, 0.24, 0), 0.3, segments=8, rings=5, scale=(1.0, 0.8, 0.9))
        bag.cylinder((0, 0.5, 0), 0.05, 0.14, segments=6, radius_top=0.09)
    return parts


class Palette:
    """The street furniture's plain colours as columns of one texture: every item then draws as one mesh with
    one shared material, which keeps a city of a few hundred items cheap to draw."""
    COLUMNS, WIDTH = 16, 8
    PATH = "Texture/Prop/StreetPalette"

    def __init__(self):
        self.colors = []

    def u(self, color):
        rgb = tuple(color[:3])
        if rgb not in self.colors:
            self.colors.append(rgb)
        assert len(self.colors) <= self.COLUMNS, "street palette is full"
        return (self.colors.index(rgb) + 0.5) / self.COLUMNS

    def write(self):
        c = Canvas(self.COLUMNS * self.WIDTH, 16)
        for k, rgb in enumerate(self.colors):
            c.rect(k * self.WIDTH, 0, (k + 1) * self.WIDTH, 16, rgb + (1,))
        path = os.path.join(ASSETS, self.PATH + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        c.save(path)


PALETTE = Palette()


def street_item(kind):
    held, mass, (cy, size) = ITEMS[kind]
    merged = Mesh()
    for m, material in item_model(kind):
        u = PALETTE.u(material["color"])
        base = len(merged.pos)
        merged.pos += m.pos
        merged.nrm += m.nrm
        merged.uv += [(u, 0.5)] * len(m.pos)
        merged.idx += [i + base for i in m.idx]
    mesh = merged.write("Prop/Street/Mesh/" + kind)
    write("Prop/Street/" + kind, {
        "name": kind, "tag": "ImpactItem",
        "components": [{"type": kind},
                       {"type": "Rigidbody", "mass": mass, "isKinematic": held},
                       {"type": "BoxCollider", "center": [0, cy, 0], "size": list(size)}],
        "children": [{"name": "Mesh", "components": [renderer(mesh, {"texture": PALETTE.PATH})]}]})


# --- collectible props ---------------------------------------------------------------------------------

def map_icon(name, icon_type, texture, size=10.0, height=14.0):
    """An icon on the map layer, turned each frame to face the map camera that draws it (the quad faces -z)."""
    return {"name": name, "layer": "MiniMap", "position": [0, height, 0], "children": [
        {"name": "Icon", "layer": "MiniMap", "components": [
            renderer({"shape": "quad", "size": [size, size]},
                     {"texture": "UITexture/MapIcon/" + texture, "lit": False, "transparent": True})]}],
        "components": [{"type": "MapIcon", "IconType": icon_type}, {"type": "MapIconFollowRota"}]}


def collectible(rel, icon_type, icon, model_parts):
    # The models hang under "Spin", which the prop tumbles about its centre; trigger, glow and icon stay put.
    models = []
    for k, (m, material) in enumerate(model_parts):
        mesh = m.write("Prop/Mesh/%s_%d" % (rel.split("/")[-1], k))
        models.append({"name": "Model%d" % k, "components": [renderer(mesh, material)]})
    children = [{"name": "Spin", "position": [0, 1.9, 0], "scale": [1.8, 1.8, 1.8], "children": models}]
    glow = Mesh()
    glow.cylinder((0, 0, 0), 1.9, 0.02, segments=20)
    children.append({"name": "Glow", "position": [0, 0.05, 0], "components": [
        renderer(glow.write("Prop/Mesh/%s_Glow" % rel.split("/")[-1]),
                 {"texture": "Texture/Fx/Glow", "lit": False, "transparent": True, "color": [1, 1, 0.8, 0.8]})]})
    children.append(map_icon("MapIcon", icon_type, icon))
    write(rel, {"name": rel.split("/")[-1], "components": [
        {"type": "SphereCollider", "isTrigger": True, "center": [0, 1.9, 0], "radius": 2.2}], "children": children})


def coin_parts():
    gold = Mesh()
    gold.cylinder((0, 0, 0), 0.8, 0.14, segments=20, axis="z")
    rim = Mesh()
    rim.cylinder((0, 0, 0), 0.55, 0.17, segments=20, axis="z")
    return [(gold, col(1.0, 0.78, 0.15, [0.45, 0.32, 0.0])), (rim, col(0.85, 0.6, 0.05, [0.3, 0.2, 0.0]))]


def repair_parts():
    box = Mesh()
    box.box((0, 0, 0), (1.2, 0.9, 0.7))
    cross = Mesh()
    for face, n in (("+z", 0.36), ("-z", -0.36)):
        cross.box((0, 0, n), (0.7, 0.22, 0.01), faces=(face,))
        cross.box((0, 0, n), (0.22, 0.7, 0.01), faces=(face,))
    handle = Mesh()
    handle.box((0, 0.55, 0), (0.5, 0.12, 0.12))
    return [(box, col(0.2, 0.65, 0.25, [0.05, 0.25, 0.05])), (cross, col(1, 1, 1, [0.4, 0.4, 0.4])),
            (handle, col(0.2, 0.2, 0.2))]


def time_parts():
    face = Mesh()
    face.cylinder((0, 0, 0), 0.8, 0.2, segments=20, axis="z")
    dial = Mesh()
    dial.cylinder((0, 0, 0), 0.65, 0.22, segments=20, axis="z")
    # hands and hour marks on both faces, so the clock reads whichever way it has tumbled
    hands = Mesh()
    for z in (0.12, -0.12):
        hands.box((0, 0.2, z), (0.11, 0.42, 0.03))
        hands.box((0.15, 0, z), (0.32, 0.11, 0.03))
        for mx, my in ((0, 0.52), (0.52, 0), (0, -0.52), (-0.52, 0)):
            hands.box((mx, my, z), (0.1, 0.1, 0.03))
    return [(face, col(0.55, 0.3, 0.9, [0.2, 0.1, 0.35])), (dial, col(1, 1, 1, [0.35, 0.35, 0.35])),
            (hands, col(0.15, 0.1, 0.3))]


# --- jobs and task parts -------------------------------------------------------------------------------

def ring(name, icon_type, icon, color):
    disc = Mesh()
    disc.ground_rect(-3.6, -3.6, 3.6, 3.6, 0.0, tile=7.2)
    # ground_rect's world uvs run from -0.5 to 0.5; shift them to 0..1
    disc.uv = [(u + 0.5, v + 0.5) for (u, v) in disc.uv]
    beam = Mesh()
    beam.cylinder((0, 4, 0), 3.0, 8, segments=20, caps=False, radius_top=2.6)
    return {"name": name, "children": [
        {"name": "Parking_Cir", "children": [
            {"name": "Ring", "position": [0, 0.06, 0], "components": [
                renderer(disc.write("JobPrefab/Mesh/ParkingRing"),
                         {"texture": "Texture/Fx/ParkingCircle", "lit": False, "transparent": True, "color": color})]},
            {"name": "Beam", "components": [
                renderer(beam.write("JobPrefab/Mesh/ParkingBeam"),
                         {"lit": False, "transparent": True, "doubleSided": True, "color": [color[0], color[1], color[2], 0.1]})]},
            map_icon("MapIcon", icon_type, icon, size=14, height=16)]}]}


def patient():
    """A patient lying on a stretcher with a blanket, and a bystander waving."""
    parts = []
    def part(material):
        m = Mesh()
        parts.append((m, material))
        return m
    frame = part(col(0.75, 0.76, 0.8))
    frame.box((0, 0.55, 0), (0.7, 0.06, 2.0))
    for x in (-0.3, 0.3):
        for z in (-0.85, 0.85):
            frame.box((x, 0.27, z), (0.04, 0.54, 0.04))
    blanket = part(col(0.9, 0.3, 0.25))
    blanket.box((0, 0.66, -0.15), (0.6, 0.16, 1.4))
    skin = part(col(0.95, 0.78, 0.62))
    skin.sphere((0, 0.7, 0.75), 0.14)
    skin.sphere((1.2, 1.62, 0.3), 0.13)
    skin.cylinder((1.48, 1.75, 0.3), 0.045, 0.5, segments=6, axis="y")
    shirt = part(col(0.2, 0.4, 0.8))
    shirt.box((1.2, 1.2, 0.3), (0.42, 0.65, 0.26))
    trousers = part(col(0.2, 0.2, 0.25))
    trousers.box((1.2, 0.45, 0.3), (0.36, 0.9, 0.24))
    out = []
    for k, (m, material) in enumerate(parts):
        out.append({"name": "Patient%d" % k, "components": [renderer(m.write("JobPrefab/Mesh/Patient_%d" % k), material)]})
    return {"name": "Patient", "position": [4.2, 0.0, 0], "rotation": [0, 90, 0], "children": out}


def sphere_trigger(name, radius, extra=None):
    node = {"name": name, "components": [{"type": "SphereCollider", "isTrigger": True, "center": [0, 1, 0], "radius": radius}]}
    if extra:
        node["children"] = extra
    return node


def jobs():
    write("JobPrefab/PickPatientJob", {"name": "PickPatientJob", "children": [
        sphere_trigger("GetPatientsTrigger", 3.0, [patient()]),
        sphere_trigger("FinishTrigger", 3.5),
        ring("ParkingEffect", 1, "Target", [0.2, 0.95, 0.45, 1]),
        ring("HospitalEffect", 2, "Compelete", [0.3, 0.6, 1.0, 1]),
    ]})
    # The endless job's rings are the nodes themselves; the patient waits at the get trigger.
    park = ring("ParkingEffect", 1, "Target", [0.2, 0.95, 0.45, 1])["children"][0]
    park["name"] = "ParkingEffect"
    hosp = ring("HospitalEffect", 2, "Compelete", [0.3, 0.6, 1.0, 1])["children"][0]
    hosp["name"] = "HospitalEffect"
    write("JobPrefab/EndlessPickPatientsJob", {"name": "EndlessPickPatientsJob", "children": [
        sphere_trigger("GetPatientsTrigger", 3.0, [patient()]), sphere_trigger("HospitalTrigger", 4.0), park, hosp]})


def arrow():
    # The chase camera looks at the arrow from behind at about its height, and the arrow leans only 20 degrees:
    # a long pointed head, a thick body and a pale rim keep the outline readable when it is seen that flat.
    sw, hw, t = 0.42, 1.2, 0.14
    z0, zh, ztip = -1.2, 0.15, 1.55
    outline = [(-sw, z0), (sw, z0), (sw, zh), (hw, zh), (0, ztip), (-hw, zh), (-sw, zh)]
    m = Mesh()
    for y, up in ((t, 1), (-t, -1)):
        m.quad((-sw, y, z0), (sw, y, z0), (sw, y, zh), (-sw, y, zh), (0, up, 0))
        m.tri((-hw, y, zh), (hw, y, zh), (0, y, ztip), (0, up, 0))
    faces = len(m.idx)
    for k, (ax, az) in enumerate(outline):
        bx, bz = outline[(k + 1) % len(outline)]
        nx, nz = bz - az, -(bx - ax)
        l = math.hypot(nx, nz)
        m.quad((ax, t, az), (bx, t, bz), (bx, -t, bz), (ax, -t, az), (nx / l, 0, nz / l))
    face = {"color": [0.1, 0.95, 0.35, 1], "emission": [0.05, 0.5, 0.15]}
    rim = {"color": [0.9, 1.0, 0.9, 1], "emission": [0.45, 0.5, 0.45]}
    mesh = m.write("TaskPrefab/Mesh/Arrow", [[0, faces], [faces, len(m.idx) - faces]])
    write("TaskPrefab/Arrow", {"name": "Arrow", "children": [
        {"name": "Body", "children": [
            {"name": "Shape", "components": [renderer(mesh, face, rim)]}]}]})


# --- cameras -------------------------------------------------------------------------------------------

WORLD = ["Default", "DriveVehicle", "Building", "Ground"]


def cameras():
    write("Camera/Camera_ChooseVehicle", {"name": "Camera_ChooseVehicle", "components": [
        {"type": "Camera", "fieldOfView": 45, "near": 0.3, "far": 560, "clearFlags": "Skybox", "cullingMask": WORLD}]})
    write("Camera/CameraDriveFollow", {"name": "CameraDriveFollow", "children": [
        {"name": "Camera", "tag": "MainCamera", "components": [
            {"type": "Camera", "fieldOfView": 60, "near": 0.3, "far": 560, "clearFlags": "Skybox", "cullingMask": WORLD}]}]})
    write("Camera/CameraExhibitionVehicle", {"name": "CameraExhibitionVehicle", "children": [
        {"name": "Camera", "components": [
            {"type": "Camera", "fieldOfView": 55, "near": 0.3, "far": 560, "clearFlags": "Skybox",
             "cullingMask": ["Default", "ExhibitionVehicle", "Building", "Ground"]}]}]})
    # The map sees the city and the icons, never the vehicles' own bodies (their icons stand for them). Its
    # small, slow picture is drawn every other frame.
    mask = ["Default", "Building", "Ground", "MiniMap"]
    bg = [0.32, 0.36, 0.34, 1]
    write("Camera/CameraMap", {"name": "CameraMap", "children": [
        {"name": "CameraMapFollow", "children": [
            {"name": "Camera", "position": [0, 70, -55], "rotation": [52, 0, 0], "components": [
                {"type": "Camera", "renderInterval": 2, "fieldOfView": 50, "near": 1, "far": 400, "clearFlags": "SolidColor",
                 "backgroundColor": bg, "cullingMask": mask}]}]},
        {"name": "CameraMapLookDown", "children": [
            {"name": "Camera", "position": [0, 140, 0], "rotation": [90, 0, 0], "components": [
                {"type": "Camera", "renderInterval": 2, "orthographic": True, "orthographicSize": 70, "near": 1, "far": 300,
                 "clearFlags": "SolidColor", "backgroundColor": bg, "cullingMask": mask}]}]},
        {"name": "CameraMapAll", "children": [
            {"name": "Camera", "position": [0, 140, 0], "rotation": [90, 0, 0], "components": [
                {"type": "Camera", "orthographic": True, "orthographicSize": 300, "near": 1, "far": 300,
                 "clearFlags": "SolidColor", "backgroundColor": bg, "cullingMask": mask}]}]},
    ]})


# --- effects -------------------------------------------------------------------------------------------

def effects():
    write("Fx/FireHydrantWater", {"name": "FireHydrantWater", "rotation": [-80, 0, 0], "components": [
        {"type": "ParticleSystem", "duration": 2, "looping": True, "playOnAwake": False,
         "startLifetime": [1.0, 1.4], "startSpeed": [8, 10.5], "startSize": [0.25, 0.45], "endSize": 0.9,
         "startColor": [0.8, 0.9, 1.0, 0.85], "endColor": [0.9, 0.95, 1.0, 0.0], "gravityModifier": 1.0,
         "maxParticles": 300, "rateOverTime": 140, "shape": {"type": "cone", "angle": 9, "radius": 0.08},
         "simulationSpace": "World",
         "material": {"texture": "Texture/Fx/WaterDrop", "lit": False, "transparent": True}},
        {"type": "AudioSource", "clip": "Sound/Fx/WaterJet", "loop": True, "playOnAwake": True, "volume": 0.6,
         "spatialBlend": 1, "minDistance": 3, "maxDistance": 60}]})
    write("Fx/MoneyBurst", {"name": "MoneyBurst", "layer": "UI", "components": [
        {"type": "ParticleSystem", "duration": 1.6, "looping": False, "playOnAwake": False,
         "startLifetime": [1.0, 1.6], "startSpeed": [260, 520], "startSize": [28, 44], "endSize": 20,
         "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0], "gravityModifier": 60, "maxParticles": 80,
         "rateOverTime": 0, "bursts": [{"time": 0, "count": 40}, {"time": 0.25, "count": 20}],
         "shape": {"type": "sphere", "radius": 10}, "simulationSpace": "Local",
         "material": {"texture": "Texture/Fx/Coin", "lit": False, "transparent": True}}]})
    # A hit on the body: a spray of sparks at the contact, and a puff of grey smoke for the harder ones.
    write("Fx/ImpactSparks", {"name": "ImpactSparks", "components": [
        {"type": "ParticleSystem", "duration": 0.7, "looping": False, "playOnAwake": False,
         "startLifetime": [0.4, 0.9], "startSpeed": [3, 8], "startSize": [0.2, 0.4], "endSize": 0.06,
         "startColor": [1, 0.88, 0.45, 1], "endColor": [1, 0.35, 0.05, 0], "gravityModifier": 1.2,
         "maxParticles": 100, "rateOverTime": 0, "bursts": [{"time": 0, "count": 80}],
         "shape": {"type": "sphere", "radius": 0.15}, "simulationSpace": "World",
         "material": {"texture": "Texture/Fx/Glow", "lit": False, "transparent": True}}]})
    write("Fx/ImpactSmoke", {"name": "ImpactSmoke", "components": [
        {"type": "ParticleSystem", "duration": 2.0, "looping": False, "playOnAwake": False,
         "startLifetime": [1.2, 2.0], "startSpeed": [0.6, 1.6], "startSize": [0.7, 1.1], "endSize": 2.6,
         "startColor": [0.5, 0.5, 0.5, 0.75], "endColor": [0.7, 0.7, 0.7, 0], "gravityModifier": -0.06,
         "maxParticles": 30, "rateOverTime": 0, "bursts": [{"time": 0, "count": 14}],
         "shape": {"type": "sphere", "radius": 0.4}, "simulationSpace": "World",
         "material": {"texture": "Texture/Fx/Glow", "lit": False, "transparent": True}}]})


def medical_game_spot():
    """One arc of the treatment dial: drawn clockwise by radial fill from the dial's start (its left end)."""
    write("TaskPrefab/MedicalGameSpot", {
        "name": "MedicalGameSpot",
        "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                 "anchoredPosition": [0, 0], "sizeDelta": [300, 300]},
        "components": [
            {"type": "Image", "sprite": "UITexture/MiniGame/SpotArc", "imageType": "Filled", "fillMethod": "Radial360",
             "fillOrigin": 3, "fillClockwise": True, "fillAmount": 0.1, "raycastTarget": False},
            {"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": False}]})


def main():
    medical_game_spot()
    for kind in ITEMS:
        street_item(kind)
    PALETTE.write()
    collectible("Prop/CollectMoney", 3, "CollectMoney", coin_parts())
    collectible("Prop/CollectRepir", 4, "CollectRepair", repair_parts())
    collectible("Prop/CollectTime", 5, "CollectTime", time_parts())
    jobs()
    arrow()
    cameras()
    effects()
    print("props, jobs, task parts, cameras and effects written")


if __name__ == "__main__":
    main()
