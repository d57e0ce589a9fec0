// RectMask2D.cpp -- makes the mask usable in panel files.
#include "engine/ui/RectMask2D.h"

#include "engine/assets/Prefab.h"

namespace engine {
RD_REGISTER_COMPONENT(RectMask2D);
}
