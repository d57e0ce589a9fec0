// Frustum.h -- the six planes of a camera's view volume and box tests against them.
#pragma once
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

struct Frustum {
    Vec4 planes[6];  // a x + b y + c z + d >= 0 inside

    static Frustum FromViewProjection(const Mat4& m) {
        Frustum f;
        auto row = [&](int r) { return Vec4{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
        Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
        auto add = [](Vec4 a, Vec4 b, float s) { return Vec4{a.x + b.x * s, a.y + b.y * s, a.z + b.z * s, a.w + b.w * s}; };
        f.planes[0] = add(r3, r0, 1);
        f.planes[1] = add(r3, r0, -1);
        f.planes[2] = add(r3, r1, 1);
        f.planes[3] = add(r3, r1, -1);
        f.planes[4] = add(r3, r2, 1);
        f.planes[5] = add(r3, r2, -1);
        return f;
    }
    // False only when the box is surely outside.
    bool Intersects(const Bounds& b) const {
        for (const Vec4& p : planes) {
            Vec3 v{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
            if (p.x * v.x + p.y * v.y + p.z * v.z + p.w < 0) return false;
        }
        return true;
    }
    // The world box around a local box carried by a transform.
    static Bounds Transform(const Bounds& local, const Mat4& m) {
        Vec3 c = m.MultiplyPoint(local.center()), e = local.extents();
        Vec3 w{std::fabs(m.at(0, 0)) * e.x + std::fabs(m.at(0, 1)) * e.y + std::fabs(m.at(0, 2)) * e.z,
               std::fabs(m.at(1, 0)) * e.x + std::fabs(m.at(1, 1)) * e.y + std::fabs(m.at(1, 2)) * e.z,
               std::fabs(m.at(2, 0)) * e.x + std::fabs(m.at(2, 1)) * e.y + std::fabs(m.at(2, 2)) * e.z};
        return {c - w, c + w};
    }
};

}  // namespace engine
