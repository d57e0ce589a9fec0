// EndlessPickPatientPauseDialog.cpp -- game time stops once the window is in; every way out resumes it.
#include "game/dialogs/endless/EndlessPickPatientPauseDialog.h"

#include "engine/anim/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/TaskContent.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/mission/EndlessPickPatientMission.h"
#include "game/mission/MissionManager.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Shows the current run's figures while game time is stopped, and offers the sound switch,
// restart, giving up and closing. Pausing and hiding are driven by animation events: the in clip's
// event pauses the game and the out clip's event calls Hide(). Resuming is done directly in
// OnBtnClick by the three buttons that leave the pause. The figures are read once in AfterShow,
// and later only the sound labels are redrawn.
RD_REGISTER_DIALOG(EndlessPickPatientPauseDialog, UIDialogType::EndlessPickPatientPause);

namespace {
const engine::Color kActive(1, 1, 1, 1);
// The alpha is 100/255, so the label that is off stays readable but dimmed.
const engine::Color kInactive(1, 1, 1, 0.39215687f);
}  // namespace

void EndlessPickPatientPauseDialog::Init() {
    _btnMusic = BindBtn("Window/BtnMusic");
    _btnRestart = BindBtn("Window/BtnRestart");
    _btnRenounce = BindBtn("Window/BtnRenounce");
    _btnClose = BindBtn("Window/BtnClose");
    _txtOn = GetCom<engine::Text>("Window/BtnMusic/Switch/TxtON");
    _txtOff = GetCom<engine::Text>("Window/BtnMusic/Switch/TxtOFF");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    auto* events = AnimationEventLoader::BuildBind(_anim.get());
    // The pause belongs to the clip's event and not to AfterShow, so the game keeps running while
    // the window is still coming in.
    events->AddAnimationEvent(_anim->GetClip(ANIM_NAME_IN), 1, [] { UtilsTools::PauseGame(); });
    events->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
}

void EndlessPickPatientPauseDialog::CanvasShowLogic() {
    BaseAdDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

void EndlessPickPatientPauseDialog::CanvasHideLogic() {
    // The null test allows a hide before Init has fetched the animation; stopping the clip keeps
    // it from running on behind a hidden canvas.
    if (_anim) _anim->Stop();
    BaseAdDialog::CanvasHideLogic();
}

void EndlessPickPatientPauseDialog::HideByAnim() {
    // Skipped when the window is not up, as the out clip would otherwise play, and its event call
    // Hide(), on a dialog already hidden.
    if (IsVisble()) _anim->Play(ANIM_NAME_OUT);
}

void EndlessPickPatientPauseDialog::AfterShow() {
    BaseAdDialog::AfterShow();
    // A second overload, not a repeated call: this one takes the ad type and a placement name.
    BaseAdDialog::AfterShow(AdType::Interstitial, "pause");
    LanguageManager& lang = LanguageManager::Instance();
    text("Window/Title/TxtTitle")->SetText(lang.GetValue(1022001));
    text("Window/TxtLevelInfo/TxtRecord")->SetText(lang.GetValue(1022002));
    text("Window/TxtScore")->SetText(lang.GetValue(1022008));
    text("Window/InfoBonus/TxtTitle")->SetText(lang.GetValue(1022010));
    text("Window/BtnMusic/TxtBtn")->SetText(lang.GetValue(1022003));
    text("Window/BtnMusic/Switch/TxtON")->SetText(lang.GetValue(1022006));
    text("Window/BtnMusic/Switch/TxtOFF")->SetText(lang.GetValue(1022007));
    text("Window/BtnRestart/TxtBtn")->SetText(lang.GetValue(1022004));
    text("Window/BtnRenounce/TxtBtn")->SetText(lang.GetValue(1022005));
    const TaskInfo& info = SaveDataManager::Instance().GetTaskInfo(PlayerData::Instance()->CurTaskId());
    const TaskContent& content = info.Content();
    // The cast gives null when there is no current mission or it is of another kind; the score
    // then counts as 0 and the rest of the window is still filled.
    auto* mission = dynamic_cast<EndlessPickPatientMission*>(MissionManager::Instance()->CurMission.get());
    const int score = mission ? mission->Score() : 0;
    text("Window/TxtLevelInfo")->SetText(lang.GetValue(content.NameId));
    // A task that was never finished has no record to show, so a text stands in for the number.
    text("Window/TxtLevelInfo/TxtRecord/TxtValue")->SetText(info.HaveFinish() ? std::to_string(info.Record) : lang.GetValue(1022011));
    text("Window/TxtScore/TxtValue")->SetText(std::to_string(score));
    text("Window/TxtContent")->SetText(lang.GetValue(content.DesId));
    // Worked out from the score at this moment, so it is a preview; nothing is paid out here.
    text("Window/InfoBonus/TxtValue")->SetText(std::to_string(SaveDataManager::GetTaskAwardItemCount(content, score)));
    RefreshSoundShow();
}

void EndlessPickPatientPauseDialog::RefreshSoundShow() {
    // Reads the stored setting each time instead of keeping a copy, so the labels cannot drift
    // from what is saved.
    const bool on = PlayerPrefsTools::SoundSwitchIsOn();
    _txtOn->color = on ? kActive : kInactive;
    _txtOff->color = on ? kInactive : kActive;
}

void EndlessPickPatientPauseDialog::OnBtnClick(engine::Button* btn) {
    BaseAdDialog::OnBtnClick(btn);
    // Requested before the buttons are told apart, so a press on the sound switch still asks for
    // its click under the old setting.
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    LanguageManager& lang = LanguageManager::Instance();
    if (btn == _btnMusic.get()) {
        PlayerPrefsTools::SetSoundSwitch(!PlayerPrefsTools::SoundSwitchIsOn());
        RefreshSoundShow();
    } else if (btn == _btnRestart.get()) {
        UtilsTools::ResumeGame();
        // The mission restarts from the callback, not from this click; it is looked up through the
        // manager at that time, so no mission pointer is held while the question is open.
        MakeSureDialog::Instance().ShowInfo(lang.GetValue(1016007), [] { MissionManager::Instance()->ReStartCurMission(); }, nullptr);
    } else if (btn == _btnRenounce.get()) {
        UtilsTools::ResumeGame();
        MakeSureDialog::Instance().ShowInfo(lang.GetValue(1016006), [] { MissionManager::Instance()->RenounceMission(); }, nullptr);
    } else if (btn == _btnClose.get()) {
        // Closing happens in two steps: the clip starts here and its event hides the window later,
        // while ResumeGame below takes effect without waiting for it.
        HideByAnim();
        UtilsTools::ResumeGame();
    }
}
