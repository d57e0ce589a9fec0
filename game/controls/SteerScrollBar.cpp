// SteerScrollBar.cpp -- the slider value, kept within its range.
#include "game/controls/SteerScrollBar.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Math.h"

RD_REGISTER_COMPONENT(SteerScrollBar);

void SteerScrollBar::SetValue(float v) { _value = engine::Mathf::Clamp01(v); }
