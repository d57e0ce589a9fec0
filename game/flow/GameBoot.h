// GameBoot.h -- registers the game's three scenes and opens the first one.
#pragma once
#include <string>

namespace game {

// Scene files: "Scenes/FirstIn", "Scenes/Loading", "Scenes/City" under the asset root.
void RegisterScenes();
// Registers the scenes and loads scene 0; false with a reason when a scene file is missing.
bool Boot(std::string& error);

}  // namespace game
