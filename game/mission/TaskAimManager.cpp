// TaskAimManager.cpp -- objectives are shown the moment they are made.
#include "game/mission/TaskAimManager.h"

#include <algorithm>

#include "game/config/LanguageManager.h"
#include "game/dialogs/mission/TaskAimDialog.h"

// Creates objective lines, passing each to the dialog and keeping it in a list until
// ClearAllTaskAim empties both; the manager's node survives scene loads.
void TaskAimManager::Init() { node()->DontDestroyOnLoad(); }

std::shared_ptr<TaskAim> TaskAimManager::CreateTaskAim(const std::string& des) {
    auto aim = std::make_shared<TaskAim>(des);
    TaskAimDialog::Instance().PaddingTaskAim(aim);
    ListTaskAims.push_back(aim);
    return aim;
}

std::shared_ptr<TaskAim> TaskAimManager::CreateTaskAim(int desId) {
    return CreateTaskAim(LanguageManager::Instance().GetValue(desId));
}

// Drops only the manager's own references: a job holding its objective can still mark it done
// afterwards.
void TaskAimManager::ClearAllTaskAim() {
    TaskAimDialog::Instance().ClearAllTaskAimItem();
    ListTaskAims.clear();
}

bool TaskAimManager::HaveTaskAim(const TaskAim* aim) const {
    // Matches by identity, so two objectives with the same text stay distinct.
    return std::any_of(ListTaskAims.begin(), ListTaskAims.end(), [&](auto& a) { return a.get() == aim; });
}
