// PlayerPrefsTest.cpp -- the settings store: defaults, explicit save, reload, unreadable file.
#include <fstream>

#include "engine/platform/FileIO.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/TestWorld.h"

using engine::PlayerPrefs;

// Settings are written, dropped from memory with Unload and read again, which stands in for
// restarting the program. The tests also cover a file that can't be parsed and the atomic file
// write, all inside the test's own data directory.
class PlayerPrefsTest : public TestWorld {};

TEST_F(PlayerPrefsTest, ValuesSurviveOnlyAnExplicitSave) {
    EXPECT_EQ(PlayerPrefs::GetInt("SoundSwitch", 1), 1);
    PlayerPrefs::SetInt("SoundSwitch", 0);
    PlayerPrefs::Unload();  // as a new run would
    // The value set above was never saved, so dropping the memory copy loses it.
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundSwitch"));
    PlayerPrefs::SetInt("SoundSwitch", 0);
    PlayerPrefs::SetInt("LanguageType", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("SoundSwitch", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LanguageType", 0), 1);
    // No temporary file may be left beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "prefs.json.tmp"));
}

TEST_F(PlayerPrefsTest, UnreadableFileStartsFromDefaults) {
    std::filesystem::create_directories(dataDir());
    // Must be in place before the first GetInt, which loads the file.
    std::ofstream(dataDir() / "prefs.json") << "garbage{";
    auto& log = CaptureLog();
    EXPECT_EQ(PlayerPrefs::GetInt("MusicSwitch", 1), 1);
    EXPECT_FALSE(log.empty());
}

TEST_F(PlayerPrefsTest, AtomicWriteReplacesTheWholeFile) {
    auto path = dataDir() / "x.bin";
    ASSERT_TRUE(engine::FileIO::WriteAtomic(path, std::vector<uint8_t>(1000, 7)));
    // Shorter than the first write, so leftover old bytes would show up in the read.
    ASSERT_TRUE(engine::FileIO::WriteAtomic(path, std::vector<uint8_t>{1, 2, 3}));
    auto back = engine::FileIO::ReadAll(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<uint8_t>{1, 2, 3}));
    std::string why;
    EXPECT_FALSE(engine::FileIO::WriteAtomic("/proc/forbidden/x", std::vector<uint8_t>{1}, &why));
    EXPECT_FALSE(why.empty());
}
