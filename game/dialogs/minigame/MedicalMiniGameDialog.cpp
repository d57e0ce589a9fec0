// MedicalMiniGameDialog.cpp -- the treatment's clips drive it: the entry starts the treatment, the exit hides the dialog.
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"

#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/MedicalMiniGameConfigContent.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/notices/InformDialog.h"
#include "game/guide/GuideEventManager.h"
#include "game/minigame/MedicalMiniGame.h"
#include "game/mission/MissionManager.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/PointerHandleEvent.h"
#include "game/ui/UIContent.h"
#include "game/ui/UIManager.h"
#include "game/vehicle/VehicleManager.h"

// Runs one patient's treatment from entry clip to exit clip, with animation events moving it from
// step to step. StartMiniGame stores the record and callback and shows the dialog, the end of the
// entry clip starts the treatment, and its completion calls the job back and plays the exit clip,
// whose end hides the dialog. While the dialog is shown, TimerManager drives Update, which copies
// the treatment's progress to the text and bar. The colour buttons pass straight to the
// MedicalMiniGame, and the debug dump at the end reads the same state.
RD_REGISTER_DIALOG(MedicalMiniGameDialog, UIDialogType::MedicalMiniGame);

MedicalMiniGameDialog::MedicalMiniGameDialog() = default;
MedicalMiniGameDialog::~MedicalMiniGameDialog() = default;

void MedicalMiniGameDialog::Init() {
    _btnYellowPointerHandle = GetCom<PointerHandleEvent>("BtnYellow");
    _btnBluePointerHandle = GetCom<PointerHandleEvent>("BtnBlue");
    _btnPause = BindBtn("BthPause");
    _txtState = GetCom<engine::Text>("TxtState");
    _txtProcTips = GetCom<engine::Text>("InfoMedical/TxtProcTips");
    _imgProc = GetCom<engine::Image>("InfoMedical/UIProgBar/Bar");
    _fxMedical = GetCom<engine::ParticleSystem>("EffectPos/EffectMedical");
    // The node is dereferenced at once, so the panel must contain one named MiniGame.
    _miniGame = MedicalMiniGame::BuildBind(*FindNode("MiniGame"));
    _btnYellowPointerHandle->OnDown.Bind(this, &MedicalMiniGameDialog::OnBtnYellowDown);
    _btnBluePointerHandle->OnDown.Bind(this, &MedicalMiniGameDialog::OnBtnBlueDown);
    _anim = PanelGo()->GetComponent<engine::Animation>();
    if (!_anim) throw engine::Error(ClassName() + ": the panel has no Animation");
    AnimationEventLoader* events = AnimationEventLoader::BuildBind(_anim.get());
    // Looks a clip up by name and throws if the panel lacks it, so a misnamed clip stops Init with
    // the dialog and clip named instead of passing a null clip to the event loader.
    auto clip = [this](const char* name) {
        engine::AnimationClip* c = _anim->GetClip(name);
        if (!c) throw engine::Error(ClassName() + ": the panel has no clip " + name);
        return c;
    };
    // Position 0 marks a clip's start and 1 its end. The event at the end of the entry clip is the
    // step that starts the treatment, and the one at the end of the exit clip is the step that
    // hides the dialog.
    events->AddAnimationEvent(clip(ANIM_NAME_IN), 0, [this] { OnAnimInStart(); });
    events->AddAnimationEvent(clip(ANIM_NAME_IN), 1, [this] { OnAnimInEnd(); });
    events->AddAnimationEvent(clip(ANIM_NAME_OUT), 0, [this] { OnAnimOutStart(); });
    events->AddAnimationEvent(clip(ANIM_NAME_OUT), 1, [this] { Hide(); });
    // The member is read when the event fires, not captured here, so one registration serves
    // whichever callback PlayMiniGameIn stored last. An empty callback is skipped.
    events->AddAnimationEvent(clip(MINI_GAME_IN), 1, [this] {
        if (_onMiniGameInEndHandle) _onMiniGameInEndHandle();
    });
    events->AddAnimationEvent(clip(MINI_GAME_OUT), 1, [this] {
        if (_onMiniGameOutEndHandle) _onMiniGameOutEndHandle();
    });
    // The guide's pause lock is left as it is: the guide sets it before this screen is first made.
}

