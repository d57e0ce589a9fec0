// DebugState.cpp -- the registry of dump writers.
#include "engine/core/DebugState.h"

#include <utility>

#include "engine/core/Error.h"

namespace engine {
namespace {
// Keeps one writer per key in registration order and lets Dump call them all on a single JSON
// object.
std::vector<std::pair<std::string, DebugState::Writer>>& writers() {
    static std::vector<std::pair<std::string, DebugState::Writer>> w;
    return w;
}
}  // namespace

void DebugState::Register(const std::string& key, Writer fn) {
    // Registering a key again replaces its writer in place, so its turn in the dump stays the
    // same.
    for (auto& w : writers())
        if (w.first == key) {
            w.second = std::move(fn);
            return;
        }
    writers().emplace_back(key, std::move(fn));
}

nlohmann::json DebugState::Dump() {
    nlohmann::json out = nlohmann::json::object();
    for (auto& [key, fn] : writers()) SafeCall([&] { fn(out); });
    return out;
}

}  // namespace engine
