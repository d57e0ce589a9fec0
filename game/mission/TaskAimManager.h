// TaskAimManager.h -- the objectives shown since the last clear, in creation order.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/core/BaseSinglton.h"
#include "game/mission/TaskAim.h"

class TaskAimManager : public BaseSinglton<TaskAimManager> {
public:
    static constexpr std::string_view kFullTypeName = "TaskAimManager";

    std::vector<std::shared_ptr<TaskAim>> ListTaskAims;

    void Init() override;
    void Build() override {}

    // A new open objective; its line appears on the task aim screen at once.
    std::shared_ptr<TaskAim> CreateTaskAim(const std::string& des);
    std::shared_ptr<TaskAim> CreateTaskAim(int desId);
    void ClearAllTaskAim();
    bool HaveTaskAim(const TaskAim* aim) const;
};
