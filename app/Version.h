// Version.h -- the game's version, written into recordings so a replay knows what recorded it.
#pragma once

namespace app {
inline constexpr const char* kGameVersion = "0.9.0";
}
