// PointerHandleEvent.cpp -- makes the pointer forwarder usable in panel files.
#include "game/ui/PointerHandleEvent.h"

#include "engine/assets/Prefab.h"

RD_REGISTER_COMPONENT(PointerHandleEvent);
