// MainMenuDialogTest.cpp -- the menu opens on the task page, follows the money at once, and its tabs switch
// between the task and garage pages and open the settings.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/dialogs/garage/GarageSubDialog.h"
#include "game/dialogs/menu/MainMenuDialog.h"
#include "game/dialogs/mission/TaskSubDialog.h"
#include "game/dialogs/settings/SettingDialog.h"
#include "game/save/SaveDataManager.h"
#include "tests/game/controls/DriveWorld.h"

namespace {
class MainMenuDialogTest : public DriveWorld {
protected:
    void SetUp() override {
        DriveWorld::SetUp();
        MakeCity({});
    }
    void Click(const char* path) {
        MainMenuDialog::Instance().PanelGo()->Find(path)->GetComponent<engine::Button>()->onClick.Invoke();
    }
};
}  // namespace

TEST_F(MainMenuDialogTest, MoneyEarnedWhileOpenShowsAtOnceAndNotAfterClosing) {
    auto& menu = MainMenuDialog::Instance();
    menu.Show(true, 0);
    EXPECT_EQ(menu.MoneyText(), "0");
    SaveDataManager::Instance().AddMoney(250);
    EXPECT_EQ(menu.MoneyText(), "250");
    menu.Hide();
    SaveDataManager::Instance().AddMoney(5);
    EXPECT_EQ(menu.MoneyText(), "250");
    menu.Show(true, 0);
    EXPECT_EQ(menu.MoneyText(), "255");
}

TEST_F(MainMenuDialogTest, TabsSwitchPagesAndMarkersFollowAndTheMenuReopensOnTheTaskPage) {
    auto& menu = MainMenuDialog::Instance();
    menu.Show(true, 0);
    auto marker = [&](const char* tab) { return menu.PanelGo()->Find(std::string("MenuBar/") + tab + "/ImgActive")->activeSelf(); };
    ASSERT_TRUE(menu.TaskPage()->IsVisble());
    EXPECT_TRUE(marker("BtnTask"));
    EXPECT_FALSE(marker("BtnGarage"));

    Click("MenuBar/BtnGarage");
    EXPECT_TRUE(menu.GaragePage()->IsVisble());
    EXPECT_FALSE(menu.TaskPage()->IsVisble());
    EXPECT_TRUE(marker("BtnGarage"));
    EXPECT_FALSE(marker("BtnTask"));

    // Settings open over the page that is up, with their own marker.
    Click("MenuBar/BtnOption");
    EXPECT_TRUE(SettingDialog::Instance().IsVisble());
    EXPECT_TRUE(marker("BtnOption"));
    EXPECT_TRUE(menu.GaragePage()->IsVisble());
    SettingDialog::Instance().Hide();
    EXPECT_FALSE(marker("BtnOption"));

    // Left on the garage, the menu still reopens on the task list.
    menu.Hide();
    EXPECT_FALSE(menu.GaragePage()->IsVisble());
    menu.Show(true, 0);
    EXPECT_TRUE(menu.TaskPage()->IsVisble());
    EXPECT_FALSE(menu.GaragePage()->IsVisble());
    EXPECT_FALSE(marker("BtnGarage"));

    Click("MenuBar/BtnTask");  // the visible page's tab changes nothing
    EXPECT_TRUE(menu.TaskPage()->IsVisble());
}

TEST_F(MainMenuDialogTest, BackPlaysTheOutClipThenHidesAndRunsTheHandler) {
    auto& menu = MainMenuDialog::Instance();
    menu.Show(true, 0);
    int after = 0;
    menu.HideByAnim([&] { ++after; });
    EXPECT_TRUE(menu.IsVisble());
    RunSeconds(0.5f);
    EXPECT_FALSE(menu.IsVisble());
    EXPECT_FALSE(menu.TaskPage()->IsVisble());
    EXPECT_EQ(after, 1);
}
