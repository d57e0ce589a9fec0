// UIControlLayoutRight.h -- the driving screen's controls on the right: the gear marks keep their authored look.
#pragma once
#include "game/controls/UIControlLayout.h"

class UIControlLayoutRight : public UIControlLayout {
public:
    void SetLayout() { ApplyLayout({1, 1, 1}); }
};
