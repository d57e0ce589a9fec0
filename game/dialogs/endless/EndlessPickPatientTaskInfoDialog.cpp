// EndlessPickPatientTaskInfoDialog.cpp -- filling the mode's details; unlocking it with money after a yes.
#include "game/dialogs/endless/EndlessPickPatientTaskInfoDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/GameEnums.h"
#include "game/config/LanguageManager.h"
#include "game/config/TaskContent.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/dialogs/notices/NoMoneyTipsDialog.h"
#include "game/mission/MissionManager.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Shows one task's details and lets the player start it or unlock it with money. ShowByAnim keeps
// just the task's id; RefreshShow looks the task up in the save data each time, so calling it
// again after an unlock is enough to switch the buttons. An id of 0 means no task, and refreshing,
// starting and buying all do nothing then. A purchase runs from OnBtnClick through TryUnlock to a
// confirmation, whose callback unlocks the task and refreshes the window.
RD_REGISTER_DIALOG(EndlessPickPatientTaskInfoDialog, UIDialogType::EndlessPickPatientTaskInfo);

void EndlessPickPatientTaskInfoDialog::Init() {
    _btnStart = BindBtn("Window/BtnStart");
    _btnBuy = BindBtn("Window/BtnBuy");
    _btnClose = BindBtn("Window/BtnClose");
    _unlockInfo = FindNode("Window/TxtUnlockInfo");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // The out clip's event ends the closing, so HideByAnim has only to play the clip.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { OnAnimOutEnd(); });
}

void EndlessPickPatientTaskInfoDialog::ShowByAnim(const TaskInfo& taskInfo) {
    // Stored before Show, since AfterShow fills the window from this id.
    _taskId = taskInfo.TaskId;
    Show(true, 0);
    _anim->Play(ANIM_NAME_IN);
}

void EndlessPickPatientTaskInfoDialog::HideByAnim() { _anim->Play(ANIM_NAME_OUT); }

void EndlessPickPatientTaskInfoDialog::CanvasHideLogic() {
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void EndlessPickPatientTaskInfoDialog::AfterShow() {
    LanguageManager& lang = LanguageManager::Instance();
    text("Window/Title/TxtTitle")->SetText(lang.GetValue(1007001));
    text("Window/TxtLevelInfo/TxtRecord")->SetText(lang.GetValue(1007003));
    text("Window/TxtContent/TxtInfo")->SetText(lang.GetValue(1007006));
    text("Window/BtnStart/TxtBtn")->SetText(lang.GetValue(1007008));
    // The fixed labels above are set once per showing; everything that depends on the task is in
    // RefreshShow, which can be repeated on its own.
    RefreshShow();
}

void EndlessPickPatientTaskInfoDialog::RefreshShow() {
    if (_taskId == 0) return;
    LanguageManager& lang = LanguageManager::Instance();
    const TaskInfo& info = SaveDataManager::Instance().GetTaskInfo(_taskId);
    const TaskContent& content = info.Content();
    text("Window/TxtLevelInfo")->SetText(lang.GetValue(content.NameId));
    text("Window/TxtLevelInfo/TxtRecord/TxtValue")->SetText(info.HaveFinish() ? std::to_string(info.Record) : lang.GetValue(1007009));
    text("Window/TxtUnlockInfo")->SetText(lang.GetValue(content.UnlockDesId));
    text("Window/TxtContent")->SetText(lang.GetValue(content.DesId));
    // Being unlockable by the player is not enough for a price label: the condition must also be
    // money, as the parameter is printed as the price.
    const bool buyable = content.CanInitiativeUnlock && content.TaskInitiativeUnlockCondition == TaskInitiativeUnlockCondition::CostMoney;
    text("Window/BtnBuy/TxtBtn")->SetText(buyable ? lang.GetValueToFormat(1007007, {std::to_string(content.InitiativeUnlockParam)}) : "");
    // Three outcomes: an unlocked task shows Start alone; a locked one the player may unlock shows
    // Buy and the unlock text; a locked one the player may not unlock shows none of the three.
    _btnStart->node()->SetActive(info.IsUnlock);
    _btnBuy->node()->SetActive(!info.IsUnlock && content.CanInitiativeUnlock);
    _unlockInfo->SetActive(!info.IsUnlock && content.CanInitiativeUnlock);
}

void EndlessPickPatientTaskInfoDialog::OnBtnClick(engine::Button* btn) {
    // Closing works even without a task, while the other two buttons need a non-zero id.
    if (btn == _btnClose.get()) HideByAnim();
    else if (btn == _btnStart.get() && _taskId != 0) MissionManager::Instance()->EnterMission(_taskId);
    else if (btn == _btnBuy.get() && _taskId != 0) TryUnlock();
}

void EndlessPickPatientTaskInfoDialog::TryUnlock() {
    const int price = SaveDataManager::Instance().GetTaskInfo(_taskId).Content().InitiativeUnlockParam;
    // The exact amount is enough: with a price of 500, 499 leads to the tip and 500 to the
    // question.
    if (SaveDataManager::Instance().Money() < price) {
        // This window starts to close before the tip opens, so the player is not returned to the
        // offer.
        HideByAnim();
        NoMoneyTipsDialog::Instance().Show(true, 0);
        return;
    }
    // Copied because the answer comes later, when _taskId may name another task; with the captured
    // price, the unlock applies to the very task and amount the question quoted.
    const int taskId = _taskId;
    MakeSureDialog::Instance().ShowInfo(LanguageManager::Instance().GetValueToFormat(1007010, {std::to_string(price)}),
                                        [this, taskId, price] {
                                            SaveDataManager::Instance().InitiativeUnlockTask(taskId, price);
                                            // Reads the saved state again, so Start replaces Buy
                                            // only if the unlock was really recorded.
                                            RefreshShow();
                                        },
                                        nullptr);
}

namespace {
// Registration is a side effect of initialising this constant, so no other code has to call it.
const bool kDump = [] {
    engine::DebugState::Register("endlessInfo", [](nlohmann::json& out) {
        // Nothing is written unless the window is up, so a reader can take a missing key as "not
        // shown".
        if (!EndlessPickPatientTaskInfoDialog::Exists() || !EndlessPickPatientTaskInfoDialog::Instance().IsVisble()) return;
        engine::Node* w = EndlessPickPatientTaskInfoDialog::Instance().PanelGo()->Find("Window");
        // The record is the displayed string, which is a text and not a number for a task never
        // finished. The start and buy flags are the buttons' own active states as set by
        // RefreshShow; both are false for a locked task the player may not unlock.
        out["endlessInfo"] = {{"taskId", EndlessPickPatientTaskInfoDialog::Instance().TaskId()},
                              {"record", w->Find("TxtLevelInfo/TxtRecord/TxtValue")->GetComponent<engine::Text>()->text()},
                              {"start", w->Find("BtnStart")->activeSelf()},
                              {"buy", w->Find("BtnBuy")->activeSelf()}};
    });
    return true;
}();
}  // namespace
