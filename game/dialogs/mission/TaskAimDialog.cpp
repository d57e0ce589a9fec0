// TaskAimDialog.cpp -- lines are added in creation order and leave when done, cleared or stale.
#include "game/dialogs/mission/TaskAimDialog.h"

#include <algorithm>

#include "engine/core/DebugState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/dialogs/mission/TaskAimItem.h"
#include "game/mission/TaskAimManager.h"
#include "game/ui/UIContent.h"

// Keeps a vertical list of objective lines in step with TaskAimManager. PaddingTaskAim appends a
// line for an aim, and lines leave singly, all together, or when the window is shown and the
// manager no longer has their aim. Removed items move to a holding list that is emptied at the
// next add.
RD_REGISTER_DIALOG(TaskAimDialog, UIDialogType::TaskAim);

TaskAimDialog::TaskAimDialog() = default;
TaskAimDialog::~TaskAimDialog() = default;

void TaskAimDialog::Init() {
    _taskAimItemContent = FindNode(CONTENT_PATH);
}

void TaskAimDialog::CanvasShowLogic() {
    BaseDialogCore::CanvasShowLogic();
    // The lines sit over the driving controls; the controls must stay usable under them.
    if (PanelCanvasGroup()) PanelCanvasGroup()->blocksRaycasts = false;
}

void TaskAimDialog::AfterShow() { ComparisonToTaskAimManagerList(); }

void TaskAimDialog::PaddingTaskAim(std::shared_ptr<TaskAim> aim) {
    if (!_taskAimItemContent) return;
    // Removed items are destroyed only here, so a pointer passed to RecycleTaskAimItem stays valid
    // after that call returns.
    _recycled.clear();
    auto item = BaseComponet::Make<TaskAimItem>(UIComType::TaskAimItem, _taskAimItemContent.get(), this);
    item->BindTaskAim(std::move(aim));
    _listTaskAimItems.push_back(std::move(item));
    relayout();
}

// Stacks lines downward by their own heights: heights 40, 30 and 50 give y positions 0, -40 and
// -70.
void TaskAimDialog::relayout() {
    float y = 0;
    for (auto& item : _listTaskAimItems) {
        if (engine::RectTransform* rt = item->ComTran()) {
            rt->anchoredPosition = {0, y};
            y -= rt->sizeDelta.y;
        }
    }
}

void TaskAimDialog::ClearAllTaskAimItem() {
    for (auto& item : _listTaskAimItems) {
        item->Recycle();
        _recycled.push_back(std::move(item));
    }
    // The loop left only moved-from, null pointers behind, so they must be cleared before anything
    // walks the list again.
    _listTaskAimItems.clear();
}

void TaskAimDialog::RecycleTaskAimItem(TaskAimItem* item) {
    auto it = std::find_if(_listTaskAimItems.begin(), _listTaskAimItems.end(), [&](auto& p) { return p.get() == item; });
    item->Recycle();
    // An item not in the list is still recycled, but there is nothing to erase or lay out again.
    if (it == _listTaskAimItems.end()) return;
    _recycled.push_back(std::move(*it));
    _listTaskAimItems.erase(it);
    relayout();
}

void TaskAimDialog::ComparisonToTaskAimManagerList() {
    // Runs backwards because RecycleTaskAimItem erases from this list; the indices still to be
    // visited do not shift.
    for (size_t i = _listTaskAimItems.size(); i-- > 0;) {
        TaskAimItem* item = _listTaskAimItems[i].get();
        if (!TaskAimManager::Instance()->HaveTaskAim(item->BoundAim())) RecycleTaskAimItem(item);
    }
}

namespace {
const bool g_dumpKey = [] {
    // The objective lines as the player sees them: text and whether ticked.
    engine::DebugState::Register("aims", [](nlohmann::json& out) {
        // Without a manager the key is left out altogether; with no aims it is an empty array.
        if (!TaskAimManager::Exists()) return;
        nlohmann::json list = nlohmann::json::array();
        for (auto& aim : TaskAimManager::Instance()->ListTaskAims)
            list.push_back({{"text", aim->TaskAnimDes}, {"state", aim->CurAimState() == TaskAimState::Done ? "Done" : "Excute"}});
        out["aims"] = list;
    });
    return true;
}();
}  // namespace
