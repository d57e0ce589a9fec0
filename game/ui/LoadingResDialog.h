// LoadingResDialog.h -- the loading screen over every long switch: up until every point taken is complete.
#pragma once
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "game/ui/LoadingPoint.h"
#include "game/ui/BaseDialog.h"

class LoadingResDialog : public BaseDialog<LoadingResDialog> {
public:
    static constexpr const char* ANIM_NAME_IN = "UI_Loading_In";
    static constexpr const char* ANIM_NAME_WAIT = "UI_Loading_Wait";
    static constexpr const char* ANIM_NAME_OUT = "UI_Loading_Out";
    static constexpr const char* ANIM_NAME_SPIN = "UI_Loading_Spin";
    static constexpr int TXT_TIPS_ID = 1026001;
    static constexpr int TXT_LOADING_ID = 1026002;

    // A new pending point; brings the screen up (or keeps it up through its out-clip).
    std::shared_ptr<LoadingPoint> PaddingLodingPoint();
    size_t PendingCount() const { return _listLoadingPoints.size(); }
    bool IsPlayingHideAnim() const { return _isPlayingHideAnim; }

    void Init() override;
    void AfterShow() override;
    void CanvasHideLogic() override;
    void AfterHide() override;
    void Update() override;

private:
    void playWait();

    std::vector<std::shared_ptr<LoadingPoint>> _listLoadingPoints;
    bool _isOpenLoadingPointCheck = false;
    bool _isPlayingHideAnim = false;
    engine::Ref<engine::Animation> _anim, _spinAnim;
    engine::Ref<engine::Text> _txtTips, _txtLoading;
};
