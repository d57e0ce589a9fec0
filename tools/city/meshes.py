"""meshes.py -- builds triangle meshes (flat-shaded boxes, quads, cylinders, spheres) and writes mesh files."""
import json
import math
import os
import struct

# Inputs come from the repository's assets; output goes there too unless RD_ASSETS_OUT names another root
# (the reproducibility test regenerates into a scratch directory and compares).
SOURCE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
ASSETS = os.environ.get("RD_ASSETS_OUT") or SOURCE


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def norm(a):
    l = math.sqrt(dot(a, a)) or 1.0
    return (a[0] / l, a[1] / l, a[2] / l)


def rot_y(p, deg):
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    # the editor's yaw: +deg turns +z towards +x
    return (p[0] * c + p[2] * s, p[1], -p[0] * s + p[2] * c)


class Mesh:
    """Positions, normals, uvs and triangle indices; triangles wind clockwise seen from their front."""

    def __init__(self):
        self.pos, self.nrm, self.uv, self.idx = [], [], [], []

    def empty(self):
        return not self.idx

    def tri(self, a, b, c, n, ua=(0, 0), ub=(0, 0), uc=(0, 0)):
        # In our left-handed space a front-facing clockwise triangle has cross(b-a, c-a) along its normal.
        if dot(cross(sub(b, a), sub(c, a)), n) < 0:
            b, c, ub, uc = c, b, uc, ub
        base = len(self.pos)
        for p, u in ((a, ua), (b, ub), (c, uc)):
            self.pos.append(p)
            self.nrm.append(n)
            self.uv.append(u)
        self.idx += [base, base + 1, base + 2]

    def quad(self, p0, p1, p2, p3, n, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
        """Corners in order around the quad."""
        if dot(cross(sub(p1, p0), sub(p2, p0)), n) < 0:
            p1, p3 = p3, p1
            uvs = (uvs[0], uvs[3], uvs[2], uvs[1])
        base = len(self.pos)
        for p, u in zip((p0, p1, p2, p3), uvs):
            self.pos.append(p)
            self.nrm.append(n)
            self.uv.append(u)
        self.idx += [base, base + 1, base + 2, base, base + 2, base + 3]

    def box(self, center, size, yaw=0.0, uv="unit", faces="all", tile=(1.0, 1.0), cell=0.0):
        """An axis box turned by yaw about its centre. uv: "unit" (0..1 per face), "world" (metres / tile).
        cell: when set, each face is a grid of quads about that many metres wide (a body that can be dented)."""
        cx, cy, cz = center
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        def P(x, y, z):
            q = rot_y((x, y, z), yaw)
            return (cx + q[0], cy + q[1], cz + q[2])
        def N(x, y, z):
            return rot_y((x, y, z), yaw)
        sides = {
            "+x": ([(hx, -hy, -hz), (hx, -hy, hz), (hx, hy, hz), (hx, hy, -hz)], (1, 0, 0), size[2], size[1]),
            "-x": ([(-hx, -hy, hz), (-hx, -hy, -hz), (-hx, hy, -hz), (-hx, hy, hz)], (-1, 0, 0), size[2], size[1]),
            "+z": ([(hx, -hy, hz), (-hx, -hy, hz), (-hx, hy, hz), (hx, hy, hz)], (0, 0, 1), size[0], size[1]),
            "-z": ([(-hx, -hy, -hz), (hx, -hy, -hz), (hx, hy, -hz), (-hx, hy, -hz)], (0, 0, -1), size[0], size[1]),
            "+y": ([(-hx, hy, -hz), (hx, hy, -hz), (hx, hy, hz), (-hx, hy, hz)], (0, 1, 0), size[0], size[2]),
            "-y": ([(-hx, -hy, hz), (hx, -hy, hz), (hx, -hy, -hz), (-hx, -hy, -hz)], (0, -1, 0), size[0], size[2]),
        }
        for key, (corners, n, w, h) in sides.items():
            if faces != "all" and key not in faces:
                continue
            if uv == "world":
                uvs = ((0, 0), (w / tile[0], 0), (w / tile[0], h / tile[1]), (0, h / tile[1]))
            else:
                uvs = ((0, 0), (1, 0), (1, 1), (0, 1))
            if cell > 0:
                self.grid([P(*c) for c in corners], N(*n), uvs, max(1, math.ceil(w / cell)), max(1, math.ceil(h / cell)))
            else:
                self.quad(*[P(*c) for c in corners], N(*n), uvs)

    def grid(self, corners, n, uvs, nu, nv):
        """A quad split into nu x nv quads, corners and uvs interpolated."""
        def at(vals, u, v):
            a, b, c, d = vals
            return tuple((a[i] * (1 - u) + b[i] * u) * (1 - v) + (d[i] * (1 - u) + c[i] * u) * v for i in range(len(a)))
        for i in range(nu):
            for j in range(nv):
                u0, u1, v0, v1 = i / nu, (i + 1) / nu, j / nv, (j + 1) / nv
                self.quad(at(corners, u0, v0), at(corners, u1, v0), at(corners, u1, v1), at(corners, u0, v1), n,
                          (at(uvs, u0, v0), at(uvs, u1, v0), at(uvs, u1, v1), at(uvs, u0, v1)))

    def ground_rect(self, x0, z0, x1, z1, y, tile=8.0):
        """An upward quad with world-space uvs, so overlapping pieces line up exactly."""
        self.quad((x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1), (0, 1, 0),
                  ((x0 / tile, z0 / tile), (x1 / tile, z0 / tile), (x1 / tile, z1 / tile), (x0 / tile, z1 / tile)))

    def cylinder(self, center, radius, height, segments=12, caps=True, axis="y", radius_top=None):
        rt = radius if radius_top is None else radius_top
        cx, cy, cz = center
        def P(r, a, h):
            x, z = r * math.cos(a), r * math.sin(a)
            if axis == "y":
                return (cx + x, cy + h, cz + z)
            if axis == "x":
                return (cx + h, cy + z, cz + x)
            return (cx + x, cy + z, cz + h)
        def Nv(a, ny=0.0):
            x, z = math.cos(a), math.sin(a)
            v = (x, ny, z) if axis == "y" else (ny, z, x) if axis == "x" else (x, z, ny)
            return norm(v)
        up = (0, 1, 0) if axis == "y" else (1, 0, 0) if axis == "x" else (0, 0, 1)
        down = (-up[0], -up[1], -up[2])
        h0, h1 = -height / 2, height / 2
        slope = (radius - rt) / height if height else 0
        for i in range(segments):
            a0 = 2 * math.pi * i / segments
            a1 = 2 * math.pi * (i + 1) / segments
            am = (a0 + a1) / 2
            self.quad(P(radius, a0, h0), P(radius, a1, h0), P(rt, a1, h1), P(rt, a0, h1), Nv(am, slope),
                      ((i / segments, 0), ((i + 1) / segments, 0), ((i + 1) / segments, 1), (i / segments, 1)))
            if caps:
                if rt > 0:
                    self.tri(P(0, 0, h1), P(rt, a0, h1), P(rt, a1, h1), up, (0.5, 0.5),
                             (0.5 + 0.5 * math.cos(a0), 0.5 + 0.5 * math.sin(a0)),
                             (0.5 + 0.5 * math.cos(a1), 0.5 + 0.5 * math.sin(a1)))
                if radius > 0:
                    self.tri(P(0, 0, h0), P(radius, a1, h0), P(radius, a0, h0), down)

    def sphere(self, center, radius, segments=10, rings=6, scale=(1, 1, 1)):
        cx, cy, cz = center
        def P(t, p):
            return (cx + radius * scale[0] * math.sin(t) * math.cos(p), cy + radius * scale[1] * math.cos(t),
                    cz + radius * scale[2] * math.sin(t) * math.sin(p))
        for r in range(rings):
            t0, t1 = math.pi * r / rings, math.pi * (r + 1) / rings
            for s in range(segments):
                p0, p1 = 2 * math.pi * s / segments, 2 * math.pi * (s + 1) / segments
                tm, pm = (t0 + t1) / 2, (p0 + p1) / 2
                n = norm((math.sin(tm) * math.cos(pm) / scale[0], math.cos(tm) / scale[1],
                          math.sin(tm) * math.sin(pm) / scale[2]))
                a, b, c, d = P(t0, p0), P(t0, p1), P(t1, p1), P(t1, p0)
                if r == 0:
                    self.tri(a, c, d, n)
                elif r == rings - 1:
                    self.tri(a, b, c, n)
                else:
                    self.quad(a, b, c, d, n)

    def write(self, rel, submeshes=None):
        """Writes assets/<rel>.mesh.json with its binary twin <rel>.mesh.bin and returns rel, the mesh's
        resource path. submeshes: [firstIndex, indexCount] ranges, one per material slot."""
        path = os.path.join(ASSETS, rel + ".mesh.json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        def flat(vs, nd):
            return [round(c, nd) for v in vs for c in v]
        # centimetres and two-decimal normals are finer than any pixel shows, and keep the files small
        data = {"shape": "custom", "positions": flat(self.pos, 2), "normals": flat(self.nrm, 2),
                "uvs": flat(self.uv, 3), "indices": self.idx}
        if submeshes is not None:
            data["submeshes"] = submeshes
        with open(path, "w") as f:
            json.dump(data, f, separators=(",", ":"))
        write_binary(os.path.join(ASSETS, rel + ".mesh.bin"), data)
        return rel


BINARY_MAGIC = b"RDMB"
BINARY_VERSION = 1
_DIGEST_SEED, _DIGEST_PRIME, _MASK = 0xcbf29ce484222325, 0x100000001b3, (1 << 64) - 1


def digest(payload):
    """FNV-1a over little-endian 64-bit words (the tail zero-padded), then the length: a corruption check."""
    padded = payload + bytes(-len(payload) % 8)
    h = _DIGEST_SEED
    for (w,) in struct.iter_unpack("<Q", padded):
        h = ((h ^ w) * _DIGEST_PRIME) & _MASK
    return ((h ^ len(payload)) * _DIGEST_PRIME) & _MASK


def write_binary(path, data):
    """The mesh file the game loads: a header (magic, version, vertex, index and submesh counts, payload
    digest), then positions, normals and uvs as float32, indices and submesh ranges as uint32. The floats
    are the JSON's numbers rounded to float32, exactly what parsing the JSON gives."""
    subs = [c for r in data.get("submeshes", []) for c in r]
    vertices = len(data["positions"]) // 3
    payload = b"".join([
        struct.pack("<%df" % len(data["positions"]), *data["positions"]),
        struct.pack("<%df" % len(data["normals"]), *data["normals"]),
        struct.pack("<%df" % len(data["uvs"]), *data["uvs"]),
        struct.pack("<%dI" % len(data["indices"]), *data["indices"]),
        struct.pack("<%dI" % len(subs), *subs)])
    header = BINARY_MAGIC + struct.pack("<IIIIQ", BINARY_VERSION, vertices, len(data["indices"]),
                                        len(subs) // 2, digest(payload))
    with open(path, "wb") as f:
        f.write(header + payload)
