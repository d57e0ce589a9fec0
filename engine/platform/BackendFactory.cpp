// BackendFactory.cpp -- the registered windowed backend maker.
#include "engine/platform/BackendFactory.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {
// Keeps one process-wide maker for windowed backends and works out whether a window can be opened
// and how large. The maker is a function-local static, built on first use, so registering works
// even during static initialization of another source file. Creation checks for a display first
// and a registered maker second, and reports the first obstacle.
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

WindowSize FitToDisplay(WindowSize wanted, WindowSize display) {
    if (wanted.width <= 0 || wanted.height <= 0) wanted = {WindowOptions::kDefaultWidth, WindowOptions::kDefaultHeight};
    if (display.width <= 0 || display.height <= 0) return wanted;
    // The 1.0 prevents enlarging. 1280x720 on a 1024x768 display gives min(1, 0.8, 1.07) = 0.8,
    // hence 1024x576; the 1e-9 below keeps a product just under a whole number from losing a
    // pixel.
    const double scale = std::min({1.0, static_cast<double>(display.width) / wanted.width,
                                   static_cast<double>(display.height) / wanted.height});
    // Rounded down, so the window never pokes out of the display by a pixel.
    return {std::max(1, static_cast<int>(wanted.width * scale + 1e-9)),
            std::max(1, static_cast<int>(wanted.height * scale + 1e-9))};
}

bool BackendFactory::DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace engine
