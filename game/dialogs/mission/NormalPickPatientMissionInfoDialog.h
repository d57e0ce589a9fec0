// NormalPickPatientMissionInfoDialog.h -- the overlay of a running numbered task: the countdown with its two
// bars, flashing in the last half minute, and one mark per patient.
#pragma once
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Image;
class Node;
class Text;
}  // namespace engine
class FlashTxt;
class NormalPickPatientMission;
class NormalTaskProcessItem;

class NormalPickPatientMissionInfoDialog : public BaseDialog<NormalPickPatientMissionInfoDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_ModeInfo_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_ModeInfo_Out";
    static constexpr float FLASH_TIME = 0.5f;
    static constexpr float CHECK_FLASH_TIME = 30.0f;

    NormalPickPatientMissionInfoDialog();
    ~NormalPickPatientMissionInfoDialog() override;

    void Init() override;
    void AfterShow() override;
    void AfterHide() override;
    void CanvasHideLogic() override;
    void RecycleCom() override;
    void Update() override;

    void ShowByAnim(NormalPickPatientMission* mission);
    void HideByAnim();
    void RefreshPickPatientProcess();

    const std::vector<std::unique_ptr<NormalTaskProcessItem>>& ProcessItems() const { return _processItems; }
    std::string CountDownText() const;
    bool IsCountDownFlashing() const;

private:
    void OnHideAnimEnd();
    void RefreshTime();

    engine::Ref<NormalPickPatientMission> _mission;
    bool _isSubscribed = false;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Text> _txtCountDown;
    long _shownTenths = -1;  // the countdown's tenths of a second on screen; -1 until drawn
    engine::Ref<engine::Image> _barLeft, _barRight;
    engine::Ref<engine::Node> _processContent;
    std::unique_ptr<FlashTxt> _flashTxt;
    std::vector<std::unique_ptr<NormalTaskProcessItem>> _processItems;
};
