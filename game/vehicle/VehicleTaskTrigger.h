// VehicleTaskTrigger.h -- marks the vehicle's "TaskTrigger" child, the collider job triggers recognise.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/VehicleController.h"

class GearBox;

class VehicleTaskTrigger : public engine::Component {
public:
    engine::Ref<engine::VehicleController> VehicleController;
    engine::Ref<::GearBox> GearBox;

    // Takes the physics component and gear box of the vehicle's root node.
    void Awake() override;
};
