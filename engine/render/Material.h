// Material.h -- how a surface looks: colour, main texture, lit or unlit, transparent, emissive.
#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Fields as in asset files (inline objects, or resource files "<path>.mat.json"):
//   { "color": [r,g,b,a] | "#RRGGBBAA",   base colour, multiplies the texture (default white)
//     "texture": "Textures/Road",         main texture resource (Textures/Road.png), optional
//     "tiling": [u, v],                    texture repeats across the uv range (default [1, 1])
//     "offset": [u, v],                    shift of the texture in uv units (default [0, 0])
//     "lit": true,                         false: colour as authored, no sun or ambient
//     "transparent": false,                alpha blended, drawn after opaque geometry, far to near
//     "emission": [r,g,b],                 added light (vehicle lights, signs); black = none
//     "doubleSided": false }
class Material {
public:
    Color color = Color::white();
    std::shared_ptr<Texture2D> mainTexture;
    std::string mainTexturePath;
    Vec2 tiling{1, 1};
    Vec2 offset{0, 0};  // the main texture offset
    bool lit = true;
    bool transparent = false;
    Color emission = Color::black();
    bool doubleSided = false;

    bool emissive() const { return emission.r > 0 || emission.g > 0 || emission.b > 0; }
    // Sets the texture by resource path ("" clears it); false when the resource does not exist.
    bool SetMainTexture(const std::string& path);

    // An inline object or a resource path string; throws engine::Error naming what is wrong. Both forms
    // give shared materials: copy before editing (MeshRenderer::EditableMaterial does).
    static std::shared_ptr<Material> FromJson(const nlohmann::json& j, const std::string& where);
};

}  // namespace engine
