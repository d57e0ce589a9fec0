// NormalPickPatientPauseDialog.cpp -- pausing, the sound switch, and leaving the pause three ways.
#include "game/dialogs/mission/NormalPickPatientPauseDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/TaskContent.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/mission/MissionDialogTexts.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/mission/MissionManager.h"
#include "game/save/PlayerData.h"
#include "game/save/PlayerPrefsTools.h"
#include "game/save/TaskInfo.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Runs the pause window from opening to the three ways out of it. The in clip starts when the
// canvas is shown, and its event is what pauses the game; the out clip's event is what finally
// hides the panel. Both depend on the callbacks bound in Init. AfterShow refills the texts from
// the current task and saved state, and OnBtnClick resumes the game on every route that leaves the
// pause. The sound button alone keeps the game paused.
RD_REGISTER_DIALOG(NormalPickPatientPauseDialog, UIDialogType::NormalPickPatientPause);

engine::Text* NormalPickPatientPauseDialog::text(const char* path) const { return GetCom<engine::Text>(path); }

namespace {
const engine::Color kActive(1, 1, 1, 1);
// White at about 39 percent opacity, so the label that does not apply stays readable but dimmed.
const engine::Color kInactive(1, 1, 1, 0.39215687f);
}  // namespace

void NormalPickPatientPauseDialog::Init() {
    _btnMusic = BindBtn("Window/BtnMusic");
    _btnRestart = BindBtn("Window/BtnRestart");
    _btnRenounce = BindBtn("Window/BtnRenounce");
    _btnClose = BindBtn("Window/BtnClose");
    _txtOn = GetCom<engine::Text>("Window/BtnMusic/Switch/TxtON");
    _txtOff = GetCom<engine::Text>("Window/BtnMusic/Switch/TxtOFF");
    _infoBonus = FindNode("Window/InfoBonus");
    _noBouns = FindNode("Window/TxtNoBouns");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // One loader carries both clip events. Without the first the game would never pause, and
    // without the second the window would stay up after its out clip.
    auto* loader = AnimationEventLoader::BuildBind(_anim.get());
    loader->AddAnimationEvent(_anim->GetClip(ANIM_NAME_IN), 1, [this] { OnPlayAnimInEnd(); });
    loader->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { OnHideAnimEnd(); });
}

void NormalPickPatientPauseDialog::CanvasShowLogic() {
    BaseAdDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

void NormalPickPatientPauseDialog::CanvasHideLogic() {
    // Stops whichever clip is playing before the base class hides the canvas.
    if (_anim) _anim->Stop();
    BaseAdDialog::CanvasHideLogic();
}

void NormalPickPatientPauseDialog::OnPlayAnimInEnd() { UtilsTools::PauseGame(); }

void NormalPickPatientPauseDialog::OnHideAnimEnd() { Hide(); }

// Only starts the out clip; Hide runs later, from that clip's event. The visibility check keeps a
// window that is not up from being animated.
void NormalPickPatientPauseDialog::HideByAnim() {
    if (IsVisble()) _anim->Play(ANIM_NAME_OUT);
}

void NormalPickPatientPauseDialog::AfterShow() {
    BaseAdDialog::AfterShow();
    // Calls the two-argument overload inherited from BaseAdDialog, which the class's own AfterShow
    // would hide without the using declaration in the header.
    AfterShow(AdType::Interstitial, "pause");
    LanguageManager& lang = LanguageManager::Instance();
    text("Window/Title/TxtTitle")->SetText(lang.GetValue(1020001));
    text("Window/TxtLevelInfo/TxtRecord")->SetText(lang.GetValue(1020002));
    text("Window/BtnMusic/TxtBtn")->SetText(lang.GetValue(1020003));
    text("Window/BtnRestart/TxtBtn")->SetText(lang.GetValue(1020004));
    text("Window/BtnRenounce/TxtBtn")->SetText(lang.GetValue(1020005));
    _txtOn->SetText(lang.GetValue(1020006));
    _txtOff->SetText(lang.GetValue(1020007));
    text("Window/TxtNoBouns")->SetText(lang.GetValue(1020010));
    const TaskInfo& info = PlayerData::Instance()->CurTaskInfo();
    const TaskContent& content = info.Content();
    text("Window/TxtLevelInfo")->SetText(lang.GetValue(content.NameId));
    // A task that was never finished has no best time, so a fixed text takes the place of the
    // formatted record.
    text("Window/TxtLevelInfo/TxtRecord/TxtValue")
        ->SetText(info.HaveFinish() ? FormatMinutesSeconds(1020008, info.Record) : lang.GetValue(1020009));
    text("Window/TxtContent")->SetText(lang.GetValue(content.DesId));
    if (content.TaskRewardType == TaskRewardType::FixedMoney) {
        text("Window/InfoBonus/TxtTitle")->SetText(UtilsTools::MoneyName());
        text("Window/InfoBonus/TxtValue")->SetText(std::to_string(content.RewardParam));
    }
    // Only a task with a limit on rewarded tries can run out of reward. The reward block and the
    // no-reward note are switched as opposites, so exactly one of them is active.
    const bool noReward = content.HaveAwardTriesLimit && !info.HaveAward();
    _infoBonus->SetActive(!noReward);
    _noBouns->SetActive(noReward);
    RefreshSoundSwitch();
}

// Reads the stored preference rather than a parameter, so a caller must save a new setting before
// calling this.
void NormalPickPatientPauseDialog::RefreshSoundSwitch() {
    const bool on = PlayerPrefsTools::SoundSwitchIsOn();
    _txtOn->color = on ? kActive : kInactive;
    _txtOff->color = on ? kInactive : kActive;
}

void NormalPickPatientPauseDialog::OnBtnClick(engine::Button* btn) {
    BaseAdDialog::OnBtnClick(btn);
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    LanguageManager& lang = LanguageManager::Instance();
    if (btn == _btnMusic.get()) {
        PlayerPrefsTools::SetSoundSwitch(!PlayerPrefsTools::SoundSwitchIsOn());
        RefreshSoundSwitch();
    } else if (btn == _btnRestart.get()) {
        // The game resumes before the question is shown; the restart itself waits for the
        // confirmation callback. Giving up follows the same order.
        UtilsTools::ResumeGame();
        MakeSureDialog::Instance().ShowInfo(lang.GetValue(1016004), [] { MissionManager::Instance()->ReStartCurMission(); }, nullptr);
    } else if (btn == _btnRenounce.get()) {
        UtilsTools::ResumeGame();
        MakeSureDialog::Instance().ShowInfo(lang.GetValue(1016005), [] { UtilsTools::MissionBackFreeDrive(); }, nullptr);
    } else if (btn == _btnClose.get()) {
        HideByAnim();
        UtilsTools::ResumeGame();
    }
}
