// UIControlLayout.cpp -- moving the groups under their anchor points and scaling the six gear marks.
#include "game/controls/UIControlLayout.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "game/controls/UIControlLayoutLeft.h"
#include "game/controls/UIControlLayoutRight.h"

// Reads node references from the screen's asset and, when SetLayout of either registered class
// calls ApplyLayout, hangs each group under its anchor point and gives the gear marks one common
// scale. The two classes differ only in the scale they pass: x is -1 on the left and 1 on the
// right.
RD_REGISTER_COMPONENT(UIControlLayoutLeft);
RD_REGISTER_COMPONENT(UIControlLayoutRight);

void UIControlLayout::Deserialize(const engine::FieldReader& r) {
    // A key absent from the asset leaves its pointer as it was, null by default, and ApplyLayout
    // skips null nodes.
    auto node = [&](const char* key, engine::Node*& out) {
        if (r.Has(key)) out = r.GetNode(key);
    };
    node("BtnBrakeRoot", BtnBrakeRoot);
    node("BtnBrakePoint", BtnBrakePoint);
    node("GearSelectRoot", GearSelectRoot);
    node("GearSelectPoint", GearSelectPoint);
    node("GearInfoRoot", GearInfoRoot);
    node("GearInfoPoint", GearInfoPoint);
    node("SelectGearP", SelectGearP);
    node("SelectGearD", SelectGearD);
    node("SelectGearR", SelectGearR);
    node("InfoGearP", InfoGearP);
    node("InfoGearD", InfoGearD);
    node("InfoGearR", InfoGearR);
}

void UIControlLayout::ApplyLayout(const engine::Vec3& gearMarkScale) {
    const std::pair<engine::Node*, engine::Node*> moves[] = {
        {BtnBrakeRoot, BtnBrakePoint}, {GearSelectRoot, GearSelectPoint}, {GearInfoRoot, GearInfoPoint}};
    for (auto [group, point] : moves) {
        if (!group || !point) continue;
        group->SetParent(point, false);
        group->SetLocalPosition(engine::Vec3::zero());
        group->SetLocalScale(engine::Vec3::one());
    }
    // The scale is assigned, not multiplied, so going from left to right turns x from -1 back to
    // 1.
    for (engine::Node* mark : {SelectGearP, SelectGearD, SelectGearR, InfoGearP, InfoGearD, InfoGearR})
        if (mark) mark->SetLocalScale(gearMarkScale);
}
