// VehicleAudio.h -- the engine-audio part of the vehicle physics: engine, tyre and impact sounds.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;
class VehicleController;

// Asset fields:
//   "engineClip", "tyreClip", "impactClip": sound resources ("Sound/Vehicle/Engine", ...); each optional
//   "engineVolume": 0.6   "minPitch": 0.8 at rest   "maxPitch": 2.0 at the top speed
//   "tyreVolume": 0.5 at "skidForFullVolume" m/s of sliding (4)
//   "impactVolume": 1 at "impulseForFullVolume" N*s (15000); hits below "minImpactImpulse" (800) are silent
// Enabled, it runs the engine and tyre loops; disabled, it is silent. The sound switch mutes its players
// without stopping them.
class VehicleAudio : public Component {
public:
    void SetSoundSwitch(bool on);
    bool soundSwitch() const { return soundOn_; }
    AudioSource* engineSource() const { return engine_.get(); }
    AudioSource* tyreSource() const { return tyre_.get(); }
    AudioSource* impactSource() const { return impact_.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnCollisionEnter(const Collision& c) override;
    void Deserialize(const FieldReader& f) override;

private:
    AudioSource* makeSource(const std::string& clip, bool loop);

    std::string engineClip_, tyreClip_, impactClip_;
    float engineVolume_ = 0.6f, minPitch_ = 0.8f, maxPitch_ = 2.0f;
    float tyreVolume_ = 0.5f, skidForFull_ = 4;
    float impactVolume_ = 1, impulseForFull_ = 15000, minImpactImpulse_ = 800;
    bool soundOn_ = true;
    Ref<AudioSource> engine_, tyre_, impact_;
    Ref<VehicleController> vehicle_;
};

}  // namespace engine
