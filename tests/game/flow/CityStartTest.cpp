// CityStartTest.cpp -- the city start-up with a damaged save: the old file is set aside and the player told.
#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "game/config/LanguageManager.h"
#include "game/flow/GameBoot.h"
#include "game/flow/SceneNames.h"
#include "game/dialogs/notices/InformDialog.h"
#include "tests/TestWorld.h"

class CityStartTest : public TestWorld {};

TEST_F(CityStartTest, DamagedSaveIsSetAsideAndThePlayerIsToldOnTheStartScreen) {
    std::filesystem::create_directories(dataDir());
    std::ofstream(dataDir() / "SAVE.dat") << "this is not a save file";
    std::string error;
    ASSERT_TRUE(game::Boot(error)) << error;
    RunSeconds(6);
    ASSERT_EQ(engine::SceneManagerEngine::activeScene()->buildIndex(), SceneNames::City);
    EXPECT_EQ(InformDialog::Instance().Message(), LanguageManager::Instance().GetValue(7001001));
    int setAside = 0;
    for (auto& e : std::filesystem::directory_iterator(dataDir()))
        setAside += e.path().filename().string().rfind("SAVE.dat.broken-", 0) == 0;
    EXPECT_EQ(setAside, 1);
}
