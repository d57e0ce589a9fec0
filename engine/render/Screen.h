// Screen.h -- the size of the drawing surface in pixels (the window, or the reference size headless).
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    // Set by the window backend when the window opens or is resized.
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }

private:
    static inline int width_ = 1280, height_ = 720;
};

}  // namespace engine
