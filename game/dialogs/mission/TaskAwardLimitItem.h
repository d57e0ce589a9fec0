// TaskAwardLimitItem.h -- one segment of the arc above a task spot that counts today's rewarded finishes.
#pragma once
#include "engine/core/Object.h"
#include "game/ui/BaseComponet.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

struct TaskAwardLimitItemConfig {
    float StartAngle = 0;  // degrees
    float AngleRange = 0;  // degrees
    bool IsTwinkle = false;  // lit: a rewarded finish of today
};

class TaskAwardLimitItem : public BaseComponet {
public:
    using BaseComponet::BaseComponet;

    void Init() override;
    using BaseComponet::SetCom;
    void SetCom(const TaskAwardLimitItemConfig& config);
    void SetCom(float startAngle, float angleRange, bool isTwinkle);

    float StartAngle() const { return _startAngle; }
    float AngleRange() const { return _angleRange; }
    bool IsTwinkle() const { return _isTwinkle; }

private:
    engine::Ref<engine::Image> _imgAward, _imgAwardOn;
    float _startAngle = 0, _angleRange = 0;
    bool _isTwinkle = false;
};
