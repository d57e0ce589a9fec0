// Occluder.cpp -- the occluder boxes from asset files.
#include "engine/render/Occluder.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/PrefabJson.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"

namespace engine {

// Reads an occluder's boxes from JSON centre and size into min and max corners, then hands them to
// SetBoxes, which keeps the enclosing bounds in step.
RD_REGISTER_COMPONENT(Occluder);

// Bounds grow from the first box, not from a default Bounds, whose own extent could otherwise be
// counted in.
void Occluder::SetBoxes(std::vector<Bounds> b) {
    boxes_ = std::move(b);
    bounds_ = boxes_.empty() ? Bounds{} : boxes_[0];
    for (const Bounds& box : boxes_) bounds_.Encapsulate(box);
}

void Occluder::Deserialize(const FieldReader& r) {
    if (!r.Has("boxes")) return;
    const std::string where = node()->name() + "/Occluder";
    const auto& list = r.json()["boxes"];
    if (!list.is_array()) throw Error(where + ": \"boxes\" must be a list");
    // Collected apart from boxes_, so a bad entry throws with the old boxes still in place.
    std::vector<Bounds> read;
    read.reserve(list.size());
    for (const auto& b : list) {
        if (!b.is_array() || b.size() != 6 || !std::all_of(b.begin(), b.end(), HoldsFloat))
            throw Error(where + ": each box must be [cx, cy, cz, sx, sy, sz]");
        const Vec3 centre{b[0].get<float>(), b[1].get<float>(), b[2].get<float>()};
        const Vec3 half{b[3].get<float>() / 2, b[4].get<float>() / 2, b[5].get<float>() / 2};
        // Written negated so that NaN fails too.
        if (!(half.x > 0 && half.y > 0 && half.z > 0)) throw Error(where + ": a box's size must be above 0");
        read.push_back({centre - half, centre + half});
    }
    SetBoxes(std::move(read));
}

}  // namespace engine
