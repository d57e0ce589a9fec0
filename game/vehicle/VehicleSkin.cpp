// VehicleSkin.cpp -- the body material's main texture, set on the vehicle's own copy of it.
#include "game/vehicle/VehicleSkin.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Node.h"

// Finds the body's mesh renderer by path and swaps the main texture of its first material. The
// slot getters share one bounds check, and the renderer is looked up in Awake, so they give null
// before that.
RD_REGISTER_COMPONENT(VehicleSkin);

// Without a node at BODY_PATH the renderer stays empty and skin changes have no effect.
void VehicleSkin::Awake() {
    if (engine::Node* body = node()->Find(BODY_PATH)) VehicleMeshRenderer = body->GetComponent<engine::MeshRenderer>();
}

// With two materials, index 1 is valid and LightMat, index 2, gives null.
engine::Material* VehicleSkin::slot(size_t index) const {
    engine::MeshRenderer* r = VehicleMeshRenderer.get();
    return r && index < r->materialCount() ? r->EditableMaterial(index) : nullptr;
}

engine::Material* VehicleSkin::BodyMat() const { return slot(BODY_MAT_INDEX); }
engine::Material* VehicleSkin::SignMat() const { return slot(SINGN_MAT_INDEX); }
engine::Material* VehicleSkin::LightMat() const { return slot(LIGHT_MAT_INDEX); }

void VehicleSkin::SetBodySkin(std::shared_ptr<engine::Texture2D> texture) {
    engine::Material* body = BodyMat();
    if (!body) return;
    body->mainTexture = std::move(texture);
}

void VehicleSkin::SetBodySkin(const std::string& texturePath) {
    SetBodySkin(engine::Resources::Load<engine::Texture2D>(texturePath));
}
