// MissionFlowTest.cpp -- a normal task through its lifecycle in the booted city: entering under the loading
// screen, the objectives and arrow, the stop rule, settlement into the save, failure, restart and the way back.
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/mission/TaskPartPoolManager.h"
#include "game/config/UtilsTools.h"
#include "game/core/BroadcastMessageManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGeometry.h"
#include "game/dialogs/mission/TaskAimDialog.h"
#include "game/dialogs/mission/TaskAimItem.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/config/LanguageManager.h"
#include "game/mission/PickPatientsJobTrigger.h"
#include "game/mission/TaskAimManager.h"
#include "game/mission/TaskArrow.h"
#include "game/mission/TaskArrowObj.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/vehicle/GearBox.h"
#include "tests/game/mission/MissionWorld.h"

// Takes normal pick-up tasks through entry, execution, settlement, failure, restart and the return
// to free driving, with time advanced step by step. EnterMission creates the mission while the
// loading screen is up; the mission stays in Init until a second after it starts, then counts down
// in Execute and ends as Finish or Failed. The tests move the vehicle to the job's points, or call
// the job and the broadcast manager directly where a player's action would, and read the outcome
// from the mission, its triggers and the save. The save, the mission manager and the dialogs are
// singletons, so changes to shared state are undone where a test makes them.
class MissionFlowTest : public MissionWorld {};

