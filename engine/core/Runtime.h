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
    template <class F>
    void forEachLive(F&& f);
    void compactLive();
    void flushDestroys();
    void reset();
    size_t liveCount() const { return live_.size(); }

private:
    std::vector<Component*> live_;
    bool holes_ = false;
    std::vector<Ref<Component>> starts_, startsRunning_;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Component>> destroyComponents_;
};

// Visits the components live at the start of the walk; ones removed meanwhile are skipped and
// ones added meanwhile wait for the next walk.
template <class F>
void Runtime::forEachLive(F&& f) {
    const size_t n = live_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = live_[i];
        if (c && c->enabled()) f(c);
    }
}

}  // namespace detail
}  // namespace engine
