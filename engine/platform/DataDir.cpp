// DataDir.cpp -- resolves and creates the data directory.
#include "engine/platform/DataDir.h"

#include <cstdlib>

namespace engine::DataDir {
namespace {
// Holds one process-wide path that Set replaces and Get fills from the environment only while it
// is still empty.
std::filesystem::path& dir() {
    static std::filesystem::path d;
    return d;
}
}  // namespace

void Set(const std::filesystem::path& d) { dir() = d; }

const std::filesystem::path& Get() {
    auto& d = dir();
    if (d.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && *xdg)
            d = std::filesystem::path(xdg) / "rescue-drive";
        else
            d = std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "rescue-drive";
    }
    // Runs on every call, so a deleted directory comes back; a failure is ignored and the path
    // returned anyway.
    std::error_code ec;
    std::filesystem::create_directories(d, ec);
    return d;
}

}  // namespace engine::DataDir
