// AudioSourceTest.cpp -- clip decoding and the player's timeline: delay, end, loop, mute, pause.
#include <cstring>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
// Builds WAV files in memory, so the decoder and the player are tested without sound assets. The
// decoding test varies channels, bit depth and damage; the others put a clip of known length on an
// AudioSource, step the engine in fixed frames and compare the play position with the time gone
// by.
std::vector<uint8_t> wav(int channels, int rate, int bits, int frames, int format = 1) {
    std::vector<uint8_t> b;
    // Pushes the low byte first, the order WAV requires, whatever the machine's own order.
    auto put32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto put16 = [&](uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
    uint32_t dataSize = static_cast<uint32_t>(frames * channels * bits / 8);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header make 36. 100 mono frames of 16 bits give 36 + 200 = 236.
    put32(36 + dataSize);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(16);
    put16(static_cast<uint16_t>(format));
    put16(static_cast<uint16_t>(channels));
    put32(static_cast<uint32_t>(rate));
    put32(static_cast<uint32_t>(rate * channels * bits / 8));
    put16(static_cast<uint16_t>(channels * bits / 8));
    put16(static_cast<uint16_t>(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(dataSize);
    // In 16 bits each sample is a 0 byte followed by 0x40, which reads as 0x4000; in 8 bits each
    // is the highest value, 255.
    for (uint32_t i = 0; i < dataSize; ++i) b.push_back(bits == 8 ? 255 : (i % 2 ? 0x40 : 0));
    return b;
}

class AudioSourceTest : public TestWorld {
protected:
    AudioSource* Player(float seconds) {
        std::string why;
        auto clip = AudioClip::FromWav(wav(1, 8000, 16, static_cast<int>(8000 * seconds)), why);
        EXPECT_TRUE(clip) << why;
        auto* s = Node::Create("Speaker")->AddComponent<AudioSource>();
        s->clip = clip;
        // Turned off before the first frame, so playback starts only when a test calls Play.
        s->playOnAwake = false;
        return s;
    }
};
}  // namespace

TEST_F(AudioSourceTest, WavFormatsAndDamagedFiles) {
    std::string why;
    auto c16 = AudioClip::FromWav(wav(2, 22050, 16, 22050), why);
    ASSERT_TRUE(c16) << why;
    EXPECT_EQ(c16->channels, 2);
    EXPECT_FLOAT_EQ(c16->length(), 1.0f);
    EXPECT_EQ(c16->samples[1], 0x4000);
    auto c8 = AudioClip::FromWav(wav(1, 8000, 8, 4000), why);
    ASSERT_TRUE(c8) << why;
    EXPECT_FLOAT_EQ(c8->length(), 0.5f);
    // 8-bit WAV samples are unsigned around 128, so 255 becomes 127, then is shifted up to the
    // 16-bit range.
    EXPECT_EQ(c8->samples[0], 127 << 8);

    auto cut = wav(1, 8000, 16, 100);
    // 190 data bytes remain where the header promises 200.
    cut.resize(cut.size() - 10);  // the data chunk now claims more than the file holds
    EXPECT_FALSE(AudioClip::FromWav(cut, why));
    EXPECT_NE(why.find("past the end"), std::string::npos) << why;
    EXPECT_FALSE(AudioClip::FromWav(wav(1, 8000, 24, 10), why));    // 24-bit is not read
    EXPECT_FALSE(AudioClip::FromWav(wav(6, 8000, 16, 10), why));    // 5.1 is not played
    EXPECT_FALSE(AudioClip::FromWav({'R', 'I', 'F', 'F'}, why));
    EXPECT_FALSE(AudioClip::FromOgg({1, 2, 3, 4, 5}, why));
}

TEST_F(AudioSourceTest, DelayThenPlayToTheEnd) {
    auto* s = Player(1.0f);
    // Sound starts at 0.5 s and ends at 1.5 s. The checks fall at 0.4 (still 0), 0.6 (0.1 in),
    // 1.45 (playing) and 1.55 (over).
    s->Play(0.5f);
    EXPECT_TRUE(s->isPlaying());  // waiting counts as playing
    RunSeconds(0.4f);
    EXPECT_EQ(s->time(), 0);
    RunSeconds(0.2f);
    EXPECT_NEAR(s->time(), 0.1f, 0.02f);
    RunSeconds(0.85f);
    EXPECT_TRUE(s->isPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(s->isPlaying());
    // Playing again restarts from the beginning; stopping ends at once.
    s->Play();
    RunSeconds(0.3f);
    s->Play();
    EXPECT_EQ(s->time(), 0);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopMuteAndPauseKeepRunning) {
    auto* s = Player(0.5f);
    s->loop = true;
    s->Play();
    RunSeconds(0.6f);
    EXPECT_TRUE(s->isPlaying());
    // 0.6 s into a half-second loop is 0.1 s into the second round.
    EXPECT_NEAR(s->time(), 0.1f, 0.02f);
    s->mute = true;
    // The player keeps to unscaled time: with the scale at 0 it still moves from 0.1 to 0.3.
    Time::SetTimeScale(0);  // the pause dialog
    RunSeconds(0.2f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.3f, 0.02f);  // muted and paused music keeps its place
    // Double pitch covers 0.2 s of the clip in 0.1 s, from 0.3 to the end at 0.5, which wraps to
    // 0.
    s->pitch = 2;
    RunSeconds(0.1f);
    EXPECT_NEAR(s->time(), 0.0f, 0.02f);
}

TEST_F(AudioSourceTest, PlayOnAwakeUsesFieldsSetAfterAddingAndDisableStops) {
    std::string why;
    auto clip = AudioClip::FromWav(wav(1, 8000, 16, 8000), why);
    auto* s = Node::Create("Music")->AddComponent<AudioSource>();
    s->clip = clip;  // set after AddComponent, as the sound loader does
    EXPECT_FALSE(s->isPlaying());
    // playOnAwake takes effect in the first frame, not inside AddComponent, which leaves time to
    // set the clip.
    Step();
    EXPECT_TRUE(s->isPlaying());
    s->node()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    // Switching the node back on starts playback at once, without waiting for a frame.
    s->node()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}
