// PointerHandleEvent.h -- forwards the event system's raw pointer callbacks to handler lists, and shows the
// widget pressed while a pointer holds it.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

class PointerHandleEvent : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    // Tint of the widget's graphic while held: pedals and steering buttons are held, never clicked, so the
    // darker face is the player's only sign that a press took.
    static constexpr float PRESSED_SHADE = 0.65f;

    engine::Event<const engine::PointerEventData&> OnDown, OnUp, OnEnter, OnExit;

    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnPointerEnter(const engine::PointerEventData& e) override { OnEnter.Invoke(e); }
    void OnPointerExit(const engine::PointerEventData& e) override { OnExit.Invoke(e); }
    void OnDisable() override { ShowPressed(false); }
    bool IsPressed() const { return _pressed; }

private:
    void ShowPressed(bool pressed);
    bool _pressed = false;
};
