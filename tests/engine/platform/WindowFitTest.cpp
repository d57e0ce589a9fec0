// WindowFitTest.cpp -- the size a window opens at on a display: kept when it fits, else scaled down keeping
// its shape; nonsense sizes take the default.
#include <gtest/gtest.h>

#include "engine/platform/BackendFactory.h"

using engine::FitToDisplay;
using engine::WindowSize;

TEST(WindowFitTest, FitsTheDisplayKeepingItsShape) {
    struct Case {
        WindowSize wanted, display, want;
    };
    const Case cases[] = {
        {{1280, 720}, {1024, 768}, {1024, 576}},   // narrower display: 16:9 kept
        {{1280, 720}, {1920, 1080}, {1280, 720}},  // room enough: as wanted
        {{1280, 720}, {1280, 720}, {1280, 720}},   // exactly the display
        {{1280, 720}, {1280, 600}, {1066, 600}},   // lower display: the height decides
        {{1280, 720}, {800, 480}, {800, 450}},
        {{1600, 900}, {1366, 768}, {1365, 768}},   // a remembered size, clamped to a laptop screen
        {{900, 700}, {1024, 600}, {771, 600}},     // a remembered shape other than 16:9 keeps its own
        {{1280, 720}, {0, 0}, {1280, 720}},        // display size unknown
        {{0, 720}, {1024, 768}, {1024, 576}},      // a size that is none: the default, fitted
        {{-5, -5}, {1920, 1080}, {1280, 720}},
    };
    for (const Case& c : cases) {
        const WindowSize got = FitToDisplay(c.wanted, c.display);
        EXPECT_EQ(got, c.want) << c.wanted.width << "x" << c.wanted.height << " on " << c.display.width << "x"
                               << c.display.height << " gave " << got.width << "x" << got.height;
        if (c.display.width > 0) {
            EXPECT_LE(got.width, c.display.width);
            EXPECT_LE(got.height, c.display.height);
        }
    }
}
