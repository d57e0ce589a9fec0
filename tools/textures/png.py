"""png.py -- a minimal RGBA PNG writer and drawing canvas on the standard library (zlib + struct)."""
import math
import struct
import zlib


def write_png(path, width, height, rgba):
    """rgba: bytes-like of width*height*4 values, rows from the top."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    stride = width * 4
    for y in range(height):
        raw.append(0)  # filter: none, so the output is byte-for-byte reproducible
        raw += rgba[y * stride:(y + 1) * stride]
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def clamp01(v):
    return 0.0 if v < 0 else 1.0 if v > 1 else v


class Canvas:
    """Float RGBA pixels with simple anti-aliased shapes; (0, 0) is the top-left corner."""

    def __init__(self, w, h, fill=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def blend(self, x, y, color, cover=1.0):
        if not (0 <= x < self.w and 0 <= y < self.h) or cover <= 0:
            return
        p = self.px[y * self.w + x]
        a = clamp01(color[3] * cover)
        out_a = a + p[3] * (1 - a)
        if out_a <= 0:
            return
        for i in range(3):
            p[i] = (color[i] * a + p[i] * p[3] * (1 - a)) / out_a
        p[3] = out_a

    def shade(self, fn):
        """fn(x, y) -> (r, g, b, a) or None, painted over every pixel."""
        for y in range(self.h):
            for x in range(self.w):
                c = fn(x, y)
                if c is not None:
                    self.blend(x, y, c, 1.0)

    def rect(self, x0, y0, x1, y1, color):
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)))):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)))):
                self.blend(x, y, color)

    def sdf(self, dist_fn, color, x0=0, y0=0, x1=None, y1=None):
        """Paints where dist_fn(px, py) < 0 (pixel centres), with a one-pixel soft edge."""
        x1 = self.w if x1 is None else x1
        y1 = self.h if y1 is None else y1
        for y in range(max(0, int(y0)), min(self.h, int(y1))):
            for x in range(max(0, int(x0)), min(self.w, int(x1))):
                d = dist_fn(x + 0.5, y + 0.5)
                self.blend(x, y, color, clamp01(0.5 - d))

    def circle(self, cx, cy, r, color):
        self.sdf(lambda x, y: math.hypot(x - cx, y - cy) - r, color, cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2)

    def ring(self, cx, cy, r, width, color):
        self.sdf(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2, color,
                 cx - r - width - 2, cy - r - width - 2, cx + r + width + 2, cy + r + width + 2)

    def polygon(self, pts, color):
        def dist(x, y):
            inside = False
            best = 1e9
            n = len(pts)
            for i in range(n):
                ax, ay = pts[i]
                bx, by = pts[(i + 1) % n]
                if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                    inside = not inside
                dx, dy = bx - ax, by - ay
                t = clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1))
                best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
            return -best if inside else best
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        self.sdf(dist, color, min(xs) - 2, min(ys) - 2, max(xs) + 2, max(ys) + 2)

    def segment(self, ax, ay, bx, by, width, color):
        def dist(x, y):
            dx, dy = bx - ax, by - ay
            t = clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1))
            return math.hypot(x - ax - t * dx, y - ay - t * dy) - width / 2
        self.sdf(dist, color, min(ax, bx) - width - 2, min(ay, by) - width - 2,
                 max(ax, bx) + width + 2, max(ay, by) + width + 2)

    def save(self, path):
        out = bytearray()
        for p in self.px:
            out += bytes(int(round(clamp01(c) * 255)) for c in p)
        write_png(path, self.w, self.h, out)
