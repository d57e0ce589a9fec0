// EndlessPickPatientMissionInfoDialog.cpp -- redrawn each frame from the bound mission; the countdown flashes
// red in its last thirty seconds.
#include "game/dialogs/endless/EndlessPickPatientMissionInfoDialog.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/core/TimerManager.h"
#include "game/mission/EndlessPickPatientMission.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/FlashTxt.h"
#include "game/ui/UIContent.h"

// Draws a running mission's countdown and score over the game. ShowBindMission stores the mission
// first, because AfterShow subscribes to its score event and reads its values. From then on two
// sources drive the screen: score changes call RefreshScore, while the timer event calls Update
// for the text and bars and, as a separate listener, the flash object's own Update. AfterHide must
// undo each of these bindings, since the events hold raw pointers into this dialog.
RD_REGISTER_DIALOG(EndlessPickPatientMissionInfoDialog, UIDialogType::EndlessPickPatientMissionInfo);

void EndlessPickPatientMissionInfoDialog::Init() {
    _txtTime = GetCom<engine::Text>("InfoTime/UITitle/TxtTime");
    _barLeft = GetCom<engine::Image>("InfoTime/UIProgBar/BarLeft");
    _barRight = GetCom<engine::Image>("InfoTime/UIProgBar/BarRight");
    _txtScoreTitle = GetCom<engine::Text>("InfoTarget/TxtScoreTitle");
    _txtScore = GetCom<engine::Text>("InfoTarget/TxtScore");
    _flashTxt = std::make_unique<FlashTxt>(_txtTime.get(), engine::Color(0.7254902f, 0.7254902f, 0.7254902f, 1),
                                           engine::Color(1, 0, 0, 1), 0.5f);
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // Hide() hangs on the out clip's event, so playing that clip is enough to close the overlay.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
}

void EndlessPickPatientMissionInfoDialog::ShowBindMission(EndlessPickPatientMission* mission) {
    _mission = mission;
    Show(true, 0);
}

void EndlessPickPatientMissionInfoDialog::CanvasShowLogic() {
    BaseDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

void EndlessPickPatientMissionInfoDialog::AfterShow() {
    _txtScoreTitle->SetText(LanguageManager::Instance().GetValue(1019002));
    RefreshScore();
    // No countdown of zero or more rounds to -1, so the Update call below writes the time text
    // even if the last showing ended on the same tenth.
    _shownTenths = -1;
    if (EndlessPickPatientMission* m = _mission.get()) m->OnScoreChangeEvent.Bind(this, &EndlessPickPatientMissionInfoDialog::RefreshScore);
    TimerManager::Instance()->UpdateDelegateEvent.Bind(this, &EndlessPickPatientMissionInfoDialog::Update);
    // Bound through the GraphicFlash base because Update is called as that class's member; the
    // Unbind in AfterHide names the same pointer and method.
    TimerManager::Instance()->UpdateDelegateEvent.Bind(static_cast<GraphicFlash*>(_flashTxt.get()), &GraphicFlash::Update);
    Update();
}

void EndlessPickPatientMissionInfoDialog::AfterHide() {
    if (EndlessPickPatientMission* m = _mission.get()) m->OnScoreChangeEvent.Unbind(this, &EndlessPickPatientMissionInfoDialog::RefreshScore);
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(this, &EndlessPickPatientMissionInfoDialog::Update);
    TimerManager::Instance()->UpdateDelegateEvent.Unbind(static_cast<GraphicFlash*>(_flashTxt.get()), &GraphicFlash::Update);
    _flashTxt->CloseFlash();
}

void EndlessPickPatientMissionInfoDialog::RefreshScore() {
    EndlessPickPatientMission* m = _mission.get();
    // With no mission bound the score reads 0 instead of keeping an old number.
    _txtScore->SetText(m ? std::to_string(m->Score()) : "0");
}

void EndlessPickPatientMissionInfoDialog::Update() {
    EndlessPickPatientMission* m = _mission.get();
    if (!m) return;
    // The text is rebuilt only when the tenth of a second it shows changes.
    const long tenths = std::lround(m->CountDown * 10.0f);
    // 30.04 gives 300 tenths and shows "30.0"; 30.02 on a later frame gives 300 again, so no new
    // string is formatted.
    if (tenths != _shownTenths) {
        _shownTenths = tenths;
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", m->CountDown);
        _txtTime->SetText(LanguageManager::Instance().GetValueToFormat(1019001, {seconds}));
    }
    // Tested against the exact countdown, not the rounded text: 30.04 shows "30.0" without
    // flashing, 30.00 flashes. A countdown that climbs above the limit again stops the flash on
    // the next Update.
    if (m->CountDown <= FLASH_BELOW) _flashTxt->OpenFlash();
    else _flashTxt->CloseFlash();
    // The share of time left, for example 45 of 60 gives 0.75 on both bars. An upper limit of 0
    // gives empty bars instead of a division by zero.
    const float fill = m->CountDownUpperLimit > 0 ? m->CountDown / m->CountDownUpperLimit : 0.0f;
    _barLeft->SetFillAmount(fill);
    _barRight->SetFillAmount(fill);
}

// The null test covers a call before Init has created the flash object.
bool EndlessPickPatientMissionInfoDialog::IsFlashing() const { return _flashTxt && _flashTxt->IsFlashing(); }
