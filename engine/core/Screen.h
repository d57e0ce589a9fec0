// Screen.h -- the size of the drawable area in pixels; the window sets it, headless runs keep 1280x720.
#pragma once

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int w, int h) {
        width_ = w > 0 ? w : 1;
        height_ = h > 0 ? h : 1;
    }

private:
    static inline int width_ = 1280, height_ = 720;
};

}  // namespace engine
