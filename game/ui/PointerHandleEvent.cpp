// PointerHandleEvent.cpp -- pointer callbacks to handlers, the pressed shade as a quick tint fade; usable in
// panel files.
#include "game/ui/PointerHandleEvent.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"

RD_REGISTER_COMPONENT(PointerHandleEvent);

void PointerHandleEvent::OnPointerDown(const engine::PointerEventData& e) {
    ShowPressed(true);
    OnDown.Invoke(e);
}

void PointerHandleEvent::OnPointerUp(const engine::PointerEventData& e) {
    ShowPressed(false);
    OnUp.Invoke(e);
}

void PointerHandleEvent::ShowPressed(bool pressed) {
    if (_pressed == pressed) return;
    _pressed = pressed;
    if (auto* g = node()->GetComponent<engine::Graphic>()) {
        const float k = pressed ? PRESSED_SHADE : 1.0f;
        g->CrossFadeColor(engine::Color(k, k, k, 1), 0.05f, true, false);
    }
}
