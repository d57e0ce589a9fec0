// MiniGameInMissionTest.cpp -- stopping at a patient opens the treatment with the job's record; its completion
// sends the job to the hospital once; the pause button opens the mission's pause screen, which holds the treatment.
#include "engine/ui/Button.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"
#include "game/minigame/MedicalMiniGame.h"
#include "game/minigame/TreatmentAutoPlayer.h"
#include "game/mission/PickPatientsJobTrigger.h"
#include "game/ui/UIManager.h"
#include "tests/game/mission/MissionWorld.h"

namespace {
// Stops the ambulance at the patient of task 1001 and checks how the treatment dialog and the
// running mission act on each other. Each test starts from AtThePatient, which fills the caller's
// mission pointer and returns null when the mission could not be entered, so its result is
// asserted before anything else is touched. From there one test plays the treatment to its end,
// one pauses and resumes it, and one lets the mission's countdown run out underneath it.
class MiniGameInMissionTest : public MissionWorld {
protected:
    // Enters task 1001 and stops the ambulance at its patient.
    PickPatientsJob* AtThePatient(NormalPickPatientMission*& m) {
        m = Enter(1001);
        if (!m) return nullptr;
        // The mission only begins to execute a second after its start; 1.1 s takes it just past
        // that point before the vehicle is moved.
        RunSeconds(1.1f);
        PickPatientsJob* pick = Job(m);
        PlaceAtRest(pick->JobContent().PatientPos, 180);
        RunSeconds(0.5f);
        return pick;
    }
};
}  // namespace

TEST_F(MiniGameInMissionTest, TheStoppedAmbulanceIsTreatedAndTheJobGoesToTheHospitalOnce) {
    NormalPickPatientMission* m = nullptr;
    PickPatientsJob* pick = AtThePatient(m);
    ASSERT_TRUE(pick);
    MedicalMiniGameDialog& d = MedicalMiniGameDialog::Instance();
    ASSERT_TRUE(d.IsVisble());
    EXPECT_EQ(m->PickPatientCount, 0);
    EXPECT_FALSE(pick->FinishTrigger->node()->activeSelf());

    TreatmentAutoPlayer player(false);
    std::string why;
    TreatmentAutoPlayer::Status s = TreatmentAutoPlayer::Status::Running;
    // The cap of 5400 steps turns a treatment that never ends into a failed assert with the
    // player's reason instead of a hang. Tick comes before Step, so each input is there for the
    // step that follows it.
    for (int i = 0; i < 60 * 90 && s == TreatmentAutoPlayer::Status::Running; ++i) {
        s = player.Tick(why);
        Step();
    }
    ASSERT_EQ(s, TreatmentAutoPlayer::Status::Done) << why;
    EXPECT_EQ(d.MiniGame()->SpoiledCount(), 0);
    EXPECT_EQ(m->PickPatientCount, 1);
    EXPECT_TRUE(pick->FinishTrigger->node()->activeSelf());
    // Two further seconds after the end would show a completion that is reported again: the count
    // would then pass 1.
    RunSeconds(2);
    EXPECT_EQ(m->PickPatientCount, 1);
}

TEST_F(MiniGameInMissionTest, PauseOpensTheMissionsPauseScreenWhichHoldsTheTreatmentUntilItCloses) {
    NormalPickPatientMission* m = nullptr;
    ASSERT_TRUE(AtThePatient(m));
    RunSeconds(1);
    MedicalMiniGameDialog& d = MedicalMiniGameDialog::Instance();
    d.PanelGo()->Find("BthPause")->GetComponent<engine::Button>()->onClick.Invoke();
    RunSeconds(1);
    IBaseDialog* pause = UIManager::Instance()->GetDialog(UIDialogType::NormalPickPatientPause);
    ASSERT_TRUE(pause && pause->IsVisble());
    // Both values are read once the pause screen is up, so the two seconds that follow must leave
    // them exactly where they are.
    const float progress = d.MiniGame()->ThreatmentProc(), pointer = d.MiniGame()->PointerAngle();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(d.MiniGame()->ThreatmentProc(), progress);
    EXPECT_FLOAT_EQ(d.MiniGame()->PointerAngle(), pointer);
    pause->PanelGo()->Find("Window/BtnClose")->GetComponent<engine::Button>()->onClick.Invoke();
    RunSeconds(1);
    EXPECT_GT(d.MiniGame()->ThreatmentProc(), progress);
    EXPECT_TRUE(d.IsVisble());
}

TEST_F(MiniGameInMissionTest, AFailedMissionBreaksOffTheTreatmentWithoutSendingTheJobOn) {
    NormalPickPatientMission* m = nullptr;
    PickPatientsJob* pick = AtThePatient(m);
    ASSERT_TRUE(pick);
    ASSERT_TRUE(MedicalMiniGameDialog::Instance().IsVisble());
    // One second left and two seconds run, so the failure falls inside the run whatever the
    // treatment has reached.
    m->CountDown = 1;  // time runs out in the middle of the treatment
    RunSeconds(2);
    EXPECT_EQ(m->CurMissionState, MissionState::Failed);
    EXPECT_FALSE(MedicalMiniGameDialog::Instance().IsVisble());
    EXPECT_EQ(m->PickPatientCount, 0);
}
