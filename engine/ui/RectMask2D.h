// RectMask2D.h -- clips the drawing and the touches of a subtree to this node's rectangle (scroll views).
#pragma once
#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
