// TreatmentAutoPlayer.cpp -- presses go through the real event system at the button's centre, one finger at a time.
#include "game/minigame/TreatmentAutoPlayer.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/minigame/MedicalMiniGameDialog.h"
#include "game/minigame/MedicalGameSpot.h"
#include "game/minigame/MedicalMiniGame.h"

namespace {
// A finger of its own, so a pedal held by the script stays held.
constexpr int kFinger = 9;
// Seconds (unscaled, so a paused game still ends the wait) a treatment may take before the player gives up.
constexpr double kTimeLimit = 180;
}  // namespace

bool TreatmentAutoPlayer::press(const char* button, std::string& why) {
    engine::Node* panel = MedicalMiniGameDialog::Instance().PanelGo();
    engine::Node* widget = panel ? panel->Find(button) : nullptr;
    auto* rt = widget ? widget->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt || !widget->activeInHierarchy()) {
        why = std::string("MedicalMiniGameDialog/") + button + " is hidden";
        return false;
    }
    engine::Vec2 at = rt->ScreenCenter();
    engine::Node* top = engine::EventSystem::RaycastTop(at);
    if (!top || !top->IsChildOf(widget)) {
        why = std::string("MedicalMiniGameDialog/") + button + " is covered by " + (top ? top->Path() : "nothing that takes touches");
        return false;
    }
    engine::Input::FeedTouchDown(kFinger, at);
    _fingerPos = at;
    _fingerDown = true;
    return true;
}

TreatmentAutoPlayer::Status TreatmentAutoPlayer::Tick(std::string& why) {
    if (_fingerDown) {
        engine::Input::FeedTouchUp(kFinger, _fingerPos);
        _fingerDown = false;
    }
    if (!MedicalMiniGameDialog::Exists() || !MedicalMiniGameDialog::Instance().IsVisble()) {
        if (_seen && _lastProgress >= 1) return Status::Done;
        why = _seen ? "the treatment was broken off" : "no treatment is running";
        return Status::Failed;
    }
    const MedicalMiniGame* game = MedicalMiniGameDialog::Instance().MiniGame();
    _seen = true;
    _lastProgress = game->ThreatmentProc();
    if (_startTime < 0) _startTime = engine::Time::unscaledTime();
    if (engine::Time::unscaledTime() - _startTime > kTimeLimit) {
        why = "the treatment did not complete within " + std::to_string(static_cast<int>(kTimeLimit)) + " s";
        return Status::Failed;
    }
    if (!game->IsStart || game->QueueSpot().empty()) return Status::Running;
    const MedicalGameSpot* spot = game->QueueSpot().front();
    // Once the pointer has reached the arc's start: the press lands within a frame, well inside its span.
    // One press per spot: a sweep and the spots it has left tell the spots apart (pooled arcs come back).
    const long key = game->SweepCount() * 1000L + static_cast<long>(game->QueueSpot().size());
    if (key == _pressedKey || game->PointerAngle() < spot->MinAngle()) return Status::Running;
    bool wrong = _missOnce && !_missed;
    SpotType colour = spot->CurSpotType;
    if (wrong) colour = colour == SpotType::Blue ? SpotType::Yellow : SpotType::Blue;
    if (!press(colour == SpotType::Blue ? "BtnBlue" : "BtnYellow", why)) return Status::Failed;
    _missed = _missed || wrong;
    _pressedKey = key;
    return Status::Running;
}
