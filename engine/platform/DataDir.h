// DataDir.h -- the player's private data directory: $XDG_DATA_HOME/rescue-drive unless set (--data-dir).
#pragma once
#include <filesystem>

namespace engine::DataDir {

void Set(const std::filesystem::path& dir);
// Created on first use.
const std::filesystem::path& Get();

}  // namespace engine::DataDir
