// TrashBin.h -- a trash bin: loose from the start, cleaned away 4 s after it rests.
#pragma once
#include "game/props/BaseImpactItem.h"

class TrashBin : public ImpactItemOf<false, 0.0f, 0.1f, 15.0f, 4.0f> {};
