// BackendFactory.h -- lets the windowed backend (renderer module) be chosen by the app without a link cycle.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/Backend.h"

namespace engine {

struct WindowOptions {
    static constexpr int kDefaultWidth = 1280, kDefaultHeight = 720;
    int width = kDefaultWidth, height = kDefaultHeight;
    bool vsync = true;
    bool fullscreen = false;
};

// The size a window opens at on a display of that size: the wanted one (the default for a size that is not
// one), scaled down keeping its shape where the display is smaller in either direction. A display of unknown
// size (0) takes the wanted size as it is.
WindowSize FitToDisplay(WindowSize wanted, WindowSize display);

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
