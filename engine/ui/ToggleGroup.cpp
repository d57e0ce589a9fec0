// ToggleGroup.cpp -- the group's one-on rule.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/ui/Toggle.h"

namespace engine {
// Tracks member toggles by raw pointer and switches the rest off when one reports itself on. It
// works through each toggle's SetIsOn, which in turn checks allowSwitchOff and AnyTogglesOn, so
// the flag is raised for the length of a forced switch-off.
RD_REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Deserialize(const FieldReader& r) { r.Get("allowSwitchOff", allowSwitchOff); }

void ToggleGroup::RegisterToggle(Toggle* t) {
    // Registering the same toggle twice leaves one entry.
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) { toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end()); }

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    for (Toggle* t : toggles_)
        if (t != on && t->isOn()) {
            // Switching off here must not be refused by the one-on rule: on is already on.
            bool keep = allowSwitchOff;
            allowSwitchOff = true;
            t->SetIsOn(false);
            allowSwitchOff = keep;
        }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->isOn(); });
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    // Without this the last toggle still on would find no other on and refuse to go off.
    allowSwitchOff = true;
    for (Toggle* t : toggles_) t->SetIsOn(false);
    allowSwitchOff = keep;
}

}  // namespace engine
