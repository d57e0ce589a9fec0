// ContentChecks.cpp -- the registry of content checks and their run, one failing check never stopping the rest.
#include "engine/core/ContentChecks.h"

#include <exception>
#include <utility>

namespace engine {
namespace {
// Collects named content checks and runs them in registration order, gathering their problems into
// one list. RunAll takes every check and RunStartup only those flagged for startup.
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
        // Each check gets its own list, so lines it added before throwing are kept.
        std::vector<std::string> problems;
        try {
            c.fn(problems);
        } catch (const std::exception& e) {
            // An exception becomes one more problem, such as "[fonts] check failed: ..." for a
            // check named fonts.
            problems.push_back(std::string("check failed: ") + e.what());
        }
        for (auto& p : problems) all.push_back("[" + c.name + "] " + p);
    }
    return all;
}
}  // namespace

void ContentChecks::Register(const std::string& name, Check fn, bool atStartup) {
    checks().push_back({name, std::move(fn), atStartup});
}

std::vector<std::string> ContentChecks::RunAll() { return run(false); }
std::vector<std::string> ContentChecks::RunStartup() { return run(true); }

}  // namespace engine
