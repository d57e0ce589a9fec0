// NormalMissionDialogsTest.cpp -- the dialogs around a running numbered task: the overlay's countdown and
// patient marks, pause, the settlement's figures and the failure's two ways on.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/config/LanguageManager.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/mission/NormalPickPatientFailedDialog.h"
#include "game/dialogs/mission/NormalPickPatientMissionInfoDialog.h"
#include "game/dialogs/mission/NormalPickPatientPauseDialog.h"
#include "game/dialogs/mission/NormalPickPatientSettleDialog.h"
#include "game/dialogs/mission/NormalTaskProcessItem.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/mission/MissionWorld.h"

namespace {
// Runs a real numbered task and checks the dialogs around it against the mission object, the saved
// task record and the time scale. Running enters the task and waits for the overlay; the tests
// then write CountDown or PickPatientCount directly to reach a state quickly, and press buttons
// through Click. Buttons that restart or leave the task go through a loading screen, so
// WaitForLoading comes before the checks on what follows.
class NormalMissionDialogsTest : public MissionWorld {
protected:
    template <class D>
    void Click(D& dialog, const char* path) {
        // Invokes onClick directly instead of sending a touch, so a pass does not show that a
        // finger could reach the button. The template keyword is needed because the type of dialog
        // depends on D.
        dialog.PanelGo()->Find(path)->template GetComponent<engine::Button>()->onClick.Invoke();
    }
    template <class D>
    std::string Txt(D& dialog, const char* path) {
        return dialog.PanelGo()->Find(path)->template GetComponent<engine::Text>()->text();
    }
    template <class D>
    bool Shown(D& dialog, const char* path) {
        return dialog.PanelGo()->Find(path)->activeSelf();
    }
    // Into the task and past the first second, when the overlay comes up and the countdown runs.
    NormalPickPatientMission* Running(int taskId) {
        NormalPickPatientMission* m = Enter(taskId);
        RunSeconds(1.1f);
        return m;
    }
    // Gives up after 600 steps without reporting it, so a loading screen that stays up makes the
    // caller's next checks fail instead of hanging the run.
    void WaitForLoading() {
        for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
    }
    LanguageManager& lang() { return LanguageManager::Instance(); }
};
}  // namespace

TEST_F(NormalMissionDialogsTest, OverlayCountsDownFlashesInTheLastHalfMinuteAndMarksPatients) {
    NormalPickPatientMission* m = Running(1001);
    ASSERT_NE(m, nullptr);
    auto& info = NormalPickPatientMissionInfoDialog::Instance();
    ASSERT_TRUE(info.IsVisble());
    ASSERT_EQ(static_cast<int>(info.ProcessItems().size()), m->JobCount());
    EXPECT_FALSE(info.ProcessItems()[0]->IsFinishShow());
    // The extra 0.04 leaves room for the time one Step takes off, so the tenths still read 42.7.
    // The bar is compared with CountDown as it stands after that step, not with 42.74.
    m->CountDown = 42.74f;
    Step();
    EXPECT_EQ(info.CountDownText(), lang().GetValueToFormat(1012001, {"42.7"}));
    EXPECT_NEAR(info.PanelGo()->Find("InfoTime/UIProgBar/BarLeft")->GetComponent<engine::Image>()->fillAmount(),
                m->CountDown / m->Content->MissionTime, 1e-3);
    EXPECT_FALSE(info.IsCountDownFlashing());
    // The countdown is running, so the step may already take it below 30; this does not pin down
    // what happens at exactly 30.
    m->CountDown = 30.0f;
    Step();
    EXPECT_TRUE(info.IsCountDownFlashing());
    m->CountDown = 90;  // more time above half a minute stops it
    Step();
    EXPECT_FALSE(info.IsCountDownFlashing());
    // Writing the field announces nothing by itself, so the event is raised by hand. With a count
    // of 1, the first item is the one marked.
    m->PickPatientCount = 1;
    m->InvokePickPatientProcessChangeEvent();
    EXPECT_TRUE(info.ProcessItems()[0]->IsFinishShow());
    // Showing it again while it is up only rebinds the mission.
    info.ShowByAnim(m);
    EXPECT_EQ(static_cast<int>(info.ProcessItems().size()), m->JobCount());
    UIManager::Instance()->HideAllDialog();
    EXPECT_TRUE(info.ProcessItems().empty());
    // Hiding must hand every item back to the pool: the overlay's list is empty and the pool holds
    // one item per job.
    EXPECT_EQ(UIManager::Instance()->PooledCount(UIComType::NormalPickPatientProcessItem), static_cast<size_t>(m->JobCount()));
}

