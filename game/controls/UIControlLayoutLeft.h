// UIControlLayoutLeft.h -- the driving screen's controls on the left: the gear marks are mirrored.
#pragma once
#include "game/controls/UIControlLayout.h"

class UIControlLayoutLeft : public UIControlLayout {
public:
    void SetLayout() { ApplyLayout({-1, 1, 1}); }
};
