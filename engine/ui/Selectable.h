// Selectable.h -- base of the interactive widgets: interactable flag and the colour tint by state.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {


struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

// Fields in asset files: "interactable", "targetGraphic" (node path; default the graphic on this node),
//   "transition": "ColorTint" | "None", "colors": { "normalColor", "highlightedColor", "pressedColor",
//   "selectedColor", "disabledColor", "colorMultiplier", "fadeDuration" }.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    ColorBlock colors;
    Transition transition = Transition::ColorTint;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    Graphic* targetGraphic() const { return targetGraphic_.get(); }
    void SetTargetGraphic(Graphic* g) { targetGraphic_ = g; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;

    void Deserialize(const FieldReader& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerEnter(const PointerEventData&) override;
    void OnPointerExit(const PointerEventData&) override;

protected:
    // Shows a state; the base tints the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    static Color StateColor(const ColorBlock& block, SelectionState state);
    bool isPointerDown() const { return pointerDown_; }

private:
    void refresh(bool instant);
    bool interactable_ = true, pointerDown_ = false, pointerInside_ = false;
    Ref<Graphic> targetGraphic_;
    bool targetSet_ = false;
    SelectionState shown_ = SelectionState::Normal;
    bool shownOnce_ = false;
};

}  // namespace engine
