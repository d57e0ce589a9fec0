// FillAmountLerpImg.cpp -- the fill easing.
#include "game/ui/FillAmountLerpImg.h"

#include <algorithm>

#include "engine/core/Time.h"

// Eases an image's fill: OpenLerp sets the goal and restarts the timers, and Update moves the fill
// each frame until CloseLerp.
void FillAmountLerpImg::OpenLerp(float aim) {
    if (_isNeedLerp && aim == _aimFillAmount) return;
    _aimFillAmount = aim;
    ResetCurLerpTime();
    _isNeedLerp = true;
}

void FillAmountLerpImg::Update() {
    engine::Image* img = _img.get();
    if (!_isNeedLerp || !img) return;
    float dt = engine::Time::deltaTime();
    if (_useWaitTime) {
        _waitLerpTime += dt;
        if (_waitLerpTime <= WAIT_TO_LERP_TIME) return;
    }
    _curLerpTime += dt;
    float t = _lerpTime > 0 ? std::clamp(_curLerpTime / _lerpTime, 0.0f, 1.0f) : 1.0f;
    // Starts from the current fill, so progress compounds: from 0 towards 1, t of 0.1 then 0.2
    // gives 0.1, then 0.28.
    img->SetFillAmount(engine::Mathf::Lerp(img->fillAmount(), _aimFillAmount, t));
}
