// PlotDialog.h -- the story box at the bottom of the screen: speaker, name and a line; the next button is held
// back on every line so nobody skips a line unread.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class Node;
class Text;
}  // namespace engine
class DelayHandleInstance;
class PlotContent;

class PlotDialog : public BaseDialog<PlotDialog> {
public:
    using OnPlotEndHandle = std::function<void()>;
    static constexpr const char* ANIM_NAME_IN = "UI_Plot_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Plot_Out";
    static constexpr const char* ANIM_NAME_POLT_CHANGE = "UI_Plot_Change";
    static constexpr float DELAY_ALLOW_CLICK = 2.0f;

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void AfterHide() override;
    void OnBtnClick(engine::Button* btn) override;

    // Starts a story at content; onPlotEndHandle runs when its last line is closed.
    void PaddingPlot(const PlotContent& content, OnPlotEndHandle onPlotEndHandle);
    // The next line of the same story, keeping its end callback.
    void PaddingNextPlot(const PlotContent& content);
    void HideByAnim();

    // The line shown or about to be shown (0 before any) and whether next takes a press now.
    int CurPlotId() const;
    bool NextEnabled() const;
    std::string ContentText() const;

private:
    void setContent(const PlotContent& content);
    void ShowCacheTxt();

    engine::Ref<engine::Text> _txtPrefix, _txtName, _txtContent;
    engine::Ref<engine::Button> _btnNext;
    engine::Ref<engine::Node> _nextTips;
    engine::Ref<engine::Animation> _anim;
    const PlotContent* _curContent = nullptr;
    std::string _cachePlotDes, _cachePrefix, _cacheName;
    OnPlotEndHandle _onPlotEndHandle;
    std::shared_ptr<DelayHandleInstance> _allowClickDelay;
};
