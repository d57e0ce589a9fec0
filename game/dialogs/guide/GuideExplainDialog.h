// GuideExplainDialog.h -- the guide's illustrated explanation window: a picture and a text per page, next or
// OK below; the caller hears once when the last page is closed.
#pragma once
#include <functional>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
class GuideExplainContent;
class MultiImageButton;

class GuideExplainDialog : public BaseDialog<GuideExplainDialog> {
public:
    using OnGuideExplainEndHandle = std::function<void()>;
    static constexpr const char* ANIM_NAME_IN = "UI_Window_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_Window_Out";
    static constexpr const char* ANIM_NAME_CHANGE = "ChangeGuideExplain";
    static constexpr int TXT_TITLE = 1023001, TXT_NEXT = 1023002, TXT_OK = 1023003;

    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void OnBtnClick(engine::Button* btn) override;

    // Shows the page (changing pages when already open) and keeps the callback for the chain's last page.
    void ShowGuideExplain(const GuideExplainContent& content, OnGuideExplainEndHandle onEnd);
    void ShowNextGuideExplain(const GuideExplainContent& nextContent);
    void HideByAnim();

    int CurExplainId() const;
    bool OkInteractable() const;
    std::string OkText() const;

private:
    void fillPage();

    engine::Ref<engine::Text> _txtTitle, _txtExplain, _txtBtnOk;
    engine::Ref<engine::Image> _imgGuide;
    engine::Ref<MultiImageButton> _btnOk;
    engine::Ref<engine::CanvasGroup> _explainInfoCanvasGroup;
    engine::Ref<engine::Animation> _anim, _animChangeExplain;
    const GuideExplainContent* _curContent = nullptr;
    OnGuideExplainEndHandle _onGuideExplainEndHandle;
};
