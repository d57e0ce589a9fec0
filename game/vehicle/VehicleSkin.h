// VehicleSkin.h -- the body texture of a vehicle, on the body renderer's material slots.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

class VehicleSkin : public engine::Component {
public:
    static constexpr size_t BODY_MAT_INDEX = 0;
    static constexpr size_t SINGN_MAT_INDEX = 1;
    static constexpr size_t LIGHT_MAT_INDEX = 2;
    static constexpr const char* BODY_PATH = "VehicleMesh/Body";

    engine::Ref<engine::MeshRenderer> VehicleMeshRenderer;

    // This vehicle's own copies of the slots (null when the renderer or the slot is missing).
    engine::Material* BodyMat() const;
    engine::Material* SignMat() const;
    engine::Material* LightMat() const;

    // Sets the body's main texture; nothing happens without a body material.
    void SetBodySkin(std::shared_ptr<engine::Texture2D> texture);
    void SetBodySkin(const std::string& texturePath);

    void Awake() override;

private:
    engine::Material* slot(size_t index) const;
};
