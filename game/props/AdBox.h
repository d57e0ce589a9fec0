// AdBox.h -- an advertising box: held, knocked loose above 10000.
#pragma once
#include "game/props/BaseImpactItem.h"

class AdBox : public ImpactItemOf<true, 10000.0f, 0.1f, 80.0f, 4.0f> {};
