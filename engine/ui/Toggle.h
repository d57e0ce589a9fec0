// Toggle.h -- an on/off widget with a check graphic, optionally one of a group.
#pragma once
#include "engine/core/Event.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/Selectable.h"

namespace engine {


// Fields in asset files: those of Selectable, "isOn", "graphic" (node path of the check mark), "group"
//   (node path of a ToggleGroup).
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { set(on, true); }
    void SetIsOnWithoutNotify(bool on) { set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);
    Graphic* graphic() const { return graphic_.get(); }

    void Deserialize(const FieldReader& r) override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnPointerClick(const PointerEventData& e) override;

private:
    void set(bool on, bool notify);
    void showGraphic();
    bool isOn_ = false;
    Ref<Graphic> graphic_;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
