// Bench.h -- a street bench: held, knocked loose above 11000.
#pragma once
#include "game/props/BaseImpactItem.h"

class Bench : public ImpactItemOf<true, 11000.0f, 0.2f, 90.0f, 4.0f> {};
