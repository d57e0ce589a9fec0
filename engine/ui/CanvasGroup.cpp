// CanvasGroup.cpp -- fields of the canvas group.
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Prefab.h"

namespace engine {
RD_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Deserialize(const FieldReader& r) {
    r.Get("alpha", alpha);
    r.Get("blocksRaycasts", blocksRaycasts);
    r.Get("interactable", interactable);
}

}  // namespace engine
