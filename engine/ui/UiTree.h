// UiTree.h -- walks a canvas's active UI nodes in drawing order with their screen placement and group state.
#pragma once
#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParts.h"

namespace engine {

struct UiVisit {
    Node* node;
    const RectTransform* rt;
    Rect rect;         // in the node's rect space
    Affine2 toScreen;  // rect space to screen pixels
    float alpha;       // canvas groups multiplied down
    bool blocksRaycasts, interactable;
    Rect clip;         // screen scissor; width 0 = none
    bool clippedAway;  // a mask above leaves nothing visible
    const UiParts* parts;  // the node's UI components
};

namespace detail {
inline Rect screenBounds(const Affine2& m, const Rect& r) {
    Vec2 p[4] = {m.Apply({r.x, r.y}), m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height}),
                 m.Apply({r.x + r.width, r.y})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

inline Rect intersect(const Rect& a, const Rect& b, bool& empty) {
    if (a.width <= 0) return b;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    empty = x1 <= x0 || y1 <= y0;
    return empty ? Rect{0, 0, 0, 0} : Rect{x0, y0, x1 - x0, y1 - y0};
}

// f(const UiVisit&) returns false to skip the node's children.
template <class F>
void walk(Node* n, const UiVisit& parent, F& f) {
    const UiParts& parts = UiPartsOf(*n);
    const RectTransform* rt = parts.rect;
    UiVisit v = parent;
    v.node = n;
    v.rt = rt;
    v.parts = &parts;
    if (rt) {
        v.toScreen = parent.toScreen * rt->LocalToParentIn(parent.rect);
        v.rect = rt->RectIn(parent.rect);
    }
    if (CanvasGroup* g = parts.group; g && g->enabled()) {
        v.alpha *= g->alpha;
        v.blocksRaycasts = v.blocksRaycasts && g->blocksRaycasts;
        v.interactable = v.interactable && g->interactable;
    }
    if (RectMask2D* m = parts.mask; m && m->enabled() && !v.clippedAway) {
        bool empty = false;
        v.clip = intersect(parent.clip, screenBounds(v.toScreen, v.rect), empty);
        v.clippedAway = empty;
    }
    if (!f(v)) return;
    for (size_t i = 0; i < n->childCount(); ++i) {
        Node* c = n->child(i);
        if (c->activeSelf()) walk(c, v, f);
    }
}
}  // namespace detail

template <class F>
void WalkUi(Canvas& canvas, F&& f) {
    Node* root = canvas.node();
    UiVisit top{root, nullptr, {}, {}, 1, true, true, {0, 0, 0, 0}, false, nullptr};
    detail::walk(root, top, f);
}

}  // namespace engine
