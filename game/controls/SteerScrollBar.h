// SteerScrollBar.h -- the steering slider (0 left ... 1 right): the finger holding it sets the value, and the
// child "Handle" shows it.
#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

class SteerScrollBar : public engine::Component, public engine::IPointerDownHandler, public engine::IDragHandler {
public:
    float value() const { return _value; }
    void SetValue(float v);

    void OnPointerDown(const engine::PointerEventData& e) override { Follow(e.position); }
    void OnDrag(const engine::PointerEventData& e) override { Follow(e.position); }

private:
    void Follow(engine::Vec2 screenPoint);
    void PlaceHandle();

    float _value = 0.5f;
};
