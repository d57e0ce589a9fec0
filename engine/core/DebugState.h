// DebugState.h -- the `dump` line: each subsystem adds its keys.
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

}  // namespace engine
