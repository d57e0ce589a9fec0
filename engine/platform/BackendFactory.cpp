// BackendFactory.cpp -- the registered windowed backend maker.
#include "engine/platform/BackendFactory.h"

#include <cstdlib>

namespace engine {
namespace {
// Keeps a single maker in a function-local static, built on first use, so registration works even
// during static initialisation; CreateWindowed calls it only after finding a display.
BackendFactory::Maker& maker() {
    static BackendFactory::Maker m;
    return m;
}
}  // namespace

void BackendFactory::RegisterWindowed(Maker m) { maker() = std::move(m); }

std::unique_ptr<Backend> BackendFactory::CreateWindowed(const WindowOptions& o, std::string& whyNot) {
    if (!DisplayAvailable()) {
        whyNot = "no display";
        return nullptr;
    }
    if (!maker()) {
        whyNot = "this build has no renderer";
        return nullptr;
    }
    return maker()(o, whyNot);
}

bool BackendFactory::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x && *x) || (w && *w);
}

}  // namespace engine
