// GameLayers.cpp -- gives the engine the game's layer names, so asset files and camera masks can use them.
#include "game/core/GameLayers.h"

#include "engine/core/Layers.h"

namespace {
struct NameLayers {
    NameLayers() {
        engine::Layers::SetName(GameLayers::UI, "UI");
        engine::Layers::SetName(GameLayers::DriveVehicle, "DriveVehicle");
        engine::Layers::SetName(GameLayers::ExhibitionVehicle, "ExhibitionVehicle");
        engine::Layers::SetName(GameLayers::MiniMap, "MiniMap");
        engine::Layers::SetName(GameLayers::Building, "Building");
        engine::Layers::SetName(GameLayers::Ground, "Ground");
    }
};
const NameLayers kNameLayers;
}  // namespace
