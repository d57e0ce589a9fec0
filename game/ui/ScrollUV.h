// ScrollUV.h -- scrolls the main texture of a rendered object's material with time (flowing water, signs).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

// Asset fields: "scrollSpeed_X", "scrollSpeed_Y" (uv units per second, default 0.5 each).
class ScrollUV : public engine::Component {
public:
    float scrollSpeed_X = 0.5f;
    float scrollSpeed_Y = 0.5f;

    void Deserialize(const engine::FieldReader& r) override;
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Material* _material = nullptr;  // the renderer's own copy, owned by the renderer
};
