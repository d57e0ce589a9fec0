// WarnDialog.h -- the low-durability warning with the durability left, and a repair-by-video button.
#pragma once
#include "engine/core/Object.h"
#include "game/dialogs/notices/BaseAdDialog.h"

namespace engine {
class Animation;
class Text;
}  // namespace engine

class WarnDialog : public BaseAdDialog<WarnDialog> {
public:
    void Init() override;
    void CanvasHideLogic() override;
    void OnBtnClick(engine::Button* btn) override;

    void ShowByAnim();
    void HideByAnim();

private:
    engine::Ref<engine::Text> _txtInfo, _txtDurable, _txtBtnVideo;
    engine::Ref<engine::Button> _btnVideo, _btnClose;
    engine::Ref<engine::Animation> _anim;
};
