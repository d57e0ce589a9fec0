// WaveRecordingTest.cpp -- a played clip reaches OpenAL's output: recorded through its wave driver.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Node.h"
#include "engine/platform/FileIO.h"
#include "tests/TestWorld.h"

using namespace engine;

namespace {
class WaveRecording : public TestWorld {};

std::shared_ptr<AudioClip> tone(float seconds, float hz) {
    auto c = std::make_shared<AudioClip>();
    c->channels = 1;
    c->frequency = 22050;
    c->samples.resize(static_cast<size_t>(seconds * 22050));
    for (size_t i = 0; i < c->samples.size(); ++i)
        c->samples[i] = static_cast<int16_t>(12000 * std::sin(2 * kPi * hz * static_cast<float>(i) / 22050.0f));
    return c;
}
}  // namespace

// Run by the test below in a child process: OpenAL reads its driver choice once per process.
TEST_F(WaveRecording, DISABLED_PlaysIntoTheWaveDriver) {
    Node::Create("Listener")->AddComponent<AudioListener>();
    auto* src = Node::Create("Speaker")->AddComponent<AudioSource>();
    src->clip = tone(0.5f, 440);
    src->playOnAwake = false;
    src->Play();
    ASSERT_TRUE(AudioDevice::Available());
    // The wave driver mixes in real time: let it run while the clip plays.
    for (int i = 0; i < 40; ++i) {
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    EXPECT_FALSE(src->isPlaying());
    AudioDevice::Shutdown();  // closes the file
}

TEST_F(WaveRecording, PlayedClipIsAudibleInTheRecording) {
    auto dir = dataDir();
    std::filesystem::create_directories(dir);
    auto wav = dir / "out.wav", conf = dir / "alsoft.conf";
    std::ofstream(conf) << "[wave]\nfile = " << wav.string() << "\n";
    auto exe = std::filesystem::read_symlink("/proc/self/exe");
    std::string cmd = "ALSOFT_DRIVERS=wave ALSOFT_CONF='" + conf.string() + "' '" + exe.string() +
                      "' --gtest_also_run_disabled_tests --gtest_filter=WaveRecording.DISABLED_PlaysIntoTheWaveDriver"
                      " > '" + (dir / "child.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << FileIO::ReadText(dir / "child.log").value_or("(no log)");
    auto bytes = FileIO::ReadAll(wav);
    ASSERT_TRUE(bytes && bytes->size() > 44) << "no recording";
    // The wave driver writes 16-bit or float samples after a 44+ byte header; find the loudest.
    std::string why;
    auto rec = AudioClip::FromWav(*bytes, why);
    ASSERT_TRUE(rec) << why;
    int peak = 0;
    for (int16_t s : rec->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 2000) << "the recording is silent";
    EXPECT_GT(rec->length(), 0.4f);
}
