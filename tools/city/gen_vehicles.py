#!/usr/bin/env python3
"""gen_vehicles.py -- the five vehicle resources (assets/Vehicle/<Name>.json) with their shaped meshes.

Each vehicle is its own model: a body mesh with three submeshes (body, sign, lights, the skin's material
slots), glass, wheels the physics turns, brake and siren lights, the task trigger and the map icon.
The node origin is on the ground between the wheels; +z is forward."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from meshes import ASSETS, Mesh  # noqa: E402

TYRE = {"color": [0.08, 0.08, 0.09, 1]}
HUB = {"color": [0.75, 0.76, 0.78, 1]}
GLASS = {"color": [0.12, 0.16, 0.22, 1], "emission": [0.02, 0.03, 0.05]}
SIGN = {"color": [1, 1, 1, 1], "texture": "Texture/City/HospitalSign", "emission": [0.15, 0.15, 0.15]}
LIGHTS = {"color": [1, 0.97, 0.85, 1], "emission": [0.9, 0.85, 0.7]}
BRAKE = {"color": [1, 0.1, 0.1, 1], "emission": [1, 0.05, 0.05]}
RED = {"color": [1, 0.1, 0.1, 1], "emission": [1, 0.1, 0.1]}
BLUE = {"color": [0.15, 0.35, 1, 1], "emission": [0.1, 0.3, 1]}
LIGHTBAR = {"color": [0.2, 0.2, 0.22, 1]}


class Model:
    """Parts of one vehicle model, by material."""

    def __init__(self):
        self.body, self.sign, self.lights, self.glass = Mesh(), Mesh(), Mesh(), Mesh()
        self.brake, self.bar = Mesh(), Mesh()

    def box(self, part, c, s, faces="all"):
        # the body panels are finely divided, so a hit dents them where it lands
        getattr(self, part).box(c, s, faces=faces, cell=0.3 if part == "body" else 0.0)


def cross_panels(m, x, y, z, size, sides=True, back=True):
    """Red-cross sign panels on the body's sides and back."""
    t = 0.02
    if sides:
        m.sign.box((x + t, y, z), (t, size, size), faces=("+x",))
        m.sign.box((-x - t, y, z), (t, size, size), faces=("-x",))
    if back is not None and back is not False:
        m.sign.box((0, y, back - t), (size, size, t), faces=("-z",))


def van(m, L, W, H, cab_len, hood_len, hood_h, cab_h):
    """A van: box module behind, cab and hood in front."""
    z0, z1 = -L / 2, L / 2
    box_len = L - cab_len - hood_len
    zc = z0 + box_len
    m.box("body", (0, 0.45 + (H - 0.45) / 2, z0 + box_len / 2), (W, H - 0.45, box_len))
    m.box("body", (0, 0.45 + (cab_h - 0.45) / 2, zc + cab_len / 2), (W * 0.97, cab_h - 0.45, cab_len))
    m.box("body", (0, 0.45 + (hood_h - 0.45) / 2, zc + cab_len + hood_len / 2), (W * 0.95, hood_h - 0.45, hood_len))
    # bumpers
    m.box("body", (0, 0.5, z1 + 0.05), (W * 0.98, 0.28, 0.22))
    m.box("body", (0, 0.5, z0 - 0.05), (W * 0.98, 0.28, 0.22))
    # windscreen and cab side windows
    m.glass.box((0, (hood_h + cab_h) / 2 + 0.05, zc + cab_len + 0.01), (W * 0.85, (cab_h - hood_h) * 0.8, 0.02), faces=("+z",))
    for sx in (1, -1):
        m.glass.box((sx * W * 0.486, (hood_h + cab_h) / 2 + 0.05, zc + cab_len / 2),
                    (0.02, (cab_h - hood_h) * 0.7, cab_len * 0.7), faces=("+x",) if sx > 0 else ("-x",))
    # head and tail lamps
    for sx in (1, -1):
        m.lights.box((sx * W * 0.36, hood_h - 0.15, z1 + 0.005), (0.35, 0.18, 0.02), faces=("+z",))
        m.lights.box((sx * W * 0.46, 0.95, z0 - 0.005), (0.12, 0.3, 0.02), faces=("-z",))
        m.brake.box((sx * W * 0.46, 1.35, z0 - 0.02), (0.14, 0.3, 0.03))
    cross_panels(m, W / 2, 0.45 + (H - 0.45) * 0.62, z0 + box_len / 2, min(1.1, H * 0.4), back=z0)
    # the light bar across the top front edge of the box module, seen over the cab
    return H + 0.08, zc - 0.25


