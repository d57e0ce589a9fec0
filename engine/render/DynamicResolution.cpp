// DynamicResolution.cpp -- the 3D view's scale setting and the step controller that follows the frame time.
#include "engine/render/DynamicResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Application.h"

namespace engine {
namespace {
float g_fixed = 1;  // 0: dynamic

const bool kResetHook = [] {
    Application::AddResetHook([] { DynamicResolution::Set(1); });
    return true;
}();
}  // namespace

void DynamicResolution::Set(float scaleOrZero) { g_fixed = scaleOrZero == 0 ? 0 : std::clamp(scaleOrZero, kMinScale, 1.0f); }
bool DynamicResolution::dynamic() { return g_fixed == 0; }

std::optional<float> DynamicResolution::Parse(std::string_view text) {
    if (text == "auto") return 0.0f;
    const std::string s(text);
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !(v >= kMinScale && v <= 1)) return std::nullopt;
    return v;
}

float DynamicResolution::scale() const { return dynamic() ? scale_ : g_fixed; }

void DynamicResolution::FrameTook(double seconds) {
    if (!dynamic()) return;
    sum_ += seconds;
    if (++frames_ < kSettleFrames) return;
    const double mean = sum_ / frames_;
    sum_ = 0;
    frames_ = 0;
    // The band between the two thresholds keeps the scale from swinging between two steps every second.
    if (mean > kBudgetSeconds) scale_ = std::max(kMinScale, scale_ - kStep);
    else if (mean < kBudgetSeconds * 0.8) scale_ = std::min(1.0f, scale_ + kStep);
    // In whole steps, so a scale reached from above and from below is the same number.
    scale_ = std::round(scale_ / kStep) * kStep;
}

}  // namespace engine
