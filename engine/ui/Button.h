// Button.h -- a selectable that raises onClick when a press is released over it.
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(const PointerEventData& e) override;
};

}  // namespace engine
