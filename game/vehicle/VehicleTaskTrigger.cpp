// VehicleTaskTrigger.cpp -- the task collider's links to its vehicle, found by walking up to the root.
#include "game/vehicle/VehicleTaskTrigger.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "game/vehicle/GearBox.h"

RD_REGISTER_COMPONENT(VehicleTaskTrigger);

void VehicleTaskTrigger::Awake() {
    engine::Node* root = node()->root();
    VehicleController = root->GetComponent<engine::VehicleController>();
    GearBox = root->GetComponent<::GearBox>();
}
