// MakeSureDialog.h -- a yes/no question with the caller's two actions; answering runs one and forgets both.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

using OnMakeSureBtnClickHandle = std::function<void()>;

// Declares the question's widgets and the two stored actions.
class MakeSureDialog : public BaseDialog<MakeSureDialog> {
public:
    void Init() override;
    void CanvasShowLogic() override;
    void CanvasHideLogic() override;
    void AfterShow() override;
    void OnBtnClick(engine::Button* btn) override;

    // Both actions are taken by value, so a caller may pass temporaries or move its own in.
    void ShowInfo(const std::string& des, OnMakeSureBtnClickHandle btnYesHandle, OnMakeSureBtnClickHandle btnNoHandle);
    void HideByAnim();

private:
    // The non-const reference lets this work on the stored action itself instead of a copy.
    void Answer(OnMakeSureBtnClickHandle& chosen);

    engine::Ref<engine::Text> _txtTitle, _txtInfo, _txtYes, _txtNo;
    engine::Ref<engine::Button> _btnYes, _btnNo, _btnClose;
    engine::Ref<engine::CanvasGroup> _block;
    engine::Ref<engine::Animation> _anim;
    // A stored function keeps its captures with it, so whatever it captures by reference or raw
    // pointer must outlive the question.
    OnMakeSureBtnClickHandle _onYes, _onNo;
};
