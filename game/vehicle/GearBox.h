// GearBox.h -- the automatic gear selector P/D/R; the input component gives each selection its meaning.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/VehicleController.h"
#include "game/vehicle/TransmissionGearSelector.h"

class GearBox : public engine::Component {
public:
    engine::Ref<engine::VehicleController> Target;
    ::TransmissionGearSelector TransmissionGearSelector = ::TransmissionGearSelector::P;

    // Any selection may follow any other at any speed.
    void ChangeGearSelector(::TransmissionGearSelector selector) { TransmissionGearSelector = selector; }
    // Takes the physics component of its node when none is set, and selects P.
    void OnEnable() override;
};
