// VehicleShowPos.cpp -- places the vehicle and the start-screen camera at a parking marker.
#include "game/vehicle/VehicleShowPos.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"

// Copies a marker's pose to a vehicle, and the pose of a named child to a camera. The child is
// looked up when the marker is set up and then reused.
RD_REGISTER_COMPONENT(VehicleShowPos);

// Called from both Deserialize and Awake; the first lookup that succeeds is kept, so the second
// call costs nothing.
void VehicleShowPos::findCameraPos() {
    if (!_cameraPos) _cameraPos = node()->Find(CAMERA_SHOW_POS);
}

// A missing child raises an error only when the camera pose is asked for; placing vehicles still
// works.
engine::Node& VehicleShowPos::cameraPos() const {
    engine::Node* n = _cameraPos.get();
    if (!n) throw engine::Error("VehicleShowPos " + node()->Path() + " has no child " + CAMERA_SHOW_POS);
    return *n;
}

engine::Vec3 VehicleShowPos::ShowPosition() const { return node()->position(); }
engine::Quat VehicleShowPos::ShowRotation() const { return node()->rotation(); }
engine::Vec3 VehicleShowPos::CameraPosition() const { return cameraPos().position(); }
engine::Quat VehicleShowPos::CameraRotation() const { return cameraPos().rotation(); }

void VehicleShowPos::SetVehiclePos(engine::Node* vehicle) const {
    vehicle->SetPosition(ShowPosition());
    vehicle->SetRotation(ShowRotation());
}

void VehicleShowPos::SetCameraPos(engine::Node* camera) const {
    camera->SetPosition(CameraPosition());
    camera->SetRotation(CameraRotation());
}
