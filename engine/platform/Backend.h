// Backend.h -- what drives the frame: a window with a GPU, or nothing (headless).
#pragma once
#include <string>

namespace engine {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual bool headless() const = 0;
    // Pumps window events into Input; false when the window was closed.
    virtual bool PumpEvents() = 0;
    // Seconds since the last frame (fixed 1/60 when headless, so runs repeat frame for frame).
    virtual float FrameTime() = 0;
    // Draws the frame (the render phase's systems have run) and presents it.
    virtual void Present() {}
    // The window's size the last time it was not fullscreen (in screen units); 0 x 0 without a window.
    virtual WindowSize windowedSize() const { return {}; }
    // Writes the last presented frame as PNG; false with a reason when it cannot.
    virtual bool Screenshot(const std::string& path, std::string& whyNot) {
        whyNot = "no window to take a screenshot of (headless run)";
        (void)path;
        return false;
    }
};

class HeadlessBackend : public Backend {
public:
    bool headless() const override { return true; }
    bool PumpEvents() override { return true; }
    float FrameTime() override { return 1.0f / 60.0f; }
};

}  // namespace engine
