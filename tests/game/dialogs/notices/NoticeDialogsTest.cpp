// NoticeDialogsTest.cpp -- the no-money offer pays through the host after the video, the notice restarts its fade
// for a second message, a folded minimap stays folded across the driving screen's hide and show, and the
// low-durability warning tells the durability left.
#include <algorithm>
#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/dialogs/notices/NoMoneyTipsDialog.h"
#include "game/dialogs/notices/WarnDialog.h"
#include "game/map/CameraMapFollow.h"
#include "game/map/MiniMapManager.h"
#include "game/save/SaveDataManager.h"
#include "game/vehicle/VehicleImpact.h"
#include "tests/game/controls/DriveWorld.h"

using namespace engine;

namespace {
class NoticeDialogsTest : public DriveWorld {
protected:
    void Click(IBaseDialog& d, const char* path) { d.PanelGo()->Find(path)->GetComponent<Button>()->onClick.Invoke(); }
};
}  // namespace

TEST_F(NoticeDialogsTest, MoneyForAVideoArrivesWhenTheVideoHasPlayed) {
    SaveDataManager& save = SaveDataManager::Instance();
    const int before = save.Money();
    auto& d = NoMoneyTipsDialog::Instance();
    d.Show(true, 0);
    EXPECT_FALSE(d.PanelGo()->Find("Window/BtnRecharge")->activeSelf());
    EXPECT_FALSE(d.PanelGo()->Find("Window/BtnVideo")->activeSelf());
    auto& log = CaptureLog();
    Click(d, "Window/BtnRechargeCenter");
    EXPECT_FALSE(d.IsVisble());
    // Reported as the side button, as the phone build does.
    EXPECT_NE(std::find(log.begin(), log.end(), "[host] ClickBtnRecharge"), log.end());
    RunSeconds(2);
    EXPECT_EQ(save.Money(), before);
    RunSeconds(1.5f);
    EXPECT_EQ(save.Money(), before + 1000);
}

TEST_F(NoticeDialogsTest, ASecondNoticeRestartsTheFadeWithItsText) {
    auto& inform = InformDialog::Instance();
    inform.ShowInformOnly("first", false);
    RunSeconds(1);
    auto* line = inform.PanelGo()->Find("MessageItemOnly")->GetComponent<CanvasGroup>();
    EXPECT_NEAR(line->alpha, 1, 1e-3f);
    inform.ShowInformOnly("second", false);
    Step();
    EXPECT_LT(line->alpha, 0.2f);
    EXPECT_EQ(inform.Message(), "second");
    RunSeconds(3);
    EXPECT_NEAR(line->alpha, 0, 1e-3f);
    EXPECT_TRUE(inform.IsVisble());  // faded, but up until every dialog is hidden
}

TEST_F(NoticeDialogsTest, AFoldedMinimapStaysFoldedWhenTheScreenComesBack) {
    MakeCity({{0, 0.2f, 40}});
    auto& hud = ControlDialog::Instance();
    hud.Show(true, 0);
    Step();
    Node* panel = hud.PanelGo();
    panel->Find("MiniMapDialog/MiniMapBlock/BtnShrink")->GetComponent<Button>()->onClick.Invoke();
    RunSeconds(0.5f);
    hud.Hide();
    hud.Show(true, 0);
    Step();
    EXPECT_TRUE(panel->Find("MiniMapDialog/BtnUnfold")->activeSelf());
    EXPECT_FALSE(panel->Find("MiniMapDialog/MiniMapBlock")->activeSelf());
    EXPECT_FALSE(MiniMapManager::Instance()->cameraMapFollow()->node()->activeInHierarchy());
    panel->Find("MiniMapDialog/BtnUnfold")->GetComponent<Button>()->onClick.Invoke();
    RunSeconds(0.5f);
    EXPECT_TRUE(panel->Find("MiniMapDialog/MiniMapBlock")->activeSelf());
    EXPECT_TRUE(MiniMapManager::Instance()->cameraMapFollow()->node()->activeInHierarchy());
}

TEST_F(NoticeDialogsTest, TheLowDurabilityWarningSaysHowMuchIsLeft) {
    MakeCity({});
    VehicleImpact* impact = vm->CurVehicleImpact();
    impact->CutDurable(impact->TotalDruable * 0.95f);  // the first fall below the warning's mark opens it
    RunSeconds(0.5f);
    auto& warn = WarnDialog::Instance();
    ASSERT_TRUE(warn.IsVisble());
    const LanguageManager& texts = LanguageManager::Instance();
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f", impact->CurSurplusDruablePercent() * 100);
    // Each line of the window says something: the warning, the durability left, the repair offer.
    auto text = [&](const char* path) { return warn.PanelGo()->Find(path)->GetComponent<Text>()->text(); };
    EXPECT_EQ(text("Window/TxtInfo"), texts.GetValue(1009003));
    EXPECT_EQ(text("Window/ImgNotice/TxtDurable"), texts.GetValueToFormat(1015001, {percent}));
    EXPECT_EQ(text("Window/BtnVideo/TxtBtn"), texts.GetValue(1009004));
}
