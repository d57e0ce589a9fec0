// Time.cpp -- advances the clocks once per frame.
#include "engine/core/Time.h"

namespace engine {

// Advances scaled and unscaled time on each BeginFrame. deltaTime applies the current scale, so
// 0.02 s at half speed reads 0.01, but a fixed step gets fixedDelta_ unscaled.
float Time::deltaTime() { return inFixed_ ? fixedDelta_ : unscaledDelta_ * timeScale_; }

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    time_ += static_cast<double>(unscaledDelta) * timeScale_;
    ++frame_;
}

void Time::Reset() {
    unscaledDelta_ = 0;
    timeScale_ = 1;
    time_ = unscaledTime_ = 0;
    frame_ = 0;
    inFixed_ = false;
    fixedAlpha_ = 0;
}

}  // namespace engine
