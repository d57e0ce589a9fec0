// GuideFlowTest.cpp -- a first start played through the whole guide with a player's taps (the legs are driven by
// placing the ambulance at rest at each point); completion is stored once, a second start shows no guide, and a
// run cut off at any stage leaves data from which the next start begins the guide again.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/Scene.h"
#include "engine/physics/VehicleController.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/garage/GarageSubDialog.h"
#include "game/dialogs/guide/GuideDialog.h"
#include "game/dialogs/guide/GuideExplainDialog.h"
#include "game/dialogs/guide/GuideStageSubDialog.h"
#include "game/dialogs/guide/PlotDialog.h"
#include "game/dialogs/menu/MainMenuDialog.h"
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"
#include "game/dialogs/mission/NormalPickPatientPauseDialog.h"
#include "game/dialogs/mission/TaskSubDialog.h"
#include "game/dialogs/mission/NormalPickPatientTaskInfoDialog.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/config/JobPickPatientContent.h"
#include "game/config/MissionContent.h"
#include "game/flow/GameBoot.h"
#include "game/flow/SceneNames.h"
#include "game/guide/GuideEventManager.h"
#include "game/guide/GuideManager.h"
#include "game/minigame/TreatmentAutoPlayer.h"
#include "game/mission/MissionManager.h"
#include "game/mission/NormalPickPatientMission.h"
#include "game/mission/PickPatientsJob.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/ui/LoadingResDialog.h"
#include "game/vehicle/GearBox.h"
#include "game/vehicle/VehicleManager.h"
#include "tests/game/guide/GuideTestWorld.h"

namespace fs = std::filesystem;
using CitySimulation::VehicleManager;

namespace {
class GuideFlowTest : public GuideTestWorld {
protected:
    // Boots the game in the current data directory up to the start screen and presses start.
    void BootAndStart() {
        std::string error;
        ASSERT_TRUE(game::Boot(error)) << error;
        RunSeconds(6);
        ASSERT_EQ(engine::SceneManagerEngine::activeScene()->buildIndex(), SceneNames::City);
        ASSERT_EQ(TapPath("StartDialog/BtnStart"), "");
        RunSeconds(0.5f);
    }
    bool InStage(GuideStage s) {
        return GuideManager::IsInstantiate && GuideManager::Instance()->IsInGuide && GuideManager::Instance()->CurStage == s &&
               GuideDialog::Instance().StageSubDialog(s)->IsVisble();
    }
    // Reads a story to its end: waits for each line's hold, then taps next.
    void ReadStory(int firstId) {
        ASSERT_TRUE(WaitUntil([&] { return PlotDialog::Exists() && PlotDialog::Instance().IsVisble(); }, 4)) << "no story " << firstId;
        EXPECT_EQ(PlotDialog::Instance().CurPlotId(), firstId);
        while (PlotDialog::Instance().IsVisble()) {
            ASSERT_TRUE(WaitUntil([] { return PlotDialog::Instance().NextEnabled(); }, 2.5f));
            ASSERT_EQ(TapPath("PlotDialog/BtnNext"), "");
            RunSeconds(0.5f);
        }
    }
    // Closes the explanation window with its OK button.
    void CloseExplanation(int id) {
        ASSERT_TRUE(WaitUntil([] { return GuideExplainDialog::Exists() && GuideExplainDialog::Instance().IsVisble(); }, 1));
        EXPECT_EQ(GuideExplainDialog::Instance().CurExplainId(), id);
        RunSeconds(0.4f);
        ASSERT_EQ(TapPath("GuideExplainDialog/Window/ExplainInfo/BtnOk"), "");
        RunSeconds(0.4f);
    }
    void Park(const engine::Vec3& p, float yaw) {
        VehicleManager* vm = VehicleManager::Instance();
        vm->SetCurVehicleRotation(0, yaw, 0);
        vm->SetCurVehiclePosition(p.x, p.y + 0.3f, p.z);
        vm->CurVehicleController()->Stop();
        RunSeconds(0.6f);
    }
    NormalPickPatientMission* Mission() {
        return dynamic_cast<NormalPickPatientMission*>(MissionManager::Instance()->CurMission.get());
    }

