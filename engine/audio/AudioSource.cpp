// AudioSource.cpp -- the player's own clock and its OpenAL voice.
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {
// Keeps a clip's play position on its own clock and drives an OpenAL voice to match. Play and Stop
// set the state, Update feeds unscaled time to Advance, and Advance ends, wraps or starts
// playback. The voice is optional: when startVoice gets no source or buffer, the clock runs on
// alone. A voice id counts only while its stored generation equals the device's.
RD_REGISTER_COMPONENT(AudioSource);


void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

void AudioSource::Start() {
    // A Play made before Start is left running, not restarted.
    if (playOnAwake && !playing_) Play();
}

void AudioSource::OnEnable() {
    JoinActiveSet();
    // Enabling again replays a play-on-awake player; the first time, Start does (fields set after
    // AddComponent still count).
    if (lifecycle().started && playOnAwake && !playing_) Play();
}

void AudioSource::OnDisable() {
    LeaveActiveSet();
    Stop();
}

void AudioSource::OnDestroy() {
    AudioDevice::FreeSource(voice_, voiceGeneration_);
    voice_ = 0;
}

void AudioSource::Play(float delay) {
    if (!clip) return;
    playing_ = true;
    time_ = 0;
    delay_ = std::max(delay, 0.0f);
    // Stopping first also lets startVoice set AL_BUFFER, which OpenAL refuses on a playing source.
    if (voice_ && voiceGeneration_ == AudioDevice::generation()) alSourceStop(voice_);
    voiceRunning_ = false;
    if (delay_ == 0) startVoice();
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0;
    delay_ = 0;
    if (voice_ && voiceGeneration_ == AudioDevice::generation()) alSourceStop(voice_);
    voiceRunning_ = false;
}

void AudioSource::startVoice() {
    // A voice from an earlier device generation is forgotten here, not freed, and a new one is
    // requested.
    if (voiceGeneration_ != AudioDevice::generation()) voice_ = 0;
    if (!voice_) {
        voice_ = AudioDevice::NewSource();
        voiceGeneration_ = AudioDevice::generation();
    }
    uint32_t buffer = AudioDevice::BufferFor(*clip);
    if (!voice_ || !buffer) return;
    alSourcei(voice_, AL_BUFFER, static_cast<ALint>(buffer));
    syncVoice();
    alSourcef(voice_, AL_SEC_OFFSET, time_);
    alSourcePlay(voice_);
    voiceRunning_ = true;
}

void AudioSource::syncVoice() {
    alSourcef(voice_, AL_GAIN, mute ? 0.0f : std::max(volume, 0.0f));
    alSourcef(voice_, AL_PITCH, std::clamp(pitch, 0.01f, 4.0f));
    alSourcei(voice_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    // Unplaced sounds sit at zero relative to the listener, so its movement changes nothing.
    // Placed ones use world space with z negated: (1, 2, 3) goes out as (1, 2, -3).
    bool placed = spatialBlend > 0.5f;
    alSourcei(voice_, AL_SOURCE_RELATIVE, placed ? AL_FALSE : AL_TRUE);
    Vec3 p = placed ? node()->position() : Vec3{};
    alSource3f(voice_, AL_POSITION, p.x, p.y, -p.z);
    alSourcef(voice_, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(voice_, AL_MAX_DISTANCE, maxDistance);
}

void AudioSource::Advance(float dt) {
    if (!playing_ || !clip) return;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // The overshoot counts as played time: a 0.05 s delay and a 0.08 s frame leave 0.03 s for
        // time_.
        dt = -delay_;
        delay_ = 0;
        startVoice();
    }
    const float len = clip->length();
    time_ += dt * std::max(pitch, 0.0f);
    if (time_ >= len) {
        // A 2 s loop at 2.1 wraps to 0.1. A zero-length clip stops even when looping, as fmod by
        // zero gives NaN.
        if (loop && len > 0) {
            time_ = std::fmod(time_, len);
        } else {
            Stop();
            return;
        }
    }
    if (voiceRunning_ && voiceGeneration_ == AudioDevice::generation()) syncVoice();
}

void AudioSource::Deserialize(const FieldReader& r) {
    std::string path;
    r.Get("clip", path);
    if (!path.empty()) {
        clip = Resources::Load<AudioClip>(path);
        if (!clip) throw Error(node()->name() + "/AudioSource: no audio clip '" + path + "'");
    }
    r.Get("volume", volume);
    r.Get("pitch", pitch);
    r.Get("loop", loop);
    r.Get("mute", mute);
    r.Get("playOnAwake", playOnAwake);
    r.Get("spatialBlend", spatialBlend);
    r.Get("minDistance", minDistance);
    r.Get("maxDistance", maxDistance);
}

}  // namespace engine
