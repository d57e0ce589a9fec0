// Button.cpp -- the click of a button.
#include "engine/ui/Button.h"

#include "engine/assets/Prefab.h"

namespace engine {
RD_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
