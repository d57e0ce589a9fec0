// NormalPickPatientSettleDialog.cpp -- showing what the settlement kept and paid, then back to free driving.
#include "game/dialogs/mission/NormalPickPatientSettleDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/TaskContent.h"
#include "game/config/UtilsTools.h"
#include "game/core/DelayHandleInstance.h"
#include "game/core/TimerManager.h"
#include "game/dialogs/mission/MissionDialogTexts.h"
#include "game/mission/NormalPickPatientMission.h"
#include "game/props/FxControlManager.h"
#include "game/props/FxObject.h"
#include "game/save/PlayerData.h"
#include "game/save/TaskInfo.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Presents the result of a finished mission and leads back to free driving. ShowAndBindMission
// stores the mission and then shows the window; AfterShow combines that mission's run data with
// the current task's saved record and reward. A delayed call starts the money effect, and both the
// pending call and the running effect are cleaned up when the window hides. Confirming or closing
// plays the out clip, whose event performs the real Hide, and starts the return to free driving at
// once.
RD_REGISTER_DIALOG(NormalPickPatientSettleDialog, UIDialogType::NormalPickPatientSettle);

engine::Text* NormalPickPatientSettleDialog::text(const char* path) const { return GetCom<engine::Text>(path); }

NormalPickPatientSettleDialog::~NormalPickPatientSettleDialog() {
    // The delayed call captures this, so one still pending must be cancelled before the object
    // goes away.
    if (_fxDelay) _fxDelay->ClearHandle();
}

// The cast truncates toward zero: a mission time of 120 with 45.5 left gives 74.5, shown as 74.
int NormalPickPatientSettleDialog::TimeUsed(float missionTime, float countDown) { return static_cast<int>(missionTime - countDown); }

void NormalPickPatientSettleDialog::Init() {
    _btnConfirm = BindBtn("Window/BtnConfirm");
    _btnConfirmCenter = BindBtn("Window/BtnConfirmCenter");
    _btnVideo = BindBtn("Window/BtnVideo");
    _btnClose = BindBtn("Window/BtnClose");
    _newRecord = FindNode("Window/TxtLevelInfo/TxtRecord/TxtValue/TxtNewRecord");
    _infoBonus = FindNode("Window/InfoBonus");
    _noBouns = FindNode("Window/TxtNoBouns");
    _fxPos = FindNode("UIEffect/GetMoneyFxPos");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // Only the out clip needs an event here, because nothing waits for the in clip to finish.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { OnHideAnimEnd(); });
}

void NormalPickPatientSettleDialog::ShowAndBindMission(NormalPickPatientMission* normalMission) {
    // The mission is stored before Show because AfterShow reads it to fill in the result.
    _mission = normalMission;
    Show(true, 0);
}

void NormalPickPatientSettleDialog::CanvasShowLogic() {
    BaseAdDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

void NormalPickPatientSettleDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseAdDialog::CanvasHideLogic();
}

void NormalPickPatientSettleDialog::HideByAnim() {
    if (IsVisble()) _anim->Play(ANIM_NAME_OUT);
}

void NormalPickPatientSettleDialog::OnHideAnimEnd() { Hide(); }

void NormalPickPatientSettleDialog::PlayMoneyFx() {
    // The delay has fired, so its handle is dropped first and AfterHide finds nothing left to
    // cancel. The effect is kept in _moneyFx so that it can be recycled.
    _fxDelay.reset();
    _moneyFx = FxControlManager::Instance()->PlayFx(FX_GET_MONEY, _fxPos.get(), {0, 0, 0});
}

