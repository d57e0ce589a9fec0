// DebugState.h -- the `dump` line: each subsystem adds its keys; content checks run by --check-content.
#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class DebugState {
public:
    // fn fills out[key]; it may leave it out when the subsystem has nothing to say yet.
    using Writer = std::function<void(nlohmann::json& out)>;
    static void Register(const std::string& key, Writer fn);
    static nlohmann::json Dump();
};

class ContentChecks {
public:
    // A check appends one line per problem it finds.
    using Check = std::function<void(std::vector<std::string>& problems)>;
    // Startup checks also run at every start (tables, panels, fonts); the rest only for --check-content.
    static void Register(const std::string& name, Check fn, bool atStartup = false);
    // Runs the checks; the problems, each prefixed with its check's name.
    static std::vector<std::string> RunAll();
    static std::vector<std::string> RunStartup();
};

}  // namespace engine
