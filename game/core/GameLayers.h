// GameLayers.h -- the game's layers: what the cameras draw and the rays hit, by kind of object.
#pragma once

namespace GameLayers {
constexpr int UI = 5;
constexpr int DriveVehicle = 8;
constexpr int ExhibitionVehicle = 9;
constexpr int MiniMap = 10;
constexpr int Building = 11;
constexpr int Ground = 12;
}  // namespace GameLayers
