// Image.cpp -- geometry of the image widget: simple, nine-sliced, and filled horizontally or radially.
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/assets/PrefabJson.h"
#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiGeometry.h"

namespace engine {
RD_REGISTER_COMPONENT(Image);

namespace {
template <class E, size_t N>
void readEnum(const FieldReader& r, const char* key, const std::array<std::pair<const char*, E>, N>& names, E& out) {
    if (!r.Has(key)) return;
    if (r.json()[key].is_number_integer()) {
        out = static_cast<E>(r.json()[key].get<int>());
        return;
    }
    std::string s;
    r.Get(key, s);
    for (auto& [name, value] : names)
        if (s == name) {
            out = value;
            return;
        }
    throw Error(std::string("Image: unknown ") + key + " " + s);
}

// Where a ray from the rect centre at angle a (radians) leaves the rectangle.
Vec2 boundaryPoint(Vec2 c, float hw, float hh, float a) {
    float dx = std::cos(a), dy = std::sin(a);
    float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f;
    float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f;
    float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}

float wrap2Pi(float a) {
    const float twoPi = 2 * kPi;
    a = std::fmod(a, twoPi);
    return a < 0 ? a + twoPi : a;
}
}  // namespace

void Image::Deserialize(const FieldReader& r) {
    Graphic::Deserialize(r);
    if (r.Has("sprite")) {
        std::string path;
        r.Get("sprite", path);
        auto sprite = Resources::Load<Sprite>(path);
        if (!sprite) throw Error("Image: missing sprite " + path);
        SetSprite(std::move(sprite));
    }
    readEnum<Type, 3>(r, "imageType", {{{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Filled", Type::Filled}}}, type);
    readEnum<FillMethod, 2>(r, "fillMethod", {{{"Horizontal", FillMethod::Horizontal}, {"Radial360", FillMethod::Radial360}}},
                            fillMethod);
    r.Get("fillOrigin", fillOrigin);
    r.Get("fillClockwise", fillClockwise);
    float f = fillAmount_;
    r.Get("fillAmount", f);
    SetFillAmount(f);
}

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    if (s && s->texture) s->texture->repeat = false;
    sprite_ = std::move(s);
}

void Image::Populate(UiGeometry& g, const Rect& rect) {
    Color c = drawColor();
    g.SetTexture(sprite_ ? sprite_->texture.get() : nullptr, false);
    Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
    Vec2 mn{rect.x, rect.y}, mx{rect.x + rect.width, rect.y + rect.height};
    const bool hasBorder = sprite_ && (sprite_->border.x > 0 || sprite_->border.y > 0 || sprite_->border.z > 0 ||
                                       sprite_->border.w > 0);
    if (type == Type::Sliced && hasBorder) return populateSliced(g, rect, c);
    if (type == Type::Filled && fillAmount_ < 1) {
        if (fillAmount_ <= 0) return;
        if (fillMethod == FillMethod::Radial360) return populateRadial(g, rect, c);
        // Horizontal: the kept part grows from the origin side, with its texture cut, not squeezed.
        float w = rect.width * fillAmount_, uw = uv.width * fillAmount_;
        if (fillOrigin == static_cast<int>(OriginHorizontal::Right))
            g.AddQuad({mx.x - w, mn.y}, mx, {uv.x + uv.width - uw, uv.y}, {uv.x + uv.width, uv.y + uv.height}, c);
        else
            g.AddQuad(mn, {mn.x + w, mx.y}, {uv.x, uv.y}, {uv.x + uw, uv.y + uv.height}, c);
        return;
    }
    g.AddQuad(mn, mx, {uv.x, uv.y}, {uv.x + uv.width, uv.y + uv.height}, c);
}

void Image::populateSliced(UiGeometry& g, const Rect& rect, const Color& c) {
    const Sprite& s = *sprite_;
    float l = s.border.x, b = s.border.y, r = s.border.z, t = s.border.w;
    // Borders shrink together when the rect is smaller than they are.
    float sx = l + r > rect.width && l + r > 0 ? rect.width / (l + r) : 1.0f;
    float sy = b + t > rect.height && b + t > 0 ? rect.height / (b + t) : 1.0f;
    float xs[4] = {rect.x, rect.x + l * sx, rect.x + rect.width - r * sx, rect.x + rect.width};
    float ys[4] = {rect.y, rect.y + b * sy, rect.y + rect.height - t * sy, rect.y + rect.height};
    const Rect uv = s.uvRect();
    const float sw = s.rect.width, sh = s.rect.height;
    float us[4] = {uv.x, uv.x + uv.width * l / sw, uv.x + uv.width * (1 - r / sw), uv.x + uv.width};
    float vs[4] = {uv.y, uv.y + uv.height * b / sh, uv.y + uv.height * (1 - t / sh), uv.y + uv.height};
    for (int yi = 0; yi < 3; ++yi)
        for (int xi = 0; xi < 3; ++xi)
            if (xs[xi + 1] > xs[xi] && ys[yi + 1] > ys[yi])
                g.AddQuad({xs[xi], ys[yi]}, {xs[xi + 1], ys[yi + 1]}, {us[xi], vs[yi]}, {us[xi + 1], vs[yi + 1]}, c);
}

void Image::populateRadial(UiGeometry& g, const Rect& rect, const Color& c) {
    Rect uv = sprite_ ? sprite_->uvRect() : Rect{0, 0, 1, 1};
    // The sweep is laid out in the unit square and stretched to the rect, so an eighth of a turn always ends
    // at a corner and the filled share grows the same way for any aspect.
    auto emit = [&](Vec2 unit) {
        return g.AddVertex({rect.x + unit.x * rect.width, rect.y + unit.y * rect.height},
                           {uv.x + unit.x * uv.width, uv.y + unit.y * uv.height}, c);
    };
    const Vec2 centre{0.5f, 0.5f};
    static constexpr float kOriginAngle[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float a0 = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
    float sweep = fillAmount_ * 2 * kPi;
    float dir = fillClockwise ? -1.0f : 1.0f;  // clockwise on screen (y up) turns the angle down

    // The filled area is a fan from the centre through the start point, the corners passed, the end point.
    std::array<float, 4> cornerSteps{};
    int corners = 0;
    for (float ca : {kPi / 4, 3 * kPi / 4, -3 * kPi / 4, -kPi / 4}) {
        float step = wrap2Pi(dir * (ca - a0));
        if (step > 0 && step < sweep) cornerSteps[corners++] = step;
    }
    for (int i = 1; i < corners; ++i)
        for (int j = i; j > 0 && cornerSteps[j - 1] > cornerSteps[j]; --j) std::swap(cornerSteps[j - 1], cornerSteps[j]);
    uint32_t ic = emit(centre);
    uint32_t prev = emit(boundaryPoint(centre, 0.5f, 0.5f, a0));
    for (int k = 0; k <= corners; ++k) {
        float step = k < corners ? cornerSteps[k] : sweep;
        uint32_t cur = emit(boundaryPoint(centre, 0.5f, 0.5f, a0 + dir * step));
        // Keep the triangles' winding the same whichever way the fill turns.
        if (fillClockwise)
            g.AddTriangle(ic, prev, cur);
        else
            g.AddTriangle(ic, cur, prev);
        prev = cur;
    }
}

}  // namespace engine
