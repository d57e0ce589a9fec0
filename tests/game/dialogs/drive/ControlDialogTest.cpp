// ControlDialogTest.cpp -- the driving screen: read-out formats, buttons by drive state, the money count-up, the
// rescue button's two answers, a brake held while the vehicle manager stops the vehicle, the pause lock.
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/controls/CarPhoneInput.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/menu/MainMenuDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/save/SaveDataManager.h"
#include "game/ui/PointerHandleEvent.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleLight.h"
#include "tests/game/controls/DriveWorld.h"

using namespace engine;
using CitySimulation::DriveState;

namespace {
class ControlDialogTest : public DriveWorld {
protected:
    void SetUp() override {
        DriveWorld::SetUp();
        // Sets vm and gives the manager its driven vehicle, both of which the screen's tests rely
        // on, so it runs before the screen is shown. The single rescue point gives the rescue
        // service a place to go.
        MakeCity({{0, 0.2f, 40}});
        hud = &ControlDialog::Instance();
        hud->Show(true, 0);
        Step();
    }
    Node* Widget(const char* path) { return hud->PanelGo()->Find(path); }
    std::string Money() { return Widget("InfoMoney/TxtValue")->GetComponent<Text>()->text(); }
    // Runs the button's listeners directly, without a pointer or a hit test, so it also works on a
    // button that is hidden at the moment.
    void Click(const char* path) { Widget(path)->GetComponent<Button>()->onClick.Invoke(); }
    ControlDialog* hud = nullptr;
};
}  // namespace

TEST(ControlDialogFormatTest, RescueCountDownAndSpeed) {
    // The whole seconds still to wait: rounded up, a float hair above a whole second is that second, and never
    // more than the cool-down.
    const std::pair<float, int> waits[] = {{58, 58},   {58.0004f, 58}, {57.99f, 58}, {0.2f, 1}, {0, 0},
                                           {-1, 0},    {59.7f, 60},    {60, 60},     {600, 60}, {3599, 60}};
    // Plain rounding up would turn 58.0004 into 59, so a tiny excess has to be dropped first,
    // while 0.2 must still count as 1. Negative waits give 0 and anything over 60 gives 60.
    for (auto [s, want] : waits) EXPECT_EQ(ControlDialog::RescueSecondsToWait(s), want) << s;
    // The same rounding and limits as above, written as minutes and seconds: 59.7 becomes 60 and
    // so "01:00", and 600 is cut to 60 and reads the same.
    const std::pair<float, const char*> times[] = {{600, "01:00"}, {5, "00:05"}, {59.7f, "01:00"}, {60, "01:00"},
                                                   {0.2f, "00:01"}, {0, "00:00"}, {-1, "00:00"}, {3599, "01:00"}};
    for (auto [s, want] : times) EXPECT_EQ(ControlDialog::FormatRescueTime(s), want) << s;
    // Metres per second times 3.6, without the sign: -3 gives 10.8, shown as 11, so reversing
    // reads as a positive speed.
    EXPECT_EQ(ControlDialog::FormatSpeed(-3.0f), "11");
    EXPECT_EQ(ControlDialog::FormatSpeed(10.0f), "36");
}

TEST_F(ControlDialogTest, FreeDrivingShowsTheMenuButtonAMissionThePause) {
    EXPECT_TRUE(Widget("BtnMenu")->activeSelf());
    EXPECT_FALSE(Widget("BtnPause")->activeSelf());
    // The screen is closed before the state changes and opened again after it, so the buttons are
    // checked on a fresh Show.
    hud->Hide();
    vm->SetDriveState(DriveState::Mission);
    hud->Show(true, 0);
    EXPECT_FALSE(Widget("BtnMenu")->activeSelf());
    EXPECT_TRUE(Widget("BtnPause")->activeSelf());
}

TEST_F(ControlDialogTest, MoneyCountsUpOverASecondAndRestartsFromWhatIsShown) {
    SaveDataManager& save = SaveDataManager::Instance();
    // Adds whatever is missing to reach exactly 100, so the figures below do not depend on what
    // the save starts with.
    save.AddMoney(100 - save.Money());
    hud->Hide();
    hud->Show(true, 0);
    // No frame has run since Show: a newly opened screen has the current sum at once and does not
    // count up to it.
    EXPECT_EQ(Money(), "100");
    save.AddMoney(100);
    RunSeconds(0.5f);
    const int half = std::stoi(Money());
    // Half of a one-second count from 100 to 200 is about 150; the margin allows for a frame more
    // or less.
    EXPECT_GT(half, 140);
    EXPECT_LT(half, 160);
    save.AddMoney(100);  // 300 now: the count goes on from what is shown
    RunSeconds(0.5f);
    // The new count runs from about 150 to 300, so it must be past the earlier figure but not yet
    // done. Another 0.6 seconds makes 1.1 in total, enough to finish it.
    const int later = std::stoi(Money());
    EXPECT_GT(later, half);
    EXPECT_LT(later, 300);
    RunSeconds(0.6f);
    EXPECT_EQ(Money(), "300");
}

