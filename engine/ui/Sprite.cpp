// Sprite.cpp -- sprites from texture files or generated from a shape description.
#include "engine/ui/Sprite.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/platform/FileIO.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

// Builds sprites either from a JSON description or from a whole texture. Static initialisation
// registers LoadFromFiles with Resources; it looks for a description first and falls back to the
// texture of the same path. A description leads to an icon rendered by a font or to a shape whose
// alpha is computed pixel by pixel from the distance to its edge.
float coverage(float signedDistance) { return Mathf::Clamp01(0.5f - signedDistance); }

// Signed distance from a pixel centre to a rounded rectangle of w x h with radius r (negative inside).
float roundRectDistance(float px, float py, float w, float h, float r) {
    // Position relative to the centre of the nearest corner circle; positive on both axes only in
    // a corner region. For w = 64, r = 16 and px = 0.5 this is 31.5 - 16 = 15.5.
    float qx = std::fabs(px - w * 0.5f) - (w * 0.5f - r);
    float qy = std::fabs(py - h * 0.5f) - (h * 0.5f - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The root measures from the corner circle or the straight side, the min term covers the inner
    // core. With qx = 15.5 and qy below 0 the result is 15.5 - 16 = -0.5, half a pixel inside.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

std::shared_ptr<Texture2D> makeShape(int w, int h, float radius, float outline) {
    auto tex = std::make_shared<Texture2D>(w, h);
    auto& px = tex->pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float d = roundRectDistance(x + 0.5f, y + 0.5f, static_cast<float>(w), static_cast<float>(h), radius);
            // An edge through the pixel centre gives 0.5; half a pixel inside gives 1 and half a
            // pixel outside 0, which smooths the edge over one pixel.
            float a = coverage(d);
            // Cuts out the interior: with an outline of 2, alpha is 0.5 at d = -2 and 0 from d =
            // -2.5 inward.
            if (outline > 0) a = std::min(a, coverage(-d - outline));
            // Writes only the alpha byte of each four-byte pixel; adding 0.5 rounds to the nearest
            // value.
            px[(static_cast<size_t>(y) * w + x) * 4 + 3] = static_cast<uint8_t>(a * 255.0f + 0.5f);
        }
    tex->repeat = false;
    return tex;
}

std::shared_ptr<Sprite> fromDescription(const std::string& path, const nlohmann::json& j) {
    auto s = std::make_shared<Sprite>();
    s->path = path;
    std::string shape = j.value("shape", std::string("roundRect"));
    if (shape == "glyph") {
        auto font = Font::Get(j.value("font", std::string("FontAwesome")));
        if (!font) throw Error("sprite " + path + ": font " + j.value("font", std::string()) + " not found");
        // The code is hexadecimal text without a prefix: "f0f9" becomes 0xF0F9.
        uint32_t code = static_cast<uint32_t>(std::stoul(j.at("code").get<std::string>(), nullptr, 16));
        s->texture = font->RenderGlyphTexture(code, j.value("size", 64));
        if (!s->texture) throw Error("sprite " + path + ": the font has no glyph " + j.at("code").get<std::string>());
    } else {
        auto sz = j.value("size", std::vector<int>{64, 64});
        if (sz.size() != 2 || sz[0] <= 0 || sz[1] <= 0 || sz[0] > 4096 || sz[1] > 4096)
            throw Error("sprite " + path + ": size must be [w, h] within 1..4096");
        float radius = shape == "circle" ? std::min(sz[0], sz[1]) * 0.5f : j.value("radius", 0.0f);
        // A radius above half the shorter side would make the corner circles overlap: 40 on a 64 x
        // 64 shape becomes 32.
        radius = std::clamp(radius, 0.0f, std::min(sz[0], sz[1]) * 0.5f);
        s->texture = makeShape(sz[0], sz[1], radius, j.value("outline", 0.0f));
        // Borders as wide as the radius keep the rounded corners out of the stretched parts when
        // the sprite is sliced.
        if (shape != "circle") s->border = {radius, radius, radius, radius};
    }
    s->size = {static_cast<float>(s->texture->width()), static_cast<float>(s->texture->height())};
    if (j.contains("border")) {
        auto b = j["border"].get<std::vector<float>>();
        if (b.size() != 4) throw Error("sprite " + path + ": border must be [left, bottom, right, top]");
        s->border = {b[0], b[1], b[2], b[3]};
    }
    return s;
}

const bool kSpriteLoader = [] {
    Resources::RegisterLoader<Sprite>([](const std::string& path) { return Sprite::LoadFromFiles(path); });
    return true;
}();

}  // namespace

std::shared_ptr<Sprite> Sprite::LoadFromFiles(const std::string& path) {
    auto desc = Resources::FileFor(path, ".sprite.json");
    if (!desc.empty()) {
        auto text = FileIO::ReadText(desc);
        if (!text) return nullptr;
        // Only JSON errors are wrapped here; an Error thrown by fromDescription already names the
        // sprite and passes through.
        try {
            return fromDescription(path, nlohmann::json::parse(*text));
        } catch (const nlohmann::json::exception& e) {
            throw Error("malformed sprite " + desc.string() + ": " + e.what());
        }
    }
    auto tex = Resources::Load<Texture2D>(path);
    if (!tex) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->path = path;
    s->texture = tex;
    s->size = {static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    return s;
}

}  // namespace engine
