// SingletonRegistry.cpp -- remembers singleton nodes by weak handle; lists the live ones for the dump.
#include "game/core/SingletonRegistry.h"

#include "engine/core/DebugState.h"
#include "engine/core/Node.h"

namespace {
// Keeps the node handles in a function-local static, built on first use, so static initialisers
// elsewhere can call in safely at any time.
std::vector<engine::Ref<engine::Node>>& nodes() {
    static std::vector<engine::Ref<engine::Node>> n;
    return n;
}
const bool kDump = [] {
    engine::DebugState::Register("singletons", [](nlohmann::json& o) { o["singletons"] = SingletonRegistry::AliveNames(); });
    return true;
}();
}  // namespace

void SingletonRegistry::Note(engine::Node* node) {
    // Dropping dead handles here stops the list growing as singletons are rebuilt.
    std::erase_if(nodes(), [](auto& r) { return !r; });
    nodes().emplace_back(node);
}

std::vector<std::string> SingletonRegistry::AliveNames() {
    std::vector<std::string> names;
    // Dead handles may remain since the last Note, so they are filtered again.
    for (auto& r : nodes())
        if (r && !r->destroyPending()) names.push_back(r->name());
    return names;
}
