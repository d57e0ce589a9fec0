// DynamicResolution.h -- the share of the window's width and height the 3D view is drawn at: a fixed scale, or
// one that steps down while frames run over their budget and back up once they have room. The UI is always
// drawn at the window's full size.
#pragma once
#include <optional>
#include <string_view>

namespace engine {

class DynamicResolution {
public:
    static constexpr float kMinScale = 0.5f, kStep = 0.05f;
    static constexpr double kBudgetSeconds = 1.0 / 60;
    // Frames averaged before a step, and frames left for a step to show before the next one.
    static constexpr int kSettleFrames = 12;

    // The run's setting: a fixed scale (clamped to [kMinScale, 1]), or dynamic. Fixed 1 unless set, and again
    // after Application::Reset, so tests and pictures never depend on the machine's speed.
    // 0 sets dynamic, anything else a fixed scale.
    static void Set(float scaleOrZero);
    static bool dynamic();
    // A setting from text: "auto" (0) or a scale in [kMinScale, 1]; nullopt when the text is neither.
    static std::optional<float> Parse(std::string_view text);

    // The scale the next frame's 3D view is drawn at: the fixed one, or the dynamic one.
    float scale() const;
    // One frame's busy seconds (the game, drawing and finishing it; not a wait for the display).
    void FrameTook(double seconds);

private:
    float scale_ = 1;
    double sum_ = 0;
    int frames_ = 0;
};

}  // namespace engine
