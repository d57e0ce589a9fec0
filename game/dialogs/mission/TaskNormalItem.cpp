// TaskNormalItem.cpp -- drawing a numbered task's spot by its saved state.
#include "game/dialogs/mission/TaskNormalItem.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "game/config/TaskContent.h"
#include "game/dialogs/mission/NormalPickPatientTaskInfoDialog.h"
#include "game/save/TaskInfo.h"

// Draws a numbered spot from its saved counts and builds the day's reward arc out of pooled
// segments. RefreshComShow derives the state, sets the shared markers through the base class, then
// throws away the old segments and makes new ones from CreateConfig. It runs again on each unlock
// of the task, so it must leave no trace of the previous drawing.
TaskNormalItem::~TaskNormalItem() = default;

void TaskNormalItem::Init() {
    TaskItemComponet::Init();
    _finishTips = _comGo->Find("TackSpot/TackBottom/FinishTips");
    _awardLimitContent = _comGo->Find("TackSpot/StateSpot/AwardLimitContent");
    engine::Node* value = _comGo->Find("TackSpot/TackBottom/TxtValue");
    if (!_finishTips || !_awardLimitContent || !value) throw engine::Error("TaskNormalItem: the item's spot is incomplete");
    _txtValue = value->GetComponent<engine::Text>();
}

// The checks go from least to most progress and the first match wins: unlocked with EnterCount 2
// and FinishCount 0 gives EnterNoFinish.
TaskNormalItem::TaskState TaskNormalItem::RefreshTaskState() const {
    const TaskInfo& info = CurTaskInfo();
    if (!info.IsUnlock) return TaskState::Lock;
    if (info.EnterCount <= 0) return TaskState::UnlockNoEnter;
    if (info.FinishCount == 0) return TaskState::EnterNoFinish;
    return TaskState::Finish;
}

void TaskNormalItem::RefreshComShow() {
    _txtValue->SetText(CurTaskContent().TaskNumber);
    const TaskState state = RefreshTaskState();
    switch (state) {
        case TaskState::Lock: ShowCommonState(false, false, false); break;
        case TaskState::UnlockNoEnter: ShowCommonState(true, true, true); break;
        case TaskState::EnterNoFinish: ShowCommonState(true, false, true); break;
        case TaskState::Finish: ShowCommonState(true, false, false); break;
    }
    SetFinishLinkTipsVisble(state == TaskState::Finish);
    _finishTips->SetActive(state == TaskState::Finish);
    // Done before the early return below, so a spot without an arc also gives up its old segments.
    RecycleAwardLimitItems();
    const TaskContent& content = CurTaskContent();
    const bool arc = state != TaskState::Lock && content.HaveAwardTriesLimit;
    _awardLimitContent->SetActive(arc);
    if (!arc) return;
    for (const TaskAwardLimitItemConfig& config : CreateConfig(content.DayAwardTriesValue, CurTaskInfo().DayFinishCount, 3, 90)) {
        auto item = BaseComponet::Make<TaskAwardLimitItem>(UIComType::TaskAwardLimitItem, _awardLimitContent.get());
        item->SetCom(config);
        item->SetVisble(true);
        _awardLimitItems.push_back(std::move(item));
    }
}

// With maxTime 3, gap 3 and spanScope 90, two gaps take 6 degrees and each segment gets 84 / 3 =
// 28. The first starts at (180 - 90) / 2 = 45, the next at 76 and 107, and the last ends at 135.
std::vector<TaskAwardLimitItemConfig> TaskNormalItem::CreateConfig(int maxTime, int dayFinishTime, float gap, float spanScope) {
    std::vector<TaskAwardLimitItemConfig> configs;
    // No tries means no segments, and it keeps the division below away from zero.
    if (maxTime <= 0) return configs;
    // More finishes than rewarded tries light the whole arc: 5 finishes of 3 give 3 lit.
    const int lit = std::min(maxTime, dayFinishTime);
    const float range = (spanScope - gap * static_cast<float>(maxTime - 1)) / static_cast<float>(maxTime);
    float start = (180.0f - spanScope) * 0.5f;
    for (int i = 0; i < maxTime; ++i) {
        configs.push_back({start, range, i < lit});
        start += range + gap;
    }
    return configs;
}

void TaskNormalItem::OnBtnEnterTask() {
    if (CurTaskInfo().IsUnlock) NormalPickPatientTaskInfoDialog::Instance().ShowByAnim(CurTaskInfo());
}

void TaskNormalItem::RecycleAwardLimitItems() {
    for (auto& item : _awardLimitItems) item->Recycle();
    _awardLimitItems.clear();
}

void TaskNormalItem::Recycle() {
    // The segments hang below this spot's node, so they go back before the spot itself does.
    RecycleAwardLimitItems();
    TaskItemComponet::Recycle();
}
