// KeyTilt.h -- device tilt from two keys when no accelerometer is present: Z tilts left, X tilts right.
#pragma once

namespace engine {

// Holding a key leans the "device" towards that side up to kMaxAngle; letting go levels it again. The
// reading is what a phone lying flat and rolled by that angle reports (Input::acceleration()).
class KeyTilt {
public:
    static constexpr float kMaxAngle = 35;       // degrees
    static constexpr float kDegreesPerSecond = 140;
    // A real accelerometer feeds the acceleration; the keys then leave it alone.
    static void SetSensorActive(bool active) { sensorActive_ = active; }
    static bool sensorActive() { return sensorActive_; }
    static float angle() { return angle_; }
    // Runs once a frame in the input phase, after the fed keys apply.
    static void Tick(float unscaledDelta);
    static void Reset();

private:
    static inline bool sensorActive_ = false;
    static inline float angle_ = 0;
};

}  // namespace engine
