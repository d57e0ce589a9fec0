// MeshRenderer.h -- draws a mesh with a list of materials (vehicles: slot 0 body, 1 sign, 2 lights).
#pragma once
#include <algorithm>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

// Fields in asset files:
//   "mesh": a mesh description (Mesh::FromJson: "box", { "shape": "cylinder", ... }, "Models/Bench", ...)
//   "materials": [ material, ... ]  or  "material": material   (Material::FromJson: object or resource path)
//   "static": false   the node never moves: the renderer may merge it with other static geometry at load
//   "drawFrom": 0, "drawTo": null   the distances (m) from the camera between which it is drawn
// Submesh i of the mesh is drawn with material slot i (the last slot when there are fewer).
class MeshRenderer : public Component, public ActiveSet<MeshRenderer> {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }
    // This renderer's own copy of its mesh, made on first call (meshes from files and primitives are
    // shared); edit it, then call MarkChanged() on it.
    Mesh* EditableMesh();

    size_t materialCount() const { return materials_.size(); }
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    // Null for a slot beyond the list.
    Material* sharedMaterial(size_t slot) const { return slot < materials_.size() ? materials_[slot].get() : nullptr; }
    // Grows the list as needed.
    void SetMaterial(size_t slot, std::shared_ptr<Material> m);
    // This renderer's own copy of the slot's material (a tinted light, a vehicle skin); null beyond the list.
    Material* EditableMaterial(size_t slot);
    // Whether a slot holds such a copy.
    bool ownsMaterial() const { return std::find(ownMaterial_.begin(), ownMaterial_.end(), true) != ownMaterial_.end(); }

    bool isStatic = false;
    // Drawn where the camera is at least drawFrom and less than drawTo metres away: renderers with adjoining
    // ranges are a detailed and a plainer version of the same things, and exactly one of them shows. Static
    // geometry measures to the middle of its cell's square on the ground, the rest to its bounds' centre.
    float drawFrom = 0, drawTo = std::numeric_limits<float>::infinity();
    bool InDrawRange(float distance) const { return distance >= drawFrom && distance < drawTo; }
    // Bumped when the mesh or a material is replaced or made editable (the renderer's batches watch it).
    uint64_t contentVersion() const { return contentVersion_; }

    // Loads the mesh and texture files the renderers of a node tree (a prefab's JSON, nested prefabs too)
    // name, so that building the tree later reads and decodes none of them.
    static void LoadFilesOf(const nlohmann::json& nodeTree, const std::string& where);

    void OnEnable() override { JoinActiveSet(); }
    void OnDisable() override { LeaveActiveSet(); }
    void Deserialize(const FieldReader& r) override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<std::shared_ptr<Material>> materials_;
    bool ownMesh_ = false;
    std::vector<bool> ownMaterial_;
    uint64_t contentVersion_ = 1;
};

}  // namespace engine
