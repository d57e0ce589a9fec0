// AudioClip.h -- decoded sound: 16-bit PCM samples from "<path>.wav" or "<path>.ogg".
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    ~AudioClip();
    std::string name;
    int channels = 1;
    int frequency = 44100;
    std::vector<int16_t> samples;  // interleaved

    int frames() const { return channels > 0 ? static_cast<int>(samples.size()) / channels : 0; }
    float length() const { return frequency > 0 ? static_cast<float>(frames()) / static_cast<float>(frequency) : 0; }

    // Decoders; null with the reason when the data is not a sound we read (PCM 8/16/32-bit float WAV, Ogg Vorbis).
    static std::shared_ptr<AudioClip> FromWav(const std::vector<uint8_t>& bytes, std::string& whyNot);
    static std::shared_ptr<AudioClip> FromOgg(const std::vector<uint8_t>& bytes, std::string& whyNot);

    // The audio device's buffer for this clip (device bookkeeping).
    uint32_t deviceBuffer = 0;
    uint64_t deviceGeneration = 0;
};

}  // namespace engine
