// SteerScrollBar.cpp -- the value from the finger's place across the bar, and the handle placed to match.
#include "game/controls/SteerScrollBar.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

RD_REGISTER_COMPONENT(SteerScrollBar);

void SteerScrollBar::SetValue(float v) {
    _value = engine::Mathf::Clamp01(v);
    PlaceHandle();
}

void SteerScrollBar::Follow(engine::Vec2 screenPoint) {
    auto* rt = engine::RectTransform::Of(node());
    if (!rt) return;
    engine::Vec2 c[4];
    rt->GetScreenCorners(c);  // bottom-left, top-left, top-right, bottom-right
    SetValue(engine::Mathf::InverseLerp(c[0].x, c[3].x, screenPoint.x));
}

void SteerScrollBar::PlaceHandle() {
    engine::Node* handle = node()->Find("Handle");
    auto* bar = engine::RectTransform::Of(node());
    auto* rt = handle ? engine::RectTransform::Of(handle) : nullptr;
    if (!bar || !rt) return;
    const float travel = (bar->rect().width - rt->rect().width) * 0.5f;
    rt->anchoredPosition.x = (_value - 0.5f) * 2 * travel;
}
