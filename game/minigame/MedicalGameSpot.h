// MedicalGameSpot.h -- one coloured arc on the treatment dial: its angles, colour and the verdict fade.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/minigame/SpotConfig.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class MedicalGameSpot : public engine::Component {
public:
    static constexpr float TIPS_LERP_TIME = 0.5f;
    static constexpr float HIDE_SPOT_ALPHA = 0.3f;
    static constexpr engine::Color ColorBlue{49 / 255.0f, 206 / 255.0f, 180 / 255.0f, 1};
    static constexpr engine::Color ColorYellow{238 / 255.0f, 192 / 255.0f, 0, 1};
    static constexpr engine::Color ColorCorrect{80 / 255.0f, 206 / 255.0f, 49 / 255.0f, 1};
    static constexpr engine::Color ColorError{1, 64 / 255.0f, 64 / 255.0f, 1};
    static constexpr engine::Color ColorDisble{137 / 255.0f, 137 / 255.0f, 137 / 255.0f, 1};

    // Finds the arc image and the transparency group on its own node.
    void Init();

    void SetConfig(const SpotConfig& config) { SetConfig(config.Angle, config.Range, config.SpotType); }
    void SetConfig(float angle, float rangleAngle, SpotType spotType);
    void ShowTips(SpotTipsType type);
    // Colour by type, turned to its start angle, filled to its width.
    void RefreshShow();
    // The pointer's span [left, right] overlaps the arc and the colour matches.
    bool CheckPointerIsCorrecct(float left, float right, SpotType spotType) const;
    static SpotType RandomSpotType();

    void Update() override;

    engine::Ref<engine::Image> ImageSpot;
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    float StartAngle = 0;
    float RangleAngle = 0;
    SpotType CurSpotType = SpotType::Yellow;
    float MinAngle() const { return StartAngle; }
    float MaxAngle() const { return StartAngle + RangleAngle; }
    bool IsOpenTips() const { return _isOpenTips; }

private:
    bool _isOpenTips = false;
    float _tipsLerpTime = 0;
};
