// VehicleShowPos.h -- a parking marker in the city: the vehicle's pose outside missions and the start-screen camera's.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}

class VehicleShowPos : public engine::Component {
public:
    static constexpr const char* CAMERA_SHOW_POS = "CameraVehiclePos";

    engine::Vec3 ShowPosition() const;
    engine::Quat ShowRotation() const;
    // The pose of the child "CameraVehiclePos"; an error when the marker has none.
    engine::Vec3 CameraPosition() const;
    engine::Quat CameraRotation() const;

    // Position first, then rotation, as the marker's.
    void SetVehiclePos(engine::Node* vehicle) const;
    void SetCameraPos(engine::Node* camera) const;

    void Awake() override { findCameraPos(); }
    void Deserialize(const engine::FieldReader&) override { findCameraPos(); }

private:
    void findCameraPos();
    engine::Node& cameraPos() const;
    engine::Ref<engine::Node> _cameraPos;
};
