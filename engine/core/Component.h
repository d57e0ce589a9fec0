// Component.h -- behaviour attached to a node, with the engine's lifecycle hooks.
#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Node;
class Collider;
struct Collision;
class FieldReader;

class Component : public Object {
public:
    ~Component() override = default;

    Node* node() const { return node_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Node active in the hierarchy and this component enabled.
    bool isActiveAndEnabled() const;

    // Lifecycle hooks, called by the engine only.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the component has no such hook, so the loops skip it from then on
    // (thousands of static components cost nothing per frame). An override never calls them.
    virtual void FixedUpdate() { state_.lacks[FixedUpdateHook] = true; }
    virtual void Update() { state_.lacks[UpdateHook] = true; }
    virtual void LateUpdate() { state_.lacks[LateUpdateHook] = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    // Reads the component's fields from an asset file (prefab, scene, panel). Refs resolve within the file.
    virtual void Deserialize(const FieldReader&) {}

    // Conveniences forwarding to the node.
    template <class T>
    T* GetComponent() const;

    // Lifecycle bookkeeping (engine internal).
    enum Hook { FixedUpdateHook, UpdateHook, LateUpdateHook, HookCount };
    struct State {
        bool awoken = false;
        bool live = false;  // OnEnable was called and OnDisable not yet
        bool started = false;
        bool destroyed = false;
        bool lacks[HookCount] = {};    // the base hook ran: the component has none of its own
        int hookSlot[HookCount] = {-1, -1, -1};  // place in the engine's list of that hook
    };
    State& lifecycle() { return state_; }

private:
    friend class Node;
    Node* node_ = nullptr;
    bool enabled_ = true;
    State state_;
};

}  // namespace engine
