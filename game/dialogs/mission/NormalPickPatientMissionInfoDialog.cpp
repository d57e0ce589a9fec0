// NormalPickPatientMissionInfoDialog.cpp -- countdown and patient progress of the mission it was given.
#include "game/dialogs/mission/NormalPickPatientMissionInfoDialog.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/mission/NormalTaskProcessItem.h"
#include "game/mission/NormalPickPatientMission.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/FlashTxt.h"
#include "game/ui/UIContent.h"

// Overlays the running mission's countdown, two time bars and a row with one mark per job.
// ShowByAnim stores the mission, and AfterShow builds the marks from it and subscribes to two
// sources: the mission's event for picked-up patients and TimerManager for the time and the
// flashing. AfterHide removes those subscriptions, and RecycleCom hands the marks back. The
// mission may be null, so the methods that read it check first.
RD_REGISTER_DIALOG(NormalPickPatientMissionInfoDialog, UIDialogType::NormalPickPatientMissionInfo);

NormalPickPatientMissionInfoDialog::NormalPickPatientMissionInfoDialog() = default;

NormalPickPatientMissionInfoDialog::~NormalPickPatientMissionInfoDialog() {
    // A dialog destroyed while shown would leave TimerManager calling into freed memory. The
    // manager may already be gone at shutdown, hence the test.
    if (TimerManager::Exists()) {
        TimerManager::Instance()->UpdateDelegateEvent.RemoveTarget(this);
        // Removed through the same GraphicFlash pointer that AfterShow binds, so the target
        // matches. The flash itself is still alive here, since members are destroyed after this
        // body.
        TimerManager::Instance()->UpdateDelegateEvent.RemoveTarget(static_cast<GraphicFlash*>(_flashTxt.get()));
    }
}

void NormalPickPatientMissionInfoDialog::Init() {
    _txtCountDown = GetCom<engine::Text>("InfoTime/UITitle/TxtCountDown");
    _barLeft = GetCom<engine::Image>("InfoTime/UIProgBar/BarLeft");
    _barRight = GetCom<engine::Image>("InfoTime/UIProgBar/BarRight");
    _processContent = FindNode("ProcessitemContent");
    // Made once and kept for the dialog's life; RefreshTime only switches it on and off.
    _flashTxt = std::make_unique<FlashTxt>(_txtCountDown.get(), engine::Color(0.7254902f, 0.7254902f, 0.7254902f, 1),
                                           engine::Color(1, 0, 0, 1), FLASH_TIME);
    _anim = PanelGo()->GetComponent<engine::Animation>();
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { OnHideAnimEnd(); });
}

void NormalPickPatientMissionInfoDialog::ShowByAnim(NormalPickPatientMission* mission) {
    // Stored before Show, because AfterShow builds the marks and the subscription from it.
    _mission = mission;
    if (IsVisble()) return;
    Show(true, 0);
    _anim->Play(ANIM_NAME_IN);
}

void NormalPickPatientMissionInfoDialog::HideByAnim() {
    // Only starts the clip; the event registered in Init hides the dialog at its end.
    if (IsVisble()) _anim->Play(ANIM_NAME_OUT);
}

void NormalPickPatientMissionInfoDialog::OnHideAnimEnd() { Hide(); }

void NormalPickPatientMissionInfoDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void NormalPickPatientMissionInfoDialog::AfterShow() {
    // Without a mission the overlay comes up with no marks, and the per-frame refresh returns
    // early.
    if (NormalPickPatientMission* m = _mission.get()) {
        for (int i = 0; i < m->JobCount(); ++i) {
            // Items are appended, so the list must be empty on entry: the centring below counts
            // JobCount while the loop places whatever the list holds. RecycleCom empties it.
            _processItems.push_back(BaseComponet::Make<NormalTaskProcessItem>(UIComType::NormalPickPatientProcessItem, _processContent.get()));
            _processItems.back()->SetVisble(true);
        }
        // Centred in the row, one mark beside the next.
        const float gap = 64.0f, first = -gap * 0.5f * static_cast<float>(m->JobCount() - 1);
        // With three jobs the first mark sits at -64 * 0.5 * 2 = -64 and the others at 0 and 64;
        // with two they sit at -32 and 32; a single mark sits at 0.
        for (size_t i = 0; i < _processItems.size(); ++i)
            _processItems[i]->ComTran()->anchoredPosition = {first + gap * static_cast<float>(i), 0};
        // No countdown of zero or more rounds to -1, so the refresh that follows always writes the
        // text, even if the new mission starts on the tenth last shown.
        _shownTenths = -1;
        RefreshTime();
        // Brings the marks up to date before subscribing, so patients picked up before the overlay
        // opened are counted too.
        RefreshPickPatientProcess();
        m->OnPickPatientProcessChangeEvent.Bind(this, &NormalPickPatientMissionInfoDialog::RefreshPickPatientProcess);
        _isSubscribed = true;
    }
    TimerManager::Instance()->UpdateDelegateEvent.Bind(this, &NormalPickPatientMissionInfoDialog::Update);
    // The flash has its own per-frame callback, bound through its base class; AfterHide and the
    // destructor must use the same cast.
    TimerManager::Instance()->UpdateDelegateEvent.Bind(static_cast<GraphicFlash*>(_flashTxt.get()), &GraphicFlash::Update);
}

