// EndlessPickPatientMissionInfoDialog.h -- the in-run overlay: countdown, the two time bars and the score.
#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "game/ui/BaseDialog.h"

namespace engine {
class Animation;
class Image;
class Text;
}  // namespace engine
class EndlessPickPatientMission;
#include "game/ui/FlashTxt.h"

// Holds a reference to the mission it displays and copies none of its numbers, so Update and
// RefreshScore read them afresh and must cope with an empty reference.
class EndlessPickPatientMissionInfoDialog : public BaseDialog<EndlessPickPatientMissionInfoDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_ModeInfo_In";
    static constexpr const char* ANIM_NAME_OUT = "UI_ModeInfo_Out";
    // Compared with the mission's CountDown; the limit itself already flashes.
    static constexpr float FLASH_BELOW = 30;

    void Init() override;
    void CanvasShowLogic() override;
    void AfterShow() override;
    void AfterHide() override;
    void Update() override;

    void ShowBindMission(EndlessPickPatientMission* mission);
    void RefreshScore();
    bool IsFlashing() const;

private:
    engine::Ref<EndlessPickPatientMission> _mission;
    engine::Ref<engine::Animation> _anim;
    engine::Ref<engine::Text> _txtTime, _txtScoreTitle, _txtScore;
    engine::Ref<engine::Image> _barLeft, _barRight;
    // Owned here but bound by raw pointer to the timer event between AfterShow and AfterHide, so
    // it must not be replaced while the overlay is up.
    std::unique_ptr<FlashTxt> _flashTxt;
    long _shownTenths = -1;
};
