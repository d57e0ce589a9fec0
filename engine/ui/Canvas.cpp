// Canvas.cpp -- canvas size and placement on the screen, and the list of canvases in drawing order.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace engine {
RD_REGISTER_COMPONENT(Canvas);

namespace {
std::vector<Canvas*>& live() {
    static std::vector<Canvas*> v;
    return v;
}
int g_serial = 0;
}  // namespace

void Canvas::Deserialize(const FieldReader& r) { r.Get("sortingOrder", sortingOrder); }

// The canvas's rectangle is the root of its tree's layout.
void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) node()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (auto* rt = GetComponent<RectTransform>()) rt->canvasHere_ = this;
    enableSerial_ = ++g_serial;
    live().push_back(this);
}

void Canvas::OnDisable() {
    if (auto* rt = GetComponent<RectTransform>(); rt && rt->canvasHere_ == this) rt->canvasHere_ = nullptr;
    live().erase(std::remove(live().begin(), live().end(), this), live().end());
}

float Canvas::scaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())) : 1.0f;
}

Vec2 Canvas::size() const {
    float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Affine2 Canvas::CanvasToScreen() const {
    float s = scaleFactor();
    return Affine2::TRS({Screen::width() * 0.5f, Screen::height() * 0.5f}, 0, {s, s});
}

bool Canvas::isRootCanvas() const {
    for (Node* p = node()->parent(); p; p = p->parent())
        if (p->GetComponent<RectTransform>()) return false;
    return true;
}

const std::vector<Canvas*>& Canvas::Sorted() {
    auto& v = live();
    // Insertion sort: the list is short and nearly always already in order, so this costs nothing per frame.
    for (size_t i = 1; i < v.size(); ++i)
        for (size_t j = i; j > 0; --j) {
            Canvas* a = v[j - 1];
            Canvas* b = v[j];
            bool swap = a->sortingOrder > b->sortingOrder ||
                        (a->sortingOrder == b->sortingOrder && a->enableSerial_ > b->enableSerial_);
            if (!swap) break;
            std::swap(v[j - 1], v[j]);
        }
    return v;
}

}  // namespace engine
