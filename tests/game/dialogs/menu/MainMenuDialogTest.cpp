// MainMenuDialogTest.cpp -- the menu opens on the task page, follows the money at once, and says on screen that
// the garage and settings pages are still to come.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/menu/MainMenuDialog.h"
#include "game/dialogs/mission/TaskSubDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/save/SaveDataManager.h"
#include "tests/TestWorld.h"

namespace {
class MainMenuDialogTest : public TestWorld {
protected:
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

TEST_F(MainMenuDialogTest, PagesStillToComeSayOnScreenAndTheTaskPageStays) {
    auto& menu = MainMenuDialog::Instance();
    menu.Show(true, 0);
    ASSERT_TRUE(menu.TaskPage()->IsVisble());
    EXPECT_TRUE(menu.PanelGo()->Find("MenuBar/BtnTask/ImgActive")->activeSelf());
    struct Case {
        const char* button;
        int text;
    } cases[] = {{"MenuBar/BtnGarage", MainMenuDialog::TXT_GARAGE_LATER}, {"MenuBar/BtnOption", MainMenuDialog::TXT_SETTING_LATER}};
    for (const Case& c : cases) {
        Click(c.button);
        EXPECT_TRUE(InformDialog::Instance().IsVisble()) << c.button;
        EXPECT_EQ(InformDialog::Instance().Message(), LanguageManager::Instance().GetValue(c.text)) << c.button;
        EXPECT_NE(InformDialog::Instance().Message(), "####None###") << c.button;  // the text is in the table
        EXPECT_TRUE(menu.TaskPage()->IsVisble()) << c.button;
        EXPECT_FALSE(menu.PanelGo()->Find("MenuBar/BtnGarage/ImgActive")->activeSelf()) << c.button;
    }
    // The task tab on the visible task page changes nothing.
    Click("MenuBar/BtnTask");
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
