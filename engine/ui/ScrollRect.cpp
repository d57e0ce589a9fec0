// ScrollRect.cpp -- vertical scrolling: drag, rubber-band edges, inertia and the spring back.
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
// Scrolls the content vertically by writing its anchoredPosition.y. Drag events place it relative
// to values saved when the drag began, while LateUpdate measures the speed; after the release
// LateUpdate springs the content back, clamps it or lets it coast on velocity_. offsetY is the
// shared measure of how far the content is out of bounds, and both the drag and LateUpdate correct
// by it. OnDrag has an effect only between OnBeginDrag and OnEndDrag.
RD_REGISTER_COMPONENT(ScrollRect);

namespace {
// The editor's rubber band: the further past the edge, the less the content follows.
float rubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Grows with the overshoot but stays below viewSize: 50 past the edge of a view of 100 gives
    // (1 - 1 / 1.275) * 100, about 21.6.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}
}  // namespace

void ScrollRect::Deserialize(const FieldReader& r) {
    if (Node* n = r.GetNode("content")) content_ = n->GetComponent<RectTransform>();
    if (Node* n = r.GetNode("viewport")) viewport_ = n->GetComponent<RectTransform>();
    r.Get("vertical", vertical);
    r.Get("horizontal", horizontal);
    r.Get("inertia", inertia);
    r.Get("elasticity", elasticity);
    r.Get("decelerationRate", decelerationRate);
    if (r.Has("movementType")) {
        std::string m;
        r.Get("movementType", m);
        movementType = m == "Clamped" ? MovementType::Clamped : m == "Unrestricted" ? MovementType::Unrestricted
                                                                                   : MovementType::Elastic;
    }
}

RectTransform* ScrollRect::viewport() const {
    return viewport_ ? viewport_.get() : GetComponent<RectTransform>();
}

// Adds the content's own rect to its local position and compares that with the viewport's rect, so
// the content must be a direct child of the viewport with a scale of 1.
float ScrollRect::offsetY() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return 0;
    Rect vr = v->rect();
    Rect cr = c->rect();
    float cy0 = c->localPosition().y + cr.y, cy1 = cy0 + cr.height;
    float vy0 = vr.y, vy1 = vr.y + vr.height;
    // Content shorter than the view sticks to the top.
    if (cr.height <= vr.height) return vy1 - cy1;
    if (cy1 < vy1) return vy1 - cy1;
    // With the view at 0..100 and the content at 10..310, the gap of 10 below the content gives
    // -10.
    if (cy0 > vy0) return vy0 - cy0;
    return 0;
}

float ScrollRect::verticalNormalizedPosition() const {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return 0;
    Rect vr = v->rect(), cr = c->rect();
    float cy0 = c->localPosition().y + cr.y;
    if (cr.height <= vr.height) return cy0 > vr.y ? 1.0f : 0.0f;
    return (vr.y - cy0) / (cr.height - vr.height);
}

void ScrollRect::SetVerticalNormalizedPosition(float n) {
    RectTransform* c = content_.get();
    RectTransform* v = viewport();
    if (!c || !v) return;
    Rect vr = v->rect(), cr = c->rect();
    float hidden = std::max(0.0f, cr.height - vr.height);
    // At 0 the bottom edges meet, at 1 the top edges. For a view of 100 and content of 300, 0.5
    // puts the content's bottom 100 below the view's.
    float wantY0 = vr.y - Mathf::Clamp01(n) * hidden;
    float cy0 = c->localPosition().y + cr.y;
    c->anchoredPosition.y += wantY0 - cy0;
    velocity_ = 0;
}

float ScrollRect::screenToCanvasY(float pixels) const {
    RectTransform* v = viewport();
    if (!v) return pixels;
    Affine2 inv;
    if (!v->LocalToScreen().Invert(inv)) return 0;
    // Only the scale is applied, not the translation, so a result is meaningful as a difference,
    // as in OnDrag, where pointerStart_ is subtracted.
    return inv.d * pixels;
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!vertical || !content_) return;
    dragging_ = true;
    velocity_ = 0;
    dragStartPos_ = content_->anchoredPosition.y;
    // From where the finger went down: the content follows it exactly, the drag threshold included.
    pointerStart_ = screenToCanvasY(e.pressPosition.y);
    prevPos_ = dragStartPos_;
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !content_) return;
    // Starts again from the saved position at each event, so edge corrections do not pile up
    // during the drag.
    float target = dragStartPos_ + screenToCanvasY(e.position.y) - pointerStart_;
    content_->anchoredPosition.y = target;
    float off = offsetY();
    // Adding off lands exactly on the edge. Clamped stops there; Elastic leaves the reduced
    // overshoot from rubberDelta.
    if (off != 0) {
        if (movementType == MovementType::Clamped)
            content_->anchoredPosition.y += off;
        else if (movementType == MovementType::Elastic)
            content_->anchoredPosition.y += off - rubberDelta(off, viewport()->rect().height);
    }
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c || !vertical) return;
    float dt = Time::unscaledDeltaTime();
    // The drag speed below divides by dt.
    if (dt <= 0) return;
    float pos = c->anchoredPosition.y;
    if (dragging_) {
        // The release speed is the recent drag speed, smoothed over a few frames.
        float v = (pos - prevPos_) / dt;
        // At dt = 0.02 this takes over a fifth of the difference, from 0.1 on all of it. A finger
        // held still lets the speed fade before the release.
        velocity_ = velocity_ + (v - velocity_) * std::min(1.0f, dt * 10);
    } else {
        float off = offsetY();
        if (off != 0 && movementType == MovementType::Elastic) {
            float target = pos + off;
            c->anchoredPosition.y = Mathf::SmoothDamp(pos, target, elasticVelocity_, elasticity, dt);
            // Ends the approach within 0.01 instead of creeping on in ever smaller steps.
            if (std::fabs(c->anchoredPosition.y - target) < 0.01f) c->anchoredPosition.y = target;
            velocity_ = 0;
        } else if (off != 0 && movementType == MovementType::Clamped) {
            c->anchoredPosition.y += off;
            velocity_ = 0;
        } else if (inertia && std::fabs(velocity_) > 1) {
            // Raising the rate to dt makes the slowdown independent of the frame rate: two steps
            // of 0.5 s leave the same share as one of 1 s.
            velocity_ *= std::pow(decelerationRate, dt);
            c->anchoredPosition.y += velocity_ * dt;
        } else {
            velocity_ = 0;
        }
    }
    prevPos_ = c->anchoredPosition.y;
}

}  // namespace engine