void NormalPickPatientMissionInfoDialog::AfterHide() {
    // The flag records that AfterShow really subscribed. If the mission has gone since, there is
    // nothing to unbind and only the flag is cleared.
    if (_isSubscribed) {
        if (NormalPickPatientMission* m = _mission.get())
            m->OnPickPatientProcessChangeEvent.Unbind(this, &NormalPickPatientMissionInfoDialog::RefreshPickPatientProcess);
        _isSubscribed = false;
    }
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(this, &NormalPickPatientMissionInfoDialog::Update);
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(static_cast<GraphicFlash*>(_flashTxt.get()), &GraphicFlash::Update);
}

void NormalPickPatientMissionInfoDialog::RecycleCom() {
    // Each mark is recycled before the list drops it; the next AfterShow then starts from an empty
    // row.
    for (auto& item : _processItems) item->Recycle();
    _processItems.clear();
}

void NormalPickPatientMissionInfoDialog::Update() { RefreshTime(); }

void NormalPickPatientMissionInfoDialog::RefreshTime() {
    NormalPickPatientMission* m = _mission.get();
    if (!m || !m->Content) return;
    // Formatted only when the tenth on screen changes, not on every frame.
    const long tenths = std::lround(m->CountDown * 10.0f);
    // A countdown of 12.34 rounds to 123 tenths and shows "12.3"; the text is next written when
    // the rounded value moves to 122.
    if (tenths != _shownTenths) {
        _shownTenths = tenths;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(tenths) / 10.0);
        _txtCountDown->SetText(LanguageManager::Instance().GetValueToFormat(1012001, {seconds}));
    }
    // Decided on every refresh, so the flashing also stops if the countdown climbs back above the
    // limit.
    if (m->CountDown <= CHECK_FLASH_TIME) _flashTxt->OpenFlash();
    else _flashTxt->CloseFlash();
    // Both bars get the same share of the time left: 45 of 60 seconds fills each to 0.75. A
    // mission time of zero gives empty bars instead of a division by zero.
    const float share = m->Content->MissionTime > 0 ? m->CountDown / m->Content->MissionTime : 0.0f;
    _barLeft->SetFillAmount(share);
    _barRight->SetFillAmount(share);
}

void NormalPickPatientMissionInfoDialog::RefreshPickPatientProcess() {
    NormalPickPatientMission* m = _mission.get();
    if (!m) return;
    // Marks fill from the left: with two of three patients picked up, indexes 0 and 1 show
    // finished and index 2 unfinished. The whole row is set each time, so a lower count also
    // clears marks.
    for (size_t i = 0; i < _processItems.size(); ++i) {
        if (static_cast<int>(i) < m->PickPatientCount) _processItems[i]->FinishShow();
        else _processItems[i]->UnFinishShow();
    }
}

// Empty until Init has bound the text, just as IsCountDownFlashing is false until the flash
// exists.
std::string NormalPickPatientMissionInfoDialog::CountDownText() const { return _txtCountDown ? _txtCountDown->text() : ""; }

bool NormalPickPatientMissionInfoDialog::IsCountDownFlashing() const { return _flashTxt && _flashTxt->IsFlashing(); }

namespace {
// Initialising this constant is what registers the dump key; its value carries no meaning.
const bool kDump = [] {
    // The overlay while it is up: its countdown text, whether it flashes, and the patients marked picked up.
    engine::DebugState::Register("missionInfo", [](nlohmann::json& out) {
        // Exists is tested first, so Instance is not reached without a dialog. The key is still
        // written, as null, when the overlay is absent or hidden.
        if (!NormalPickPatientMissionInfoDialog::Exists() || !NormalPickPatientMissionInfoDialog::Instance().IsVisble()) {
            out["missionInfo"] = nullptr;
            return;
        }
        auto& d = NormalPickPatientMissionInfoDialog::Instance();
        int done = 0;
        // Counts the marks as displayed rather than asking the mission, so two finished marks out
        // of three read "2/3".
        for (auto& item : d.ProcessItems()) done += item->IsFinishShow() ? 1 : 0;
        out["missionInfo"] = {{"countDown", d.CountDownText()},
                              {"flashing", d.IsCountDownFlashing()},
                              {"patients", std::to_string(done) + "/" + std::to_string(d.ProcessItems().size())}};
    });
    return true;
}();
}  // namespace
