// LevelLatticeItem.h -- one level pip of an upgrade row, taken from the UI item pool and given back to it.
#pragma once
#include "engine/core/Object.h"
#include "game/ui/BaseComponet.h"

class LevelLatticeItem : public BaseComponet {
public:
    using BaseComponet::BaseComponet;

    void Init() override;
    // The pip is lit for a level the vehicle has reached.
    void SetLight(bool isLight);
    bool IsLight() const;

private:
    engine::Ref<engine::Node> _imgLight;
};
