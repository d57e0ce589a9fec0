// CameraMapAll.cpp -- the full-map camera stays where the map area put it.
#include "game/map/CameraMapAll.h"

#include "engine/core/Node.h"
#include "game/core/BuildBind.h"

CameraMapAll* CameraMapAll::BuildBind(engine::Node& node) { return BuildBindOn<CameraMapAll>(node); }

void CameraMapAll::Init() {
    TakeCamera();
    SetVisble(false);
}