TEST_F(NormalMissionDialogsTest, PauseHoldsTheGameFromItsInClipAndCloseResumesAtOnce) {
    Running(1001);
    ControlDialog::Instance().PanelGo()->Find("BtnPause")->GetComponent<engine::Button>()->onClick.Invoke();
    auto& pause = NormalPickPatientPauseDialog::Instance();
    ASSERT_TRUE(pause.IsVisble());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // not before the in-clip has played
    RunSeconds(0.5f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // The sound switch flips the stored setting and which label is lit.
    const bool was = PlayerPrefsTools::SoundSwitchIsOn();
    // Two presses, so the stored setting ends as it began. If sound was on, the first pass expects
    // it off with a dim label, the second on with full alpha.
    for (bool expectOn : {!was, was}) {
        Click(pause, "Window/BtnMusic");
        EXPECT_EQ(PlayerPrefsTools::SoundSwitchIsOn(), expectOn);
        auto* on = pause.PanelGo()->Find("Window/BtnMusic/Switch/TxtON")->GetComponent<engine::Text>();
        EXPECT_EQ(on->color.a, expectOn ? 1.0f : 0.39215687f);
    }
    Click(pause, "Window/BtnClose");
    // No step runs between the press and this check, so the close handler itself must restore the
    // time scale, without waiting for the out-clip.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(pause.IsVisble());  // the out-clip is still playing
    RunSeconds(0.5f);
    EXPECT_FALSE(pause.IsVisble());
}

// Every dialog's reward block comes from one layout: its caption holds each title it is given on one line.
TEST_F(NormalMissionDialogsTest, TheRewardBlockCaptionStaysOnOneLineInBothLanguages) {
    Running(1001);
    ControlDialog::Instance().PanelGo()->Find("BtnPause")->GetComponent<engine::Button>()->onClick.Invoke();
    RunSeconds(0.5f);
    auto* t = NormalPickPatientPauseDialog::Instance().PanelGo()->Find("Window/InfoBonus/TxtTitle")->GetComponent<engine::Text>();
    engine::UiDrawList list;
    engine::UiGeometry geo(list);
    for (LanguageType language : {LanguageType::Chinese, LanguageType::English}) {
        lang().ChangeLanguageType(language);
        // the money's name (task info, settlement, pause), the endless pause's and settlement's titles
        for (const std::string& title : {UtilsTools::MoneyName(), lang().GetValue(1022010), lang().GetValue(1003005)}) {
            t->SetText(title);
            t->Populate(geo, engine::RectTransform::Of(t->node())->rect());
            EXPECT_EQ(t->lineCount(), 1) << t->text();
        }
    }
    lang().ChangeLanguageType(LanguageType::Chinese);
}

TEST_F(NormalMissionDialogsTest, PauseRestartAsksFirstAndCountsANewEntry) {
    Running(1001);
    ControlDialog::Instance().PanelGo()->Find("BtnPause")->GetComponent<engine::Button>()->onClick.Invoke();
    RunSeconds(0.5f);
    auto& pause = NormalPickPatientPauseDialog::Instance();
    Click(pause, "Window/BtnRestart");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // running again while the question is open
    ASSERT_TRUE(MakeSureDialog::Instance().IsVisble());
    Click(MakeSureDialog::Instance(), "Window/BtnNo");
    RunSeconds(0.5f);
    EXPECT_TRUE(pause.IsVisble());
    // The 1 is the entry made by Running; answering No must not add to it.
    EXPECT_EQ(SaveDataManager::Instance().GetTaskInfo(1001).EnterCount, 1);
    Click(pause, "Window/BtnRestart");
    Click(MakeSureDialog::Instance(), "Window/BtnYes");
    WaitForLoading();
    EXPECT_EQ(SaveDataManager::Instance().GetTaskInfo(1001).EnterCount, 2);
    EXPECT_FALSE(pause.IsVisble());
}

TEST_F(NormalMissionDialogsTest, SettlementShowsWholeSecondsUsedAndTheRewardOnlyWhileTodayPays) {
    // 180 - 42.7 leaves 137.3 seconds, shown as 137.
    EXPECT_EQ(NormalPickPatientSettleDialog::TimeUsed(180, 42.7f), 137);
    EXPECT_EQ(NormalPickPatientSettleDialog::TimeUsed(180, 180), 0);
    // The third finish of a day still pays; the fourth does not and says so.
    struct Case {
        int finishedBefore;
        bool noReward;
    } cases[] = {{0, false}, {2, false}, {3, true}};
    for (const Case& c : cases) {
        NormalPickPatientMission* m = Running(1001);
        ASSERT_NE(m, nullptr);
        // Settled finishes of earlier runs today (the durability saver is the game's, so they are real settlements).
        const int have = SaveDataManager::Instance().GetTaskInfo(1001).DayFinishCount;
        // Saved finishes carry over between cases, so only the shortfall is added. The first case
        // adds none and its own finish makes 1; the second adds one to reach 2 and finishes as the
        // third; the last then already has its 3. The loop can only add, so the cases must stay in
        // rising order.
        for (int i = have; i < c.finishedBefore; ++i) SaveDataManager::Instance().NromalTaskFinishSettle(1001, 250);
        // Leaves 137.4 seconds used, which is 2 minutes 17 once the fraction is gone. The 0.4
        // keeps float error away from a whole-second edge.
        m->CountDown = static_cast<float>(m->Content->MissionTime) - 137.4f;
        m->FinishMission();
        auto& settle = NormalPickPatientSettleDialog::Instance();
        ASSERT_TRUE(settle.IsVisble()) << c.finishedBefore;
        EXPECT_EQ(Txt(settle, "Window/TxtInfo"), lang().GetValueToFormat(1021006, {"2", "17"}));
        // Every case uses the same time, so the record reads the same in each; whether it is new
        // is taken from the mission.
        EXPECT_EQ(Txt(settle, "Window/TxtLevelInfo/TxtRecord/TxtValue"), lang().GetValueToFormat(1021003, {"2", "17"}));
        EXPECT_EQ(Shown(settle, "Window/TxtLevelInfo/TxtRecord/TxtValue/TxtNewRecord"), m->IsNewRecord);
        EXPECT_EQ(Shown(settle, "Window/TxtNoBouns"), c.noReward) << c.finishedBefore;
        EXPECT_EQ(Shown(settle, "Window/InfoBonus"), !c.noReward) << c.finishedBefore;
        EXPECT_TRUE(Shown(settle, "Window/BtnConfirmCenter"));
        EXPECT_FALSE(Shown(settle, "Window/BtnConfirm"));
        EXPECT_FALSE(Shown(settle, "Window/BtnVideo"));
        Click(settle, "Window/BtnConfirmCenter");
        WaitForLoading();
        EXPECT_FALSE(settle.IsVisble());
        // The task must be gone before the next pass enters it again, which is also why m is
        // fetched anew each time.
        EXPECT_EQ(MissionManager::Instance()->CurMission.get(), nullptr);
        EXPECT_TRUE(ControlDialog::Instance().IsVisble());
    }
}

TEST_F(NormalMissionDialogsTest, FailureOffersTryAgainAsANewEntryOrBackToFreeDriving) {
    NormalPickPatientMission* m = Running(1001);
    // Lets the clock run out in play, since half a second is more than the 0.2 left, so the
    // failure comes from the mission's own update.
    m->CountDown = 0.2f;
    RunSeconds(0.5f);
    auto& failed = NormalPickPatientFailedDialog::Instance();
    ASSERT_TRUE(failed.IsVisble());
    EXPECT_FALSE(NormalPickPatientMissionInfoDialog::Instance().IsVisble());
    EXPECT_EQ(Txt(failed, "Window/TxtLevelInfo/TxtRecord/TxtValue"), lang().GetValue(1005008));  // never finished
    EXPECT_EQ(Txt(failed, "Window/Title/TxtTitle"), lang().GetValue(1005001));
    Click(failed, "Window/BtnRestart");
    WaitForLoading();
    EXPECT_FALSE(failed.IsVisble());
    EXPECT_EQ(SaveDataManager::Instance().GetTaskInfo(1001).EnterCount, 2);
    // The restart is a new entry, so the earlier pointer is replaced by the current mission. The
    // cast gives null if there is none or it is another kind, and the ASSERT stops before
    // CountDown is written.
    m = dynamic_cast<NormalPickPatientMission*>(MissionManager::Instance()->CurMission.get());
    ASSERT_NE(m, nullptr);
    // This entry did not come through Running, so the first second has to be waited out here.
    RunSeconds(1.1f);
    m->CountDown = 0.2f;
    RunSeconds(0.5f);
    ASSERT_TRUE(failed.IsVisble());
    // Despite its name, this button leads back to free driving: no mission remains and the driving
    // controls are up.
    Click(failed, "Window/BtnRecharge");
    WaitForLoading();
    EXPECT_EQ(MissionManager::Instance()->CurMission.get(), nullptr);
    EXPECT_TRUE(ControlDialog::Instance().IsVisble());
    // Two failed runs leave the finish count untouched, though both counted as entries.
    EXPECT_EQ(SaveDataManager::Instance().GetTaskInfo(1001).FinishCount, 0);
}
