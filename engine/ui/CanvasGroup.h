// CanvasGroup.h -- alpha for a whole UI subtree (multiplied down the tree) and whether it takes touches.
#pragma once
#include "engine/core/Component.h"

namespace engine {

// Fields in asset files: "alpha", "blocksRaycasts", "interactable".
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;  // off: touches pass through the whole subtree
    bool interactable = true;    // off: the subtree's widgets do not react

    void Deserialize(const FieldReader& r) override;
};

}  // namespace engine
