// Light.h -- the sun: one directional light shining along its node's forward axis.
#pragma once
#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Fields: "color": [r,g,b], "intensity": 1. Only the first active light lights the scene.
class Light : public Component, public ActiveSet<Light> {
public:
    Color color = Color::white();
    float intensity = 1;

    Vec3 direction() const;  // where the light travels, world space
    // The light that lights the scene, or null (then only ambient light).
    static Light* sun() { return items().empty() ? nullptr : items().front(); }

    void OnEnable() override { JoinActiveSet(); }
    void OnDisable() override { LeaveActiveSet(); }
    void Deserialize(const FieldReader& r) override;
};

}  // namespace engine
