// Prefab.h -- node trees from files (prefabs, scenes, panels): the component registry, the field reader
// components read themselves with, and Instantiate. The JSON documents themselves are in PrefabJson.h.
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace engine {

// A loaded node tree file; its document is in PrefabJson.h.
struct Prefab;

// Reads a component's fields from its JSON object; refs name nodes by path from the file's root node.
class FieldReader {
public:
    FieldReader(const nlohmann::json& fields, Node* fileRoot) : j_(fields), root_(fileRoot) {}
    // The raw fields, for fields of nested shape (PrefabJson.h gives the full JSON type).
    const nlohmann::json& json() const { return j_; }
    bool Has(const char* key) const;

    void Get(const char* key, float& v) const;
    void Get(const char* key, int& v) const;
    void Get(const char* key, bool& v) const;
    void Get(const char* key, std::string& v) const;
    void Get(const char* key, Vec2& v) const;
    void Get(const char* key, Vec3& v) const;
    void Get(const char* key, Quat& v) const;  // Euler degrees
    void Get(const char* key, Color& v) const;  // [r,g,b,a] 0..1 or "#RRGGBBAA"
    void Get(const char* key, std::vector<float>& v) const;
    void Get(const char* key, std::vector<std::string>& v) const;
    template <class E>
        requires std::is_enum_v<E>
    void GetEnum(const char* key, E& v) const {
        int i = static_cast<int>(v);
        Get(key, i);
        v = static_cast<E>(i);
    }
    // The node at the path the field names ("." is the file's root).
    Node* GetNode(const char* key) const;
    void GetNodes(const char* key, std::vector<Node*>& out) const;
    template <class T>
    void GetRef(const char* key, T*& out) const {
        if (!Has(key)) return;
        Node* n = GetNode(key);
        out = n ? n->GetComponent<T>() : nullptr;
        if (!out) NoComponentAt(key);
    }

private:
    [[noreturn]] void NoComponentAt(const char* key) const;

    const nlohmann::json& j_;
    Node* root_;
};

// Game and engine components join the registry so that files can carry them.
class ComponentRegistry {
public:
    using Factory = std::function<Component*(Node&)>;
    // add makes a new component on the node; get finds an existing one (null if none).
    static void Register(const std::string& type, Factory add, Factory get);
    static Component* Get(Node& node, const std::string& type);
    static bool Has(const std::string& type);
    // Adds a component of the named type; throws engine::Error for an unknown name.
    static Component* Add(Node& node, const std::string& type);
    static std::vector<std::string> Names();
};

template <class T>
struct RegisterComponent {
    explicit RegisterComponent(const char* name) {
        ComponentRegistry::Register(
            name, [](Node& n) -> Component* { return n.AddComponent<T>(); },
            [](Node& n) -> Component* { return n.GetComponent<T>(); });
    }
};
#define RD_CONCAT2(a, b) a##b
#define RD_CONCAT(a, b) RD_CONCAT2(a, b)
// In a .cpp: RD_REGISTER_COMPONENT(VehicleData) makes "VehicleData" usable in asset files.
#define RD_REGISTER_COMPONENT(T) \
    static const ::engine::RegisterComponent<T> RD_CONCAT(rd_reg_component_, __LINE__)(#T)
#define RD_REGISTER_COMPONENT_AS(T, NAME) \
    static const ::engine::RegisterComponent<T> RD_CONCAT(rd_reg_component_, __LINE__)(NAME)

// Builds a live copy of the prefab under parent (a root of the target scene when null).
// Components get their fields before any Awake; the copy then activates as authored.
Node* Instantiate(const Prefab& prefab, Node* parent = nullptr);
Node* Instantiate(const Prefab& prefab, Node* parent, const Vec3& worldPos, const Quat& worldRot);
// The same from a JSON node object (panels and scenes share the format).
Node* InstantiateJson(const nlohmann::json& node, Node* parent, const std::string& sourceName);

// Loads a prefab resource ("<path>.json"); null when missing; throws engine::Error when malformed.
std::shared_ptr<Prefab> LoadPrefab(const std::string& path);

// A scene file { "name": ..., "roots": [node, ...] } as a scene source that builds one root per step.
struct SceneSource;
SceneSource SceneFromFile(const std::string& resourcePath);

}  // namespace engine
