// CollectRepair.cpp -- a repair kit restores a share of the driven vehicle's full durability.
#include "game/props/CollectRepair.h"

#include "game/core/BuildBind.h"
#include "game/props/PropPoolManager.h"
#include "game/vehicle/VehicleImpact.h"
#include "game/vehicle/VehicleManager.h"

// Turns the pickup of a repair kit into durability for the vehicle being driven, and ties the
// kit's wrapper to CollectRepairPool, which New takes from and CallPoolRecyle gives back to.
CollectRepair* CollectRepair::BuidBind(engine::Node& node) { return BuildBindOn<CollectRepair>(node); }

void CollectRepair::Collect() {
    // With no current vehicle there is nothing to repair, and the pickup passes without effect.
    if (VehicleImpact* impact = CitySimulation::VehicleManager::Instance()->CurVehicleImpact())
        impact->AddDurableByPercent(GameConfig::COLLECT_REPAIR_ADDTION_COFF);
}

CollectRepairObj* CollectRepairObj::New() {
    PropPoolManager* m = PropPoolManager::Instance();
    return m->GetObj(*m->CollectRepairPool);
}

void CollectRepairObj::CallPoolRecyle() {
    PropPoolManager* m = PropPoolManager::Instance();
    m->RecyleObj(this, *m->CollectRepairPool);
}
