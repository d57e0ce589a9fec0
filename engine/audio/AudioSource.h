// AudioSource.h -- an audio player on a node: clip, volume, pitch, loop, mute, delayed play.
#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"

namespace engine {

// Fields in asset files: "clip": "Sound/Siren" (resource path), "volume": 1, "pitch": 1, "loop": false,
// "mute": false, "playOnAwake": true, "spatialBlend": 0 (0 heard flat, 1 placed at the node),
// "minDistance": 1, "maxDistance": 500.
// The play state advances with the frame's unscaled time, so a paused game (time scale 0) keeps its
// music, and a headless run plays "silently" at the same pace as a window. Muting keeps the position.
class AudioSource : public Component, public ActiveSet<AudioSource> {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    float spatialBlend = 0;
    float minDistance = 1, maxDistance = 500;

    // Starts the clip from its beginning after delay seconds (restarts a playing one).
    void Play(float delay = 0);
    void Stop();
    // True from Play (the delay included) until Stop or the end of a clip that does not loop.
    bool isPlaying() const { return playing_; }
    // Seconds into the clip (0 while the delay runs).
    float time() const { return time_; }
    // Advances the play state (the component's Update does it each frame).
    void Advance(float dt);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void Deserialize(const FieldReader& r) override;

private:
    void startVoice();
    void syncVoice();

    bool playing_ = false;
    float delay_ = 0, time_ = 0;
    uint32_t voice_ = 0;
    uint64_t voiceGeneration_ = 0;
    bool voiceRunning_ = false;
};

}  // namespace engine
