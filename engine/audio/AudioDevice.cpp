// AudioDevice.cpp -- OpenAL device, context, buffers and voices.
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
struct DeviceState {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool triedAndFailed = false;
    std::vector<ALuint> sources, buffers;
};
// Never destroyed: clips cached by Resources release their buffers from static destructors at exit, which
// may run after this state's own destructor would have.
DeviceState& dev() {
    static DeviceState* s = new DeviceState;
    return *s;
}
}  // namespace

bool AudioDevice::Available() {
    auto& d = dev();
    if (d.context) return true;
    if (d.triedAndFailed) return false;
    d.device = alcOpenDevice(nullptr);
    if (d.device) d.context = alcCreateContext(d.device, nullptr);
    if (!d.context || !alcMakeContextCurrent(d.context)) {
        if (d.device) alcCloseDevice(d.device);
        d.device = nullptr;
        d.context = nullptr;
        d.triedAndFailed = true;
        Log::Info("audio", "no audio device; sounds are silent");
        return false;
    }
    // Distances in metres; sources fade from their min to max distance.
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    return true;
}

void AudioDevice::Shutdown() {
    auto& d = dev();
    if (d.context) {
        for (ALuint s : d.sources) alSourceStop(s);
        if (!d.sources.empty()) alDeleteSources(static_cast<ALsizei>(d.sources.size()), d.sources.data());
        if (!d.buffers.empty()) alDeleteBuffers(static_cast<ALsizei>(d.buffers.size()), d.buffers.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(d.context);
        alcCloseDevice(d.device);
    }
    d = DeviceState{};
    ++generation_;
}

uint32_t AudioDevice::BufferFor(AudioClip& clip) {
    if (!Available()) return 0;
    if (clip.deviceBuffer && clip.deviceGeneration == generation_) return clip.deviceBuffer;
    ALuint b = 0;
    alGenBuffers(1, &b);
    alBufferData(b, clip.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples.data(),
                 static_cast<ALsizei>(clip.samples.size() * sizeof(int16_t)), clip.frequency);
    dev().buffers.push_back(b);
    clip.deviceBuffer = b;
    clip.deviceGeneration = generation_;
    return b;
}

void AudioDevice::ReleaseBuffer(AudioClip& clip) {
    auto& d = dev();
    if (!clip.deviceBuffer || clip.deviceGeneration != generation_ || !d.context) return;
    ALuint b = clip.deviceBuffer;
    alDeleteBuffers(1, &b);
    d.buffers.erase(std::remove(d.buffers.begin(), d.buffers.end(), b), d.buffers.end());
    clip.deviceBuffer = 0;
}

uint32_t AudioDevice::NewSource() {
    if (!Available()) return 0;
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) return 0;  // out of voices: this player stays silent
    dev().sources.push_back(s);
    return s;
}

void AudioDevice::FreeSource(uint32_t source, uint64_t generation) {
    auto& d = dev();
    if (!source || generation != generation_ || !d.context) return;
    ALuint s = source;
    alSourceStop(s);
    alDeleteSources(1, &s);
    d.sources.erase(std::remove(d.sources.begin(), d.sources.end(), s), d.sources.end());
}

void AudioDevice::SetListener(const Vec3& p, const Vec3& f, const Vec3& u, float gain) {
    if (!dev().context) return;
    // OpenAL is right-handed: mirror z so left and right are heard where they are seen.
    const float orientation[6] = {f.x, f.y, -f.z, u.x, u.y, -u.z};
    alListener3f(AL_POSITION, p.x, p.y, -p.z);
    alListenerfv(AL_ORIENTATION, orientation);
    alListenerf(AL_GAIN, gain);
}

}  // namespace engine
