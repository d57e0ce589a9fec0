// CityConfig.h -- the city scene's configuration: show positions, street impact items and rescue parking points.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Node;
}
class VehicleShowPos;
class BaseImpactItem;

class CityConfig : public engine::Component {
public:
    // Filled by the authoring step from the children "VehicleShowPos", "ImpactItem" and "RescuePosFather".
    std::vector<engine::Ref<VehicleShowPos>> VehicleShowPoss;
    std::vector<engine::Ref<BaseImpactItem>> ImpactItems;
    std::vector<engine::Ref<engine::Node>> RescuePosList;

    VehicleShowPos* CurVehicleShowPos() const { return _curVehicleShowPos.get(); }
    // A uniformly drawn show position, kept as the current one; an error when there is none.
    VehicleShowPos* RandomVehiclePos();
    // The same draw among the positions farther than clearance from a point (any position when none is).
    VehicleShowPos* RandomVehiclePosAwayFrom(const engine::Vec3& point, float clearance);
    // Puts every street item back where the city placed it (items cleaned away stay away).
    void RecoverImpactItem();
    // The rescue point nearest to the vehicle (the first of equally near ones); with no points, the vehicle
    // itself, levelled.
    engine::Node* FindNearlyRescuePos(engine::Node* vehicle) const;

    // The authoring step: the city's markers are collected once, when the configuration first becomes active.
    void Awake() override;

private:
    void LoadVehicleShowPos();
    void LoadImpactItems();
    void LoadRescuePos();

    engine::Ref<VehicleShowPos> _curVehicleShowPos;
};
