// AimDriverTest.cpp -- the scripted driver brings the ambulance to rest in the objective's trigger along the
// city's roads, using only the driving screen's controls.
#include "app/AimDriver.h"
#include "game/config/ContentManager.h"
#include "game/config/UtilsTools.h"
#include "game/minigame/TreatmentAutoPlayer.h"
#include "game/mission/PickPatientsJobTrigger.h"
#include "tests/game/mission/MissionWorld.h"

class AimDriverTest : public MissionWorld {
protected:
    // Drives until the driver reports; the game seconds it took, or -1 on failure.
    float Drive(float timeout) {
        app::AimDriver driver;
        std::string why;
        if (!driver.Begin(timeout, why)) {
            ADD_FAILURE() << why;
            return -1;
        }
        const double start = engine::Time::time();
        for (int i = 0; i < static_cast<int>(timeout * 60) + 60; ++i) {
            app::AimDriver::Status s = driver.Tick(why);
            if (s == app::AimDriver::Status::Arrived) return static_cast<float>(engine::Time::time() - start);
            if (s == app::AimDriver::Status::Failed) {
                ADD_FAILURE() << why;
                return -1;
            }
            Step();
        }
        ADD_FAILURE() << "no report";
        return -1;
    }
    bool Treat() {
        TreatmentAutoPlayer player(false);
        std::string why;
        for (int i = 0; i < 60 * 120; ++i) {
            TreatmentAutoPlayer::Status s = player.Tick(why);
            if (s == TreatmentAutoPlayer::Status::Done) return true;
            if (s == TreatmentAutoPlayer::Status::Failed) break;
            Step();
        }
        ADD_FAILURE() << "treatment: " << why;
        return false;
    }
};

TEST_F(AimDriverTest, ReachesThePatientOfTask1001AndStopsInItsTrigger) {
    NormalPickPatientMission* m = Enter(1001);
    ASSERT_NE(m, nullptr);
    const float took = Drive(120);
    EXPECT_GT(took, 0);
    EXPECT_EQ(Job(m)->GetTrigger->CurStage(), PickPatientsJobGetTrigger::PickPatientJobGetTriggerStage::Done);
}

// Every normal task of the tables, each leg driven by the driver and each patient treated through the
// mini-game's colour buttons.
TEST_F(AimDriverTest, EveryNormalTaskIsDrivenToItsEndWithinItsMissionTime) {
    for (auto& task : ContentManager::Instance().DicTaskConents()) {
        if (task.TaskType != TaskType::Normal) continue;
        SCOPED_TRACE("task " + std::to_string(task.Id));
        NormalPickPatientMission* m = Enter(task.Id);
        ASSERT_NE(m, nullptr);
        while (m->CurMissionState != MissionState::Finish && m->CurMissionState != MissionState::Failed) {
            PickPatientsJob* job = Job(m);
            ASSERT_GT(Drive(200), 0);
            ASSERT_TRUE(Treat());
            if (job->CompeletePosIsVisble()) ASSERT_GT(Drive(200), 0);
            else RunSeconds(0.5f);
        }
        EXPECT_EQ(m->CurMissionState, MissionState::Finish);
        std::printf("task %d: %d of %d s\n", task.Id, m->CurRecord(), m->Content->MissionTime);
        UtilsTools::MissionBackFreeDrive();
        for (int i = 0; i < 600 && LoadingResDialog::Instance().IsVisble(); ++i) Step();
    }
}
