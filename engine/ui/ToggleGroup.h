// ToggleGroup.h -- keeps at most one of its toggles on (exactly one unless switching off is allowed).
#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;
    void Deserialize(const FieldReader& r) override;

    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // A toggle of the group turned on: the others go off.
    void NotifyToggleOn(Toggle* t);
    bool AnyTogglesOn() const;
    void SetAllTogglesOff();

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
