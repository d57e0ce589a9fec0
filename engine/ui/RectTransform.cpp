// RectTransform.cpp -- the UI layout: a rectangle placed by anchors in its parent's rectangle.
#include "engine/ui/RectTransform.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {
// Computes where a UI node lies from its anchors, pivot and offsets. Sizes and positions are not
// stored: rect climbs through the parents on each call, and LocalToScreen multiplies the
// transforms up to a root canvas, which supplies its own size and screen mapping. The methods
// ending in In take the parent's rectangle from the caller and spare that climb.
RD_REGISTER_COMPONENT(RectTransform);

void RectTransform::Deserialize(const FieldReader& r) {
    r.Get("anchorMin", anchorMin);
    r.Get("anchorMax", anchorMax);
    r.Get("pivot", pivot);
    r.Get("anchoredPosition", anchoredPosition);
    r.Get("sizeDelta", sizeDelta);
}

RectTransform* RectTransform::Of(const Node* n) { return n ? n->GetComponent<RectTransform>() : nullptr; }

Rect RectTransform::parentRect() const {
    Node* p = node()->parent();
    if (auto* prt = RectTransform::Of(p)) return prt->rect();
    // Without a parent rectangle the anchors add nothing and sizeDelta alone is the size.
    return {0, 0, 0, 0};
}

Rect RectTransform::rect() const { return RectIn(parentRect()); }

Canvas* RectTransform::rootCanvasHere() const {
    return canvasHere_ && canvasHere_->isRootCanvas() ? canvasHere_ : nullptr;
}

Rect RectTransform::RectIn(const Rect& pr) const {
    Vec2 sz;
    if (Canvas* cv = rootCanvasHere()) {
        sz = cv->size();
    } else {
        // Anchored span plus sizeDelta: anchors 0.25 to 0.75 in a width of 800 with sizeDelta 20
        // give 420.
        sz = {pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    }
    // The origin is the pivot: width 100 with pivot 0.5 starts at -50.
    return {-pivot.x * sz.x, -pivot.y * sz.y, sz.x, sz.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Vec2 want) {
    Rect pr = parentRect();
    sizeDelta = {want.x - pr.width * (anchorMax.x - anchorMin.x), want.y - pr.height * (anchorMax.y - anchorMin.y)};
}

Vec2 RectTransform::localPosition() const { return LocalPositionIn(parentRect()); }

Vec2 RectTransform::LocalPositionIn(const Rect& pr) const {
    // The pivot picks a point between the anchors; for 0.25 to 0.75, pivot 0.5 and a parent from
    // -400 to 400 that is 0.
    Vec2 ref{pr.x + pr.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
             pr.y + pr.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
    return ref + anchoredPosition;
}

void RectTransform::SetLocalPosition(Vec2 p) { anchoredPosition += p - localPosition(); }

Affine2 RectTransform::LocalToParent() const { return LocalToParentIn(parentRect()); }

Affine2 RectTransform::LocalToParentIn(const Rect& pr) const {
    if (Canvas* cv = rootCanvasHere()) return cv->CanvasToScreen();
    const Vec3& s = node()->localScale();
    // Most UI nodes are not rotated: skip turning the quaternion into angles for them.
    float z = node()->localRotation() == Quat::identity() ? 0.0f : node()->localEulerAngles().z;
    return Affine2::TRS(LocalPositionIn(pr), z, {s.x, s.y});
}

Affine2 RectTransform::LocalToScreen() const {
    Affine2 m = LocalToParent();
    // The canvas matrix already reaches the screen, so parents above it must not be applied.
    if (rootCanvasHere()) return m;
    if (auto* prt = RectTransform::Of(node()->parent())) return prt->LocalToScreen() * m;
    return m;
}

void RectTransform::GetScreenCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine2 m = LocalToScreen();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.height});
    out[2] = m.Apply({r.x + r.width, r.y + r.height});
    out[3] = m.Apply({r.x + r.width, r.y});
}

Vec2 RectTransform::ScreenCenter() const { return LocalToScreen().Apply(rect().center()); }

bool RectTransform::ContainsScreenPoint(Vec2 p) const {
    Affine2 inv;
    // A transform flattened by a zero scale has no inverse and contains no point.
    if (!LocalToScreen().Invert(inv)) return false;
    return rect().Contains(inv.Apply(p));
}

Canvas* RectTransform::canvas() const { return node()->GetComponentInParent<Canvas>(); }

}  // namespace engine
