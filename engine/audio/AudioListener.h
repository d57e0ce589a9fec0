// AudioListener.h -- where the game is heard from: the node of the one active listener.
#pragma once
#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"

namespace engine {

// No fields. With several active listeners the first heard wins; with none, sounds are heard from the origin.
class AudioListener : public Component, public ActiveSet<AudioListener> {
public:
    // Master volume of everything heard (0..1).
    static float volume() { return volume_; }
    static void SetVolume(float v) { volume_ = v < 0 ? 0 : (v > 1 ? 1 : v); }
    static AudioListener* current() { return items().empty() ? nullptr : items().front(); }

    void OnEnable() override { JoinActiveSet(); }
    void OnDisable() override { LeaveActiveSet(); }

private:
    static inline float volume_ = 1;
};

}  // namespace engine
