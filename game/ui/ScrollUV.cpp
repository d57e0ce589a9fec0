// ScrollUV.cpp -- offset = time since start x speed, on the object's own copy of its material.
#include "game/ui/ScrollUV.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

RD_REGISTER_COMPONENT(ScrollUV);

void ScrollUV::Deserialize(const engine::FieldReader& r) {
    r.Get("scrollSpeed_X", scrollSpeed_X);
    r.Get("scrollSpeed_Y", scrollSpeed_Y);
}

void ScrollUV::Awake() {
    _renderer = GetComponent<engine::MeshRenderer>();
    // Its own copy, so other objects sharing the material do not scroll with it.
    _material = _renderer ? _renderer->EditableMaterial(0) : nullptr;
}

void ScrollUV::Update() {
    if (!_renderer || !_material) return;
    const float t = static_cast<float>(engine::Time::time());
    _material->offset = {t * scrollSpeed_X, t * scrollSpeed_Y};
}
