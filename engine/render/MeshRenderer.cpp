// MeshRenderer.cpp -- mesh and material slots, copies on edit, and the renderer's asset fields.
#include "engine/render/MeshRenderer.h"

#include "engine/assets/PrefabJson.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"

namespace engine {
// Holds a renderer's mesh and material slots, which count as shared until a caller asks to edit
// one and gets a private copy. Flags beside the pointers record which copies are already made, so
// later edits reuse them. Deserialize fills the slots from JSON, while LoadFilesOf walks a whole
// node tree beforehand, running the same FromJson calls and dropping their results.
RD_REGISTER_COMPONENT(MeshRenderer);

Mesh* MeshRenderer::EditableMesh() {
    if (!mesh_) return nullptr;
    if (!ownMesh_) {
        mesh_ = std::make_shared<Mesh>(*mesh_);
        ownMesh_ = true;
        ++contentVersion_;
    }
    return mesh_.get();
}

// Slots skipped by growth stay null: setting slot 2 of an empty list leaves 0 and 1 null. Both
// vectors must keep one length, since EditableMaterial checks only materials_ before it indexes
// ownMaterial_.
void MeshRenderer::SetMaterial(size_t slot, std::shared_ptr<Material> m) {
    if (slot >= materials_.size()) {
        materials_.resize(slot + 1);
        ownMaterial_.resize(slot + 1, false);
    }
    materials_[slot] = std::move(m);
    // The incoming material counts as shared, so the next EditableMaterial copies it instead of
    // changing it for its other holders.
    ownMaterial_[slot] = false;
    ++contentVersion_;
}

Material* MeshRenderer::EditableMaterial(size_t slot) {
    if (slot >= materials_.size() || !materials_[slot]) return nullptr;
    if (!ownMaterial_[slot]) {
        materials_[slot] = std::make_shared<Material>(*materials_[slot]);
        ownMaterial_[slot] = true;
        ++contentVersion_;
    }
    return materials_[slot].get();
}

void MeshRenderer::LoadFilesOf(const nlohmann::json& node, const std::string& where) {
    if (node.contains("prefab"))
        if (auto inner = LoadPrefab(node["prefab"].get<std::string>())) LoadFilesOf(inner->root, inner->path);
    if (node.contains("components"))
        for (const auto& c : node["components"]) {
            if (c.value("type", std::string()) != "MeshRenderer") continue;
            // Files stay in the resource cache; the meshes and materials made here may go.
            if (c.contains("mesh")) Mesh::FromJson(c["mesh"], where);
            if (c.contains("material")) Material::FromJson(c["material"], where);
            if (c.contains("materials"))
                for (const auto& m : c["materials"]) Material::FromJson(m, where);
        }
    if (node.contains("children"))
        for (const auto& child : node["children"]) LoadFilesOf(child, where);
}

void MeshRenderer::Deserialize(const FieldReader& r) {
    const std::string where = node()->name() + "/MeshRenderer";
    if (r.Has("mesh")) {
        mesh_ = Mesh::FromJson(r.json()["mesh"], where);
        ownMesh_ = false;
    }
    // Slot 0 is filled before the list is read, so with both fields present the list's first entry
    // wins.
    if (r.Has("material")) SetMaterial(0, Material::FromJson(r.json()["material"], where));
    if (r.Has("materials")) {
        const auto& list = r.json()["materials"];
        if (!list.is_array()) throw Error(where + ": \"materials\" must be a list");
        for (size_t i = 0; i < list.size(); ++i) SetMaterial(i, Material::FromJson(list[i], where));
    }
    r.Get("static", isStatic);
    r.Get("drawFrom", drawFrom);
    r.Get("drawTo", drawTo);
    // The negated test also refuses NaN; equal distances fail because InDrawRange would then
    // accept nothing.
    if (!(drawFrom >= 0 && drawFrom < drawTo))
        throw Error(where + ": \"drawFrom\" must be at least 0 and less than \"drawTo\"");
}

}  // namespace engine
