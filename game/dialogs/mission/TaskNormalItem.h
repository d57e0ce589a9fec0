// TaskNormalItem.h -- the spot of a numbered task: its number, state, finished marker and today's reward arc.
#pragma once
#include <memory>
#include <vector>

#include "game/dialogs/mission/TaskAwardLimitItem.h"
#include "game/dialogs/mission/TaskItemComponet.h"

class TaskNormalItem : public TaskItemComponet {
public:
    enum class TaskState { Lock = 0, UnlockNoEnter = 1, EnterNoFinish = 2, Finish = 3 };

    using TaskItemComponet::TaskItemComponet;
    ~TaskNormalItem() override;

    void Init() override;
    void RefreshComShow() override;
    TaskState RefreshTaskState() const;
    void Recycle() override;

    // The arc's segments: maxTime segments sharing spanScope degrees with gap degrees between them, centred on
    // the top of the spot; the first dayFinishTime of them lit.
    static std::vector<TaskAwardLimitItemConfig> CreateConfig(int maxTime, int dayFinishTime, float gap, float spanScope);

    const std::vector<std::unique_ptr<TaskAwardLimitItem>>& AwardLimitItems() const { return _awardLimitItems; }

protected:
    void OnBtnEnterTask() override;

private:
    void RecycleAwardLimitItems();

    engine::Ref<engine::Node> _finishTips, _awardLimitContent;
    engine::Ref<engine::Text> _txtValue;
    std::vector<std::unique_ptr<TaskAwardLimitItem>> _awardLimitItems;
};
