// NormalPickPatientFailedDialog.cpp -- the failure window's texts and its two ways on.
#include "game/dialogs/mission/NormalPickPatientFailedDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/TaskContent.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/mission/MissionDialogTexts.h"
#include "game/mission/MissionManager.h"
#include "game/save/PlayerData.h"
#include "game/save/TaskInfo.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Tells the player that the mission failed, shows the current task's name and best time, and
// offers a restart or a return to free driving. The texts are filled in on every show, so they
// follow the task and language of that moment. Showing plays the entry clip; HideByAnim plays the
// exit clip, whose end event does the actual hiding.
RD_REGISTER_DIALOG(NormalPickPatientFailedDialog, UIDialogType::NormalPickPatientFailed);

// Looks the node up by path on each call instead of keeping a Ref, which is enough for texts
// written once per show.
engine::Text* NormalPickPatientFailedDialog::text(const char* path) const { return GetCom<engine::Text>(path); }

void NormalPickPatientFailedDialog::Init() {
    _btnRecharge = BindBtn("Window/BtnRecharge");
    _btnRestart = BindBtn("Window/BtnRestart");
    _btnClose = BindBtn("Window/BtnClose");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // HideByAnim relies on this event: without it the exit clip would end with the dialog still
    // shown.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { OnAnimOutEnd(); });
}

void NormalPickPatientFailedDialog::CanvasShowLogic() {
    BaseDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

void NormalPickPatientFailedDialog::CanvasHideLogic() {
    // Stops a clip still running when the dialog is hidden by another route than the exit clip.
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void NormalPickPatientFailedDialog::HideByAnim() {
    // Ignored while hidden, so the exit clip is not started on a closed window.
    if (IsVisble()) _anim->Play(ANIM_NAME_OUT);
}

void NormalPickPatientFailedDialog::OnAnimOutEnd() { Hide(); }

void NormalPickPatientFailedDialog::AfterShow() {
    LanguageManager& lang = LanguageManager::Instance();
    text("Window/Title/TxtTitle")->SetText(lang.GetValue(1005001));
    text("Window/TxtLevelInfo/TxtRecord")->SetText(lang.GetValue(1005007));
    text("Window/TxtContent")->SetText(lang.GetValue(1005003));
    text("Window/TxtInfo")->SetText(lang.GetValue(1005004));
    text("Window/BtnRecharge/TxtBtn")->SetText(lang.GetValue(1005005));
    text("Window/BtnRestart/TxtBtn")->SetText(lang.GetValue(1005006));
    const TaskInfo& info = PlayerData::Instance()->CurTaskInfo();
    text("Window/TxtLevelInfo")->SetText(lang.GetValue(info.Content().NameId));
    // A finished task shows its record as minutes and seconds: 125 gives 125 / 60 = 2 and 125 % 60
    // = 5, passed on as "2" and "5" without a leading zero. A task not yet finished shows text
    // 1005008 instead.
    text("Window/TxtLevelInfo/TxtRecord/TxtValue")
        ->SetText(info.HaveFinish() ? FormatMinutesSeconds(1005002, info.Record) : lang.GetValue(1005008));
}

void NormalPickPatientFailedDialog::OnBtnClick(engine::Button* btn) {
    // No click report here: only the click sound.
    if (btn != _btnRecharge.get() && btn != _btnRestart.get() && btn != _btnClose.get()) return;
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    // Restart leaves before HideByAnim, so this handler starts no exit clip for it; MissionManager
    // takes over from there.
    if (btn == _btnRestart.get()) {
        MissionManager::Instance()->ReStartCurMission();
        return;
    }
    // Recharge and close share this path. The return to free driving is requested at once, while
    // the exit clip is still playing, and does not wait for its end.
    HideByAnim();
    UtilsTools::MissionBackFreeDrive();
}
