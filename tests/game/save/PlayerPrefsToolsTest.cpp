// PlayerPrefsToolsTest.cpp -- defaults on a fresh install, the switch event and odd stored values.
#include <gtest/gtest.h>

#include "engine/platform/PlayerPrefs.h"
#include "game/config/LanguageManager.h"
#include "game/save/PlayerPrefsTools.h"
#include "tests/TestWorld.h"

// Checks the stored switches through PlayerPrefsTools, on an empty store and with values written
// straight into PlayerPrefs. The sound switch event is static and its handlers capture a test's
// locals, so TearDown clears it before the next test can raise it.
class PlayerPrefsToolsTest : public TestWorld {
protected:
    void TearDown() override {
        PlayerPrefsTools::ChangeSoundSwitchEvent.Clear();
        TestWorld::TearDown();
    }
};

TEST_F(PlayerPrefsToolsTest, FreshInstallDefaults) {
    EXPECT_TRUE(PlayerPrefsTools::SoundSwitchIsOn());
    EXPECT_TRUE(PlayerPrefsTools::MusicSwitchIsOn());
    EXPECT_FALSE(PlayerPrefsTools::IsCompleteGuide());
    EXPECT_TRUE(PlayerPrefsTools::IsFirstIn());
    EXPECT_EQ(LanguageManager::GetCurLanguage(), LanguageType::Chinese);
}

TEST_F(PlayerPrefsToolsTest, SwitchingSoundOffRaisesTheEventOnceWithTheNewValueAndSaves) {
    std::vector<bool> seen;
    // The handler reads the switch back, so the new value must be stored before the event is
    // raised.
    PlayerPrefsTools::ChangeSoundSwitchEvent.Add(this, [&] { seen.push_back(PlayerPrefsTools::SoundSwitchIsOn()); });
    PlayerPrefsTools::SetSoundSwitch(false);
    EXPECT_EQ(seen, std::vector<bool>{false});
    // Drops the values held in memory, so the next read shows whether the change was really
    // written.
    engine::PlayerPrefs::Unload();
    EXPECT_FALSE(PlayerPrefsTools::SoundSwitchIsOn());
}

TEST_F(PlayerPrefsToolsTest, StoredValuesOtherThanOneReadAsOff) {
    // 2 is neither of the written values, and a test for non-zero would take it as on.
    for (const char* key : {"SoundSwitch", "MusicSwitch", "IsCompleteGuide"}) engine::PlayerPrefs::SetInt(key, 2);
    EXPECT_FALSE(PlayerPrefsTools::SoundSwitchIsOn());
    EXPECT_FALSE(PlayerPrefsTools::MusicSwitchIsOn());
    EXPECT_FALSE(PlayerPrefsTools::IsCompleteGuide());
    // Setting the flag must replace the odd 2 with a value that reads as on.
    PlayerPrefsTools::SetIsCompleteGuide(true);
    EXPECT_TRUE(PlayerPrefsTools::IsCompleteGuide());
}
