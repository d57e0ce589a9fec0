// Selectable.cpp -- state tracking from pointer events and the colour transition.
#include "engine/ui/Selectable.h"

#include "engine/assets/PrefabJson.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiParts.h"

namespace engine {

// Turns pointer events, the widget's own flag and the canvas groups above it into one visual
// state, and tints a target graphic to match. Deserialize must run before Awake, which picks a
// default target only if none was named. The pointer handlers and Update all go through refresh,
// which compares the current state with shown_ and starts a fade through DoStateTransition when it
// differs.
void Selectable::Deserialize(const FieldReader& r) {
    r.Get("interactable", interactable_);
    if (r.Has("targetGraphic")) {
        Node* n = r.GetNode("targetGraphic");
        targetGraphic_ = n ? n->GetComponent<Graphic>() : nullptr;
        // Set even if the node or its graphic was not found, so Awake does not replace a named but
        // absent target with the widget's own graphic.
        targetSet_ = true;
    }
    if (r.Has("transition")) {
        std::string t;
        r.Get("transition", t);
        if (t == "None")
            transition = Transition::None;
        else if (t == "ColorTint")
            transition = Transition::ColorTint;
        else
            throw Error("unsupported transition " + t + " (None or ColorTint)");
    }
    if (r.Has("colors")) {
        FieldReader c(r.json()["colors"], nullptr);
        c.Get("normalColor", colors.normalColor);
        c.Get("highlightedColor", colors.highlightedColor);
        c.Get("pressedColor", colors.pressedColor);
        c.Get("selectedColor", colors.selectedColor);
        c.Get("disabledColor", colors.disabledColor);
        c.Get("colorMultiplier", colors.colorMultiplier);
        c.Get("fadeDuration", colors.fadeDuration);
    }
}

// Like the editor, a widget without a named target tints the graphic on its own node.
void Selectable::Awake() {
    if (!targetSet_) targetGraphic_ = GetComponent<Graphic>();
}

// The walk starts at the widget's own node. One enabled group that is not interactable is enough
// to block it; disabled groups are ignored.
bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (Node* n = node(); n; n = n->parent())
        if (const CanvasGroup* g = UiPartsOf(*n).group; g && g->enabled() && !g->interactable) return false;
    return true;
}

// The order is the priority: a press still shows after the finger slides off, and Disabled hides
// both pointer flags. Selected is never returned here.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::StateColor(const ColorBlock& b, SelectionState s) {
    switch (s) {
        case SelectionState::Normal: return b.normalColor;
        case SelectionState::Highlighted: return b.highlightedColor;
        case SelectionState::Pressed: return b.pressedColor;
        case SelectionState::Selected: return b.selectedColor;
        case SelectionState::Disabled: return b.disabledColor;
    }
    return Color::black();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint || !targetGraphic_) return;
    // The first true makes the fade ignore the time scale, so widgets still react while the game
    // is paused; the second includes alpha, which disabledColor lowers by default.
    targetGraphic_->CrossFadeColor(StateColor(colors, state) * colors.colorMultiplier, instant ? 0 : colors.fadeDuration,
                                   true, true);
}

void Selectable::refresh(bool instant) {
    SelectionState s = currentSelectionState();
    // Update calls this each frame; without the early return the fade would restart every time. An
    // instant refresh passes through even for an unchanged state, so OnEnable reapplies the tint.
    if (shownOnce_ && s == shown_ && !instant) return;
    shown_ = s;
    shownOnce_ = true;
    DoStateTransition(s, instant);
}

void Selectable::OnEnable() { refresh(true); }

void Selectable::OnDisable() {
    // Cleared so the widget does not come back pressed or highlighted when enabled again.
    pointerDown_ = pointerInside_ = false;
    shown_ = SelectionState::Normal;
    // Bypasses refresh, which would pick the Disabled colour for a widget that is not
    // interactable.
    DoStateTransition(SelectionState::Normal, true);
}

// Canvas groups and the interactable flag may change at any time; the state follows within the frame.
void Selectable::Update() { refresh(false); }

void Selectable::OnPointerDown(const PointerEventData&) {
    pointerDown_ = true;
    refresh(false);
}
void Selectable::OnPointerUp(const PointerEventData&) {
    // pointerInside_ is left alone, so releasing over the widget goes to Highlighted, not Normal.
    pointerDown_ = false;
    refresh(false);
}
void Selectable::OnPointerEnter(const PointerEventData&) {
    pointerInside_ = true;
    refresh(false);
}
void Selectable::OnPointerExit(const PointerEventData&) {
    pointerInside_ = false;
    refresh(false);
}

}  // namespace engine