def suv(m, L, W, H):
    z0, z1 = -L / 2, L / 2
    m.box("body", (0, 0.45 + 0.45, 0), (W, 0.9, L))  # lower body
    m.box("body", (0, 1.35 + (H - 1.35) / 2, -0.35), (W * 0.92, H - 1.35, L * 0.62))  # cabin
    m.box("body", (0, 0.5, z1 + 0.05), (W, 0.3, 0.22))
    m.box("body", (0, 0.5, z0 - 0.05), (W, 0.3, 0.22))
    m.glass.box((0, 1.35 + (H - 1.35) / 2, -0.35 + L * 0.31 + 0.01), (W * 0.8, (H - 1.35) * 0.8, 0.02), faces=("+z",))
    m.glass.box((0, 1.35 + (H - 1.35) / 2, -0.35 - L * 0.31 - 0.01), (W * 0.8, (H - 1.35) * 0.7, 0.02), faces=("-z",))
    for sx in (1, -1):
        m.glass.box((sx * W * 0.465, 1.35 + (H - 1.35) / 2, -0.35), (0.02, (H - 1.35) * 0.7, L * 0.55),
                    faces=("+x",) if sx > 0 else ("-x",))
        m.lights.box((sx * W * 0.35, 1.05, z1 + 0.005), (0.4, 0.16, 0.02), faces=("+z",))
        m.lights.box((sx * W * 0.42, 1.1, z0 - 0.005), (0.25, 0.12, 0.02), faces=("-z",))
        m.brake.box((sx * W * 0.42, 1.25, z0 - 0.02), (0.28, 0.1, 0.03))
    # hood stripe panel and a side cross on the doors
    cross_panels(m, W / 2, 0.9, 0.2, 0.6, back=None)
    return H + 0.08, -0.1


def bus(m, L, W, H):
    z0, z1 = -L / 2, L / 2
    m.box("body", (0, 0.45 + (H - 0.45) / 2, 0), (W, H - 0.45, L))
    m.box("body", (0, 0.55, z1 + 0.05), (W, 0.3, 0.22))
    m.box("body", (0, 0.55, z0 - 0.05), (W, 0.3, 0.22))
    m.glass.box((0, H * 0.62, z1 + 0.01), (W * 0.9, H * 0.38, 0.02), faces=("+z",))
    # a row of side windows
    n = 5
    for k in range(n):
        zc = z0 + 1.0 + (L - 2.5) * (k + 0.5) / n
        for sx in (1, -1):
            m.glass.box((sx * (W / 2 + 0.01), H * 0.66, zc), (0.02, H * 0.26, (L - 2.5) / n * 0.8),
                        faces=("+x",) if sx > 0 else ("-x",))
    for sx in (1, -1):
        m.lights.box((sx * W * 0.38, 0.95, z1 + 0.005), (0.4, 0.2, 0.02), faces=("+z",))
        m.lights.box((sx * W * 0.45, 1.0, z0 - 0.005), (0.15, 0.35, 0.02), faces=("-z",))
        m.brake.box((sx * W * 0.45, 1.45, z0 - 0.02), (0.16, 0.3, 0.03))
    cross_panels(m, W / 2, H * 0.38, -0.5, 1.0, back=z0)
    # a roof module (air conditioning) and a roof sign
    m.box("body", (0, H + 0.15, -L * 0.2), (W * 0.5, 0.3, 1.2))
    m.sign.box((0, H + 0.03, L * 0.2), (1.2, 0.04, 1.2), faces=("+y",))
    return H + 0.08, z1 - 0.8