    // Plays the guide from the start screen to its end; onStage runs as each stage appears.
    void PlayGuide(const std::function<void(GuideStage)>& onStage) {
        auto enter = [&](GuideStage s) {
            ASSERT_TRUE(WaitUntil([&] { return InStage(s); }, 15)) << "stage " << GuideStageName(s) << " did not come; loading " << LoadingResDialog::Instance().IsVisble() << " mission " << (Mission() ? MissionStateName(Mission()->CurMissionState) : "none");
            onStage(s);
        };
        BootAndStart();
        enter(GuideStage::GuideOpenMainmenu);
        EXPECT_NE(TapPath("GuideDialog/GuideOpenMainmenu/BtnMainmenu"), "") << "the button shows only after the story";
        EXPECT_NE(TapPath("ControlDialog/BtnMenu"), "") << "the overlay takes the touches meant for the screen below";
        ReadStory(1001);
        ASSERT_EQ(TapPath("GuideDialog/GuideOpenMainmenu/BtnMainmenu"), "");

        enter(GuideStage::GuideOpenEnterTask);
        EXPECT_TRUE(MainMenuDialog::Instance().IsVisble());
        ReadStory(1003);
        ASSERT_EQ(TapPath("GuideDialog/GuideOpenEnterTask/Step1/Viewport/Content/BtnChoooseTask"), "");
        RunSeconds(0.5f);
        // The task info lies between the menu and the overlay: seen, but its own buttons are the overlay's.
        NormalPickPatientTaskInfoDialog& info = NormalPickPatientTaskInfoDialog::Instance();
        EXPECT_TRUE(info.IsVisble());
        EXPECT_EQ(info.TaskId(), 1001);
        EXPECT_GT(info.SiblingIndex(), MainMenuDialog::Instance().SiblingIndex());
        EXPECT_LT(info.SiblingIndex(), GuideDialog::Instance().SiblingIndex());
        RunSeconds(0.8f);
        ASSERT_EQ(TapPath("GuideDialog/GuideOpenEnterTask/Step2/BtnEnterTask"), "");

        enter(GuideStage::GuideBeltUp);
        NormalPickPatientMission* m = Mission();
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->IsGuideMode());
        ReadStory(1004);
        ASSERT_EQ(TapPath("GuideDialog/GuideBeltUp/BtnSafety"), "");
        EXPECT_TRUE(VehicleManager::Instance()->HaveFastenBelt);

        enter(GuideStage::GuideSelectGearToD);
        ReadStory(1005);
        CloseExplanation(1001);
        ASSERT_EQ(TapPath("GuideDialog/GuideSelectGearToD/GearSelect/GearD"), "");
        EXPECT_EQ(VehicleManager::Instance()->CurGearBox()->TransmissionGearSelector, TransmissionGearSelector::D);
        EXPECT_FALSE(GuideDialog::Instance().IsVisble());
        EXPECT_EQ(TapPath("ControlDialog/BtnPause"), "");  // locked: a notice, not the pause screen
        EXPECT_EQ(m->CurMissionState, MissionState::Execute);

        // The countdown running out does not fail the guide's mission.
        m->CountDown = 0.5f;
        RunSeconds(1);
        EXPECT_EQ(m->CurMissionState, MissionState::Execute);
        EXPECT_EQ(m->CountDown, 0);

        auto* job = dynamic_cast<PickPatientsJob*>(m->CurJob.get());
        ASSERT_TRUE(job);
        Park(job->JobContent().PatientPos, 180);
        enter(GuideStage::GuideMiniGame);
        EXPECT_FALSE(MedicalMiniGameDialog::Instance().IsVisble()) << "the treatment waits for its explanation";
        EXPECT_TRUE(GuideEventManager::IsArmed(&GuideEventManager::StartMiniGameHandle));
        ReadStory(1006);
        CloseExplanation(1002);
        ASSERT_TRUE(MedicalMiniGameDialog::Instance().IsVisble());
        // The treatment's pause is locked too, although its screen was made only now, after the guide began.
        RunSeconds(1);
        EXPECT_EQ(TapPath("MedicalMiniGameDialog/BthPause"), "");
        EXPECT_TRUE(InformDialog::Instance().IsVisble());
        EXPECT_FALSE(NormalPickPatientPauseDialog::Exists() && NormalPickPatientPauseDialog::Instance().IsVisble());
        TreatmentAutoPlayer treat(false);
        std::string why;
        ASSERT_TRUE(WaitUntil([&] { return treat.Tick(why) != TreatmentAutoPlayer::Status::Running; }, 90)) << why;

