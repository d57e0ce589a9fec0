// GearBox.cpp -- the gear box starts in P on every enable.
#include "game/vehicle/GearBox.h"

#include "engine/assets/Prefab.h"

RD_REGISTER_COMPONENT(GearBox);

void GearBox::OnEnable() {
    if (!Target) Target = GetComponent<engine::VehicleController>();
    TransmissionGearSelector = ::TransmissionGearSelector::P;
}
