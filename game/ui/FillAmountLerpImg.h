// FillAmountLerpImg.h -- eases a filled image towards an aimed fill amount, optionally after a short wait.
#pragma once
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class FillAmountLerpImg {
public:
    static constexpr float WAIT_TO_LERP_TIME = 0.5f;

    FillAmountLerpImg(engine::Image* img, float lerpTime, bool useWaitTime)
        : _img(img), _lerpTime(lerpTime), _useWaitTime(useWaitTime) {}

    // Starts easing towards aim unless it already eases towards it.
    void OpenLerp(float aimFillAmount);
    void CloseLerp() { _isNeedLerp = false; }
    void ResetCurLerpTime() { _curLerpTime = _waitLerpTime = 0; }
    // Called each frame by the owner.
    void Update();
    bool IsLerping() const { return _isNeedLerp; }

private:
    engine::Ref<engine::Image> _img;
    float _lerpTime;
    float _aimFillAmount = 1;
    float _curLerpTime = 0, _waitLerpTime = 0;
    bool _isNeedLerp = false;
    bool _useWaitTime;
};
