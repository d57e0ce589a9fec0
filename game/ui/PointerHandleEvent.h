// PointerHandleEvent.h -- forwards the event system's raw pointer callbacks to handler lists.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerEventData.h"

// Turns four pointer callbacks into events that other code can subscribe to. Each override hands
// the event data it received straight to its own list, keeping no state and pairing nothing, so a
// subscriber that needs a press matched with a release must track that itself.
class PointerHandleEvent : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler,
                           public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
public:
    engine::Event<const engine::PointerEventData&> OnDown, OnUp, OnEnter, OnExit;

    void OnPointerDown(const engine::PointerEventData& e) override { OnDown.Invoke(e); }
    void OnPointerUp(const engine::PointerEventData& e) override { OnUp.Invoke(e); }
    void OnPointerEnter(const engine::PointerEventData& e) override { OnEnter.Invoke(e); }
    void OnPointerExit(const engine::PointerEventData& e) override { OnExit.Invoke(e); }
};
