// TaskSubDialog.h -- the main menu's task page: a column of task spots in priority order and the finish counts.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseSubDialog.h"

namespace engine {
class Animation;
class Node;
class RectTransform;
class Text;
}  // namespace engine
class TaskEndlessItem;
class TaskNormalItem;

class TaskSubDialog : public BaseSubDialog {
public:
    // Height of one spot in the column and the room above the first and below the last.
    static constexpr float ITEM_HEIGHT = 150.0f;
    static constexpr float COLUMN_PADDING = 40.0f;
    static constexpr const char* COLOR_PROGRESS = "#FF9400FF";
    static constexpr const char* COLOR_TOTAL = "#FFFFFF";

    // menuAnim: the main menu panel's animation, which plays the page's in-clip.
    explicit TaskSubDialog(engine::Animation* menuAnim);
    ~TaskSubDialog() override;

    void Init() override;
    void ShowByAnim();
    void AfterShow() override;
    void CanvasHideLogic() override;
    void RecycleCom() override;

    const std::vector<std::unique_ptr<TaskNormalItem>>& NormalItems() const { return _listNormalItems; }
    const std::vector<std::unique_ptr<TaskEndlessItem>>& EndlessItems() const { return _listEndlessItems; }
    std::string ProgressText() const;
    std::string NumberText() const;

private:
    engine::Ref<engine::Animation> _menuAnim, _bgAnim;
    engine::Ref<engine::Text> _txtProgress, _txtNumber;
    engine::Ref<engine::Node> _content;
    std::vector<std::unique_ptr<TaskNormalItem>> _listNormalItems;
    std::vector<std::unique_ptr<TaskEndlessItem>> _listEndlessItems;
};
