// AmbulanceAudioController.cpp -- engine sound on launch, siren in missions, both under the sound switch.
#include "game/vehicle/AmbulanceAudioController.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "game/save/PlayerPrefsTools.h"

// Drives a vehicle's engine sound and siren and keeps both in step with the player's sound switch.
// Loading or Awake finds the sources, and InitSetting then applies the switch, silences both and
// subscribes to later changes. Playing and muting are independent: a switch change alters only the
// mute state, so a siren started while muted becomes audible once sound is turned on.
RD_REGISTER_COMPONENT(AmbulanceAudioController);

void Alarm::Play() {
    if (!Source) return;
    // The volume is applied at each start, so a changed Volume is heard from the next Play.
    Source->volume = Volume;
    Source->Play();
}

void Alarm::Stop() {
    if (Source) Source->Stop();
}

void Alarm::SwitchSound(bool isOn) {
    if (Source) Source->mute = !isOn;
}

void AmbulanceAudioController::Deserialize(const engine::FieldReader& f) {
    if (engine::Node* n = f.GetNode("alarmSource")) {
        AlarmSound.Source = n->GetComponent<engine::AudioSource>();
        // A node named in the asset must carry an AudioSource, or loading fails; a missing default
        // siren is tolerated in Awake.
        if (!AlarmSound.Source) throw engine::Error("AmbulanceAudioController: no AudioSource at " + n->Path());
    }
    f.Get("alarmVolume", AlarmSound.Volume);
}

void AmbulanceAudioController::Awake() {
    VehicleAudio = GetComponent<engine::VehicleAudio>();
    // A source set from the asset is kept; the default child is only a fallback.
    if (!AlarmSound.Source)
        if (engine::Node* siren = node()->Find(ALARM_SOURCE_PATH))
            AlarmSound.Source = siren->GetComponent<engine::AudioSource>();
}

void AmbulanceAudioController::InitSetting() {
    const bool on = PlayerPrefsTools::SoundSwitchIsOn();
    if (VehicleAudio) VehicleAudio->SetSoundSwitch(on);
    StopVehicleSound();
    AlarmSound.SwitchSound(on);
    StopAlarmSound();
    // Prepared again (a showroom vehicle reused) it still listens once.
    PlayerPrefsTools::ChangeSoundSwitchEvent.Unbind(this, &AmbulanceAudioController::OnSoundSwitchChange);
    // Binding after the Unbind keeps one subscription however often the vehicle is prepared.
    PlayerPrefsTools::ChangeSoundSwitchEvent.Bind(this, &AmbulanceAudioController::OnSoundSwitchChange);
}

void AmbulanceAudioController::PlayVehicleSound() {
    if (VehicleAudio) VehicleAudio->SetEnabled(true);
}

void AmbulanceAudioController::StopVehicleSound() {
    if (VehicleAudio) VehicleAudio->SetEnabled(false);
}

void AmbulanceAudioController::OnSoundSwitchChange() {
    const bool on = PlayerPrefsTools::SoundSwitchIsOn();
    if (VehicleAudio) VehicleAudio->SetSoundSwitch(on);
    AlarmSound.SwitchSound(on);
}

// Ends the subscription so that the event no longer refers to this component after its
// destruction.
void AmbulanceAudioController::OnDestroy() {
    PlayerPrefsTools::ChangeSoundSwitchEvent.Unbind(this, &AmbulanceAudioController::OnSoundSwitchChange);
}
