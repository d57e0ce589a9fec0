// ContentChecks.h -- checks of the content (tables, panels, fonts, the city) run by --check-content.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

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
