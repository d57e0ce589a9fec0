// EndlessPickPatientSettleDialog.cpp -- the result of the bound run; both buttons go back to free driving.
#include "game/dialogs/endless/EndlessPickPatientSettleDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/TaskContent.h"
#include "game/config/UtilsTools.h"
#include "game/core/TimerManager.h"
#include "game/mission/EndlessPickPatientMission.h"
#include "game/props/FxControlManager.h"
#include "game/props/FxObject.h"
#include "game/save/PlayerData.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/sound/UISounds.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Presents a finished run's score, record and reward, then returns the player to free driving.
// ShowAndBindMission stores the mission before showing, because AfterShow reads the score and the
// record flag from it. AfterShow also schedules a money effect, which AfterHide has to cancel or
// stop depending on how far it got. Either button starts the out clip, whose event calls Hide(),
// and leaves the mission at once. A debug dump reads the result back from the visible texts.
RD_REGISTER_DIALOG(EndlessPickPatientSettleDialog, UIDialogType::EndlessPickPatientSettle);

void EndlessPickPatientSettleDialog::Init() {
    _btnConfirm = BindBtn("Window/BtnConfirm");
    _btnClose = BindBtn("Window/BtnClose");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { Hide(); });
}

void EndlessPickPatientSettleDialog::ShowAndBindMission(EndlessPickPatientMission* endlessPickPatientMission) {
    _mission = endlessPickPatientMission;
    Show(true, 0);
}

void EndlessPickPatientSettleDialog::HideByAnim() { _anim->Play(ANIM_NAME_OUT); }

void EndlessPickPatientSettleDialog::CanvasShowLogic() {
    BaseAdDialog::CanvasShowLogic();
    _anim->Play(ANIM_NAME_IN);
}

void EndlessPickPatientSettleDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseAdDialog::CanvasHideLogic();
}

void EndlessPickPatientSettleDialog::AfterShow() {
    BaseAdDialog::AfterShow();
    BaseAdDialog::AfterShow(AdType::Interstitial, "pause");
    UISounds::Instance()->PlaySound(UISoundType::GetMoney, 0);
    engine::Node* anchor = FindNode("UIEffect/GetMoneyFxPos");
    // The effect starts later, when the node may be gone, so the callback keeps a reference and
    // tests it instead of trusting the raw pointer.
    engine::Ref<engine::Node> anchorRef = anchor;
    // The callback also captures this and writes _moneyFx; the handle is kept so that AfterHide
    // can call it off.
    _fxDelay = TimerManager::Instance()->AddDelayInvoke(0.5f, [this, anchorRef] {
        if (engine::Node* a = anchorRef.get()) _moneyFx = FxControlManager::Instance()->PlayFx(GET_MONEY_FX_ID, a, engine::Vec3{});
    });
    LanguageManager& lang = LanguageManager::Instance();
    text("Window/Title/TxtTitle")->SetText(lang.GetValue(1003001));
    text("Window/TxtLevelInfo")->SetText(lang.GetValue(1003002));
    text("Window/TxtLevelInfo/TxtRecord")->SetText(lang.GetValue(1003003));
    text("Window/TxtLevelInfo/TxtRecord/TxtValue/TxtNewRecord")->SetText(lang.GetValue(1003004));
    text("Window/InfoBonus/TxtTitle")->SetText(lang.GetValue(1003005));
    text("Window/TxtContent")->SetText(lang.GetValue(1003006));
    text("Window/BtnConfirm/TxtBtn")->SetText(lang.GetValue(1003008));
    EndlessPickPatientMission* m = _mission.get();
    // Set on every showing, also without a mission, so a badge from an earlier record run does not
    // stay lit.
    FindNode("Window/TxtLevelInfo/TxtRecord/TxtValue/TxtNewRecord")->SetActive(m && m->IsNewRecord);
    // The labels above need no mission, the figures below do.
    if (!m) return;
    // Record and reward rules come from the player's current task and only the score from the
    // bound mission, so the window must be shown while the current task is still the one that was
    // played.
    const TaskInfo& info = SaveDataManager::Instance().GetTaskInfo(PlayerData::Instance()->CurTaskId());
    text("Window/TxtLevelInfo/TxtRecord/TxtValue")->SetText(std::to_string(info.Record));
    text("Window/TxtInfo")->SetText(lang.GetValueToFormat(1003007, {std::to_string(m->Score())}));
    // Calculated for display; this dialog does not credit the money.
    const int reward = SaveDataManager::GetTaskAwardItemCount(info.Content(), m->Score());
    text("Window/InfoBonus/TxtValue")->SetText(lang.GetValueToFormat(1003009, {std::to_string(reward)}));
}

void EndlessPickPatientSettleDialog::AfterHide() {
    // The pending start is cancelled before the effect is stopped, so none can begin after the
    // window has gone. If the window closes before the delay is over, _moneyFx is still empty and
    // there is nothing to stop.
    if (_fxDelay) _fxDelay->ClearHandle();
    _fxDelay.reset();
    if (FxObject* fx = _moneyFx.get()) fx->Stop();
    _moneyFx = nullptr;
    BaseAdDialog::AfterHide();
}

void EndlessPickPatientSettleDialog::OnBtnClick(engine::Button* btn) {
    // Any other button is ignored before a sound is played or the mission is left.
    if (btn != _btnConfirm.get() && btn != _btnClose.get()) return;
    UISounds::Instance()->PlaySound(UISoundType::BtnClick, 0);
    HideByAnim();
    // Called right after the out clip starts, not from its end event, so the return to free
    // driving overlaps the closing animation.
    UtilsTools::MissionBackFreeDrive();
}

namespace {
// The variable exists for its initialiser, which registers the dump while static objects are set
// up; its value carries no information.
const bool kDump = [] {
    engine::DebugState::Register("endlessSettle", [](nlohmann::json& out) {
        // While the window is not up the key is left out of the dump altogether. Exists() comes
        // first so that Instance() is not asked for a dialog nobody has opened.
        if (!EndlessPickPatientSettleDialog::Exists() || !EndlessPickPatientSettleDialog::Instance().IsVisble()) return;
        engine::Node* w = EndlessPickPatientSettleDialog::Instance().PanelGo()->Find("Window");
        auto txt = [w](const char* path) { return w->Find(path)->GetComponent<engine::Text>()->text(); };
        // These are the strings on screen, so score and reward arrive inside their translated
        // sentences, not as bare numbers. The paths repeat those in AfterShow without the
        // "Window/" prefix and must change together with them.
        out["endlessSettle"] = {{"record", txt("TxtLevelInfo/TxtRecord/TxtValue")},
                                {"newRecord", w->Find("TxtLevelInfo/TxtRecord/TxtValue/TxtNewRecord")->activeSelf()},
                                {"score", txt("TxtInfo")},
                                {"reward", txt("InfoBonus/TxtValue")}};
    });
    return true;
}();
}  // namespace
