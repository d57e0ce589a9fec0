"""cityparts.py -- what the city generator builds with: the road grid's measures, the materials, and the
chunks (merged meshes) and collider groups that the roads, blocks and landmarks add to."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from meshes import ASSETS, SOURCE, Mesh  # noqa: E402

GRID = json.load(open(os.path.join(SOURCE, "City", "RoadGrid.json")))
RX, RZ = GRID["roadsX"], GRID["roadsZ"]
EXT0, EXT1 = GRID["extent"]
HALF = GRID["roadWidth"] / 2
SW = GRID["sidewalkWidth"]
KERB = 0.15
FORECOURT = next(p for p in GRID["plazas"] if p["name"] == "HospitalForecourt")
CHUNK = 150.0

# --- materials -----------------------------------------------------------------------------------------

MATERIALS = {
    "Asphalt": {"texture": "Texture/City/Asphalt", "color": [1, 1, 1, 1]},
    "Marking": {"color": [0.95, 0.95, 0.92, 1]},
    "MarkingYellow": {"color": [0.95, 0.75, 0.1, 1]},
    "Sidewalk": {"texture": "Texture/City/Sidewalk"},
    "Kerb": {"color": [0.72, 0.72, 0.7, 1]},
    "Grass": {"texture": "Texture/City/Grass"},
    "Plaza": {"texture": "Texture/City/Sidewalk", "color": [0.95, 0.85, 0.72, 1]},
    "Forecourt": {"texture": "Texture/City/Asphalt", "color": [0.75, 0.78, 0.85, 1]},
    "Roof": {"texture": "Texture/City/Roof"},
    "RoofDetail": {"color": [0.55, 0.56, 0.58, 1]},
    "FacadeOffice0": {"texture": "Texture/City/FacadeOffice", "color": [1, 1, 1, 1]},
    "FacadeOffice1": {"texture": "Texture/City/FacadeOffice", "color": [0.95, 0.85, 0.7, 1]},
    "FacadeOffice2": {"texture": "Texture/City/FacadeOffice", "color": [0.75, 0.82, 0.9, 1]},
    "FacadeGlass0": {"texture": "Texture/City/FacadeGlass", "color": [1, 1, 1, 1]},
    "FacadeGlass1": {"texture": "Texture/City/FacadeGlass", "color": [0.7, 0.9, 0.85, 1]},
    "FacadeGlass2": {"texture": "Texture/City/FacadeGlass", "color": [0.9, 0.85, 1.0, 1]},
    "FacadeBrick0": {"texture": "Texture/City/FacadeBrick", "color": [1, 1, 1, 1]},
    "FacadeBrick1": {"texture": "Texture/City/FacadeBrick", "color": [0.85, 0.95, 1.0, 1]},
    "FacadeHouse0": {"texture": "Texture/City/FacadeHouse", "color": [1, 1, 1, 1]},
    "FacadeHouse1": {"texture": "Texture/City/FacadeHouse", "color": [1.0, 0.8, 0.7, 1]},
    "FacadeHouse2": {"texture": "Texture/City/FacadeHouse", "color": [0.8, 0.95, 0.8, 1]},
    "FacadeHospital": {"texture": "Texture/City/FacadeHospital"},
    "HospitalSign": {"texture": "Texture/City/HospitalSign", "emission": [0.35, 0.35, 0.35]},
    "HospitalRed": {"color": [0.85, 0.12, 0.12, 1], "emission": [0.2, 0.02, 0.02]},
    "Billboard1": {"texture": "Texture/City/Billboard1", "emission": [0.25, 0.25, 0.25]},
    "Billboard2": {"texture": "Texture/City/Billboard2", "emission": [0.25, 0.25, 0.25]},
    "Trunk": {"color": [0.42, 0.3, 0.2, 1]},
    "Foliage": {"color": [0.25, 0.55, 0.22, 1]},
    "FoliageDark": {"color": [0.16, 0.42, 0.2, 1]},
    "Water": {"color": [0.25, 0.5, 0.75, 1], "emission": [0.02, 0.05, 0.1]},
    "Metal": {"color": [0.35, 0.37, 0.4, 1]},
    "Concrete": {"color": [0.78, 0.77, 0.74, 1]},
    "White": {"color": [0.95, 0.95, 0.95, 1]},
    "TowerRed": {"color": [0.85, 0.22, 0.18, 1]},
    "Gold": {"color": [0.95, 0.75, 0.25, 1], "emission": [0.15, 0.1, 0.0]},
    "PagodaRed": {"color": [0.72, 0.12, 0.1, 1]},
    "PagodaRoof": {"color": [0.15, 0.35, 0.32, 1]},
    "StadiumSeat": {"color": [0.2, 0.4, 0.8, 1]},
    "LampGlow": {"color": [1, 0.95, 0.8, 1], "emission": [0.8, 0.75, 0.55]},
    "Barrier": {"color": [0.85, 0.85, 0.82, 1]},
    "SignalBox": {"color": [0.12, 0.12, 0.13, 1]},
    "LampRed": {"color": [1, 0.15, 0.1, 1], "emission": [0.9, 0.1, 0.05]},
    "LampGreen": {"color": [0.2, 1, 0.4, 1], "emission": [0.1, 0.8, 0.3]},
    "LampOff": {"color": [0.25, 0.25, 0.22, 1]},
    "CarRed": {"color": [0.75, 0.12, 0.12, 1]},
    "CarBlue": {"color": [0.15, 0.3, 0.7, 1]},
    "CarSilver": {"color": [0.72, 0.74, 0.78, 1]},
    "CarGlass": {"color": [0.12, 0.15, 0.2, 1]},
    "Tyre": {"color": [0.07, 0.07, 0.08, 1]},
    "BarrierStripe": {"color": [0.9, 0.2, 0.15, 1]},
}


def write_materials():
    for name, m in MATERIALS.items():
        path = os.path.join(ASSETS, "City", "Materials", name + ".mat.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            json.dump(m, f, indent=1)
            f.write("\n")


# --- the grid ------------------------------------------------------------------------------------------

def blocks():
    """(i, j, x0, z0, x1, z1): the kerbed pads between neighbouring roads, sidewalks included."""
    out = []
    for i in range(len(RX) - 1):
        for j in range(len(RZ) - 1):
            out.append((i, j, RX[i] + HALF, RZ[j] + HALF, RX[i + 1] - HALF, RZ[j + 1] - HALF))
    return out


def edge_pads():
    """The strips between the outer roads and the city's edge."""
    x0, x1, z0, z1 = RX[0] - HALF, RX[-1] + HALF, RZ[0] - HALF, RZ[-1] + HALF
    return [(EXT0, EXT0, x0, EXT1), (x1, EXT0, EXT1, EXT1), (x0, EXT0, x1, z0), (x0, z1, x1, EXT1)]