namespace {
// Height is ignored: the table's point and the vehicle's origin need not lie at the same level for
// the start position to be right.
float dist2d(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

TEST_F(MissionFlowTest, Task1001FromEntryToSettlementAndBackToFreeDriving) {
    // Read before entry, so the pay can be checked as a difference at the settlement.
    const int moneyBefore = SaveDataManager::Instance().Money();
    MissionManager::Instance()->EnterMission(1001);
    // Made while the loading screen covers the city, started only when it lifts.
    auto* m = dynamic_cast<NormalPickPatientMission*>(MissionManager::Instance()->CurMission.get());
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(LoadingResDialog::Instance().IsVisble());
    EXPECT_EQ(m->CurMissionState, MissionState::Init);
    EXPECT_FALSE(TaskAimDialog::Instance().IsVisble());
    // The entry is counted at once, while the loading screen is still up, not when driving begins.
    EXPECT_EQ(SaveDataManager::Instance().GetTaskInfo(1001).EnterCount, 1);
    EXPECT_EQ(PlayerData::Instance()->CurTaskId(), 1001);
    for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
    // The loop above can also end by its cap of 600 steps, so this tells a finished load from one
    // that never ends.
    ASSERT_FALSE(LoadingResDialog::Instance().IsVisble());

    const auto& job = UtilsTools::FindJobPickPatientContent(1001);
    EXPECT_LT(dist2d(vm->CurDriveVehicleObj()->position(), job.StartPos), 0.5f);
    EXPECT_EQ(vm->CurGearBox()->TransmissionGearSelector, TransmissionGearSelector::P);
    EXPECT_EQ(vm->CurDriveState, CitySimulation::DriveState::Mission);
    ASSERT_EQ(TaskAimManager::Instance()->ListTaskAims.size(), 2u);
    // The dialog must hold one row for each aim the manager lists.
    EXPECT_EQ(TaskAimDialog::Instance().Items().size(), 2u);
    PickPatientsJob* pick = Job(m);
    ASSERT_NE(pick, nullptr);
    ASSERT_NE(pick->TaskArrowObj, nullptr);
    EXPECT_EQ(pick->TaskArrowObj->TaskArrow->TowardPoint.get(), pick->GetTrigger->node());

    // The countdown waits for the second after the start.
    EXPECT_EQ(m->CurMissionState, MissionState::Init);
    RunSeconds(1.1f);
    EXPECT_EQ(m->CurMissionState, MissionState::Execute);
    EXPECT_LT(m->CountDown, static_cast<float>(m->Content->MissionTime));

    // The event stands in for the player putting on the belt; the aim listens for it and is done
    // without any driving.
    BroadcastMessageManager::Instance()->InvokeWearSafyBeltEvent();
    EXPECT_EQ(m->TaskAimWearSafyBelt->CurAimState(), TaskAimState::Done);

    // Stopping at the patient: the get trigger fires, the vehicle is held in P.
    PlaceAtRest(job.PatientPos, 180);
    RunSeconds(0.5f);
    EXPECT_EQ(pick->GetTrigger->CurStage(), PickPatientsJobGetTrigger::PickPatientJobGetTriggerStage::Done);
    // Guidance is off while the patient is treated and comes back with the step to the hospital,
    // by then pointing at the finish trigger.
    EXPECT_FALSE(pick->TaskArrowObj->TaskArrow->IsOpenNavigation());
    // The treatment's completion sends the job to the hospital.
    pick->ChangeStepToBackHospital();
    EXPECT_EQ(m->PickPatientCount, 1);
    EXPECT_EQ(pick->TaskAimGetPatient->CurAimState(), TaskAimState::Done);
    EXPECT_EQ(pick->TaskArrowObj->TaskArrow->TowardPoint.get(), pick->FinishTrigger->node());
    EXPECT_TRUE(pick->TaskArrowObj->TaskArrow->IsOpenNavigation());

    // The odd 0.3 s makes it likely that the time used has a fraction, so the check of the record
    // below also covers how it is cut to whole seconds.
    RunSeconds(10.3f);
    PlaceAtRest(job.CompletePos, 90);
    RunSeconds(0.5f);
    ASSERT_EQ(m->CurMissionState, MissionState::Finish);
    const float used = static_cast<float>(m->Content->MissionTime) - m->CountDown;
    const TaskInfo& info = SaveDataManager::Instance().GetTaskInfo(1001);
    // The record is the time used, with the fraction dropped and not rounded: 12.9 s would be
    // stored as 12.
    EXPECT_EQ(info.Record, static_cast<int>(used));
    EXPECT_TRUE(m->IsNewRecord);
    EXPECT_EQ(info.FinishCount, 1);
    // A normal task pays RewardParam as a plain sum, unlike the endless task, where the same field
    // is a percentage of the score.
    EXPECT_EQ(SaveDataManager::Instance().Money(), moneyBefore + UtilsTools::FindTaskContent(1001).RewardParam);
    EXPECT_TRUE(SaveDataManager::Instance().GetTaskInfo(1002).IsUnlock);
    // The countdown no longer runs once finished.
    const float left = m->CountDown;
    RunSeconds(1);
    // Compared exactly: a single step of counting after the finish would already change it.
    EXPECT_EQ(m->CountDown, left);

    UtilsTools::MissionBackFreeDrive();
    EXPECT_TRUE(LoadingResDialog::Instance().IsVisble());
    for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
    EXPECT_EQ(MissionManager::Instance()->CurMission.get(), nullptr);
    EXPECT_EQ(MissionManager::Instance()->CurMissionType(), MissionType::None);
    EXPECT_EQ(vm->CurDriveState, CitySimulation::DriveState::Free);
    EXPECT_TRUE(ControlDialog::Instance().IsVisble());
    // An arrow still listed as used would mean the mission left without handing it back to the
    // pool.
    EXPECT_TRUE(TaskPartPoolManager::Instance()->TaskArrowObjPool->ListObjUsed.empty());
}

TEST_F(MissionFlowTest, RunningOutOfTimeFailsWithoutPayOrUnlockAndPauseHoldsTheCountdown) {
    NormalPickPatientMission* m = Enter(1002);
    ASSERT_NE(m, nullptr);
    RunSeconds(1.1f);
    ASSERT_EQ(m->CurMissionState, MissionState::Execute);
    const float before = m->CountDown;
    // With the time scale at 0 the steps go on but game time stands still, so the countdown must
    // not move at all.
    engine::Time::SetTimeScale(0);
    RunSeconds(2);
    EXPECT_EQ(m->CountDown, before);
    // The time scale is global; left at 0 it would freeze the rest of this test and those after
    // it.
    engine::Time::SetTimeScale(1);
    RunSeconds(1);
    EXPECT_NEAR(m->CountDown, before - 1, 0.05f);

    const int money = SaveDataManager::Instance().Money();
    m->CountDown = 0.5f;
    RunSeconds(0.6f);
    EXPECT_EQ(m->CurMissionState, MissionState::Failed);
    // 0.5 s left and 0.6 s run would give about -0.1; the countdown stops at exactly 0 instead.
    EXPECT_EQ(m->CountDown, 0);
    // With its trigger off, the patient of a failed mission can no longer be picked up by a
    // vehicle that still rolls in.
    EXPECT_FALSE(Job(m)->GetTrigger->node()->activeSelf());
    const TaskInfo& info = SaveDataManager::Instance().GetTaskInfo(1002);
    EXPECT_EQ(info.FinishCount, 0);
    EXPECT_EQ(SaveDataManager::Instance().Money(), money);
    EXPECT_FALSE(SaveDataManager::Instance().GetTaskInfo(1003).IsUnlock);

    // Trying again is a new entry of the same task, with a fresh mission.
    MissionManager::Instance()->ReStartCurMission();
    for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
    auto* again = dynamic_cast<NormalPickPatientMission*>(MissionManager::Instance()->CurMission.get());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, m);
    EXPECT_EQ(SaveDataManager::Instance().GetTaskInfo(1002).EnterCount, 2);
    // The restarted mission is still in its first second, so its countdown has to equal the
    // table's full time, with nothing carried over from the failed try.
    EXPECT_EQ(again->CountDown, static_cast<float>(again->Content->MissionTime));
}

TEST_F(MissionFlowTest, RollingThroughTheTriggerNeverCompletesItButBackingInDoes) {
    NormalPickPatientMission* m = Enter(1001);
    ASSERT_NE(m, nullptr);
    PickPatientsJob* pick = Job(m);
    const engine::Vec3 p = pick->GetPosition();
    // Placed 12 units along +z and turned by 180, the vehicle faces -z, so driving forwards takes
    // it through the trigger.
    PlaceAtRest({p.x, p.y, p.z + 12}, 180);
    engine::Rigidbody* body = vm->CurVehicleController()->rigidbody();
    // Forwards through the sphere at 8 m/s: inside, but never slow enough.
    for (int i = 0; i < 150; ++i) {
        // The speed is set again before each step, because the vehicle's own physics would
        // otherwise slow it and could bring it down to a stop inside the sphere.
        body->SetVelocity(vm->CurDriveVehicleObj()->forward() * 8.0f);
        Step();
    }
    EXPECT_EQ(pick->GetTrigger->CurStage(), PickPatientsJobGetTrigger::PickPatientJobGetTriggerStage::WaitCheck);
    // Backing in: a negative speed counts as stopped.
    PlaceAtRest({p.x, p.y, p.z + 5}, 0);
    bool done = false;
    // Ends at the first step that completes the trigger; 120 steps bound the wait if it never
    // does.
    for (int i = 0; i < 120 && !done; ++i) {
        body->SetVelocity(vm->CurDriveVehicleObj()->forward() * -3.0f);
        Step();
        done = pick->GetTrigger->CurStage() == PickPatientsJobGetTrigger::PickPatientJobGetTriggerStage::Done;
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(vm->CurGearBox()->TransmissionGearSelector, TransmissionGearSelector::P);
}

TEST_F(MissionFlowTest, AMissionOfUnknownTypeReturnsToFreeDrivingWithANotice) {
    // The config record is shared by everything that reads the table, so it is changed in place
    // and has to be put back.
    auto& record = const_cast<MissionContent&>(UtilsTools::FindMissionContent(1003));
    const MissionType kept = record.MissionType;
    // 7 stands for a type the manager cannot build a mission for.
    record.MissionType = static_cast<MissionType>(7);
    MissionManager::Instance()->EnterMission(1003);
    // Restored right after the call and ahead of the first check, so no failing assert can leave
    // the table altered for other tests.
    record.MissionType = kept;
    EXPECT_EQ(MissionManager::Instance()->CurMission.get(), nullptr);
    for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
    EXPECT_FALSE(LoadingResDialog::Instance().IsVisble());
    EXPECT_TRUE(ControlDialog::Instance().IsVisble());
    EXPECT_EQ(InformDialog::Instance().Message(), LanguageManager::Instance().GetValue(MissionManager::TXT_UNKNOWN_MISSION));
    // A mission that could not be made is not counted as an entry of its task.
    EXPECT_EQ(SaveDataManager::Instance().GetTaskInfo(1003).EnterCount, 0);
    EXPECT_EQ(vm->CurDriveState, CitySimulation::DriveState::Free);
}

// An objective line is one row of the aim list: every objective text fits on it in both languages.
TEST_F(MissionFlowTest, EveryObjectiveTextFitsOnItsLineInBothLanguages) {
    MissionManager::Instance()->EnterMission(1001);
    for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
    ASSERT_FALSE(TaskAimDialog::Instance().Items().empty());
    // The row of a live objective serves as the measure: its text component brings the font
    // settings and width that the player sees.
    auto* t = TaskAimDialog::Instance().Items()[0]->ComGo()->Find("Content/TxtTips")->GetComponent<engine::Text>();
    engine::UiDrawList list;
    // The geometry is written to a list of the test's own, so laying out a text here puts nothing
    // on the screen.
    engine::UiGeometry geo(list);
    LanguageManager& lang = LanguageManager::Instance();
    for (LanguageType language : {LanguageType::Chinese, LanguageType::English}) {
        lang.ChangeLanguageType(language);
        // the belt, the ways to a patient and the ways back or to finish on site
        for (int id : {4001002, 4002001, 4002002, 4002003, 4002004, 4003001, 4003002, 4003003}) {
            t->SetText(lang.GetValue(id));
            // The line count belongs to the last layout, so each text is laid out in the row's
            // rectangle before it is read; a text too wide for the row would wrap and give 2 or
            // more.
            t->Populate(geo, engine::RectTransform::Of(t->node())->rect());
            EXPECT_EQ(t->lineCount(), 1) << t->text();
        }
    }
    // The language is shared state as well, and is set back to Chinese for the tests that follow.
    lang.ChangeLanguageType(LanguageType::Chinese);
}
