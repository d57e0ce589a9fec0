// VehicleAudio.cpp -- engine pitch from the speed, tyre volume from the slide, a knock per hard hit.
#include "engine/physics/VehicleAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/physics/Collision.h"
#include "engine/physics/VehicleController.h"

namespace engine {

RD_REGISTER_COMPONENT(VehicleAudio);

void VehicleAudio::Deserialize(const FieldReader& f) {
    f.Get("engineClip", engineClip_);
    f.Get("tyreClip", tyreClip_);
    f.Get("impactClip", impactClip_);
    f.Get("engineVolume", engineVolume_);
    f.Get("minPitch", minPitch_);
    f.Get("maxPitch", maxPitch_);
    f.Get("tyreVolume", tyreVolume_);
    f.Get("skidForFullVolume", skidForFull_);
    f.Get("impactVolume", impactVolume_);
    f.Get("impulseForFullVolume", impulseForFull_);
    f.Get("minImpactImpulse", minImpactImpulse_);
    // Both values are divisors later on, so they are kept above zero.
    skidForFull_ = std::max(skidForFull_, 0.01f);
    impulseForFull_ = std::max(impulseForFull_, 1.0f);
}

AudioSource* VehicleAudio::makeSource(const std::string& clip, bool loop) {
    // No clip means no source; the other methods test for null before using one.
    if (clip.empty()) return nullptr;
    auto* s = node()->AddComponent<AudioSource>();
    s->clip = Resources::Load<AudioClip>(clip);
    s->loop = loop;
    s->playOnAwake = false;
    s->spatialBlend = 1;
    // The switch may be set before Awake, when there are no sources to mute, so each new one takes
    // its state from soundOn_.
    s->mute = !soundOn_;
    return s;
}

void VehicleAudio::Awake() {
    engine_ = makeSource(engineClip_, true);
    tyre_ = makeSource(tyreClip_, true);
    impact_ = makeSource(impactClip_, false);
    vehicle_ = node()->GetComponent<VehicleController>();
}

void VehicleAudio::OnEnable() {
    if (engine_) engine_->Play();
    if (tyre_) {
        // The tyre loop starts silent and runs on; Update raises its volume with the skid, so no
        // sound bursts out on enabling.
        tyre_->volume = 0;
        tyre_->Play();
    }
}

void VehicleAudio::OnDisable() {
    for (AudioSource* s : {engine_.get(), tyre_.get(), impact_.get()})
        if (s) s->Stop();
}

void VehicleAudio::SetSoundSwitch(bool on) {
    soundOn_ = on;
    // Muting leaves the loops running, so switching back on needs no restart.
    for (AudioSource* s : {engine_.get(), tyre_.get(), impact_.get()})
        if (s) s->mute = !on;
}

void VehicleAudio::Update() {
    VehicleController* v = vehicle_.get();
    if (!v) return;
    if (engine_) {
        // Reversing sounds like driving forward, and speeds past the top one add nothing. At -10
        // with a top speed of 40 the share is 0.25, so pitches from 1 to 2 give 1.25.
        const float share = std::min(std::fabs(v->speed()) / v->topSpeed(), 1.0f);
        engine_->pitch = minPitch_ + (maxPitch_ - minPitch_) * share;
        engine_->volume = engineVolume_;
    }
    if (tyre_) tyre_->volume = tyreVolume_ * std::min(v->skid() / skidForFull_, 1.0f);
}

void VehicleAudio::OnCollisionEnter(const Collision& c) {
    const float j = c.impulse.Length();
    // Light touches below the threshold make no sound.
    if (!impact_ || j < minImpactImpulse_) return;
    // Loudness grows linearly up to a cap: with full volume at 4000, an impulse of 1000 plays at a
    // quarter of impactVolume_.
    impact_->volume = impactVolume_ * std::min(j / impulseForFull_, 1.0f);
    impact_->Play();
}

}  // namespace engine
