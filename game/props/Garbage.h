// Garbage.h -- a bag of garbage: loose, costs the vehicle almost nothing.
#pragma once
#include "game/props/BaseImpactItem.h"

class Garbage : public ImpactItemOf<false, 0.0f, 0.001f, 10.0f, 4.0f> {};