TEST_F(ControlDialogTest, RescueAsksFirstAndIsRefusedDuringTheCoolDown) {
    Click("BtnRescue");
    EXPECT_TRUE(MakeSureDialog::Instance().IsVisble());
    EXPECT_EQ(MakeSureDialog::Instance().PanelGo()->Find("Window/TxtInfo")->GetComponent<Text>()->text(),
              LanguageManager::Instance().GetValue(1016008));
    MakeSureDialog::Instance().PanelGo()->Find("Window/BtnYes")->GetComponent<Button>()->onClick.Invoke();
    // The cool-down starts with the Yes press itself, before any frame has run; the first press
    // only opened the question.
    EXPECT_FALSE(vm->CanCallResuceService);
    Step();
    EXPECT_EQ(hud->RescueText(), "01:00");
    // Sixty steps make one second. With the step above, 61 frames have run, and the label shows
    // the count after 60 of them: 59 seconds left.
    Step(60);  // the label shows the count of the frame before
    EXPECT_EQ(hud->RescueText(), "00:59");
    // Two seconds in, 58 are left: the refusal and the label say so.
    Step(59);
    Click("BtnRescue");
    // 1 + 60 + 59 steps are 120 frames, or two seconds, leaving 58. The label needs one more frame
    // to catch up, which is why the Step comes before its check.
    EXPECT_NEAR(vm->ResuceServiceWaitTime(), 58, 1e-3f);
    EXPECT_EQ(InformDialog::Instance().Message(), LanguageManager::Instance().GetValueToFormat(1027006, {"58"}));
    Step();
    EXPECT_EQ(hud->RescueText(), "00:58");
    RunSeconds(58);
    // Once the wait is over the label goes back to its caption instead of showing "00:00".
    EXPECT_EQ(hud->RescueText(), LanguageManager::Instance().GetValue(1015003));
}

TEST_F(ControlDialogTest, ABrakeHeldWhileTheVehicleIsStoppedIsLetGoAndTheLaterLiftChangesNothing) {
    auto* brake = Widget("BtnBrake")->GetComponent<PointerHandleEvent>();
    CarPhoneInput* input = vm->CarPhoneInput.get();
    VehicleLight* light = vm->CurVehicleData()->VehicleLight.get();
    brake->OnPointerDown({});
    EXPECT_TRUE(input->IsBakeOn);
    // The finger is still down at this point: the stop itself has to release the brake, without
    // waiting for the pointer to lift.
    vm->StopCurVehicleToGearP();
    EXPECT_FALSE(input->IsBakeOn);
    EXPECT_FLOAT_EQ(input->BakeAxis, 0);
    // The light is noted after the stop and compared after the lift, so the check is that the late
    // lift leaves it as it was, lit or not. The null checks cover a vehicle without a brake light.
    const bool lightOn = light && light->BrakeLight && light->BrakeLight->activeSelf();
    brake->OnPointerUp({});
    if (light && light->BrakeLight) {
        EXPECT_EQ(light->BrakeLight->activeSelf(), lightOn);
    }
    // The next press and lift work as usual again.
    brake->OnPointerDown({});
    EXPECT_TRUE(input->IsBakeOn);
    brake->OnPointerUp({});
    EXPECT_FALSE(input->IsBakeOn);
}

TEST_F(ControlDialogTest, ThePauseLockShowsOnlyItsMessage) {
    hud->SetGuideLockPauseFuncation(true);
    // The pause button is hidden in free driving, but its listeners can still be run directly, so
    // no mission is needed here.
    Click("BtnPause");
    EXPECT_EQ(InformDialog::Instance().Message(), LanguageManager::Instance().GetValue(1027001));
}

TEST_F(ControlDialogTest, TheMenuButtonLeavesTheDrivingScreenForTheMainMenu) {
    Click("BtnMenu");
    EXPECT_TRUE(hud->IsVisble());  // the leaving clip plays first
    RunSeconds(0.5f);
    EXPECT_FALSE(hud->IsVisble());
    ASSERT_TRUE(MainMenuDialog::Instance().IsVisble());
    EXPECT_EQ(MainMenuDialog::Instance().OffsetSiblingIndex(), 0);  // on top
}

TEST_F(ControlDialogTest, DurabilityReadsOutToOneDecimalAndFlashesWhenGone) {
    VehicleImpact* impact = vm->CurVehicleImpact();
    ASSERT_NE(impact, nullptr);
    auto* txt = Widget("InfoDurable/UITitle/TxtValue")->GetComponent<Text>();
    EXPECT_EQ(txt->text(), LanguageManager::Instance().GetValueToFormat(1015001, {"100.0"}));
    // 12.3 percent left: the text shows the percentage with one decimal, while the bar below takes
    // the plain fraction 0.123.
    impact->SurplusDruable = impact->TotalDruable * 0.123f;
    Step();
    EXPECT_EQ(txt->text(), LanguageManager::Instance().GetValueToFormat(1015001, {"12.3"}));
    EXPECT_NEAR(Widget("InfoDurable/UIProgBar/Bar")->GetComponent<Image>()->fillAmount(), 0.123f, 1e-4f);
    // Taken while some durability is left, so it is the colour without the flash. The later check
    // only asks for a different one, as the exact shade depends on the moment within the flash.
    const Color resting = txt->color;
    impact->SurplusDruable = 0;
    RunSeconds(0.25f);
    EXPECT_NE(txt->color, resting);  // flashing towards red
}
