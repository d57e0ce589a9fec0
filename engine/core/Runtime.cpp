// Runtime.cpp -- the live-component list, pending starts and the end-of-frame destroy queue.
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {
// Follows components from going live to being destroyed. Starts wait in a queue for runStarts,
// destroys wait for flushDestroys, and the live list feeds forEachLive. Removing a live component
// leaves a null slot, so indices hold still while a loop walks the list; flushDestroys closes the
// gaps at its end. The queues hold Refs, and each is tested for null before use.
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
    c->lifecycle().liveIndex = static_cast<int>(live_.size());
    live_.push_back(c);
}

void Runtime::removeLive(Component* c) {
    int i = c->lifecycle().liveIndex;
    // The slot is cleared only if it still holds c, so a stale index cannot wipe out another
    // component and a second removal leaves the list alone.
    if (i >= 0 && i < static_cast<int>(live_.size()) && live_[i] == c) {
        live_[i] = nullptr;
        holes_ = true;
    }
    c->lifecycle().liveIndex = -1;
}

void Runtime::compactLive() {
    if (!holes_) return;
    size_t w = 0;
    for (size_t r = 0; r < live_.size(); ++r) {
        if (!live_[r]) continue;
        // [A, null, B] becomes [A, B]: B's liveIndex drops from 2 to 1, or removeLive would miss
        // it. w never passes r, so no unread slot is overwritten.
        live_[r]->lifecycle().liveIndex = static_cast<int>(w);
        live_[w++] = live_[r];
    }
    live_.resize(w);
    holes_ = false;
}

void Runtime::queueStart(Component* c) { starts_.emplace_back(c); }

void Runtime::runStarts() {
    // Starts queued by a Start run in the same pass, before the frame's updates.
    while (!starts_.empty()) {
        startsRunning_.swap(starts_);
        for (auto& r : startsRunning_) {
            Component* c = r.get();
            if (!c || c->lifecycle().started || !c->lifecycle().live || doomed(c)) continue;
            // Set before the call, so a component queued twice starts once.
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
            Node* n = r.get();
            if (!n) continue;
            // Called while the node is still attached; after that, ownership is taken from its
            // parent or scene and owned.reset() frees it.
            n->destroyNow();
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
    live_.clear();
    holes_ = false;
    starts_.clear();
    destroyNodes_.clear();
    destroyComponents_.clear();
}

}  // namespace detail
}  // namespace engine
