// EndlessMissionTest.cpp -- the endless mode in the booted city: the start at the hospital, patients drawn
// for the delivered score, deliveries of everyone on board at once, time props, settlement by score, and
// the dialogs that frame a run.
#include <cmath>

#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/ContentManager.h"
#include "game/config/TaskContent.h"
#include "game/config/UtilsTools.h"
#include "game/config/JobEndlessPickPatientContent.h"
#include "game/config/LanguageManager.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/endless/EndlessPickPatientMissionInfoDialog.h"
#include "game/dialogs/endless/EndlessPickPatientSettleDialog.h"
#include "game/dialogs/endless/EndlessPickPatientTaskInfoDialog.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/dialogs/notices/NoMoneyTipsDialog.h"
#include "game/mission/EndlessPickPatientJob.h"
#include "game/mission/EndlessPickPatientMission.h"
#include "game/mission/EndlessPickPatientTrigger.h"
#include "game/mission/TaskArrow.h"
#include "game/mission/TaskArrowObj.h"
#include "game/props/BaseCollectProp.h"
#include "game/props/CollectPropManager.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/vehicle/GearBox.h"
#include "game/vehicle/VehicleImpact.h"
#include "tests/game/mission/MissionWorld.h"

namespace {
// Plays task 2001 in the stepped city and checks a run from its entry to its settlement, along
// with the dialog that unlocks it. Most tests enter through EnterEndless and then move the
// vehicle, set score or countdown directly, or call OnGetPatientDone in place of a played
// treatment. A treated patient is first only on board, as a cached reward; it becomes score when
// the cache is settled, either by driving into the hospital's sphere or by SettleCacheRewardData.
// Many expected values are read from the config tables, so they follow a change of the data.
constexpr int kEndlessTask = 2001;
// Distance on the ground plane: y is left out, so a vehicle or marker that rests higher or lower
// than the table's point still counts as being there.
float dist2d(const engine::Vec3& a, const engine::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class EndlessMissionTest : public MissionWorld {
protected:
    // Steps until the loading screen lifts, at most 600 times, so that a load that hangs ends the
    // loop. The cast gives null when there is no mission or one of another type, which is why
    // callers assert the result before use.
    EndlessPickPatientMission* EnterEndless() {
        MissionManager::Instance()->EnterMission(kEndlessTask);
        for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
        return dynamic_cast<EndlessPickPatientMission*>(MissionManager::Instance()->CurMission.get());
    }
    // The mission's starting countdown, from the table.
    static float FullTime() { return static_cast<float>(UtilsTools::FindMissionContent(9001).MissionTime); }
    // Which ring a patient position belongs to, from the table.
    static int RingOf(const engine::Vec3& p) {
        // Positions are matched within a centimetre rather than by equality; -1 means that the
        // place is in no ring of the table.
        for (auto& pos : ContentManager::Instance().DicPatientPosContents())
            if (dist2d(pos.Pos, p) < 0.01f) return pos.AnnulusRange;
        return -1;
    }
    // Out of the hospital's sphere and back in, as driving away and returning would.
    void DriveIntoHospital() {
        // Each move gets steps of its own. Without steps at the far point the vehicle would be
        // inside the sphere before and after, and physics would have no exit and no new entry to
        // report.
        PlaceAtRest(EndlessPickPatientJob::HOSPITAL_POS + engine::Vec3(0, 0, 40));
        Step(3);
        PlaceAtRest(EndlessPickPatientJob::HOSPITAL_POS);
        Step(3);
    }
};
}  // namespace

TEST_F(EndlessMissionTest, StartsAtTheHospitalOffersARingOnePatientAndCountsDownAfterASecond) {
    EndlessPickPatientMission* m = EnterEndless();
    ASSERT_NE(m, nullptr);
    EndlessPickPatientJob* job = m->Job.get();
    ASSERT_NE(job, nullptr);
    EXPECT_LT(dist2d(vm->CurDriveVehicleObj()->position(), EndlessPickPatientJob::START_POS), 0.5f);
    EXPECT_EQ(vm->CurGearBox()->TransmissionGearSelector, TransmissionGearSelector::P);
    EXPECT_TRUE(job->HospitalTrigger->Colldier()->enabled());
    EXPECT_TRUE(job->HospitalParkEffectObj->activeInHierarchy());
    EXPECT_EQ(job->CurEndlessPickPatientContent->Id, 3001) << "score 0 only fits the first record";
    EXPECT_EQ(RingOf(job->CurPatinentPos), 1);
    EXPECT_LT(dist2d(job->ParkingEffectObj->position(), job->CurPatinentPos), 0.01f);
    ASSERT_NE(job->TaskArrowObj, nullptr);
    EXPECT_EQ(job->TaskArrowObj->TaskArrow->TowardPoint.get(), job->GetTrigger->node());
    EXPECT_TRUE(CollectPropManager::Instance()->IsOpen(CollectPropType::Time));
    // Exact equality holds here because the countdown has not begun: the mission executes only a
    // second after its start.
    EXPECT_EQ(m->CountDown, FullTime());
    EXPECT_EQ(m->CountDownUpperLimit, FullTime());

    RunSeconds(1.1f);
    EXPECT_EQ(m->CurMissionState, MissionState::Execute);
    EXPECT_TRUE(EndlessPickPatientMissionInfoDialog::Instance().IsVisble());
    RunSeconds(2);
    // 1.1 s and 2 s have been run, 3.1 s in all; the first second does not count, which leaves 2.1
    // s taken off.
    EXPECT_NEAR(m->CountDown, FullTime() - 2.1f, 0.1f) << "counting since the second after the start";
    EXPECT_EQ(m->CountDownUpperLimit, FullTime());
    engine::Text* t = EndlessPickPatientMissionInfoDialog::Instance().PanelGo()->Find("InfoTime/UITitle/TxtTime")->GetComponent<engine::Text>();
    char shown[16];
    // The number is rounded to one decimal just as the overlay is expected to show it, then set
    // into the language's own format, so the check does not depend on the wording.
    std::snprintf(shown, sizeof shown, "%.1f", m->CountDown);
    EXPECT_EQ(t->text(), LanguageManager::Instance().GetValueToFormat(1019001, {shown}));
}

TEST_F(EndlessMissionTest, TheRunOverlayLeavesTheGuidanceArrowInSightOfTheChaseView) {
    EndlessPickPatientMission* m = EnterEndless();
    ASSERT_NE(m, nullptr);
    RunSeconds(1.5f);
    ASSERT_TRUE(EndlessPickPatientMissionInfoDialog::Instance().IsVisble());
    const engine::Camera* chase = engine::Camera::main();
    ASSERT_NE(chase, nullptr);
    // The screen box of the arrow's meshes, seen from the chase camera.
    std::vector<engine::MeshRenderer*> parts;
    m->Job->TaskArrowObj->TaskArrow->node()->GetComponentsInChildren<engine::MeshRenderer>(parts);
    ASSERT_FALSE(parts.empty());
    // The box starts inside out, so the first projected corner replaces both ends and no start
    // value can survive into the result.
    engine::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (engine::MeshRenderer* r : parts) {
        const auto& b = r->sharedMesh()->bounds();
        for (int c = 0; c < 8; ++c) {
            // The three low bits of c choose the maximum or minimum on x, y and z, which visits
            // all eight corners. For c = 5, binary 101, that is max x, min y, max z.
            const engine::Vec3 corner{c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y, c & 4 ? b.max.z : b.min.z};
            // Each corner goes through the node's full transform before projection, so the arrow's
            // rotation and scale count; projecting only the min and max corners would give too
            // small a box for a turned mesh.
            const engine::Vec3 s = chase->WorldToScreenPoint(r->node()->localToWorld().MultiplyPoint(corner));
            lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
            hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
        }
    }
    EXPECT_GT(lo.x, 0);
    EXPECT_LT(hi.x, 1280);
    EXPECT_GT(lo.y, 0);
    EXPECT_LT(hi.y, 720);
    // Neither the run's overlay nor the driving screen's panels above the vehicle may hide it.
    const std::pair<engine::Node*, const char*> panels[] = {
        {EndlessPickPatientMissionInfoDialog::Instance().PanelGo(), "InfoTime"},
        {EndlessPickPatientMissionInfoDialog::Instance().PanelGo(), "InfoTarget"},
        {ControlDialog::Instance().PanelGo(), "InfoDurable"},
        {ControlDialog::Instance().PanelGo(), "InfoMoney"},
        {ControlDialog::Instance().PanelGo(), "MiniMapDialog"}};
    for (auto [panel, part] : panels) {
        engine::Vec2 c[4];
        engine::RectTransform::Of(panel->Find(part))->GetScreenCorners(c);
        // Corners 0 and 2 are opposite ends of the panel. Two boxes are apart as soon as one lies
        // wholly beyond the other on a single axis; sharing an edge already counts as covering.
        const bool apart = c[2].x < lo.x || c[0].x > hi.x || c[2].y < lo.y || c[0].y > hi.y;
        EXPECT_TRUE(apart) << part << " covers the arrow at " << lo.x << "," << lo.y << " .. " << hi.x << "," << hi.y;
    }
}

TEST_F(EndlessMissionTest, StoppingAtThePatientTreatsAndTwoOnBoardAreDeliveredInOneVisit) {
    EndlessPickPatientMission* m = EnterEndless();
    ASSERT_NE(m, nullptr);
    RunSeconds(1.1f);
    EndlessPickPatientJob* job = m->Job.get();
    VehicleImpact* impact = vm->CurVehicleImpact();
    // Half the durability is taken away to leave room for the repair at the hospital: from 0.5 the
    // expected fifth leads to 0.7, well short of the full value that could hide part of it.
    impact->CutDurable(impact->TotalDruable * 0.5f);
    const float durable = impact->SurplusDruable;

    // The stop rule at the patient: at rest inside, the vehicle is held in P and the trigger closes.
    const engine::Vec3 first = job->CurPatinentPos;
    PlaceAtRest(first);
    Step(5);
    EXPECT_EQ(job->GetTrigger->CurStage(), EndlessPickPatientGetTrigger::GetTriggerStage::Done);
    EXPECT_FALSE(job->GetTrigger->Colldier()->enabled());
    EXPECT_FALSE(job->TaskArrowObj->TaskArrow->IsOpenNavigation());

    // Two treatments done: both on board, each new patient somewhere else.
    job->OnGetPatientDone();
    const engine::Vec3 second = job->CurPatinentPos;
    EXPECT_GT(dist2d(first, second), 1.0f);
    EXPECT_EQ(job->GetTrigger->CurStage(), EndlessPickPatientGetTrigger::GetTriggerStage::WaitCheck);
    EXPECT_TRUE(job->TaskArrowObj->TaskArrow->IsOpenNavigation());
    job->OnGetPatientDone();
    EXPECT_GT(dist2d(second, job->CurPatinentPos), 1.0f);
    EXPECT_EQ(m->OnBoard(), 2);
    // Two patients of the first record at 20 each make the 40 that wait in the cache.
    EXPECT_EQ(m->CacheScore(), 40);
    EXPECT_EQ(m->Score(), 0) << "patients on board are not score yet";

    int scoreEvents = 0;
    m->OnScoreChangeEvent.Add(this, [&] { ++scoreEvents; });
    // Taken right before the drive, so only the few steps spent driving in lie between the two
    // readings; the tolerance of 0.3 s below takes them up.
    const float before = m->CountDown;
    DriveIntoHospital();
    EXPECT_EQ(scoreEvents, 1);
    EXPECT_EQ(m->Score(), 40);
    // Each of the two first-bracket patients brings its job's time award.
    EXPECT_NEAR(m->CountDown, before + 2.0f * UtilsTools::FindJobEndlessPickPatientContent(3001).TimeAward, 0.3f);
    // A delivery also lifts the upper limit to the new countdown, so the time bar is full again. A
    // time prop, by contrast, leaves the limit alone.
    EXPECT_NEAR(m->CountDownUpperLimit, m->CountDown, 0.1f);
    EXPECT_NEAR(impact->SurplusDruable, durable + impact->TotalDruable * 0.2f, impact->TotalDruable * 0.01f);
    EXPECT_FALSE(m->HaveCacheDate());
    EXPECT_EQ(m->OnBoard(), 0);

    // Driving in again with nobody on board gives nothing.
    DriveIntoHospital();
    // Still one event: an empty visit must not even announce a score, let alone change it.
    EXPECT_EQ(scoreEvents, 1);
    EXPECT_EQ(m->Score(), 40);
}

TEST_F(EndlessMissionTest, TheNextPatientIsChosenForTheDeliveredScoreOnly) {
    EndlessPickPatientMission* m = EnterEndless();
    ASSERT_NE(m, nullptr);
    EndlessPickPatientJob* job = m->Job.get();
    // 60 lies inside the first record's range of 0 to 79, and one more patient of 20 lands exactly
    // on 80, the first value outside it.
    m->SetScore(60);
    job->OnGetPatientDone();  // 20 on board would make 80, but only delivered score counts
    EXPECT_EQ(job->CurEndlessPickPatientContent->Id, 3001);
    // Settling moves the 20 on board into the score, 60 + 20 = 80, so the next draw is the first
    // one made with the higher score.
    m->SettleCacheRewardData();
    ASSERT_EQ(m->Score(), 80);
    job->OnGetPatientDone();
    EXPECT_EQ(job->CurEndlessPickPatientContent->Id, 3002) << "0-79 is no longer chosen at 80";
    const int ring = RingOf(job->CurPatinentPos);
    EXPECT_TRUE(ring == 1 || ring == 2) << ring;
}

TEST_F(EndlessMissionTest, ARingWithOnlyTheCurrentPlaceGivesThatPlaceAgainAndSaysSo) {
    // A record made by hand for ring 99, which the test fills with a single place. The wide score
    // range lets it apply at the score of a job that has no mission behind it.
    JobEndlessPickPatientContent lonely;
    lonely.PatientPosAnnulusRangeList = {99};
    lonely.ApplyScoreRangeMax = 1000;
    EndlessPickPatientJob* job = EndlessPickPatientJob::BuildJob({&lonely}, nullptr);
    const engine::Vec3 only{-115, 0.2f, 80};
    job->AddPosToPatientDic(99, only);
    auto& log = CaptureLog();
    EXPECT_EQ(job->GetRandomPatientPos({}), engine::Vec3{}) << "no record chosen yet: nowhere";
    // Two calls make up a change of patient: the first draws the next record and place, the second
    // makes them current. The position is therefore read only after both.
    job->RandomDeployJobNextJob();
    job->LoadNextJobConfig();
    EXPECT_EQ(job->CurPatinentPos, only);
    job->RandomDeployJobNextJob();  // the only place is the current one: this must end
    job->LoadNextJobConfig();
    EXPECT_EQ(job->CurPatinentPos, only);
    EXPECT_EQ(log.back(), "[error] 病人点配置表：PatientPos环形范围：99包含的数据条目过低，需要大于2条");
    // This job was built without a mission to hold it, so the test has to destroy it itself.
    job->DestroyJob();
}

TEST_F(EndlessMissionTest, TimePropsExtendOnlyTheEndlessCountdownAndGoWithTheMission) {
    NormalPickPatientMission* normal = Enter(1001);
    ASSERT_NE(normal, nullptr);
    RunSeconds(1.1f);
    const float normalBefore = normal->CountDown;
    // The event goes out to whatever mission is running. No step is taken between the two
    // readings, so the countdown of a normal mission has to be unchanged.
    MissionManager::Instance()->InvokeAddMissionTimeEvent(60);
    EXPECT_NEAR(normal->CountDown, normalBefore, 0.01f);

    EndlessPickPatientMission* m = EnterEndless();
    ASSERT_NE(m, nullptr);
    RunSeconds(1.1f);
    MissionManager::Instance()->InvokeAddMissionTimeEvent(60);
    // Only about a tenth of a second has been counted off by now, so 60 added seconds leave the
    // countdown far above the 50 asked for here.
    EXPECT_GT(m->CountDown, FullTime() + 50.0f);
    EXPECT_EQ(m->CountDownUpperLimit, FullTime()) << "a time prop leaves the bar's full value";

    // A clock is put out on purpose, so that leaving the mission has at least one to take back.
    CollectPropManager::Instance()->CreateNewCollectTime();
    std::vector<BaseCollectProp*> live;
    CollectPropManager::Instance()->LiveProps(live);
    ASSERT_FALSE(live.empty());
    UtilsTools::MissionBackFreeDrive();
    // The list is emptied before the second reading so that props seen during the mission cannot
    // be mistaken for live ones.
    live.clear();
    CollectPropManager::Instance()->LiveProps(live);
    for (auto* p : live) EXPECT_NE(p->Kind(), CollectPropType::Time) << "leaving the mission recycles the clocks";
    EXPECT_TRUE(CollectPropManager::Instance()->IsOpen(CollectPropType::Time)) << "clocks keep appearing afterwards";
}

TEST_F(EndlessMissionTest, TimeUpSettlesByScoreAndKeepsOnlyAHigherRecord) {
    SaveDataManager& save = SaveDataManager::Instance();
    // Kept from before the run, because the pay is checked as a difference and the save's starting
    // balance does not matter.
    const int money = save.Money();
    EndlessPickPatientMission* m = EnterEndless();
    ASSERT_NE(m, nullptr);
    RunSeconds(1.1f);
    m->SetScore(7);
    // 0.2 s left with 0.5 s run ends the mission through its own countdown, so the whole
    // settlement path is taken and not just a state set by hand.
    m->CountDown = 0.2f;
    RunSeconds(0.5f);
    EXPECT_EQ(m->CurMissionState, MissionState::Failed);
    EXPECT_TRUE(m->IsNewRecord);
    EXPECT_EQ(save.GetTaskInfo(kEndlessTask).Record, 7);
    // The score converted by the task's percentage, a part of a coin rounded up.
    const int percent = UtilsTools::FindTaskContent(kEndlessTask).RewardParam;
    // Adding 99 before the integer division rounds up. At 50 percent, 7 points give (350 + 99) /
    // 100 = 4 for 3.5 coins, while at 100 percent (700 + 99) / 100 stays at 7.
    const int reward = (7 * percent + 99) / 100;
    EXPECT_EQ(save.Money(), money + reward) << "7 x " << percent << " / 100, rounded up";
    auto& settle = EndlessPickPatientSettleDialog::Instance();
    ASSERT_TRUE(settle.IsVisble());
    EXPECT_FALSE(EndlessPickPatientMissionInfoDialog::Instance().IsVisble());
    engine::Node* w = settle.PanelGo()->Find("Window");
    LanguageManager& lang = LanguageManager::Instance();
    EXPECT_EQ(w->Find("TxtInfo")->GetComponent<engine::Text>()->text(), lang.GetValueToFormat(1003007, {"7"}));
    EXPECT_EQ(w->Find("InfoBonus/TxtValue")->GetComponent<engine::Text>()->text(), lang.GetValueToFormat(1003009, {std::to_string(reward)}));
    EXPECT_TRUE(w->Find("TxtLevelInfo/TxtRecord/TxtValue/TxtNewRecord")->activeSelf());

    // Confirming goes back under the loading screen, which has to lift again before another run
    // can be entered.
    w->Find("BtnConfirm")->GetComponent<engine::Button>()->onClick.Invoke();
    for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
    EXPECT_EQ(MissionManager::Instance()->CurMission.get(), nullptr);

    // The first mission is gone after the way back, so m has to be taken anew before it is used.
    m = EnterEndless();
    RunSeconds(1.1f);
    // 5 is below the stored 7, so the record must stay and the new record mark must be hidden
    // again in a dialog that showed it last time.
    m->SetScore(5);
    m->CountDown = 0.2f;
    RunSeconds(0.5f);
    EXPECT_FALSE(m->IsNewRecord);
    EXPECT_EQ(save.GetTaskInfo(kEndlessTask).Record, 7);
    EXPECT_FALSE(settle.PanelGo()->Find("Window/TxtLevelInfo/TxtRecord/TxtValue/TxtNewRecord")->activeSelf());
}

TEST_F(EndlessMissionTest, TheTaskInfoUnlocksWithExactlyThePriceAfterAYesAndNotWithLess) {
    SaveDataManager& save = SaveDataManager::Instance();
    const int price = UtilsTools::FindTaskContent(kEndlessTask).InitiativeUnlockParam;
    // Emptying the purse first makes the balance exactly one coin short, whatever the save held
    // before.
    save.CutMoney(save.Money());
    save.AddMoney(price - 1);
    auto& info = EndlessPickPatientTaskInfoDialog::Instance();
    info.ShowByAnim(save.GetTaskInfo(kEndlessTask));
    engine::Node* w = info.PanelGo()->Find("Window");
    EXPECT_FALSE(w->Find("BtnStart")->activeSelf());
    EXPECT_TRUE(w->Find("BtnBuy")->activeSelf());
    // A task without a played run shows a text of its own where the record would stand.
    EXPECT_EQ(w->Find("TxtLevelInfo/TxtRecord/TxtValue")->GetComponent<engine::Text>()->text(),
              LanguageManager::Instance().GetValue(1007009));
    w->Find("BtnBuy")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_TRUE(NoMoneyTipsDialog::Instance().IsVisble());
    EXPECT_EQ(save.Money(), price - 1);
    EXPECT_FALSE(save.GetTaskInfo(kEndlessTask).IsUnlock);

    NoMoneyTipsDialog::Instance().Hide();
    // One more coin makes the balance equal to the price, the smallest amount that must be enough.
    // A comparison that asked for more than the price would fail here.
    save.AddMoney(1);
    info.ShowByAnim(save.GetTaskInfo(kEndlessTask));
    w->Find("BtnBuy")->GetComponent<engine::Button>()->onClick.Invoke();
    ASSERT_TRUE(MakeSureDialog::Instance().IsVisble());
    EXPECT_EQ(save.Money(), price) << "nothing is charged before the yes";
    MakeSureDialog::Instance().PanelGo()->Find("Window/BtnYes")->GetComponent<engine::Button>()->onClick.Invoke();
    // Exactly the price is taken, leaving zero, and the open dialog must change its buttons
    // without being shown again.
    EXPECT_EQ(save.Money(), 0);
    EXPECT_TRUE(save.GetTaskInfo(kEndlessTask).IsUnlock);
    EXPECT_TRUE(w->Find("BtnStart")->activeSelf());
    EXPECT_FALSE(w->Find("BtnBuy")->activeSelf());
    EXPECT_FALSE(w->Find("TxtUnlockInfo")->activeSelf());
}
