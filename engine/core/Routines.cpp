// Routines.cpp -- runs node-owned delayed calls.
#include "engine/core/Routines.h"

#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Keeps delayed calls in one static list. After appends an entry, Tick counts the entries down and
// runs those that reach zero, and Stop only marks its entry. Marked entries leave in the sweep
// that ends Tick, so a callback can call Stop without shifting the walk.
struct Routine {
    Routines::Id id;
    Ref<Node> owner;
    float remaining;
    bool unscaled;
    bool stopped = false;
    std::function<void()> once;
};
std::vector<Routine>& list() {
    static std::vector<Routine> l;
    return l;
}
Routines::Id g_next = 1;
}  // namespace

Routines::Id Routines::After(Node& owner, float seconds, std::function<void()> fn, bool unscaled) {
    Id id = g_next++;
    list().push_back({id, Ref<Node>(&owner), seconds < 0 ? 0 : seconds, unscaled, false, std::move(fn)});
    return id;
}

void Routines::Stop(Id id) {
    for (auto& r : list())
        if (r.id == id) r.stopped = true;
}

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
        r.remaining -= r.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (r.remaining <= 0) {
            // fn may call After, which can grow the vector and move its entries. The callback is
            // therefore moved out and the entry marked first, and r is not used after the call.
            auto fn = std::move(r.once);
            r.stopped = true;
            SafeCall([&] { fn(); });
        }
    }
    std::erase_if(l, [](const Routine& r) { return r.stopped; });
}

void Routines::Reset() { list().clear(); }

}  // namespace engine
