// DebugState.cpp -- registries of dump writers and content checks.
#include "engine/core/DebugState.h"

#include <utility>

#include "engine/core/Error.h"

namespace engine {
namespace {
// Keeps two lists, keyed dump writers and named content checks, and runs each in order of
// registration. The lists are function-local statics built on first use, so other files can
// register from their own static initialisers in any order. A failing entry does not stop the
// rest: Dump has a writer's exception logged, while run turns a check's exception into one more
// reported problem.
std::vector<std::pair<std::string, DebugState::Writer>>& writers() {
    static std::vector<std::pair<std::string, DebugState::Writer>> w;
    return w;
}
struct CheckEntry {
    std::string name;
    ContentChecks::Check fn;
    bool atStartup;
};
std::vector<CheckEntry>& checks() {
    static std::vector<CheckEntry> c;
    return c;
}

std::vector<std::string> run(bool startupOnly) {
    std::vector<std::string> all;
    for (auto& c : checks()) {
        if (startupOnly && !c.atStartup) continue;
        std::vector<std::string> problems;
        try {
            c.fn(problems);
        } catch (const std::exception& e) {
            problems.push_back(std::string("check failed: ") + e.what());
        }
        // Problems a check added before it threw are kept, with the failure line after them.
        for (auto& p : problems) all.push_back("[" + c.name + "] " + p);
    }
    return all;
}
}  // namespace

void DebugState::Register(const std::string& key, Writer fn) {
    for (auto& w : writers())
        if (w.first == key) {
            // Replacing in place keeps one writer per key, at its old position.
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

void ContentChecks::Register(const std::string& name, Check fn, bool atStartup) {
    checks().push_back({name, std::move(fn), atStartup});
}

std::vector<std::string> ContentChecks::RunAll() { return run(false); }
std::vector<std::string> ContentChecks::RunStartup() { return run(true); }

}  // namespace engine
