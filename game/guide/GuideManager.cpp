// GuideManager.cpp -- the stage sequence; stages that wait on another part of the game arm a guide hook.
#include "game/guide/GuideManager.h"

#include "engine/core/Application.h"
#include "engine/core/DebugState.h"
#include "engine/core/Log.h"
#include "game/dialogs/drive/ControlDialog.h"
#include "game/dialogs/guide/GuideDialog.h"
#include "game/dialogs/guide/GuideStageSubDialog.h"
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"
#include "game/guide/GuideEventManager.h"
#include "game/save/PlayerPrefsTools.h"

namespace {
// Runs the guide as a chain of stages. startStage shows a stage's sub dialog; when the stage ends,
// OnGuideDone either starts the next one at once or leaves its start in a GuideEventManager slot
// for the game to fire. StartGuide takes the pause locks, and CompleteGuide releases them and
// stores completion. IsInstantiate gates the hooks and the dump, so a reset has to clear it.
const bool kResetHook = [] {
    // A world reset (tests) is a new run: no guide manager yet.
    engine::Application::AddResetHook([] { GuideManager::IsInstantiate = false; });
    return true;
}();
}  // namespace

// The enum value is the index, so the names must keep the order of GuideStage: 4 gives
// "GuideMiniGame". Values outside 0 to 8 give "None"; a new stage needs both a name and a higher
// bound.
const char* GuideStageName(GuideStage stage) {
    static const char* const kNames[] = {"GuideOpenMainmenu", "GuideOpenEnterTask", "GuideBeltUp",
                                         "GuideSelectGearToD", "GuideMiniGame",      "GuideBackHospital",
                                         "GuideGoGarage",      "GuideInGarage",      "GuideBackToFree"};
    const int i = static_cast<int>(stage);
    return i >= 0 && i < 9 ? kNames[i] : "None";
}

void GuideManager::Init() {
    IsInstantiate = true;
    IsInGuide = false;
    CurStage = GuideStage::GuideOpenMainmenu;
    GuideEventManager::Instance()->Build();
}

// Both locks are set before the first stage appears and stay on across all stages until
// CompleteGuide.
void GuideManager::StartGuide() {
    IsInGuide = true;
    ControlDialog::Instance().SetGuideLockPauseFuncation(true);
    MedicalMiniGameDialog::Instance().SetGuideLockPause(true);
    StartGuideOpenMainmenu();
}

// Only GuideBeltUp and GuideBackToFree act at once: the former starts the next stage, the latter
// completes the guide. The others arm a hook. For example, the end of GuideSelectGearToD (3) fills
// BeforePlayMiniGameHandle, and GuideMiniGame (4) starts when that slot is fired. The callbacks
// capture this, so the manager must still exist when they run.
void GuideManager::OnGuideDone(GuideStage stage) {
    GuideEventManager* events = GuideEventManager::Instance();
    switch (stage) {
        case GuideStage::GuideOpenMainmenu: events->AfterShowMainMenuHandle = [this] { StartGuideEnterTask(); }; break;
        case GuideStage::GuideOpenEnterTask: events->AfterStartGuideMissionHandle = [this] { StartGuideBeltUp(); }; break;
        case GuideStage::GuideBeltUp: StartGuideSelectGearToD(); break;
        case GuideStage::GuideSelectGearToD:
            // Takes the guide off the screen while it waits for the hook; startStage shows the
            // dialog again.
            GuideDialog::Instance().Hide();
            events->BeforePlayMiniGameHandle = [this] { StartGuideMiniGame(); };
            break;
        case GuideStage::GuideMiniGame:
            // Fires a slot that this class never arms itself; if it is empty, the call does
            // nothing.
            GuideEventManager::InvokeStartMinGameHandle();
            events->AfterMiniGameCompleteHandle = [this] { StartBackHospital(); };
            break;
        case GuideStage::GuideBackHospital:
            GuideDialog::Instance().Hide();
            events->GuideMissionBackFreeDriveHandle = [this] { StartGoGarage(); };
            break;
        case GuideStage::GuideGoGarage: events->AfterShowGarageHandle = [this] { StartInGarage(); }; break;
        case GuideStage::GuideInGarage: events->GarageBackToFreeDriveHandle = [this] { StartGuideBackToFree(); }; break;
        case GuideStage::GuideBackToFree: CompleteGuide(); break;
    }
}

// CurStage is set first, so the log and the dump already name the new stage. The other sub dialogs
// are hidden before this stage's own is shown; the reverse order would hide the new one as well.
void GuideManager::startStage(GuideStage stage) {
    CurStage = stage;
    engine::Log::Info("Guide", std::string("stage ") + GuideStageName(stage));
    GuideDialog& dialog = GuideDialog::Instance();
    dialog.Show(true, 0);
    dialog.HideAllGuide();
    dialog.StageSubDialog(stage)->Show();
}

void GuideManager::StartGuideOpenMainmenu() { startStage(GuideStage::GuideOpenMainmenu); }
void GuideManager::StartGuideEnterTask() { startStage(GuideStage::GuideOpenEnterTask); }
void GuideManager::StartGuideBeltUp() { startStage(GuideStage::GuideBeltUp); }
void GuideManager::StartGuideSelectGearToD() { startStage(GuideStage::GuideSelectGearToD); }
void GuideManager::StartGuideMiniGame() { startStage(GuideStage::GuideMiniGame); }
void GuideManager::StartBackHospital() { startStage(GuideStage::GuideBackHospital); }
void GuideManager::StartGoGarage() { startStage(GuideStage::GuideGoGarage); }
void GuideManager::StartInGarage() { startStage(GuideStage::GuideInGarage); }
void GuideManager::StartGuideBackToFree() { startStage(GuideStage::GuideBackToFree); }

// Releases the locks taken by StartGuide. IsInstantiate stays true, so hooks are still accepted
// afterwards, but an empty slot does nothing.
void GuideManager::CompleteGuide() {
    ControlDialog::Instance().SetGuideLockPauseFuncation(false);
    MedicalMiniGameDialog::Instance().SetGuideLockPause(false);
    GuideDialog::Instance().Hide();
    IsInGuide = false;
    PlayerPrefsTools::SetIsCompleteGuide(true);
    engine::Log::Info("Guide", "complete");
}

namespace {
const bool kDump = [] {
    // Whether a guide runs in this process, its stage, and the hooks it waits on.
    engine::DebugState::Register("guide", [](nlohmann::json& out) {
        // Answers without touching Instance() when no guide exists, so taking a dump does not
        // create the manager and thereby enable the hooks.
        if (!GuideManager::IsInstantiate || !GuideManager::Exists()) {
            out["guide"] = {{"inGuide", false}, {"stage", nullptr}, {"armedSlots", nlohmann::json::array()}};
            return;
        }
        GuideManager* guide = GuideManager::Instance();
        nlohmann::json slots = nlohmann::json::array();
        for (const char* name : GuideEventManager::Instance()->ArmedSlotNames()) slots.push_back(name);
        // CurStage keeps its last value after completion, so the stage is written as null unless
        // the guide is running.
        out["guide"] = {{"inGuide", guide->IsInGuide},
                        {"stage", guide->IsInGuide ? nlohmann::json(GuideStageName(guide->CurStage)) : nlohmann::json()},
                        {"armedSlots", slots}};
    });
    return true;
}();
}  // namespace
