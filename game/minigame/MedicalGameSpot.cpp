// MedicalGameSpot.cpp -- an arc is a radial fill of a ring image, turned clockwise to its start angle.
#include "game/minigame/MedicalGameSpot.h"

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

// Draws one arc of a sweep and judges a press against it. SetConfig stores the layout and repaints
// through RefreshShow; MedicalMiniGame then asks CheckPointerIsCorrecct and shows the answer with
// ShowTips. ShowTips dims the arc and raises _isOpenTips, which lets Update fade it back to full
// alpha.
void MedicalGameSpot::Init() {
    ImageSpot = node()->GetComponent<engine::Image>();
    CanvasGroup = node()->GetComponent<engine::CanvasGroup>();
    if (!ImageSpot || !CanvasGroup) throw engine::Error("MedicalGameSpot: " + node()->name() + " needs an Image and a CanvasGroup");
}

void MedicalGameSpot::SetConfig(float angle, float rangleAngle, SpotType spotType) {
    // A pooled arc can come back in mid-fade; with the flag still up, Update would go on fading
    // the new layout.
    _isOpenTips = false;
    StartAngle = angle;
    RangleAngle = rangleAngle;
    CurSpotType = spotType;
    RefreshShow();
}

void MedicalGameSpot::RefreshShow() {
    ImageSpot->color = CurSpotType == SpotType::Blue ? ColorBlue : ColorYellow;
    CanvasGroup->alpha = 1;
    node()->SetLocalEulerAngles({0, 0, -StartAngle});
    // The fill is a share of the whole ring: a 90 degree arc gives 90 / 360 = 0.25.
    ImageSpot->SetFillAmount(RangleAngle / 360.0f);
}

void MedicalGameSpot::ShowTips(SpotTipsType type) {
    switch (type) {
        case SpotTipsType::Correct: ImageSpot->color = ColorCorrect; break;
        case SpotTipsType::Error: ImageSpot->color = ColorError; break;
        case SpotTipsType::Disble: ImageSpot->color = ColorDisble; break;
    }
    CanvasGroup->alpha = HIDE_SPOT_ALPHA;
    _tipsLerpTime = 0;
    _isOpenTips = true;
}

bool MedicalGameSpot::CheckPointerIsCorrecct(float left, float right, SpotType spotType) const {
    // Touching edges count: an arc from 60 to 90 accepts a span of 52 to 60.
    return MinAngle() <= right && MaxAngle() >= left && CurSpotType == spotType;
}

SpotType MedicalGameSpot::RandomSpotType() { return engine::Random::Range(0, 2) == 1 ? SpotType::Blue : SpotType::Yellow; }

void MedicalGameSpot::Update() {
    if (!_isOpenTips) return;
    // Eases from wherever the alpha is, so the fade slows towards the end and lands on 1.
    _tipsLerpTime += engine::Time::deltaTime();
    // With 0.1 s frames t is 0.2, then 0.4, so alpha goes 0.3, 0.44, 0.664.
    CanvasGroup->alpha = engine::Mathf::Lerp(CanvasGroup->alpha, 1, _tipsLerpTime / TIPS_LERP_TIME);
    if (CanvasGroup->alpha >= 1) {
        CanvasGroup->alpha = 1;
        _isOpenTips = false;
    }
}