        enter(GuideStage::GuideBackHospital);
        ReadStory(1007);
        EXPECT_FALSE(GuideDialog::Instance().IsVisble());
        Park(job->JobContent().CompletePos, 90);
        ASSERT_EQ(m->CurMissionState, MissionState::Finish);
        EXPECT_EQ(m->CurRecord(), m->Content->MissionTime) << "settled with the whole time, as the countdown ran out";
        EXPECT_TRUE(SaveDataManager::Instance().GetTaskInfo(1001).HaveFinish());
        RunSeconds(1);
        ASSERT_EQ(TapPath("NormalPickPatientSettleDialog/Window/BtnConfirmCenter"), "");

        enter(GuideStage::GuideGoGarage);
        EXPECT_EQ(MissionManager::Instance()->CurMission.get(), nullptr);
        ReadStory(1008);
        ASSERT_EQ(TapPath("GuideDialog/GuideGoGarage/Step1/BtnMainmenu"), "");
        ASSERT_TRUE(WaitUntil([] { return MainMenuDialog::Instance().IsVisble(); }, 2));
        RunSeconds(0.5f);
        ASSERT_EQ(TapPath("GuideDialog/GuideGoGarage/Step2/BtnGarage"), "");

        enter(GuideStage::GuideInGarage);
        EXPECT_TRUE(MainMenuDialog::Instance().GaragePage()->IsVisble());
        EXPECT_FALSE(MainMenuDialog::Instance().TaskPage()->IsVisble());
        ReadStory(1010);
        enter(GuideStage::GuideBackToFree);
        EXPECT_TRUE(ControlDialog::Instance().IsVisble());
        EXPECT_FALSE(MainMenuDialog::Instance().IsVisble());
        ReadStory(1012);
        RunSeconds(0.5f);
    }
};

// Copies a data directory as a kill at this frame would leave it: every write is complete and renamed into
// place before the frame goes on, so the files on disk are all there is.
void CopyDir(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::create_directories(to);
    if (fs::exists(from)) fs::copy(from, to, fs::copy_options::recursive);
}
}  // namespace

TEST_F(GuideFlowTest, AFirstStartWalksThroughEveryStageAndASecondStartHasNoGuide) {
    std::vector<GuideStage> seen;
    PlayGuide([&](GuideStage s) {
        seen.push_back(s);
        EXPECT_FALSE(PlayerPrefsTools::IsCompleteGuide()) << "completion is stored only at the very end";
    });
    ASSERT_EQ(seen.size(), 9u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(static_cast<int>(seen[i]), static_cast<int>(i));
    EXPECT_FALSE(GuideManager::Instance()->IsInGuide);
    EXPECT_FALSE(GuideDialog::Instance().IsVisble());
    EXPECT_TRUE(GuideEventManager::Instance()->ArmedSlotNames().empty());
    engine::PlayerPrefs::Unload();  // read back from the file
    EXPECT_TRUE(PlayerPrefsTools::IsCompleteGuide());

    // The next start: the driving screen, no guide, the pause button free again.
    engine::Application::Reset();
    engine::DataDir::Set(dataDir());
    engine::PlayerPrefs::Unload();
    BootAndStart();
    RunSeconds(2);
    EXPECT_FALSE(GuideManager::IsInstantiate);
    EXPECT_TRUE(ControlDialog::Instance().IsVisble());
    EXPECT_FALSE(GuideDialog::Exists() && GuideDialog::Instance().IsVisble());
    EXPECT_EQ(TapPath("ControlDialog/BtnMenu"), "");
}

TEST_F(GuideFlowTest, ARunCutOffAtAnyStageStartsTheGuideAfreshNextTime) {
    std::map<int, fs::path> snapshots;
    const fs::path root = dataDir().parent_path() / (dataDir().filename().string() + "-cut");
    PlayGuide([&](GuideStage s) {
        fs::path at = root / std::to_string(static_cast<int>(s));
        CopyDir(dataDir(), at);
        snapshots[static_cast<int>(s)] = at;
    });
    ASSERT_EQ(snapshots.size(), 9u);
    for (auto& [stage, dir] : snapshots) {
        SCOPED_TRACE(GuideStageName(static_cast<GuideStage>(stage)));
        engine::Application::Reset();
        engine::DataDir::Set(dir);
        engine::PlayerPrefs::Unload();
        BootAndStart();
        ASSERT_TRUE(WaitUntil([&] { return InStage(GuideStage::GuideOpenMainmenu); }, 2));
        ReadStory(1001);
        EXPECT_EQ(TapPath("GuideDialog/GuideOpenMainmenu/BtnMainmenu"), "");
        EXPECT_TRUE(WaitUntil([&] { return InStage(GuideStage::GuideOpenEnterTask); }, 3));
    }
    std::error_code ec;
    fs::remove_all(root, ec);
}
