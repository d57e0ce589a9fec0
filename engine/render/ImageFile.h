// ImageFile.h -- PNG reading into textures and writing of RGBA pixels (screenshots).
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

namespace ImageFile {
// Null with the reason when the file cannot be read or decoded. Row 0 of the result is the bottom.
std::shared_ptr<Texture2D> ReadPng(const std::filesystem::path& file, std::string& whyNot);
// rgba rows bottom first (as OpenGL reads them); false with the reason when it cannot be written.
bool WritePng(const std::filesystem::path& file, int width, int height, const uint8_t* rgba, std::string& whyNot);
}  // namespace ImageFile

}  // namespace engine
