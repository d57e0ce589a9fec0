// Camera.cpp -- projections, screen and world conversions, and the camera's asset fields.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/PrefabJson.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"

namespace engine {
// Turns a node's pose and a few lens fields into matrices, and converts points between world,
// viewport and screen pixels. The aspect, the projection and the screen conversions all rest on
// pixelRect and are worked out anew at each call, so a new target or window size takes effect at
// once. Deserialize fills the fields from asset JSON and throws on values it does not know.
// DueToRender and RenderedIn work as a pair that spaces out a camera's pictures by frame number.
RD_REGISTER_COMPONENT(Camera);

namespace {
// Takes a word, an unsigned number used as the bits themselves, or a list of names whose bits are
// ORed together, so a repeated name changes nothing and an empty list equals "Nothing".
uint32_t maskFromJson(const nlohmann::json& j) {
    if (j.is_string()) {
        auto s = j.get<std::string>();
        if (s == "Everything") return Layers::AllMask;
        if (s == "Nothing") return 0;
        throw Error("cullingMask: \"" + s + "\" is neither Everything, Nothing nor a list of layer names");
    }
    if (j.is_number_unsigned()) return j.get<uint32_t>();
    if (!j.is_array()) throw Error("cullingMask: expected a list of layer names");
    uint32_t mask = 0;
    for (const auto& e : j) {
        int layer = e.is_string() ? Layers::NameToLayer(e.get<std::string>()) : -1;
        if (layer < 0) throw Error("cullingMask: unknown layer " + e.dump());
        mask |= Layers::Mask(layer);
    }
    return mask;
}
}  // namespace

// The reference is about 623.5 pixels. At 60 degrees a picture 720 pixels high gives the distance
// back unchanged, and one 180 pixels high turns 100 into 400. An orthographic view ignores the
// distance: size 5 at 720 pixels gives about 8.66.
float Camera::DrawRangeDistance(float distance, float pixelsHigh) const {
    // Pixels a metre covers at one metre (perspective) or anywhere (orthographic).
    static const float reference = 720 / (2 * std::tan(30 * kDeg2Rad));
    const float high = std::max(pixelsHigh, 1.0f);
    if (orthographic) return reference * 2 * orthographicSize / high;
    return distance * reference / (high / (2 * std::tan(fieldOfView * 0.5f * kDeg2Rad)));
}

Rect Camera::pixelRect() const {
    float w = targetTexture ? static_cast<float>(targetTexture->width()) : static_cast<float>(Screen::width());
    float h = targetTexture ? static_cast<float>(targetTexture->height()) : static_cast<float>(Screen::height());
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    // The camera's pose without scale: a scaled parent must not stretch the view.
    return Mat4::TRS(node()->position(), node()->rotation(), Vec3::one()).Inverse();
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        float h = orthographicSize, w = h * aspect();
        return Mat4::Ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return Mat4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec3 view = worldToCameraMatrix().MultiplyPoint(world);
    Vec4 clip = projectionMatrix() * Vec4{view.x, view.y, view.z, 1};
    // Keeps the divisions finite for a point level with the camera. The z returned is the view
    // depth, not clip depth, because ScreenToWorldPoint needs it to go back; it is negative behind
    // the camera.
    float w = std::fabs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

// Undoes WorldToScreenPoint by scaling -1..1 positions to the view's half size at depth z: at 60
// degrees and z 10, the top edge lies about 5.77 above the axis. An orthographic half size does
// not grow with z.
Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    Rect r = pixelRect();
    float nx = (screen.x - r.x) / r.width * 2 - 1, ny = (screen.y - r.y) / r.height * 2 - 1;
    Vec3 view;
    if (orthographic) {
        view = {nx * orthographicSize * aspect(), ny * orthographicSize, screen.z};
    } else {
        float t = std::tan(fieldOfView * kDeg2Rad * 0.5f);
        view = {nx * t * aspect() * screen.z, ny * t * screen.z, screen.z};
    }
    return node()->position() + node()->rotation() * view;
}

// The ray starts on the near plane, not at the camera. Perspective rays fan out from the node's
// position, orthographic ones run parallel to its forward axis.
Ray Camera::ScreenPointToRay(const Vec2& screen) const {
    Vec3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {nearPoint, node()->forward()};
    return {nearPoint, (nearPoint - node()->position()).Normalized()};
}

// Makes a new texture even when the size is unchanged, so DueToRender answers true until
// RenderedIn has recorded it.
void Camera::SetTargetTexture(int width, int height) {
    targetTexture = std::make_shared<RenderTexture>(width > 0 ? width : 1, height > 0 ? height : 1);
}

// With an interval of 3 and the last picture in frame 10, the next is due in frame 13. The weak
// pointer does not keep a replaced texture alive, and once expired it differs from any live
// target.
bool Camera::DueToRender(int64_t frame) const {
    return renderInterval <= 1 || frame - renderedFrame_ >= renderInterval || renderedInto_.lock() != targetTexture;
}

void Camera::RenderedIn(int64_t frame) {
    renderedFrame_ = frame;
    renderedInto_ = targetTexture;
}

// The strict comparison keeps the first camera found when depths are equal, so the choice then
// rests on the order of the active set.
Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : items())
        if (c->node()->CompareTag("MainCamera") && (!best || c->depth < best->depth)) best = c;
    return best;
}

void Camera::Deserialize(const FieldReader& r) {
    r.Get("orthographic", orthographic);
    r.Get("fieldOfView", fieldOfView);
    r.Get("orthographicSize", orthographicSize);
    r.Get("near", nearClipPlane);
    r.Get("far", farClipPlane);
    if (r.Has("cullingMask")) cullingMask = maskFromJson(r.json()["cullingMask"]);
    std::string flags;
    r.Get("clearFlags", flags);
    if (flags == "Skybox") clearFlags = ClearFlags::Skybox;
    else if (flags == "SolidColor") clearFlags = ClearFlags::SolidColor;
    else if (flags == "Depth") clearFlags = ClearFlags::Depth;
    else if (flags == "Nothing") clearFlags = ClearFlags::Nothing;
    else if (!flags.empty()) throw Error("clearFlags: unknown value \"" + flags + "\"");
    r.Get("backgroundColor", backgroundColor);
    r.Get("depth", depth);
    r.Get("renderInterval", renderInterval);
    if (renderInterval < 1) throw Error("renderInterval: expected a whole number of frames, at least 1");
    std::vector<float> v;
    r.Get("rect", v);
    if (v.size() == 4) rect = {v[0], v[1], v[2], v[3]};
    else if (!v.empty()) throw Error("rect: expected [x, y, w, h]");
    if (r.Has("targetTexture")) {
        const auto& t = r.json()["targetTexture"];
        if (!t.is_object() || !t.value("width", 0) || !t.value("height", 0))
            throw Error("targetTexture: expected { \"width\": w, \"height\": h }");
        SetTargetTexture(t["width"].get<int>(), t["height"].get<int>());
    }
}

}  // namespace engine
