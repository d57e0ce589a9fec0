// NormalTaskProcessItem.h -- one patient of the mission overlay's progress row, bright once picked up.
#pragma once
#include "engine/core/Object.h"
#include "game/ui/BaseComponet.h"

namespace engine {
class Image;
}

class NormalTaskProcessItem : public BaseComponet {
public:
    using BaseComponet::BaseComponet;

    void Init() override;
    void FinishShow();
    void UnFinishShow();
    bool IsFinishShow() const { return _isFinish; }

private:
    engine::Ref<engine::Image> _img;
    bool _isFinish = false;
};
