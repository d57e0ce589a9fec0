// AudioDevice.h -- the OpenAL Soft device behind audio players; opened on first use, silent when absent.
#pragma once
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class AudioClip;

// ALSOFT_DRIVERS chooses the driver (headless runs use "null"). Without a device every player keeps its
// state and nothing is heard.
class AudioDevice {
public:
    // Opens the device once; false when there is none (told once in the log).
    static bool Available();
    // Closes the device; players reacquire voices on their next Play. The wave driver finishes its file here.
    static void Shutdown();
    static uint64_t generation() { return generation_; }

    static uint32_t BufferFor(AudioClip& clip);
    static void ReleaseBuffer(AudioClip& clip);
    static uint32_t NewSource();
    static void FreeSource(uint32_t source, uint64_t generation);
    static void SetListener(const Vec3& position, const Vec3& forward, const Vec3& up, float gain);

private:
    static inline uint64_t generation_ = 1;
};

}  // namespace engine
