// AudioClip.cpp -- WAV and Ogg decoding and the audio clip resource loader (.wav first, then .ogg).
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"


namespace engine {
namespace {

// Decodes WAV and Ogg Vorbis bytes into interleaved 16-bit samples and registers the clip loader
// during static initialization. The loader takes the first file that exists, picks the decoder by
// extension and names the clip after its resource path. Decoders report failure as null plus a
// reason, which the loader logs, so code calling Resources::Load sees just null.
uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

std::shared_ptr<AudioClip> loadClip(const std::string& path) {
    for (const char* ext : {".wav", ".ogg"}) {
        auto file = Resources::FileFor(path, ext);
        if (file.empty()) continue;
        FileIO::ReadError error;
        auto bytes = FileIO::ReadAll(file, &error);
        std::string why = error.why;
        std::shared_ptr<AudioClip> clip;
        if (bytes) clip = ext[1] == 'w' ? AudioClip::FromWav(*bytes, why) : AudioClip::FromOgg(*bytes, why);
        if (!clip) {
            Log::Error(bytes ? path + ext + ": " + why : why);
            // A broken .wav ends the search, so an .ogg of the same name is not tried. Load does
            // not cache null, so the next request decodes and logs again.
            return nullptr;
        }
        clip->name = path;
        return clip;
    }
    return nullptr;
}

const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<AudioClip>(loadClip);
    return true;
}();

}  // namespace

// Does nothing for a clip without a device buffer, or with one made before the last device
// shutdown.
AudioClip::~AudioClip() { AudioDevice::ReleaseBuffer(*this); }

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<uint8_t>& b, std::string& whyNot) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        whyNot = "not a RIFF WAVE file";
        return nullptr;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    // Chunks are length-prefixed and padded to even sizes; every length is checked against the file.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = le32(&b[at + 4]);
        // The loop condition keeps at + 8 within the file, so this subtraction cannot wrap,
        // whereas adding a huge size to at could where size_t is 32 bits.
        if (size > b.size() - at - 8) {
            whyNot = "chunk at byte " + std::to_string(at) + " runs past the end";
            return nullptr;
        }
        const uint8_t* body = &b[at + 8];
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16) {
            format = le16(body);
            channels = le16(body + 2);
            rate = static_cast<int>(le32(body + 4));
            bits = le16(body + 14);
            // The sub-format's first two bytes sit at offset 24, hence the minimum of 26.
            if (format == 0xFFFE && size >= 26) format = le16(body + 24);  // extensible: the sub-format
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            // Only remembered here; conversion waits until all chunks are read, so "data" may come
            // before "fmt ".
            data = body;
            dataSize = size;
        }
        // An odd size skips one pad byte: size 5 advances 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    if (!data || channels < 1 || channels > 2 || rate <= 0) {
        whyNot = "no PCM data with 1 or 2 channels";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->channels = channels;
    clip->frequency = rate;
    if (format == 1 && bits == 16) {
        clip->samples.resize(dataSize / 2);
        for (size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = static_cast<int16_t>(le16(data + i * 2));
    } else if (format == 1 && bits == 8) {
        clip->samples.resize(dataSize);
        // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        for (size_t i = 0; i < dataSize; ++i) clip->samples[i] = static_cast<int16_t>((data[i] - 128) << 8);
    } else if (format == 3 && bits == 32) {
        clip->samples.resize(dataSize / 4);
        for (size_t i = 0; i < clip->samples.size(); ++i) {
            uint32_t u = le32(data + i * 4);
            float f;
            std::memcpy(&f, &u, 4);
            // Clamping comes first because samples may exceed full scale: 1.5 becomes 32767
            // instead of overflowing int16_t.
            clip->samples[i] = static_cast<int16_t>(std::clamp(f, -1.0f, 1.0f) * 32767.0f);
        }
    } else {
        whyNot = "unsupported sample format " + std::to_string(format) + "/" + std::to_string(bits) + " bits";
        return nullptr;
    }
    // Drops an incomplete last frame: 7 stereo samples become 6.
    clip->samples.resize(clip->samples.size() - clip->samples.size() % static_cast<size_t>(channels));
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(const std::vector<uint8_t>& bytes, std::string& whyNot) {
    int channels = 0, rate = 0;
    short* out = nullptr;
    int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &out);
    if (frames < 0 || !out) {
        whyNot = "not a readable Ogg Vorbis stream";
        return nullptr;
    }
    if (channels < 1 || channels > 2) {
        // The decoder allocates out with malloc, so both this exit and the normal one must free
        // it.
        std::free(out);
        whyNot = std::to_string(channels) + " channels (only mono and stereo are played)";
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->channels = channels;
    clip->frequency = rate;
    // The frame count is per channel: 1000 stereo frames copy 2000 samples.
    clip->samples.assign(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    std::free(out);
    return clip;
}

}  // namespace engine