def truck(m, L, W, H):
    """A heavy rescue truck: a tall cab and a long equipment body with shutters."""
    z0, z1 = -L / 2, L / 2
    cab_len = 2.0
    zc = z1 - cab_len
    m.box("body", (0, 0.55 + (H - 0.55) / 2, z0 + (zc - z0) / 2 - 0.1), (W, H - 0.55, zc - z0 - 0.2))
    m.box("body", (0, 0.55 + (H - 0.35 - 0.55) / 2, zc + cab_len / 2), (W * 0.98, H - 0.35 - 0.55, cab_len))
    m.box("body", (0, 0.6, z1 + 0.08), (W, 0.35, 0.25))
    m.box("body", (0, 0.6, z0 - 0.05), (W, 0.3, 0.2))
    # equipment shutters: darker bands on the sides
    for k in range(3):
        zc2 = z0 + 0.5 + k * (zc - z0 - 0.7) / 3 + (zc - z0 - 0.7) / 6
        for sx in (1, -1):
            m.glass.box((sx * (W / 2 + 0.01), 1.3, zc2), (0.02, 1.1, (zc - z0 - 0.7) / 3 * 0.85),
                        faces=("+x",) if sx > 0 else ("-x",))
    m.glass.box((0, H - 0.35 - 0.55, z1 + 0.01), (W * 0.88, 0.8, 0.02), faces=("+z",))
    for sx in (1, -1):
        m.glass.box((sx * (W * 0.49 + 0.01), H - 0.35 - 0.55, zc + cab_len * 0.5), (0.02, 0.7, cab_len * 0.6),
                    faces=("+x",) if sx > 0 else ("-x",))
        m.lights.box((sx * W * 0.38, 1.0, z1 + 0.05), (0.4, 0.22, 0.02), faces=("+z",))
        m.lights.box((sx * W * 0.45, 1.0, z0 - 0.005), (0.15, 0.35, 0.02), faces=("-z",))
        m.brake.box((sx * W * 0.45, 1.45, z0 - 0.02), (0.16, 0.3, 0.03))
    cross_panels(m, W / 2, H * 0.78, z0 + (zc - z0) / 2, 0.8, back=z0)
    return H - 0.35 + 0.08, zc + cab_len * 0.5


VEHICLES = [
    # name, builder, size (L, W, H), wheel radius, axles (z), track, mass, top speed (m/s), steering lock (degrees)
    ("Ambulance", lambda m: van(m, 5.6, 2.1, 2.6, 1.2, 0.8, 1.25, 2.15), (5.6, 2.1, 2.6), 0.38, (1.75, -1.75), 1.8, 1500, 32, 35),
    ("RapidResponse", lambda m: suv(m, 4.8, 2.0, 1.9), (4.8, 2.0, 1.9), 0.40, (1.45, -1.45), 1.7, 1350, 36, 35),
    ("StarAmbulance", lambda m: van(m, 6.2, 2.3, 2.9, 1.4, 0.7, 1.35, 2.3), (6.2, 2.3, 2.9), 0.40, (1.95, -1.85), 1.95, 1650, 32, 37),
    ("MobileClinic", lambda m: bus(m, 7.5, 2.4, 3.1), (7.5, 2.4, 3.1), 0.45, (2.6, -2.3), 2.05, 1950, 28, 40),
    ("HeavyRescue", lambda m: truck(m, 7.4, 2.5, 3.2), (7.4, 2.5, 3.2), 0.50, (2.5, -2.2), 2.1, 2200, 27, 40),
]


def wheel_mesh(radius, width):
    tyre, hub = Mesh(), Mesh()
    tyre.cylinder((0, 0, 0), radius, width, segments=16, axis="x", caps=True)
    hub.cylinder((0, 0, 0), radius * 0.55, width + 0.02, segments=10, axis="x", caps=True)
    return tyre, hub


