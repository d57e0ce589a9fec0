// Gradient.cpp -- the vertical colour ramp over a graphic's vertices.
#include "game/ui/Gradient.h"

#include <algorithm>
#include <cstdint>

#include "engine/assets/Prefab.h"

// Multiplies a vertical colour ramp into a graphic's vertex colours. ModifyMesh needs two passes:
// the first finds the lowest and highest y, the second places each vertex between them.
RD_REGISTER_COMPONENT(Gradient);

void Gradient::Deserialize(const engine::FieldReader& r) {
    r.Get("topColor", topColor);
    r.Get("bottomColor", bottomColor);
}

void Gradient::ModifyMesh(engine::UiVertex* begin, engine::UiVertex* end) {
    if (begin == end) return;
    float bottom = begin->y, top = begin->y;
    for (auto* v = begin; v != end; ++v) {
        bottom = std::min(bottom, v->y);
        top = std::max(top, v->y);
    }
    const float height = top - bottom;
    for (auto* v = begin; v != end; ++v) {
        // A graphic without height takes the bottom colour rather than dividing by zero.
        float t = height > 0 ? (v->y - bottom) / height : 0.0f;
        // With y running from 10 to 30, a vertex at 15 has t 0.25, a quarter of the way from
        // bottomColor.
        engine::Color ramp = engine::Color::Lerp(bottomColor, topColor, t);
        uint32_t out = 0;
        for (int ch = 0; ch < 4; ++ch) {
            float own = static_cast<float>((v->rgba >> (8 * ch)) & 0xff) / 255.0f;
            float mul = ch == 0 ? ramp.r : ch == 1 ? ramp.g : ch == 2 ? ramp.b : ramp.a;
            // Red sits in the lowest byte. The cast truncates: a channel of 255 times 0.5 becomes
            // 127.
            out |= static_cast<uint32_t>(std::clamp(own * mul, 0.0f, 1.0f) * 255.0f) << (8 * ch);
        }
        v->rgba = out;
    }
}
