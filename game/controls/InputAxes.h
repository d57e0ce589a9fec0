// InputAxes.h -- names of the engine's input axes and buttons that the game-pad input reads.
#pragma once

namespace InputAxes {
inline constexpr const char* Horizontal = "Horizontal";
inline constexpr const char* Vertical = "Vertical";
inline constexpr const char* LRT = "LRT";
inline constexpr const char* Bake = "Bake";
inline constexpr const char* HandBake = "HandBake";
inline constexpr const char* Throttle = "Throttle";
inline constexpr const char* UpGear = "UpGear";
inline constexpr const char* DownGear = "DownGear";
}  // namespace InputAxes
