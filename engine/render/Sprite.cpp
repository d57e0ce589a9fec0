// Sprite.cpp -- sprites from PNG files or sprite description files.
#include "engine/render/Sprite.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {

// Builds sprites for the resource loader. With a description file, its JSON names the texture and
// may set rectangle, border and pivot over the defaults from FromTexture; without one, the texture
// at the same path is used whole. A missing plain texture gives null, but a description with no
// usable texture throws.
std::shared_ptr<Sprite> loadSprite(const std::string& path) {
    auto descFile = Resources::FileFor(path, ".sprite.json");
    if (descFile.empty()) {
        auto t = Resources::Load<Texture2D>(path);
        return t ? Sprite::FromTexture(t) : nullptr;
    }
    const std::string where = path + ".sprite.json";
    auto text = FileIO::ReadText(descFile);
    // Bad syntax gives a discarded value and an unreadable file null JSON, so the check below
    // catches both.
    auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (j.is_discarded() || !j.is_object() || !j.contains("texture") || !j["texture"].is_string())
        throw Error(where + ": expected an object with a \"texture\"");
    auto t = Resources::Load<Texture2D>(j["texture"].get<std::string>());
    if (!t) throw Error(where + ": no texture resource " + j["texture"].dump());
    auto s = Sprite::FromTexture(t);
    FieldReader r(j, nullptr);
    std::vector<float> v;
    r.Get("rect", v);
    if (v.size() == 4) s->rect = {v[0], v[1], v[2], v[3]};
    else if (!v.empty()) throw Error(where + ": \"rect\" must be [x, y, w, h]");
    // Emptied so that a rect just read cannot pass for the border.
    v.clear();
    r.Get("border", v);
    if (v.size() == 4) s->border = {v[0], v[1], v[2], v[3]};
    else if (!v.empty()) throw Error(where + ": \"border\" must be [left, bottom, right, top]");
    r.Get("pivot", s->pivot);
    return s;
}

const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<Sprite>(loadSprite);
    return true;
}();

}  // namespace

Rect Sprite::uvRect() const {
    if (!texture) return {0, 0, 1, 1};
    auto w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // In a 256 by 128 texture, {64, 32, 128, 64} gives {0.25, 0.25, 0.5, 0.5}.
    return {rect.x / w, rect.y / h, rect.width / w, rect.height / h};
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> t) {
    auto s = std::make_shared<Sprite>();
    // The size must be read before t is moved away below.
    s->rect = {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
    s->texture = std::move(t);
    return s;
}

}  // namespace engine
