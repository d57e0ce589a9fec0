// TaskAimDialog.h -- the objective lines at the side of the driving screen; touches pass through it.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/mission/TaskAim.h"
#include "game/ui/BaseDialog.h"

class TaskAimItem;

class TaskAimDialog : public BaseDialog<TaskAimDialog> {
public:
    static constexpr const char* CONTENT_PATH = "TaskAimItemContent";

    TaskAimDialog();
    ~TaskAimDialog() override;

    void Init() override;
    void CanvasShowLogic() override;
    void AfterShow() override;

    // Adds a line for the objective (nothing while the screen was never shown: it has no panel yet).
    void PaddingTaskAim(std::shared_ptr<TaskAim> aim);
    void ClearAllTaskAimItem();
    void RecycleTaskAimItem(TaskAimItem* item);
    void ComparisonToTaskAimManagerList();
    const std::vector<std::unique_ptr<TaskAimItem>>& Items() const { return _listTaskAimItems; }

private:
    // Lines stack downwards in creation order.
    void relayout();

    engine::Ref<engine::Node> _taskAimItemContent;
    std::vector<std::unique_ptr<TaskAimItem>> _listTaskAimItems;
    // Lines handed back while a clip event walks them are freed at the next change, not under its feet.
    std::vector<std::unique_ptr<TaskAimItem>> _recycled;
};
