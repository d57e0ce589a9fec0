// MedicalMiniGame.h -- the treatment: a bar that fills with time, interrupted by timing sweeps over coloured spots.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/minigame/SpotConfig.h"

namespace engine {
class Text;
}
class DelayHandleInstance;
class MedicalGameSpot;
class MedicalGameSpotObj;
class MedicalMiniGameConfigContent;

using OnCompleteThreatmentHandle = std::function<void()>;

class MedicalMiniGame : public engine::Component {
public:
    static constexpr float INCREASE_THREATMENT_PRECENT = 0.2f;
    static constexpr float REDUCE_THREATMENT_PRECENT = 0.2f;
    static constexpr float POINTER_ANGLE_BORDER = 180;
    static constexpr float MIN_START_ANGLE = 20;
    static constexpr float RIGHT_MIN_GAP = 8;
    static constexpr float SPOT_TOAL_ANGLE_RANGE = 160;
    static constexpr float MIN_SPOT_GAP = 3.5f;
    static constexpr float POINTER_HALF_WIDTH = 4;
    // The pointer's angle is read back from its rotation, which adds float noise; the tolerance edges
    // allow this much so that exactly 4 degrees still counts.
    static constexpr float ANGLE_NOISE = 1e-3f;

    // The component on the node, or a new one bound to its "Pointer", "Spot" and "TxtCorrect" children.
    static MedicalMiniGame* BuildBind(engine::Node& node);
    void Init();

    void StartTreatment(const MedicalMiniGameConfigContent& config, OnCompleteThreatmentHandle onCompleteThreatmentHandle);
    // A colour button went down.
    void CheckSpot(SpotType type);
    void BreakOff();

    void IncreaseThreatmentProc();
    void ReduceThreatmentProc();
    void AddThreatment(float seconds);

    void DeploySpot(int maxCount, int minAngle, int maxAngle);
    // The spots of one sweep, in dial order between MIN_START_ANGLE and the end of the spot area.
    static std::vector<SpotConfig> RandomSpotConfig(int maxCount, int minAngle, int maxAngle);
    void ReloadNextMiniGame();
    void RecyleSpotObj();

    void Update() override;
    void FixedUpdate() override;

    // Degrees clockwise from the pointer's rest, read from its world orientation, in [0, 360).
    float PointerAngle() const;
    float PointerLeftAngle() const { return PointerAngle() - POINTER_HALF_WIDTH; }
    float PointerRightAngle() const { return PointerAngle() + POINTER_HALF_WIDTH; }
    float ThreatmentProc() const { return _threatmentTime > 0 ? _curThreatmentTime / _threatmentTime : 0; }
    bool IsOpenthreatment() const { return _isOpenthreatment; }
    bool IsCompletteThreatment() const { return ThreatmentProc() >= 1 && !IsStart && !IsLoadingMiniGame; }

    // The spots not judged yet in this sweep, first in dial order first.
    const std::deque<MedicalGameSpot*>& QueueSpot() const { return _queueSpot; }
    const std::vector<SpotConfig>& ListSpotConfigs() const { return _listSpotConfigs; }
    std::string VerdictText() const;
    // Sweeps judged in this treatment, and how many of them were spoiled.
    int SweepCount() const { return _sweepCount; }
    int SpoiledCount() const { return _spoiledCount; }

    bool IsStart = false;
    bool IsCorrect = false;
    bool IsLoadingMiniGame = false;

private:
    void OnMiniGameInEnd();
    void OnMiniGameOutEnd();
    void SetPointerAngle(float angle);
    // Takes every spot left off the queue, the first shown as `first`, the rest greyed out.
    void SpoilSweep(SpotTipsType first);

    OnCompleteThreatmentHandle _onCompleteThreatmentHandle;
    engine::Ref<engine::Node> _pointer;
    engine::Ref<engine::Node> _spotContent;
    engine::Ref<engine::Text> _txtCorrectTips;
    std::vector<MedicalGameSpotObj*> _listSpotObjs;
    std::vector<SpotConfig> _listSpotConfigs;
    std::deque<MedicalGameSpot*> _queueSpot;
    float _pointerRotaSpeed = 50;
    float _threatmentTime = 0;
    float _miniGameDelayMin = 0, _miniGameDelayMax = 0;
    float _curThreatmentTime = 0;
    bool _isOpenthreatment = false;
    int _sweepCount = 0, _spoiledCount = 0;
    const MedicalMiniGameConfigContent* _config = nullptr;
    std::shared_ptr<DelayHandleInstance> _nextSweep;
};
