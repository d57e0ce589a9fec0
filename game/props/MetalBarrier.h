// MetalBarrier.h -- a metal barrier: held, knocked loose above 9000.
#pragma once
#include "game/props/BaseImpactItem.h"

class MetalBarrier : public ImpactItemOf<true, 9000.0f, 0.1f, 30.0f, 4.0f> {};
