// GuideClickItem.h -- the pooled hint that pulses on the button a guide step asks for.
#pragma once
#include "game/ui/BaseComponet.h"

class GuideClickItem : public BaseComponet {
public:
    using BaseComponet::BaseComponet;
    // A pooled item comes back with its clip stopped, so each use starts it again.
    void Init() override;
};
