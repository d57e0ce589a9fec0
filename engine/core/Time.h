// Time.h -- game time (scaled), unscaled time, the fixed step and the frame counter.
#pragma once
#include <cstdint>

namespace engine {

class Time {
public:
    // Inside FixedUpdate and the physics step this is the fixed step.
    static float deltaTime();
    static float unscaledDeltaTime() { return unscaledDelta_; }
    static float fixedDeltaTime() { return fixedDelta_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    static int64_t frameCount() { return frame_; }
    static bool inFixedStep() { return inFixed_; }
    // How far game time has run past the last fixed step, as a share of a step (0..1): for drawing bodies
    // between their last two physics poses.
    static float fixedStepAlpha() { return fixedAlpha_; }

    // Driven by the frame loop.
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool v) { inFixed_ = v; }
    static void SetFixedStepAlpha(float a) { fixedAlpha_ = a; }
    static void Reset();

private:
    static inline float unscaledDelta_ = 0, fixedDelta_ = 0.02f, timeScale_ = 1, fixedAlpha_ = 0;
    static inline double time_ = 0, unscaledTime_ = 0;
    static inline int64_t frame_ = 0;
    static inline bool inFixed_ = false;
};

}  // namespace engine
