// OcclusionBuffer.cpp -- occluder boxes rasterised at low resolution, and conservative box tests.
#include "engine/render/OcclusionBuffer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void OcclusionBuffer::Begin(const Mat4& viewProj) {
    viewProj_ = viewProj;
    if (any_) {
        std::fill(depth_.begin(), depth_.end(), 2.0f);
        std::fill(tileFar_.begin(), tileFar_.end(), 2.0f);
    }
    any_ = false;
}

void OcclusionBuffer::AddBox(const Bounds& local, const Mat4& model, const Vec3& eyeLocal) {
    Vec4 c[8];
    for (int k = 0; k < 8; ++k) {
        const Vec3 p{k & 1 ? local.max.x : local.min.x, k & 2 ? local.max.y : local.min.y, k & 4 ? local.max.z : local.min.z};
        const Vec3 w = model.MultiplyPoint(p);
        c[k] = viewProj_ * Vec4{w.x, w.y, w.z, 1};
    }
    // Only the faces turned to the eye (none from inside, where they would hide the whole view): the nearest
    // surface of the box is one of them, and any face drawn is still the box's own surface.
    const bool turned[6] = {eyeLocal.x < local.min.x, eyeLocal.x > local.max.x, eyeLocal.y < local.min.y,
                            eyeLocal.y > local.max.y, eyeLocal.z < local.min.z, eyeLocal.z > local.max.z};
    // Each face by its corners (bit 0 x, bit 1 y, bit 2 z of the corner's index), in that order.
    static constexpr int faces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (int f = 0; f < 6; ++f) {
        if (!turned[f]) continue;
        rasterize(c[faces[f][0]], c[faces[f][1]], c[faces[f][2]]);
        rasterize(c[faces[f][0]], c[faces[f][2]], c[faces[f][3]]);
        any_ = true;
    }
}

void OcclusionBuffer::rasterize(const Vec4& a, const Vec4& b, const Vec4& c) {
    // Clipped to the near plane (z >= -w): the part in front of the camera, a triangle or a quad.
    const Vec4 in[3] = {a, b, c};
    Vec4 out[4];
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        const Vec4 &p = in[i], &q = in[(i + 1) % 3];
        const float dp = p.z + p.w, dq = q.z + q.w;
        if (dp >= 0) out[n++] = p;
        if ((dp >= 0) != (dq >= 0)) {
            const float t = dp / (dp - dq);
            out[n++] = {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t, p.w + (q.w - p.w) * t};
        }
    }
    if (n < 3) return;
    Vec3 s[4];
    for (int i = 0; i < n; ++i) {
        const float w = std::max(out[i].w, 1e-6f);
        s[i] = {(out[i].x / w * 0.5f + 0.5f) * kWidth, (out[i].y / w * 0.5f + 0.5f) * kHeight, out[i].z / w};
    }
    fill(s[0], s[1], s[2]);
    if (n == 4) fill(s[0], s[2], s[3]);
}

void OcclusionBuffer::fill(const Vec3& a, const Vec3& b, const Vec3& c) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (std::fabs(area) < 1e-6f) return;
    // Depth is linear across the screen: its slopes give the farthest depth within a pixel from its centre's.
    const float dzdx = ((b.z - a.z) * (c.y - a.y) - (c.z - a.z) * (b.y - a.y)) / area;
    const float dzdy = ((c.z - a.z) * (b.x - a.x) - (b.z - a.z) * (c.x - a.x)) / area;
    const float spread = 0.5f * (std::fabs(dzdx) + std::fabs(dzdy));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(kHeight - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // Each edge keeps the side the third corner is on: e(px) = ex * px + (ey * py + e0) >= 0 along a row.
    const float sign = area > 0 ? 1.0f : -1.0f;
    const Vec3* from[3] = {&a, &b, &c};
    float ex[3], ey[3], e0[3];
    for (int i = 0; i < 3; ++i) {
        const Vec3 &p = *from[i], &q = *from[(i + 1) % 3];
        ex[i] = -sign * (q.y - p.y);
        ey[i] = sign * (q.x - p.x);
        e0[i] = -ex[i] * p.x - ey[i] * p.y;
    }
    for (int y = y0; y <= y1; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The row's span of pixel centres inside all three edges.
        float lo = -0.5f, hi = static_cast<float>(kWidth) - 0.5f;
        for (int i = 0; i < 3; ++i) {
            const float k = ey[i] * py + e0[i];
            if (ex[i] > 0) lo = std::max(lo, -k / ex[i]);
            else if (ex[i] < 0) hi = std::min(hi, -k / ex[i]);
            else if (k < 0) hi = lo - 1;
        }
        const int x0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int x1 = std::min(kWidth - 1, static_cast<int>(std::floor(hi - 0.5f)));
        float z = a.z + dzdx * (static_cast<float>(x0) + 0.5f - a.x) + dzdy * (py - a.y) + spread;
        float* row = &depth_[static_cast<size_t>(y * kWidth)];
        for (int x = x0; x <= x1; ++x, z += dzdx) row[x] = std::min(row[x], z);
    }
}

void OcclusionBuffer::Finish() {
    if (!any_) return;
    for (int ty = 0; ty < kTilesY; ++ty)
        for (int tx = 0; tx < kTilesX; ++tx) {
            float far = -2;
            for (int y = ty * kTile; y < (ty + 1) * kTile; ++y)
                for (int x = tx * kTile; x < (tx + 1) * kTile; ++x) far = std::max(far, depth_[static_cast<size_t>(y * kWidth + x)]);
            tileFar_[static_cast<size_t>(ty * kTilesX + tx)] = far;
        }
}

bool OcclusionBuffer::Hides(const Bounds& world) const {
    if (!any_) return false;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f, nearZ = 2;
    for (int k = 0; k < 8; ++k) {
        const Vec3 p{k & 1 ? world.max.x : world.min.x, k & 2 ? world.max.y : world.min.y, k & 4 ? world.max.z : world.min.z};
        const Vec4 c = viewProj_ * Vec4{p.x, p.y, p.z, 1};
        if (c.z < -c.w || c.w <= 0) return false;  // reaches the camera's plane: could be anywhere on screen
        const float x = (c.x / c.w * 0.5f + 0.5f) * kWidth, y = (c.y / c.w * 0.5f + 0.5f) * kHeight;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        nearZ = std::min(nearZ, c.z / c.w);
    }
    // Two pixels more on every side: a pixel is an occluder's when its centre is, so a sliver of the box
    // could show past an occluder's edge where the pixels beside it read as covered.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - 2), x1 = std::min(kWidth - 1, static_cast<int>(std::floor(maxX)) + 2);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - 2), y1 = std::min(kHeight - 1, static_cast<int>(std::floor(maxY)) + 2);
    if (x0 > x1 || y0 > y1) return false;
    for (int ty = y0 / kTile; ty <= y1 / kTile; ++ty)
        for (int tx = x0 / kTile; tx <= x1 / kTile; ++tx) {
            if (tileFar_[static_cast<size_t>(ty * kTilesX + tx)] < nearZ) continue;  // the whole tile hides it
            for (int y = std::max(y0, ty * kTile); y <= std::min(y1, ty * kTile + kTile - 1); ++y)
                for (int x = std::max(x0, tx * kTile); x <= std::min(x1, tx * kTile + kTile - 1); ++x)
                    if (!(depth_[static_cast<size_t>(y * kWidth + x)] < nearZ)) return false;
        }
    return true;
}

}  // namespace engine
