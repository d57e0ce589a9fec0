// NormalMatrix.h -- how a transform carries normals, and whether it mirrors (turns windings over).
#pragma once
#include "engine/core/Math.h"

namespace engine {

// A negative determinant: the transform mirrors, so triangle windings turn over.
inline bool Mirrors(const Mat4& m) {
    Vec3 x{m.at(0, 0), m.at(1, 0), m.at(2, 0)}, y{m.at(0, 1), m.at(1, 1), m.at(2, 1)}, z{m.at(0, 2), m.at(1, 2), m.at(2, 2)};
    return Vec3::Dot(Vec3::Cross(x, y), z) < 0;
}

// Normals follow the inverse transpose of the 3x3 part; its cofactor matrix is that times the
// determinant, so the determinant's sign is put back (lengths are left to the user to normalise).
// Column-major 3x3, as GLSL reads it.
inline void NormalMatrix(const Mat4& m, float out[9]) {
    auto a = [&](int r, int c) { return m.at(r, c); };
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2),
                c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const float c10 = a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2), c11 = a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0),
                c12 = a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1);
    const float c20 = a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1), c21 = a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2),
                c22 = a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0);
    const float sign = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02 < 0 ? -1.0f : 1.0f;
    const float cols[9] = {c00, c10, c20, c01, c11, c21, c02, c12, c22};
    for (int i = 0; i < 9; ++i) out[i] = cols[i] * sign;
}

inline Vec3 TransformNormal(const float nm[9], const Vec3& n) {
    return Vec3{nm[0] * n.x + nm[3] * n.y + nm[6] * n.z, nm[1] * n.x + nm[4] * n.y + nm[7] * n.z,
                nm[2] * n.x + nm[5] * n.y + nm[8] * n.z}
        .Normalized();
}

}  // namespace engine