def merge(parts):
    """One mesh with a submesh per part, in the given order (empty parts still take a slot)."""
    out = Mesh()
    ranges = []
    for m in parts:
        base, start = len(out.pos), len(out.idx)
        out.pos += m.pos
        out.nrm += m.nrm
        out.uv += m.uv
        out.idx += [i + base for i in m.idx]
        ranges.append([start, len(m.idx)])
    return out, ranges


def write_with_submeshes(mesh, ranges, rel):
    return mesh.write(rel, ranges)


def renderer(mesh, materials):
    return {"type": "MeshRenderer", "mesh": mesh, "materials": materials}


def vehicle(name, build, size, radius, axles, track, mass, top_speed, steer_lock):
    L, W, H = size
    m = Model()
    bar_y, bar_z = build(m)
    # the siren light bar: red "A" on the left, blue "B" on the right
    m.bar.box((0, bar_y, bar_z), (W * 0.8, 0.12, 0.3))
    mesh_dir = "Vehicle/Mesh/" + name
    body, ranges = merge([m.body, m.sign, m.lights])
    body_path = write_with_submeshes(body, ranges, mesh_dir + "_Body")
    glass_path = m.glass.write(mesh_dir + "_Glass")
    brake_path = m.brake.write(mesh_dir + "_Brake")
    bar_path = m.bar.write(mesh_dir + "_LightBar")
    tyre, hub = wheel_mesh(radius, 0.3 if radius < 0.45 else 0.36)
    wheel, wranges = merge([tyre, hub])
    wheel_path = write_with_submeshes(wheel, wranges, mesh_dir + "_Wheel")
    lamp = Mesh()
    lamp.box((0, 0, 0), (W * 0.36, 0.16, 0.32))
    lamp_path = lamp.write(mesh_dir + "_SirenLamp")

    mount = radius + 0.13  # the wheel rests about 0.13 below its mount under the authored mass
    wheels, wheel_nodes = [], []
    for k, z in enumerate(axles):
        for side, sx in (("L", -1), ("R", 1)):
            nm = "Wheel_%d%s" % (k, side)
            wheels.append({"position": [sx * track / 2, mount, z], "steer": k == 0, "drive": k > 0,
                           "handBrake": k > 0, "visual": "VehicleMesh/" + nm})
            wheel_nodes.append({"name": nm, "position": [sx * track / 2, radius, z],
                                "components": [renderer(wheel_path, [TYRE, HUB])]})
    # solid shape: the body above the wheels' travel, so only the wheels touch the road
    collider_h = H - 0.55
    components = [
        # the centre of mass rises with the body, so the tall ones lean more in a corner
        {"type": "Rigidbody", "mass": mass, "centerOfMass": [0, round(0.25 * H + 0.1, 2), 0.1], "angularDrag": 0.3},
        # springs that sink 0.13 m under the mass, air drag from the frontal area, engine braking of 0.3 m/s2
        {"type": "VehicleController", "wheels": wheels, "wheelRadius": radius, "suspensionDistance": 0.25,
         "suspensionSpring": round(mass * 9.81 / len(wheels) / 0.13), "suspensionDamper": round(mass * 2.6 / len(wheels) * 4),
         "maxSteerAngle": steer_lock, "steerAngleAtTopSpeed": 10, "topSpeed": top_speed, "reverseTopSpeed": 8,
         "handBrakeForce": round(mass * 7), "engineBraking": round(mass * 0.3), "airDrag": round(0.14 * W * H, 2),
         "rollInfluence": 1.0,
         # a body that gives a little: a wall at 80 km/h takes some steps and a hand's width to stop it
         "crashStiffness": 600, "crashDamping": 12},
        {"type": "GearBox"},
        {"type": "VehicleData", "arrowOffset": [0, round(H + 0.5, 1), 0]},
        {"type": "VehicleImpact"},
        {"type": "VehicleCrashFeedback"},
        {"type": "VehicleSkin"},
        {"type": "VehicleLight"},
        {"type": "AmbulanceAudioController"},
        # A dent deep enough to see from the chase camera: up to 25 cm at the hardest hits.
        {"type": "VehicleDeformation", "meshes": ["VehicleMesh/Body"], "maxDent": 0.25},
        {"type": "VehicleAudio", "engineClip": "Sound/Vehicle/Engine", "tyreClip": "Sound/Vehicle/Tyre",
         "impactClip": "Sound/Vehicle/Impact"},
    ]
    root = {
        "name": name, "layer": "DriveVehicle", "components": components,
        "children": [
            {"name": "Collider", "components": [{"type": "BoxCollider", "center": [0, 0.55 + collider_h / 2, 0],
                                                 "size": [W, collider_h, L + 0.3]}]},
            # the bumpers reach lower than the body, so low street items are pushed, not driven over
            {"name": "Bumpers", "components": [
                {"type": "BoxCollider", "center": [0, 0.42, z * (L / 2 - 0.1)], "size": [W * 0.98, 0.3, 0.5]}
                for z in (1, -1)]},
            {"name": "VehicleMesh", "children": [
                {"name": "Body", "components": [renderer(body_path, [{"texture": "Texture/Vehicle/" + name}, SIGN, LIGHTS])]},
                {"name": "Glass", "components": [renderer(glass_path, [GLASS])]},
                {"name": "LightBar", "components": [renderer(bar_path, [LIGHTBAR])]},
            ] + wheel_nodes},
            {"name": "Siren", "position": [0, bar_y, bar_z], "components": [
                {"type": "AudioSource", "clip": "Sound/Vehicle/Siren", "loop": True, "playOnAwake": False, "volume": 0.7}]},
            {"name": "TaskTrigger", "tag": "TaskTrigger", "components": [
                {"type": "BoxCollider", "isTrigger": True, "center": [0, H / 2, 0], "size": [W, H, L]},
                {"type": "VehicleTaskTrigger"}]},
            {"name": "BrakeLight", "active": False, "components": [renderer(brake_path, [BRAKE])]},
            {"name": "SignalLight", "position": [0, bar_y + 0.12, bar_z],
             "components": [{"type": "Animation", "clips": [SIREN_CLIP], "playAutomatically": False}], "children": [
                {"name": "A", "position": [-W * 0.2, 0, 0], "active": False, "components": [renderer(lamp_path, [RED])]},
                {"name": "B", "position": [W * 0.2, 0, 0], "active": False, "components": [renderer(lamp_path, [BLUE])]},
            ]},
            {"name": "MapIcon_Vehicle", "layer": "MiniMap", "position": [0, 12, 0],
             "components": [{"type": "MapIcon", "IconType": 0}, {"type": "MapIconFollowRota"}], "children": [
                {"name": "Icon", "layer": "MiniMap", "components": [
                    renderer({"shape": "quad", "size": [9, 9]},
                             [{"texture": "UITexture/MapIcon/Vehicle", "lit": False, "transparent": True}])]}]},
        ],
    }
    path = os.path.join(ASSETS, "Vehicle", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(root, f, indent=1)
        f.write("\n")


SIREN_CLIP = "Vehicle/Clips/AmbulanceSignaLight"


def siren_clip():
    """Red and blue take turns, twice per second, each with a short double flash."""
    def flashes(offset):
        keys = []
        for t in (0.0, 0.12):
            keys += [[round(offset + t, 3), 1], [round(offset + t + 0.07, 3), 0]]
        return keys
    clip = {"name": "AmbulanceSignaLight", "length": 0.5, "wrap": "loop", "curves": [
        {"path": "A", "property": "active", "interp": "step", "keys": flashes(0.0) + [[0.5, 0]]},
        {"path": "B", "property": "active", "interp": "step", "keys": [[0.0, 0]] + flashes(0.25) + [[0.5, 0]]}]}
    path = os.path.join(ASSETS, SIREN_CLIP + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(clip, f, indent=1)
        f.write("\n")


def main():
    siren_clip()
    for v in VEHICLES:
        vehicle(*v)
    print("vehicles:", ", ".join(v[0] for v in VEHICLES))


if __name__ == "__main__":
    main()
