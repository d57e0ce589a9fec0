// AmbulanceAudioController.h -- a vehicle's two sound sources: the engine-audio part and the siren.
#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/VehicleAudio.h"

// The siren: an audio source on the vehicle playing the siren clip.
struct Alarm {
    engine::Ref<engine::AudioSource> Source;
    float Volume = 0.3f;

    void Play();
    void Stop();
    // Mutes while the sound is off; a playing siren keeps playing.
    void SwitchSound(bool isOn);
};

// Asset fields: "alarmSource": node path of the siren's AudioSource (default the child "Siren"),
// "alarmVolume": 0.3. The engine-audio part is the VehicleAudio on the same node.
class AmbulanceAudioController : public engine::Component {
public:
    static constexpr const char* ALARM_SOURCE_PATH = "Siren";

    engine::Ref<engine::VehicleAudio> VehicleAudio;
    Alarm AlarmSound;

    // Applies the sound switch, silences both and follows the switch from now on.
    void InitSetting();
    void PlayVehicleSound();
    void StopVehicleSound();
    void PlayAlarmSound() { AlarmSound.Play(); }
    void StopAlarmSound() { AlarmSound.Stop(); }
    void OnSoundSwitchChange();

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const engine::FieldReader& f) override;
};
