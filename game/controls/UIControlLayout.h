// UIControlLayout.h -- a stored arrangement of the driving screen: pedal, gear selector and gear info groups moved
// under anchor points, with the gear marks mirrored or not.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
}

class UIControlLayout : public engine::Component {
public:
    // The twelve nodes, set in the screen's asset.
    engine::Node* BtnBrakeRoot = nullptr;
    engine::Node* BtnBrakePoint = nullptr;
    engine::Node* GearSelectRoot = nullptr;
    engine::Node* GearSelectPoint = nullptr;
    engine::Node* GearInfoRoot = nullptr;
    engine::Node* GearInfoPoint = nullptr;
    engine::Node* SelectGearP = nullptr;
    engine::Node* SelectGearD = nullptr;
    engine::Node* SelectGearR = nullptr;
    engine::Node* InfoGearP = nullptr;
    engine::Node* InfoGearD = nullptr;
    engine::Node* InfoGearR = nullptr;

    void Deserialize(const engine::FieldReader& r) override;

protected:
    void ApplyLayout(const engine::Vec3& gearMarkScale);
};
