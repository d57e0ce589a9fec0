// PlayerPrefsTest.cpp -- the settings store: defaults, explicit save, reload, unreadable file.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/platform/FileIO.h"
#include "engine/platform/PlayerPrefs.h"
#include "tests/TestWorld.h"

using engine::PlayerPrefs;

// Runs the settings store through its static calls against a real prefs.json. Unload drops what is
// held in memory, so the next access has to load from disk; the tests use it to stand in for a
// restart. Parsing and the atomic file write are also tested on their own.
class PlayerPrefsTest : public TestWorld {};

TEST_F(PlayerPrefsTest, ValuesSurviveOnlyAnExplicitSave) {
    EXPECT_EQ(PlayerPrefs::GetInt("SoundSwitch", 1), 1);
    PlayerPrefs::SetInt("SoundSwitch", 0);
    PlayerPrefs::Unload();  // as a new run would
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundSwitch"));
    PlayerPrefs::SetInt("SoundSwitch", 0);
    PlayerPrefs::SetInt("LanguageType", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Unload();
    EXPECT_EQ(PlayerPrefs::GetInt("SoundSwitch", 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LanguageType", 0), 1);
    // Saving must leave no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "prefs.json.tmp"));
}

// A store that is no store of ours is kept aside and the run begins from defaults; the next save writes anew.
TEST_F(PlayerPrefsTest, ADamagedStoreIsSetAsideAndDefaultsApply) {
    namespace fs = std::filesystem;
    const fs::path file = dataDir() / "prefs.json";
    // Broken JSON, valid JSON that is not an object, an empty file, and a directory where the file
    // should be.
    for (const char* damage : {"garbage{", "[1, 2]", "", "directory"}) {
        fs::remove_all(dataDir());
        fs::create_directories(dataDir());
        if (std::string(damage) == "directory")
            fs::create_directories(file / "inside");
        else
            std::ofstream(file) << damage;
        // Has to come after the damage is written, so that the GetInt below loads the damaged
        // store.
        PlayerPrefs::Unload();
        auto& log = CaptureLog();
        EXPECT_EQ(PlayerPrefs::GetInt("MusicSwitch", 1), 1) << damage;
        const fs::path aside = PlayerPrefs::SetAsideFile();
        EXPECT_EQ(aside.filename().string().rfind("prefs.json.broken-", 0), 0u) << damage;
        EXPECT_TRUE(fs::exists(aside)) << damage;
        EXPECT_THAT(log, ::testing::Contains(::testing::HasSubstr(aside.filename().string())));
        // 0 differs from the default of 1 passed below, so reading 0 back proves the new file was
        // loaded.
        PlayerPrefs::SetInt("MusicSwitch", 0);
        PlayerPrefs::Save();
        PlayerPrefs::Unload();
        EXPECT_EQ(PlayerPrefs::GetInt("MusicSwitch", 1), 0) << damage;
        // A good load clears the path that the damaged one had set.
        EXPECT_TRUE(PlayerPrefs::SetAsideFile().empty()) << damage;
    }
}

TEST_F(PlayerPrefsTest, ParseKeepsWholeNumbersOnly) {
    auto values = PlayerPrefs::Parse(R"({"a": 1, "b": "2", "c": 1.5, "d": -3, "e": null})");
    ASSERT_TRUE(values);
    // The string, the fraction and the null are dropped one by one without spoiling the rest. Text
    // whose top level is not an object gives no map at all, rather than an empty one.
    EXPECT_EQ(*values, (std::map<std::string, int>{{"a", 1}, {"d", -3}}));
    for (const char* notAStore : {"", "1", "[]", "{", "\"x\""}) EXPECT_FALSE(PlayerPrefs::Parse(notAStore)) << notAStore;
}

TEST_F(PlayerPrefsTest, AtomicWriteReplacesTheWholeFile) {
    auto path = dataDir() / "x.bin";
    ASSERT_TRUE(engine::FileIO::WriteAtomic(path, std::vector<uint8_t>(1000, 7)));
    // Shorter on purpose: writing over the old file without truncating it would leave 997 old
    // bytes behind the new three.
    ASSERT_TRUE(engine::FileIO::WriteAtomic(path, std::vector<uint8_t>{1, 2, 3}));
    auto back = engine::FileIO::ReadAll(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, (std::vector<uint8_t>{1, 2, 3}));
    std::string why;
    // Linux does not let ordinary files or directories be created under /proc, so this fails even
    // for root.
    EXPECT_FALSE(engine::FileIO::WriteAtomic("/proc/forbidden/x", std::vector<uint8_t>{1}, &why));
    EXPECT_FALSE(why.empty());
}
