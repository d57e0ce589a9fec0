// VehicleLight.cpp -- light nodes switched on and off; the siren clip flashes the two siren lights.
#include "game/vehicle/VehicleLight.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"

// Finds a vehicle's brake and siren lights by node name and switches them. The brake light is a
// node set active or inactive, while the siren runs through an animation clip. Vehicles lacking
// any of these nodes are accepted, and the calls then do nothing for them.
RD_REGISTER_COMPONENT(VehicleLight);

void VehicleLight::Awake() {
    BrakeLight = node()->Find("BrakeLight");
    if (engine::Node* signal = node()->Find("SignalLight")) {
        AlarmLightAnim = signal->GetComponent<engine::Animation>();
        AlarmLightBlue = signal->Find("B");
        AlarmLightRed = signal->Find("A");
    }
}

void VehicleLight::InitSetting() {
    CloseBrakeLight();
    CloseAlarmLight();
}

void VehicleLight::OpenBrakeLight() {
    if (BrakeLight) BrakeLight->SetActive(true);
}

void VehicleLight::CloseBrakeLight() {
    if (BrakeLight) BrakeLight->SetActive(false);
}

void VehicleLight::OpenAlarmLight() {
    if (AlarmLightAnim) AlarmLightAnim->Play(ANIM_NAME_ALARM);
}

void VehicleLight::CloseAlarmLight() {
    if (!AlarmLightAnim) return;
    // The clip is stopped before the lights go off, since it drives both and could light them
    // again.
    AlarmLightAnim->Stop();
    if (AlarmLightBlue) AlarmLightBlue->SetActive(false);
    if (AlarmLightRed) AlarmLightRed->SetActive(false);
}
