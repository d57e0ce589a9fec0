// Occluder.h -- boxes of solid, opaque geometry (buildings) that hide what lies behind them from a camera
// that draws the node's layer. A box must lie inside what is drawn there, or things behind it vanish.
#pragma once
#include <vector>

#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Fields in asset files:
//   "boxes": [[cx, cy, cz, sx, sy, sz], ...]   centre and size of each box in the node's space
class Occluder : public Component, public ActiveSet<Occluder> {
public:
    const std::vector<Bounds>& boxes() const { return boxes_; }
    // The boxes' bounds in the node's space (none when there are no boxes).
    const Bounds& bounds() const { return bounds_; }
    void SetBoxes(std::vector<Bounds> b);

    void OnEnable() override { JoinActiveSet(); }
    void OnDisable() override { LeaveActiveSet(); }
    void Deserialize(const FieldReader& r) override;

private:
    std::vector<Bounds> boxes_;
    Bounds bounds_;
};

}  // namespace engine