def subtract(rect, hole):
    """rect minus hole, as up to four rectangles (x0, z0, x1, z1)."""
    x0, z0, x1, z1 = rect
    hx0, hz0, hx1, hz1 = max(hole[0], x0), max(hole[1], z0), min(hole[2], x1), min(hole[3], z1)
    if hx0 >= hx1 or hz0 >= hz1:
        return [rect]
    out = []
    if hz0 > z0:
        out.append((x0, z0, x1, hz0))
    if hz1 < z1:
        out.append((x0, hz1, x1, z1))
    if hx0 > x0:
        out.append((x0, hz0, hx0, hz1))
    if hx1 < x1:
        out.append((hx1, hz0, x1, hz1))
    return out


FORE_RECT = (FORECOURT["min"][0], FORECOURT["min"][1], FORECOURT["max"][0], FORECOURT["max"][1])


def in_forecourt(x, z, margin=0.0):
    return FORE_RECT[0] - margin <= x <= FORE_RECT[2] + margin and FORE_RECT[1] - margin <= z <= FORE_RECT[3] + margin


# --- the scene being built -----------------------------------------------------------------------------

# The distances (m from the camera, to the middle of a 64 m cell) between which each version of a small thing
# is drawn: the facets a tree shows near are a few pixels in fog farther off, where a plainer one looks the same.
DRAW_BANDS = {"Near": (0, 128), "Mid": (128, 256), "Far": (256, None)}