void MedicalMiniGameDialog::StartMiniGame(const MedicalMiniGameConfigContent& content, MiniGameCompleteHandle completeHandle) {
    // Only the address is kept, so the caller's record must outlive the entry clip, at whose end
    // it is read. Record and callback are stored before Show because showing starts that clip.
    _configContent = &content;
    _miniGameCompleteHandle = std::move(completeHandle);
    if (!IsVisble()) Show(true, 0);
    _fxMedical->Play();
}

void MedicalMiniGameDialog::CanvasShowLogic() {
    BaseDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

// Resets what the previous patient left on screen, parks the vehicle and subscribes Update.
// AfterHide undoes the sound and the subscription, so the two must stay in step.
void MedicalMiniGameDialog::AfterShow() {
    UISounds::Instance()->PlaySound(UISoundType::MedicalMiniGame, 0);
    _txtState->SetText(LanguageManager::Instance().GetValue(TXT_TREATING));
    _txtProcTips->SetText("");
    _imgProc->SetFillAmount(0);
    CitySimulation::VehicleManager::Instance()->StopCurVehicleToGearP();
    TimerManager::Instance()->UpdateDelegateEvent.Bind(this, &MedicalMiniGameDialog::Update);
}

void MedicalMiniGameDialog::OnAnimInStart() { _txtState->SetText(LanguageManager::Instance().GetValue(TXT_TREATING)); }

void MedicalMiniGameDialog::OnAnimInEnd() {
    // Without a record from StartMiniGame the entry clip ends and no treatment begins.
    if (!_configContent) return;
    // Completion goes through OnCompleteThreatment, which checks the treatment's state before the
    // job is called back.
    _miniGame->StartTreatment(*_configContent, [this] { OnCompleteThreatment(); });
}

void MedicalMiniGameDialog::OnAnimOutStart() { _txtState->SetText(LanguageManager::Instance().GetValue(TXT_TREATED)); }

void MedicalMiniGameDialog::Update() {
    // Outside an open treatment the text and bar keep their last values. Inside one, a progress of
    // 0.5 becomes the text value "50.0" and a bar fill of 0.5.
    if (!IsVisble() || !_miniGame->IsOpenthreatment()) return;
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f", _miniGame->ThreatmentProc() * 100);
    _txtProcTips->SetText(LanguageManager::Instance().GetValueToFormat(TXT_PROGRESS, {percent}));
    _imgProc->SetFillAmount(_miniGame->ThreatmentProc());
}

void MedicalMiniGameDialog::PlayMiniGameIn(MiniGameAnimEndHandle onAnimEndHandle) {
    // While the dialog is hidden the callback is neither stored nor called, so a caller must not
    // count on it to continue. PlayMiniGameOut follows the same rule.
    if (!IsVisble()) return;
    _onMiniGameInEndHandle = std::move(onAnimEndHandle);
    _anim->Play(MINI_GAME_IN);
}

void MedicalMiniGameDialog::PlayMiniGameOut(MiniGameAnimEndHandle onAnimEndHandle) {
    if (!IsVisble()) return;
    _onMiniGameOutEndHandle = std::move(onAnimEndHandle);
    _anim->Play(MINI_GAME_OUT);
}

void MedicalMiniGameDialog::OnCompleteThreatment() {
    if (!_miniGame->IsCompletteThreatment()) return;
    // The job's callback runs once: a second report of the same treatment finds it gone.
    MiniGameCompleteHandle handle = std::move(_miniGameCompleteHandle);
    // A moved-from std::function has an unspecified value, so it is emptied by hand. Doing this
    // before the call also means a callback that goes back into StartMiniGame can store a new
    // handle without it being wiped afterwards.
    _miniGameCompleteHandle = nullptr;
    if (handle) handle();
    // The job has been called back while the dialog is still up; the end of this clip then hides
    // it. The guide is told last, with the exit clip already started.
    _anim->Play(ANIM_NAME_OUT);
    GuideEventManager::InvokeAfterMiniGameCompleteHandle();
}

void MedicalMiniGameDialog::CanvasHideLogic() {
    // Stops the running clip before the base class hides the canvas.
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

// Cleans up after a finished treatment as well as one cut short: BreakOff is called in both cases.
// The job's callback is not called from here, which is why BreakeOffThreatment can close the
// dialog through Hide alone.
void MedicalMiniGameDialog::AfterHide() {
    UISounds::Instance()->StopSound(UISoundType::MedicalMiniGame);
    if (_fxMedical) _fxMedical->Stop();
    if (_miniGame) _miniGame->BreakOff();
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(this, &MedicalMiniGameDialog::Update);
}

void MedicalMiniGameDialog::BreakeOffThreatment() {
    // Hides directly, without the exit clip, so the "treated" text set at that clip's start does
    // not appear.
    if (IsVisble()) Hide();
}

// The colour buttons act on pointer down rather than on a click, so the spot is checked at the
// moment of the press and not on release.
void MedicalMiniGameDialog::OnBtnYellowDown(const engine::PointerEventData&) { _miniGame->CheckSpot(SpotType::Yellow); }
void MedicalMiniGameDialog::OnBtnBlueDown(const engine::PointerEventData&) { _miniGame->CheckSpot(SpotType::Blue); }

void MedicalMiniGameDialog::OnBtnClick(engine::Button* btn) {
    BaseDialog::OnBtnClick(btn);
    if (btn != _btnPause.get()) return;
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    // The click sound has already played by now, so a locked pause button still answers, with a
    // notice in place of the pause dialog.
    if (_guideLockPause) {
        InformDialog::Instance().ShowInformOnly(LanguageManager::Instance().GetValue(TXT_GUIDE_LOCK_PAUSE), false);
        return;
    }
    OpenPauseDialog();
}

void MedicalMiniGameDialog::OpenPauseDialog() {
    UIDialogType pause;
    // The pause dialog depends on the running mission; for a kind without a case here the button
    // opens nothing.
    switch (MissionManager::Instance()->CurMissionType()) {
        case MissionType::NormalPickPatientMission: pause = UIDialogType::NormalPickPatientPause; break;
        case MissionType::EndlessPickPatientMission: pause = UIDialogType::EndlessPickPatientPause; break;
        default: return;
    }
    UIManager* ui = UIManager::Instance();
    ui->Show(pause);
    ui->SetDialogHierarchy(pause, true, 0);
}

// Returns an empty string until Init has bound the text.
std::string MedicalMiniGameDialog::StateText() const { return _txtState ? _txtState->text() : std::string(); }
std::string MedicalMiniGameDialog::ProcTipsText() const { return _txtProcTips ? _txtProcTips->text() : std::string(); }

namespace {
// The dump's view of the treatment: the lifecycle state, the bar and the sweep on the dial.
const char* StateName(const MedicalMiniGameDialog& d) {
    const MedicalMiniGame* g = d.MiniGame();
    if (!d.IsVisble() || !g) return "idle";
    // Loading is tested before the sweep, so it wins if both flags are set. An open treatment with
    // neither flag is "waiting" between sweeps.
    if (g->IsOpenthreatment()) return g->IsLoadingMiniGame ? "loading" : g->IsStart ? "sweep" : "waiting";
    // With no treatment open, progress tells the two ends apart: 1 or more is "complete", anything
    // less "entering".
    return g->ThreatmentProc() >= 1 ? "complete" : "entering";
}

// The bool exists only so that its initialiser registers the dump key during static
// initialisation.
const bool g_dumpKeys = [] {
    engine::DebugState::Register("miniGame", [](nlohmann::json& out) {
        // Checked before Instance is asked for, so the key is left out of the dump while there is
        // no dialog.
        if (!MedicalMiniGameDialog::Exists()) return;
        const MedicalMiniGameDialog& d = MedicalMiniGameDialog::Instance();
        const MedicalMiniGame* g = d.MiniGame();
        nlohmann::json j;
        j["state"] = StateName(d);
        j["progress"] = g ? g->ThreatmentProc() : 0.0f;
        j["sweeps"] = g ? g->SweepCount() : 0;
        j["spoiled"] = g ? g->SpoiledCount() : 0;
        // Stays null unless a sweep is running or loading; the first keyed write below turns the
        // null into an object. The "sweep" key is therefore present either way.
        nlohmann::json sweep = nullptr;
        if (g && d.IsVisble() && (g->IsStart || g->IsLoadingMiniGame)) {
            sweep["pointer"] = g->PointerAngle();
            sweep["correct"] = g->IsCorrect;
            sweep["left"] = g->QueueSpot().size();
            nlohmann::json spots = nlohmann::json::array();
            for (const SpotConfig& c : g->ListSpotConfigs())
                spots.push_back({{"angle", c.Angle}, {"range", c.Range}, {"type", c.SpotType == SpotType::Blue ? "blue" : "yellow"}});
            sweep["spots"] = spots;
        }
        j["sweep"] = sweep;
        out["miniGame"] = j;
    });
    return true;
}();
}  // namespace
