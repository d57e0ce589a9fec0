// TaskSubDialog.cpp -- filling the task column from the save each time the page shows, and emptying it on hide.
#include "game/dialogs/mission/TaskSubDialog.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/LanguageManager.h"
#include "game/config/UtilsTools.h"
#include "game/dialogs/mission/TaskEndlessItem.h"
#include "game/dialogs/mission/TaskNormalItem.h"
#include "game/save/SaveDataManager.h"
#include "game/save/TaskInfo.h"

// Builds the column of task spots and the progress texts from the save whenever the page is shown.
// AfterShow refreshes the login date, sorts the tasks, makes one item per known task type and
// places it by its index. It only appends to the two item lists, so RecycleCom has to empty them
// before the next show. The item lists own the spots, while the sorted list merely points at the
// save's tasks.
TaskSubDialog::TaskSubDialog(engine::Animation* menuAnim) : _menuAnim(menuAnim) {}

TaskSubDialog::~TaskSubDialog() = default;

void TaskSubDialog::Init() {
    auto find = [this](const char* path) {
        engine::Node* n = _panelGo->Find(path);
        if (!n) throw engine::Error(std::string("TaskSubDialog: node ") + path + " is missing");
        return n;
    };
    _txtProgress = find("TaskInfoPart/TaskInfo/TxtProgress")->GetComponent<engine::Text>();
    _txtNumber = find("TaskInfoPart/TaskInfo/TxtNumber")->GetComponent<engine::Text>();
    _content = find("TaskItemSrollRect/Viewport/Content");
    _bgAnim = find("ImgBG")->GetComponent<engine::Animation>();
}

void TaskSubDialog::ShowByAnim() {
    Show();
    if (_menuAnim) _menuAnim->Play("UI_MainMenu_Task_In");
}

void TaskSubDialog::AfterShow() {
    SaveDataManager& save = SaveDataManager::Instance();
    // Comes before the tasks are read, so the spots are drawn from the save as it stands after the
    // date check.
    save.TryRefreshLoginDate();
    _bgAnim->Play("UI_MainMenu_Map");
    std::vector<const TaskInfo*> tasks = save.TaskInfoList();
    // A stable sort keeps tasks of equal priority in the save's order, so they do not swap places
    // between shows.
    std::stable_sort(tasks.begin(), tasks.end(), [](const TaskInfo* a, const TaskInfo* b) { return TaskInfo::ProrityWeightCompare(*a, *b); });
    for (size_t i = 0; i < tasks.size(); ++i) {
        // Links alternate down the column: index 0 shows its lower line, index 1 its upper one,
        // and so on.
        const TaskItemComponetLinkType link = i % 2 == 0 ? TaskItemComponetLinkType::Down : TaskItemComponetLinkType::Up;
        TaskItemComponet* item = nullptr;
        if (tasks[i]->TaskType == TaskType::Normal) {
            _listNormalItems.push_back(BaseComponet::Make<TaskNormalItem>(UIComType::TaskNormalItem, _content.get()));
            item = _listNormalItems.back().get();
        } else if (tasks[i]->TaskType == TaskType::Endless) {
            _listEndlessItems.push_back(BaseComponet::Make<TaskEndlessItem>(UIComType::TaskEndlessItem, _content.get()));
            item = _listEndlessItems.back().get();
        } else {
            // A task of another type gets no spot, yet its index still counts in the positions and
            // the column height.
            continue;
        }
        item->SetVisble(true);
        // The offset is negative because the column runs downwards: index 2 sits at -(40 + 150 *
        // 2) = -340.
        item->ComTran()->anchoredPosition = {0, -(COLUMN_PADDING + ITEM_HEIGHT * static_cast<float>(i))};
        item->SetCom(*tasks[i], link);
    }
    auto* column = _content->GetComponent<engine::RectTransform>();
    // Padding counts twice, above and below: four tasks give 80 + 600 = 680.
    column->sizeDelta.y = COLUMN_PADDING * 2 + ITEM_HEIGHT * static_cast<float>(tasks.size());
    // Puts the scrolled column back at its top on every show.
    column->anchoredPosition.y = 0;
    int curProc = 0, totalProc = 0, totalFinishTimes = 0;
    save.GetTaskStat(curProc, totalProc, totalFinishTimes);
    LanguageManager& lang = LanguageManager::Instance();
    _txtProgress->SetText(lang.GetValueToFormat(1014001, {UtilsTools::SetTxtColor(COLOR_PROGRESS, std::to_string(curProc)),
                                                          UtilsTools::SetTxtColor(COLOR_TOTAL, std::to_string(totalProc))}));
    _txtNumber->SetText(lang.GetValueToFormat(1014002, {std::to_string(totalFinishTimes)}));
}

void TaskSubDialog::CanvasHideLogic() {
    if (_bgAnim) _bgAnim->Stop();
    BaseSubDialog::CanvasHideLogic();
}

void TaskSubDialog::RecycleCom() {
    // Each item is recycled before the clear destroys it, so it gives up its node and its unlock
    // subscription first.
    for (auto& item : _listNormalItems) item->Recycle();
    for (auto& item : _listEndlessItems) item->Recycle();
    _listNormalItems.clear();
    _listEndlessItems.clear();
}

// Empty until Init has found the text widget.
std::string TaskSubDialog::ProgressText() const { return _txtProgress ? _txtProgress->text() : ""; }

std::string TaskSubDialog::NumberText() const { return _txtNumber ? _txtNumber->text() : ""; }