class Chunks:
    """Geometry per chunk and material, merged at the end into one mesh per chunk."""

    def __init__(self):
        self.parts = {}

    def key(self, x, z):
        return (int((x - EXT0) // CHUNK), int((z - EXT0) // CHUNK))

    def mesh(self, x, z, material, band=""):
        """band: a name of DRAW_BANDS, for one of the versions of small things drawn at different distances."""
        k = self.key(min(max(x, EXT0), EXT1 - 0.01), min(max(z, EXT0), EXT1 - 0.01))
        return self.parts.setdefault((k, band), {}).setdefault(material, Mesh())

    def roots(self):
        out = []
        for ((cx, cz), band), mats in sorted(self.parts.items()):
            merged = Mesh()
            submeshes, materials = [], []
            for name in MATERIALS:
                m = mats.get(name)
                if not m or m.empty():
                    continue
                base = len(merged.pos)
                start = len(merged.idx)
                merged.pos += m.pos
                merged.nrm += m.nrm
                merged.uv += m.uv
                merged.idx += [i + base for i in m.idx]
                submeshes.append([start, len(m.idx)])
                materials.append("City/Materials/" + name)
            if not any("texture" in MATERIALS[n] for n in mats if not mats[n].empty()):
                # nothing here reads a texture: zero uvs, which the game keeps none of
                merged.uv = [(0, 0)] * len(merged.uv)
            suffix = "_" + band if band else ""
            rel = "City/Mesh/Chunk_%d_%d%s" % (cx, cz, suffix)
            merged.write(rel, submeshes)
            renderer = {"type": "MeshRenderer", "mesh": rel, "materials": materials, "static": True}
            if band:
                renderer["drawFrom"], draw_to = DRAW_BANDS[band]
                if draw_to is not None:
                    renderer["drawTo"] = draw_to
            out.append({"name": "CityChunk_%d_%d%s" % (cx, cz, suffix), "components": [renderer]})
        return out


class Colliders:
    """Static box colliders grouped on one node per block (kerbed pads all on one): {name: (layer, [(center, size)])}."""

    def __init__(self):
        self.groups = {}

    def add(self, group, layer, center, size):
        name = group
        self.groups.setdefault(name, (layer, []))[1].append((center, size))

    def roots(self):
        out = []
        for name, (layer, boxes) in self.groups.items():
            out.append({"name": name, "layer": layer, "components": [
                {"type": "BoxCollider", "center": [round(c, 3) for c in center], "size": [round(s, 3) for s in size]}
                for center, size in boxes]})
        return out


chunks = Chunks()
colliders = Colliders()
buildings = []  # footprints (x0, z0, x1, z1, height) for placing furniture clear of them
occluders = []  # every building's box as [cx, cy, cz, sx, sy, sz]: solid and opaque, it hides what is behind it


def building(group, x0, z0, x1, z1, height, facade, roof="Roof", tile=(16.0, 14.0), base=KERB, collide=True):
    """A box building with a textured facade and a flat roof; one collider."""
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    m = chunks.mesh(cx, cz, facade)
    m.box((cx, base + height / 2, cz), (x1 - x0, height, z1 - z0), uv="world", tile=tile,
          faces=("+x", "-x", "+z", "-z"))
    chunks.mesh(cx, cz, roof).box((cx, base + height / 2, cz), (x1 - x0, height, z1 - z0), uv="world",
                                  tile=(8, 8), faces=("+y",))
    occluders.append([cx, base + height / 2, cz, x1 - x0, height, z1 - z0])
    if collide:
        colliders.add(group, "Building", (cx, base + height / 2, cz), (x1 - x0, height, z1 - z0))
        buildings.append((x0, z0, x1, z1, height))


def tree(x, z, base, rng, group=None, crown=(1.6, 2.4)):
    h = rng.uniform(3.5, 6.0)
    mat = "Foliage" if rng.random() < 0.6 else "FoliageDark"
    r = rng.uniform(*crown)
    # trunk sides, crown segments and rings of each version: 76, 44 and 26 triangles
    for band, sides, segments, rings in (("Near", 6, 8, 5), ("Mid", 4, 6, 4), ("Far", 3, 5, 3)):
        chunks.mesh(x, z, "Trunk", band).cylinder((x, base + h * 0.3, z), 0.22, h * 0.6, segments=sides, caps=False)
        chunks.mesh(x, z, mat, band).sphere((x, base + h * 0.62 + r * 0.6, z), r, segments=segments, rings=rings,
                                            scale=(1, 1.2, 1))
    if group:
        colliders.add(group, "Building", (x, base + h * 0.3, z), (0.5, h * 0.6, 0.5))
