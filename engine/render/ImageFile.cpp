// ImageFile.cpp -- stb_image / stb_image_write: PNG files and the texture resource loader.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include "engine/render/ImageFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {

// A missing file gives null without a message, while a file that exists but cannot be decoded is
// logged with its reason. The caller gets null in both cases and cannot tell them apart.
std::shared_ptr<Texture2D> loadTexture(const std::string& path) {
    auto file = Resources::FileFor(path, ".png");
    if (file.empty()) return nullptr;
    std::string why;
    auto t = ImageFile::ReadPng(file, why);
    if (!t) Log::Error(path + ".png: " + why);
    return t;
}

// The constant exists only so that its initialiser registers the loader during static
// initialisation; nothing reads its value.
const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<Texture2D>(loadTexture);
    return true;
}();

}  // namespace

namespace ImageFile {

std::shared_ptr<Texture2D> ReadPng(const std::filesystem::path& file, std::string& whyNot) {
    FileIO::ReadError error;
    auto bytes = FileIO::ReadAll(file, &error);
    if (!bytes) {
        whyNot = error.why;
        return nullptr;
    }
    int w = 0, h = 0, n = 0;
    // The last argument asks for four channels whatever the file holds, so each row below is w * 4
    // bytes. The file's own channel count lands in n and is not used.
    stbi_uc* px = stbi_load_from_memory(bytes->data(), static_cast<int>(bytes->size()), &w, &h, &n, 4);
    if (!px) {
        whyNot = std::string("not a readable PNG (") + stbi_failure_reason() + ")";
        return nullptr;
    }
    auto t = std::make_shared<Texture2D>(w, h);
    const size_t row = static_cast<size_t>(w) * 4;
    // With h = 3, file row 0 goes to texture row 2 and file row 2 to texture row 0.
    for (int y = 0; y < h; ++y)  // files are top row first, textures bottom row first
        std::memcpy(t->pixels().data() + static_cast<size_t>(h - 1 - y) * row, px + static_cast<size_t>(y) * row, row);
    stbi_image_free(px);
    return t;
}

bool WritePng(const std::filesystem::path& file, int width, int height, const uint8_t* rgba, std::string& whyNot) {
    // The flag is global to stb_image_write, so it is set before each write.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba, width * 4)) {
        whyNot = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace ImageFile
}  // namespace engine
