// NormalPickPatientTaskInfoDialog.cpp -- filling the task's details and entering its mission.
#include "game/dialogs/mission/NormalPickPatientTaskInfoDialog.h"

#include "engine/anim/Animation.h"
#include "engine/core/DebugState.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/GameEnums.h"
#include "game/config/LanguageManager.h"
#include "game/config/TaskContent.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/mission/MissionDialogTexts.h"
#include "game/dialogs/notices/MakeSureDialog.h"
#include "game/mission/MissionManager.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"
#include "game/ui/AnimationEventLoader.h"
#include "game/ui/UIContent.h"

// Shows one task's details and starts its mission. ShowByAnim records the task's id, and
// everything later works from that id: AfterShow looks the task up in the save data to fill the
// window, and the start button enters the mission with it. Whether the task is unlocked decides
// which controls appear, while the daily reward limit decides the no-reward note and whether Start
// asks for confirmation first. Closing plays the out clip, whose event hides the window.
RD_REGISTER_DIALOG(NormalPickPatientTaskInfoDialog, UIDialogType::NormalPickPatientTaskInfo);

engine::Text* NormalPickPatientTaskInfoDialog::text(const char* path) const { return GetCom<engine::Text>(path); }

void NormalPickPatientTaskInfoDialog::Init() {
    _btnStart = BindBtn("Window/BtnStart");
    _btnClose = BindBtn("Window/BtnClose");
    _btnUnlock = BindBtn("Window/BtnUnlock");
    _remainder = FindNode("Window/TxtRemainder");
    _unlockDes = FindNode("Window/TxtUnlockDes");
    _noBouns = FindNode("Window/TxtNoBouns");
    _anim = PanelGo()->GetComponent<engine::Animation>();
    // HideByAnim relies on this event: it only plays the clip, and the panel is hidden when the
    // event calls OnAnimOutEnd.
    AnimationEventLoader::BuildBind(_anim.get())->AddAnimationEvent(_anim->GetClip(ANIM_NAME_OUT), 1, [this] { OnAnimOutEnd(); });
}

void NormalPickPatientTaskInfoDialog::ShowByAnim(const TaskInfo& taskInfo) {
    // Stored before Show because AfterShow looks the task up by this id. Keeping the id instead of
    // the reference means later steps read the current save data and do not depend on the caller's
    // object.
    _taskId = taskInfo.TaskId;
    Show(true, 0);
    _anim->Play(ANIM_NAME_IN);
}

void NormalPickPatientTaskInfoDialog::HideByAnim() { _anim->Play(ANIM_NAME_OUT); }

void NormalPickPatientTaskInfoDialog::OnAnimOutEnd() { Hide(); }

void NormalPickPatientTaskInfoDialog::CanvasHideLogic() {
    // A clip still playing is stopped before the base class hides the canvas.
    if (_anim) _anim->Stop();
    BaseDialog::CanvasHideLogic();
}

