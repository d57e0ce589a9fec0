// BackendFactory.h -- lets the windowed backend (renderer module) be chosen by the app without a link cycle.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Backend.h"

namespace engine {

struct WindowOptions {
    int width = 1280, height = 720;
    bool vsync = true;
    bool fullscreen = false;
};

class BackendFactory {
public:
    using Maker = std::function<std::unique_ptr<Backend>(const WindowOptions&, std::string& whyNot)>;
    static void RegisterWindowed(Maker m);
    // Null with the reason when no window can be opened (no display, no renderer linked).
    static std::unique_ptr<Backend> CreateWindowed(const WindowOptions& o, std::string& whyNot);
    // A display to open a window on ($DISPLAY or $WAYLAND_DISPLAY).
    static bool DisplayAvailable();
};

}  // namespace engine
