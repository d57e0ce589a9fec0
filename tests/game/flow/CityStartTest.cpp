// CityStartTest.cpp -- the city start-up with a damaged save or settings store: set aside, and the player told.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/Scene.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/config/LanguageManager.h"
#include "game/flow/GameBoot.h"
#include "game/flow/SceneNames.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/save/SaveDataManager.h"
#include "tests/TestWorld.h"

// Boots the game on a data directory damaged beforehand, runs it for six seconds to the City scene
// and compares the InformDialog message with the language texts. One test spoils the save, the
// settings or both and also counts what was set aside; the other makes the directory itself
// unusable. The damage has to be in place before game::Boot.
class CityStartTest : public TestWorld {};

TEST_F(CityStartTest, DamagedFilesAreSetAsideAndThePlayerIsToldOnTheStartScreen) {
    namespace fs = std::filesystem;
    struct Case {
        bool brokenSave, brokenSettings;
    } cases[] = {{true, false}, {false, true}, {true, true}};
    for (auto& c : cases) {
        SetUp();
        fs::create_directories(dataDir());
        if (c.brokenSave) std::ofstream(dataDir() / "SAVE.dat") << "this is not a save file";
        if (c.brokenSettings) fs::create_directories(dataDir() / "prefs.json");  // a directory where the file goes
        std::string error;
        ASSERT_TRUE(game::Boot(error)) << error;
        RunSeconds(6);
        ASSERT_EQ(engine::SceneManagerEngine::activeScene()->buildIndex(), SceneNames::City);
        auto& texts = LanguageManager::Instance();
        std::string want = c.brokenSave ? texts.GetValue(7001001) : "";
        // With both broken, the two texts are joined by a line break, save first; the settings
        // text alone gets no leading break.
        if (c.brokenSettings) want += (want.empty() ? "" : "\n") + texts.GetValue(7001003);
        EXPECT_EQ(InformDialog::Instance().Message(), want) << c.brokenSave << c.brokenSettings;
        int setAside = 0;
        for (auto& e : fs::directory_iterator(dataDir())) {
            // rfind limited to position 0 is a prefix test, so each line adds 0 or 1 per entry.
            setAside += e.path().filename().string().rfind("SAVE.dat.broken-", 0) == 0;
            setAside += e.path().filename().string().rfind("prefs.json.broken-", 0) == 0;
        }
        // The bools add up as ints: 1 for one broken store, 2 for both.
        EXPECT_EQ(setAside, c.brokenSave + c.brokenSettings);
        TearDown();
    }
}

TEST_F(CityStartTest, AStartThatCannotSaveTellsThePlayerWhyByPath) {
    namespace fs = std::filesystem;
    fs::create_directories(dataDir());
    std::ofstream(dataDir() / "data") << "a file where the data directory should be";
    // This path names a plain file, so data/SAVE.dat cannot be created beneath it and saving has
    // to fail.
    engine::DataDir::Set(dataDir() / "data");
    std::string error;
    ASSERT_TRUE(game::Boot(error)) << error;
    RunSeconds(6);
    ASSERT_EQ(engine::SceneManagerEngine::activeScene()->buildIndex(), SceneNames::City);
    const std::string& why = SaveDataManager::Instance().NotSavedWhy();
    EXPECT_THAT(why, ::testing::HasSubstr((dataDir() / "data" / "SAVE.dat").string()));
    EXPECT_EQ(InformDialog::Instance().Message(), LanguageManager::Instance().GetValueToFormat(7001004, {why}));
}