void NormalPickPatientTaskInfoDialog::AfterShow() {
    LanguageManager& lang = LanguageManager::Instance();
    text("Window/Title/TxtTitle")->SetText(lang.GetValue(1008001));
    text("Window/TxtLevelInfo/TxtRecord")->SetText(lang.GetValue(1008002));
    text("Window/BtnStart/TxtBtn")->SetText(lang.GetValue(1008005));
    text("Window/TxtNoBouns")->SetText(lang.GetValue(1008011));
    // Cleared up front so that a note left from an earlier task does not remain if the method
    // returns early below.
    _noBouns->SetActive(false);
    // Id 0 means no task was given, so only the fixed labels are filled.
    if (_taskId == 0) return;
    const TaskInfo& info = SaveDataManager::Instance().GetTaskInfo(_taskId);
    const TaskContent& content = info.Content();
    text("Window/TxtLevelInfo")->SetText(lang.GetValue(content.NameId));
    text("Window/TxtLevelInfo/TxtRecord/TxtValue")
        ->SetText(info.HaveFinish() ? FormatMinutesSeconds(1008003, info.Record) : lang.GetValue(1008007));
    // A task without a limit gets empty strings in both remainder texts, since a count against a
    // limit would mean nothing there. With one finish today and a limit of 3, the format receives
    // 1 and 3.
    const bool limited = content.HaveAwardTriesLimit;
    text("Window/TxtRemainder/TxtInfo")->SetText(limited ? lang.GetValue(1008004) : "");
    text("Window/TxtRemainder")
        ->SetText(limited ? lang.GetValueToFormat(1008006, {std::to_string(info.DayFinishCount), std::to_string(content.DayAwardTriesValue)}) : "");
    text("Window/TxtContent")->SetText(lang.GetValue(content.DesId));
    text("Window/InfoBonus/TxtTitle")->SetText(UtilsTools::MoneyName());
    // The reward type picks only the sentence; the same RewardParam is put into either one.
    const int rewardText = content.TaskRewardType == TaskRewardType::FixedMoney ? 1008008 : 1008009;
    text("Window/InfoBonus/TxtValue")->SetText(lang.GetValueToFormat(rewardText, {std::to_string(content.RewardParam)}));
    // The price label needs both conditions: the player may unlock the task directly, and the
    // condition for doing so is paying money. With a parameter of 500, the label is formatted with
    // 500; otherwise it is empty.
    const bool buyable = content.CanInitiativeUnlock && content.TaskInitiativeUnlockCondition == TaskInitiativeUnlockCondition::CostMoney;
    text("Window/BtnUnlock/TxtBtn")->SetText(buyable ? lang.GetValueToFormat(1008010, {std::to_string(content.InitiativeUnlockParam)}) : "");
    text("Window/TxtUnlockDes")->SetText(lang.GetValue(content.UnlockDesId));
    // Locked and unlocked tasks use opposite sets of controls. An unlocked task shows the
    // remainder and Start; a locked one shows its unlock description, plus the unlock button if
    // direct unlocking is allowed.
    _remainder->SetActive(info.IsUnlock);
    _btnStart->node()->SetActive(info.IsUnlock);
    _unlockDes->SetActive(!info.IsUnlock);
    _btnUnlock->node()->SetActive(!info.IsUnlock && content.CanInitiativeUnlock);
    // Tests the same condition as the start button's handler, so the note is visible exactly when
    // Start will ask first.
    _noBouns->SetActive(limited && !info.HaveAward());
}

void NormalPickPatientTaskInfoDialog::OnBtnClick(engine::Button* btn) {
    if (btn == _btnClose.get()) {
        HideByAnim();
    } else if (btn == _btnStart.get() && _taskId != 0) {
        const TaskInfo& info = SaveDataManager::Instance().GetTaskInfo(_taskId);
        // When the limited rewards are used up, the player must confirm before entering. The
        // callback captures this, not the id, so it enters whichever task _taskId holds when it
        // runs.
        if (info.Content().HaveAwardTriesLimit && !info.HaveAward())
            MakeSureDialog::Instance().ShowInfo(LanguageManager::Instance().GetValue(1008012), [this] { EnterTask(); }, nullptr);
        else
            EnterTask();
    }
}

void NormalPickPatientTaskInfoDialog::EnterTask() { MissionManager::Instance()->EnterMission(_taskId); }

namespace {
// Initializing this constant registers the dump at static initialization; the value itself carries
// no information.
const bool kDump = [] {
    // What the task info dialog shows while it is up.
    engine::DebugState::Register("taskInfo", [](nlohmann::json& out) {
        // Writes null while the window is not up. The order of the tests keeps Instance from being
        // called before the dialog exists.
        if (!NormalPickPatientTaskInfoDialog::Exists() || !NormalPickPatientTaskInfoDialog::Instance().IsVisble()) {
            out["taskInfo"] = nullptr;
            return;
        }
        // The paths below are relative to the Window node, unlike those passed to text(), which
        // start with it.
        engine::Node* w = NormalPickPatientTaskInfoDialog::Instance().PanelGo()->Find("Window");
        auto txt = [w](const char* path) { return w->Find(path)->GetComponent<engine::Text>()->text(); };
        out["taskInfo"] = {{"taskId", NormalPickPatientTaskInfoDialog::Instance().TaskId()},
                           {"name", txt("TxtLevelInfo")},
                           {"record", txt("TxtLevelInfo/TxtRecord/TxtValue")},
                           {"remainder", txt("TxtRemainder")},
                           {"reward", txt("InfoBonus/TxtValue")},
                           {"start", w->Find("BtnStart")->activeSelf()},
                           {"noBonus", w->Find("TxtNoBouns")->activeSelf()}};
    });
    return true;
}();
}  // namespace
