// FireHydrant.h -- a fire hydrant: held, and when knocked loose above 26000 it sprays water for 10 s.
#pragma once
#include "game/props/BaseImpactItem.h"

class FireHydrant : public ImpactItemOf<true, 26000.0f, 0.5f, 100.0f, 10.0f> {
public:
    static constexpr int WATER_FX_ID = 1001001;
    static constexpr float WATER_TIME = 10;

    void Crash(const engine::Collision& collision) override;
};
