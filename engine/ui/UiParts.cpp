// UiParts.cpp -- filling a node's UI parts slot.
#include "engine/ui/UiParts.h"

#include <memory>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Returns the component pointers cached on the node, refilling them when the stored version
// differs from the node's. The first call creates the cache and hands its ownership to the node.
// Enabled states are not part of it, so callers test those themselves.
const UiParts& UiPartsOf(const Node& node) {
    auto* parts = static_cast<UiParts*>(node.uiSlot());  // the UI is the slot's only user
    if (parts && parts->version == node.componentsVersion()) return *parts;
    if (!parts) {
        auto made = std::make_unique<UiParts>();
        parts = made.get();
        node.SetUiSlot(std::move(made));
    }
    parts->version = node.componentsVersion();
    parts->rect = node.GetComponent<RectTransform>();
    parts->group = node.GetComponent<CanvasGroup>();
    parts->mask = node.GetComponent<RectMask2D>();
    parts->graphics.clear();
    node.GetComponents<Graphic>(parts->graphics);
    return *parts;
}

}  // namespace engine
