// Routines.cpp -- runs node-owned delayed calls and per-frame steps.
#include "engine/core/Routines.h"

#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
struct Routine {
    Routines::Id id;
    Ref<Node> owner;
    float remaining;  // < 0 for per-frame steps
    bool unscaled;
    bool stopped = false;
    std::function<void()> once;
    std::function<bool()> step;
};
std::vector<Routine>& list() {
    static std::vector<Routine> l;
    return l;
}
Routines::Id g_next = 1;
}  // namespace

Routines::Id Routines::After(Node& owner, float seconds, std::function<void()> fn, bool unscaled) {
    Id id = g_next++;
    list().push_back({id, Ref<Node>(&owner), seconds < 0 ? 0 : seconds, unscaled, false, std::move(fn), {}});
    return id;
}

Routines::Id Routines::Every(Node& owner, std::function<bool()> step) {
    Id id = g_next++;
    list().push_back({id, Ref<Node>(&owner), -1, false, false, {}, std::move(step)});
    return id;
}

void Routines::Stop(Id id) {
    for (auto& r : list())
        if (r.id == id) r.stopped = true;
}

void Routines::StopAll(const Node& owner) {
    for (auto& r : list())
        if (r.owner.get() == &owner) r.stopped = true;
}

size_t Routines::count() { return list().size(); }

void Routines::Tick() {
    auto& l = list();
    const size_t n = l.size();  // routines started during the walk begin next frame
    for (size_t i = 0; i < n; ++i) {
        Routine& r = l[i];
        Node* owner = r.owner.get();
        if (r.stopped || !owner || owner->destroyPending() || !owner->activeInHierarchy()) {
            r.stopped = true;
            continue;
        }
        if (r.step) {
            auto step = r.step;  // the vector may grow during the call
            bool more = false;
            SafeCall([&] { more = step(); });
            if (!more) l[i].stopped = true;
            continue;
        }
        r.remaining -= r.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (r.remaining <= 0) {
            auto fn = std::move(r.once);
            r.stopped = true;
            SafeCall([&] { fn(); });
        }
    }
    std::erase_if(l, [](const Routine& r) { return r.stopped; });
}

void Routines::Reset() { list().clear(); }

}  // namespace engine
