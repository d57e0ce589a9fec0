// Runtime.h -- engine-internal bookkeeping: live components for the update loops, starts, destroys, routines.
#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Component;
class Node;

namespace detail {

class Runtime {
public:
    static Runtime& Get();
    void addLive(Component* c);
    void removeLive(Component* c);
    void queueStart(Component* c);
    void queueDestroy(Node* n);
    void queueDestroy(Component* c);

    void runStarts();
    // Calls f on the live, enabled components that may have the hook; one found without it leaves the list.
    template <class F>
    void forEachWithHook(Component::Hook hook, F&& f);
    void compactLive();
    void flushDestroys();
    void reset();

private:
    void dropFromHook(Component* c, Component::Hook hook);

    // One list per update hook, each in the order the components went live: a walk visits only the
    // components that have the hook, not the thousands of static ones.
    std::vector<Component*> hooks_[Component::HookCount];
    bool holes_ = false;
    std::vector<Ref<Component>> starts_, startsRunning_;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Component>> destroyComponents_;
};

// Visits the components listed at the start of the walk; ones removed meanwhile are skipped and
// ones added meanwhile wait for the next walk.
template <class F>
void Runtime::forEachWithHook(Component::Hook hook, F&& f) {
    auto& list = hooks_[hook];
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c || !c->enabled()) continue;
        f(c);
        if (list[i] == c && c->lifecycle().lacks[hook]) dropFromHook(c, hook);
    }
}

}  // namespace detail
}  // namespace engine
