// Light.cpp -- the sun's direction and fields.
#include "engine/render/Light.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"

namespace engine {
RD_REGISTER_COMPONENT(Light);

Vec3 Light::direction() const { return node()->forward(); }

void Light::Deserialize(const FieldReader& r) {
    r.Get("color", color);
    r.Get("intensity", intensity);
}

}  // namespace engine
