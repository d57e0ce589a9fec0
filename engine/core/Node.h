// Node.h -- the scene graph: named nodes with tag, layer, activation, a transform, children and components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Scene;

class Node : public Object {
public:
    // A new active node under parent, or a root of the scene being built / the active scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;

    // Hierarchy.
    Node* parent() const { return parent_; }
    void SetParent(Node* parent, bool worldPositionStays = true);
    size_t childCount() const { return children_.size(); }
    Node* child(size_t i) const { return children_[i].get(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // "A/B/C": a path of child names below this node; null if any step is missing.
    Node* Find(std::string_view path) const;
    bool IsChildOf(const Node* ancestor) const;  // true for the node itself too
    Node* root();
    Scene* scene() const { return scene_; }
    // "Parent/Child" path from the root, for messages.
    std::string Path() const;

    // Transform, local.
    const Vec3& localPosition() const { return localPos_; }
    const Quat& localRotation() const { return localRot_; }
    const Vec3& localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRot_.EulerAngles(); }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(Quat::Euler(e)); }
    // Transform, world.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    void SetEulerAngles(const Vec3& e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& q);
    const Mat4& localToWorld() const;
    Vec3 TransformPoint(const Vec3& p) const { return localToWorld().MultiplyPoint(p); }
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(const Vec3& d) const { return rotation().Inverse() * d; }
    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3::up());
    // Bumped whenever this node's world pose may have changed (colliders and renderers watch it).
    uint64_t poseVersion() const { return poseVersion_; }
    // Static colliders are looked at only after one of theirs moved: a node with watchers raises a flag
    // whenever its pose changes, which TakeWatchedPoseChange reads and clears.
    void AddPoseWatcher() { ++poseWatchers_; }
    void RemovePoseWatcher() { poseWatchers_ -= poseWatchers_ > 0; }
    static bool TakeWatchedPoseChange();
    // Live rigidbodies on this node: a collider looks for its body only on the nodes that have one, not with
    // a type test of every component of every node above it (that walk held the city's first step for 7 ms).
    void AddLiveBody() { ++liveBodies_; }
    void RemoveLiveBody() { liveBodies_ -= liveBodies_ > 0; }
    bool hasLiveBody() const { return liveBodies_ > 0; }

    // Components.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->state_.destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (!c->state_.destroyed)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents<T>(out);
        for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    size_t componentCount() const { return components_.size(); }
    Component* component(size_t i) const { return components_[i].get(); }
    // Changes whenever a component joins or leaves the node.
    uint32_t componentsVersion() const { return componentsVersion_; }

    // A slot the UI keeps its view of this node's components in (engine/ui/UiParts.h), so its walks find them
    // without a lookup per frame; the node only owns it.
    struct UiSlot {
        virtual ~UiSlot() = default;
    };
    UiSlot* uiSlot() const { return uiSlot_.get(); }
    void SetUiSlot(std::unique_ptr<UiSlot> slot) const { uiSlot_ = std::move(slot); }

    // Keeps this root node (and its subtree) when the scene changes.
    void DontDestroyOnLoad();

    // Engine internal.
    void activateTree();    // Awake/OnEnable for the live subtree
    void deactivateTree();  // OnDisable for the subtree
    void destroyNow();      // OnDisable/OnDestroy for the subtree, then detach and free
    void setScene(Scene* s);
    std::unique_ptr<Node> detachChild(Node* child);

private:
    explicit Node(std::string name);
    Component* attach(std::unique_ptr<Component> c);
    void markPoseDirty();
    void adoptChild(std::unique_ptr<Node> child, int index);
    friend class Scene;
    friend class Component;
    friend void DestroyImmediateComponent(Component*);

    std::string name_, tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec3 localPos_{}, localScale_{1, 1, 1};
    Quat localRot_{};
    mutable Mat4 world_;
    mutable bool worldDirty_ = true;
    mutable uint64_t poseVersion_ = 1;
    uint32_t poseWatchers_ = 0;
    uint32_t liveBodies_ = 0;
    uint32_t componentsVersion_ = 0;
    mutable std::unique_ptr<UiSlot> uiSlot_;
};

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}

// Destroys a node (with its subtree) or a component at the end of the frame.
void Destroy(Node* node);
void Destroy(Component* component);

}  // namespace engine
