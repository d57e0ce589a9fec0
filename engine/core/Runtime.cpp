// Runtime.cpp -- the live-component list, pending starts and the end-of-frame destroy queue.
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {
// Keeps one list of live components per update hook, plus queues of pending starts and destroys.
// Going live appends a component to the list of each hook it may have, and removal only blanks its
// entries until compactLive closes the gaps. The queues hold weak Refs, so an entry whose object
// has died reads as null and is skipped.
void DestroyImmediateComponent(Component* c);

namespace detail {
namespace {
// Destroyed this frame (itself or an ancestor): it never starts.
bool doomed(const Component* c) {
    if (c->destroyPending()) return true;
    for (const Node* n = c->node(); n; n = n->parent())
        if (n->destroyPending()) return true;
    return false;
}
}  // namespace

Runtime& Runtime::Get() {
    static Runtime r;
    return r;
}

void Runtime::addLive(Component* c) {
    auto& st = c->lifecycle();
    for (int h = 0; h < Component::HookCount; ++h) {
        if (st.lacks[h]) continue;
        // The remembered index lets dropFromHook find the entry without searching the list.
        st.hookSlot[h] = static_cast<int>(hooks_[h].size());
        hooks_[h].push_back(c);
    }
}

void Runtime::removeLive(Component* c) {
    for (int h = 0; h < Component::HookCount; ++h) dropFromHook(c, static_cast<Component::Hook>(h));
}

void Runtime::dropFromHook(Component* c, Component::Hook hook) {
    int& slot = c->lifecycle().hookSlot[hook];
    auto& list = hooks_[hook];
    // The identity check protects another component's entry from a stale slot, such as one kept
    // across reset().
    if (slot >= 0 && slot < static_cast<int>(list.size()) && list[slot] == c) {
        // Blanked, not erased: forEachWithHook walks by index, and a shift would make it skip a
        // component.
        list[slot] = nullptr;
        holes_ = true;
    }
    slot = -1;
}

void Runtime::compactLive() {
    if (!holes_) return;
    for (int h = 0; h < Component::HookCount; ++h) {
        auto& list = hooks_[h];
        size_t w = 0;
        for (Component* c : list) {
            if (!c) continue;
            // Slots must follow the move: in [A, null, B], B goes from slot 2 to 1.
            c->lifecycle().hookSlot[h] = static_cast<int>(w);
            list[w++] = c;
        }
        list.resize(w);
    }
    holes_ = false;
}

void Runtime::queueStart(Component* c) { starts_.emplace_back(c); }

void Runtime::runStarts() {
    // Starts queued by a Start run in the same pass, before the frame's updates.
    while (!starts_.empty()) {
        // Start may queue more components; they land in the other vector, so this iteration stays
        // valid.
        startsRunning_.swap(starts_);
        for (auto& r : startsRunning_) {
            Component* c = r.get();
            if (!c || c->lifecycle().started || !c->lifecycle().live || doomed(c)) continue;
            // Set before the call, so a duplicate entry cannot start the component twice.
            c->lifecycle().started = true;
            SafeCall([&] { c->Start(); });
        }
        startsRunning_.clear();
    }
}

void Runtime::queueDestroy(Node* n) { destroyNodes_.emplace_back(n); }
void Runtime::queueDestroy(Component* c) { destroyComponents_.emplace_back(c); }

void Runtime::flushDestroys() {
    // Hooks run during a destroy may queue more; loop until the queues are empty.
    while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) DestroyImmediateComponent(c);
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        for (auto& r : nodes) {
            // Null when an earlier entry already freed it, for instance a child queued after its
            // parent.
            Node* n = r.get();
            if (!n) continue;
            n->destroyNow();
            // Takes ownership from the parent or the scene's root list, so the reset below frees
            // the subtree.
            std::unique_ptr<Node> owned;
            if (n->parent())
                owned = n->parent()->detachChild(n);
            else if (n->scene())
                owned = n->scene()->takeRoot(n);
            owned.reset();
        }
    }
    compactLive();
}

void Runtime::reset() {
    for (auto& list : hooks_) list.clear();
    holes_ = false;
    starts_.clear();
    destroyNodes_.clear();
    destroyComponents_.clear();
}

}  // namespace detail
}  // namespace engine
