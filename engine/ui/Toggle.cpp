// Toggle.cpp -- toggling by click, its group's rule and the check graphic.
#include "engine/ui/Toggle.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
// Holds an on/off state and keeps it in step with the check graphic and an optional group. Clicks
// and the public setters meet in set, which asks the group before switching off and tells it after
// switching on. The group calls back into set to turn the other toggles off.
RD_REGISTER_COMPONENT(Toggle);

void Toggle::Deserialize(const FieldReader& r) {
    Selectable::Deserialize(r);
    r.Get("isOn", isOn_);
    if (Node* g = r.GetNode("graphic")) graphic_ = g->GetComponent<Graphic>();
    // isOn must be read by now: SetGroup announces this toggle to the group only if it is on.
    if (Node* g = r.GetNode("group")) SetGroup(g->GetComponent<ToggleGroup>());
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) group_->UnregisterToggle(this);
    group_ = g;
    if (g) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    showGraphic();
}

void Toggle::OnDestroy() {
    // The group keeps raw pointers, so a destroyed toggle must leave its list.
    if (group_) group_->UnregisterToggle(this);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::set(bool on, bool notify) {
    if (on == isOn_) return;
    // The group keeps one toggle on unless it allows none.
    if (!on && group_ && !group_->allowSwitchOff && group_->isActiveAndEnabled()) {
        // Switched off provisionally so that AnyTogglesOn counts only the others; if none is on,
        // the change is undone with no event.
        isOn_ = false;
        if (!group_->AnyTogglesOn()) {
            isOn_ = true;
            return;
        }
    }
    isOn_ = on;
    // isOn_ is already true here, and the others' listeners run before this toggle's own.
    if (on && group_) group_->NotifyToggleOn(this);
    showGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::showGraphic() {
    if (graphic_) graphic_->CrossFadeColor({1, 1, 1, isOn_ ? 1.0f : 0.0f}, 0, true, true);
}

}  // namespace engine
