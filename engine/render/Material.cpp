// Material.cpp -- materials from asset fields and material resource files.
#include "engine/render/Material.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {

// Builds a new, unshared material; where only prefixes the error text. Sharing is up to the
// callers, the resource loader and FromJson.
std::shared_ptr<Material> fromObject(const nlohmann::json& j, const std::string& where) {
    auto m = std::make_shared<Material>();
    FieldReader r(j, nullptr);
    r.Get("color", m->color);
    r.Get("tiling", m->tiling);
    r.Get("offset", m->offset);
    r.Get("lit", m->lit);
    r.Get("transparent", m->transparent);
    r.Get("emission", m->emission);
    r.Get("doubleSided", m->doubleSided);
    std::string tex;
    r.Get("texture", tex);
    // An empty path succeeds and leaves the material untextured, so only a texture that was named
    // and did not load throws.
    if (!m->SetMainTexture(tex)) throw Error(where + ": no texture resource '" + tex + "'");
    return m;
}

const bool kLoaderRegistered = [] {
    Resources::RegisterLoader<Material>([](const std::string& path) -> std::shared_ptr<Material> {
        // A missing file returns null, which lets FromJson report the place that asked for it. A
        // file that exists but is unreadable or malformed throws here and names itself.
        auto file = Resources::FileFor(path, ".mat.json");
        if (file.empty()) return nullptr;
        FileIO::ReadError error;
        auto text = FileIO::ReadText(file, &error);
        if (!text) throw Error(error.why);
        // With exceptions turned off, bad JSON comes back as a discarded value, so the error can
        // carry the file name.
        auto j = nlohmann::json::parse(*text, nullptr, false);
        if (j.is_discarded() || !j.is_object()) throw Error(path + ".mat.json: not a JSON object");
        return fromObject(j, path + ".mat.json");
    });
    return true;
}();

}  // namespace

// The path is stored even when the load fails; mainTexture is then null.
bool Material::SetMainTexture(const std::string& path) {
    mainTexturePath = path;
    if (path.empty()) {
        mainTexture.reset();
        return true;
    }
    mainTexture = Resources::Load<Texture2D>(path);
    return mainTexture != nullptr;
}

std::shared_ptr<Material> Material::FromJson(const nlohmann::json& j, const std::string& where) {
    if (j.is_string()) {
        auto m = Resources::Load<Material>(j.get<std::string>());
        if (!m) throw Error(where + ": no material resource '" + j.get<std::string>() + "'");
        return m;
    }
    if (!j.is_object()) throw Error(where + ": a material is a resource path or an object");
    // Equal inline materials share one object, so copies of a prefab batch together (edits go through
    // MeshRenderer::EditableMaterial, which copies).
    static std::map<std::string, std::weak_ptr<Material>> shared;
    // Object keys are dumped in sorted order, so the order of fields in the asset does not matter,
    // but 1 and 1.0 give different keys and separate materials.
    const std::string key = j.dump();
    if (auto it = shared.find(key); it != shared.end())
        if (auto m = it->second.lock()) return m;
    auto m = fromObject(j, where);
    // Stored only after the build succeeded, as a weak pointer: the map keeps no material alive,
    // and an expired entry is replaced here.
    shared[key] = m;
    return m;
}

}  // namespace engine