void NormalPickPatientSettleDialog::AfterShow() {
    BaseAdDialog::AfterShow();
    AfterShow(AdType::Interstitial, "end");
    UISounds::Instance()->PlaySound(UISoundType::GetMoney, 0);
    // The handle is kept so that hiding the window, or destroying it, within the delay prevents
    // the effect from starting.
    _fxDelay = TimerManager::Instance()->AddDelayInvoke(FX_DELAY, [this] { PlayMoneyFx(); });
    LanguageManager& lang = LanguageManager::Instance();
    text("Window/Title/TxtTitle")->SetText(lang.GetValue(1021001));
    text("Window/TxtLevelInfo/TxtRecord")->SetText(lang.GetValue(1021002));
    text("Window/TxtLevelInfo/TxtRecord/TxtValue/TxtNewRecord")->SetText(lang.GetValue(1021004));
    text("Window/TxtContent")->SetText(lang.GetValue(1021007));
    text("Window/TxtNoBouns")->SetText(lang.GetValue(1021010));
    text("Window/BtnConfirm/TxtBtn")->SetText(lang.GetValue(1021008));
    text("Window/BtnConfirmCenter/TxtBtn")->SetText(lang.GetValue(1021008));
    text("Window/BtnVideo/TxtBtn")->SetText(lang.GetValue(1021009));
    // The centre confirm button is the only one of these three left visible.
    _btnVideo->node()->SetActive(false);
    _btnConfirm->node()->SetActive(false);
    _btnConfirmCenter->node()->SetActive(true);
    NormalPickPatientMission* m = _mission.get();
    // Without a mission or its content, only the fixed labels and the buttons are set; the record,
    // time and reward parts below are left as they were.
    if (!m || !m->Content) return;
    const TaskInfo& info = PlayerData::Instance()->CurTaskInfo();
    const TaskContent& content = info.Content();
    text("Window/TxtLevelInfo")->SetText(lang.GetValue(content.NameId));
    _newRecord->SetActive(m->IsNewRecord);
    text("Window/TxtLevelInfo/TxtRecord/TxtValue")->SetText(FormatMinutesSeconds(1021003, info.Record));
    // Time used comes from the mission's own countdown, while the best time above comes from the
    // saved task info. The two differ when this run was not the best one.
    text("Window/TxtInfo")->SetText(FormatMinutesSeconds(1021006, TimeUsed(static_cast<float>(m->Content->MissionTime), m->CountDown)));
    if (content.TaskRewardType == TaskRewardType::FixedMoney) {
        text("Window/InfoBonus/TxtTitle")->SetText(UtilsTools::MoneyName());
        text("Window/InfoBonus/TxtValue")->SetText(lang.GetValueToFormat(1021005, {std::to_string(content.RewardParam)}));
    }
    // The count already includes this finish: beyond today's rewarded finishes it paid nothing.
    const bool noReward = content.HaveAwardTriesLimit && content.DayAwardTriesValue < info.DayFinishCount;
    // With a daily limit of 3, the third finish gives 3 < 3, false, and shows the reward; the
    // fourth gives 3 < 4, true, and shows the no-reward note.
    _infoBonus->SetActive(!noReward);
    _noBouns->SetActive(noReward);
}

void NormalPickPatientSettleDialog::AfterHide() {
    // Covers both stages of the effect: a call still waiting is cancelled, and an effect already
    // started goes back to its manager. Both members end up empty, ready for the next show.
    if (_fxDelay) _fxDelay->ClearHandle();
    _fxDelay.reset();
    if (FxObject* fx = _moneyFx.get()) FxControlManager::Instance()->RecycleFxObject(fx);
    _moneyFx = nullptr;
    BaseAdDialog::AfterHide();
}

void NormalPickPatientSettleDialog::OnBtnClick(engine::Button* btn) {
    // The centre button is handled, and reported, as the side confirm button.
    BaseAdDialog::OnBtnClick(btn == _btnConfirmCenter.get() ? _btnConfirm.get() : btn);
    // The base class has already been told of the click, so the video button gets no further
    // handling here. The local btn is unchanged by the substitution above, which is why the centre
    // button is tested separately.
    if (btn != _btnClose.get() && btn != _btnConfirm.get() && btn != _btnConfirmCenter.get()) return;
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    HideByAnim();
    // Does not wait for the out clip, which HideByAnim has only just started.
    UtilsTools::MissionBackFreeDrive();
}

namespace {
// The constant exists for its initializer, which registers the dump during static initialization,
// before any dialog is needed.
const bool kDump = [] {
    // What the settlement shows while it is up.
    engine::DebugState::Register("settle", [](nlohmann::json& out) {
        // Exists is tested first, so a dump never reaches Instance for a dialog that has not been
        // created.
        if (!NormalPickPatientSettleDialog::Exists() || !NormalPickPatientSettleDialog::Instance().IsVisble()) {
            out["settle"] = nullptr;
            return;
        }
        engine::Node* w = NormalPickPatientSettleDialog::Instance().PanelGo()->Find("Window");
        // Reads the texts from the widgets themselves, so the dump reports what is on screen
        // rather than what the saved data would give.
        auto txt = [w](const char* path) { return w->Find(path)->GetComponent<engine::Text>()->text(); };
        out["settle"] = {{"name", txt("TxtLevelInfo")},
                         {"record", txt("TxtLevelInfo/TxtRecord/TxtValue")},
                         {"newRecord", w->Find("TxtLevelInfo/TxtRecord/TxtValue/TxtNewRecord")->activeSelf()},
                         {"timeUsed", txt("TxtInfo")},
                         {"reward", w->Find("InfoBonus")->activeSelf() ? txt("InfoBonus/TxtValue") : ""},
                         {"noBonus", w->Find("TxtNoBouns")->activeSelf()}};
    });
    return true;
}();
}  // namespace
