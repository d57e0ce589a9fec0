// CityConfig.cpp -- collects the city's markers and answers where a vehicle may be parked or rescued to.
#include "game/vehicle/CityConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "game/props/BaseImpactItem.h"
#include "game/vehicle/VehicleShowPos.h"

// Gathers three groups of city markers from named children when it wakes, then answers position
// queries from those lists. Each loader empties its list before filling it, so a missing parent
// node leaves an empty list rather than an error. The two random draws share one remembered show
// position, while the rescue search leaves the configuration as it is but may turn the vehicle it
// is given.
RD_REGISTER_COMPONENT(CityConfig);

namespace {
constexpr const char* kTag = "CityConfig";
}

void CityConfig::Awake() {
    LoadVehicleShowPos();
    LoadImpactItems();
    LoadRescuePos();
}

void CityConfig::LoadVehicleShowPos() {
    engine::Log::Info(kTag, "加载车量展示点...");
    VehicleShowPoss.clear();
    if (engine::Node* father = node()->Find("VehicleShowPos")) {
        std::vector<VehicleShowPos*> found;
        father->GetComponentsInChildren<VehicleShowPos>(found, true);
        VehicleShowPoss.assign(found.begin(), found.end());
    }
    engine::Log::Info(kTag, "加载车量展示点-完成");
}

void CityConfig::LoadImpactItems() {
    engine::Log::Info(kTag, "加载并初始化冲撞物...");
    ImpactItems.clear();
    if (engine::Node* father = node()->Find("ImpactItem")) {
        std::vector<BaseImpactItem*> found;
        father->GetComponentsInChildren<BaseImpactItem>(found, true);
        for (BaseImpactItem* item : found) {
            // Initialised before it is stored, so RecoverImpactItem works on items whose
            // InitSetCom has run.
            item->InitSetCom();
            ImpactItems.emplace_back(item);
        }
    }
    engine::Log::Info(kTag, "加载并初始化冲撞物-完成");
}

void CityConfig::RecoverImpactItem() {
    for (auto& item : ImpactItems)
        if (item) item->RecoverItem();
}

void CityConfig::LoadRescuePos() {
    engine::Log::Info(kTag, "加载并初始化救援停车点...");
    RescuePosList.clear();
    // Direct children only, in child order; that order settles ties in FindNearlyRescuePos.
    if (engine::Node* father = node()->Find("RescuePosFather"))
        for (size_t i = 0; i < father->childCount(); ++i) RescuePosList.emplace_back(father->child(i));
    engine::Log::Info(kTag, "加载并初始化救援停车点-完成");
}

VehicleShowPos* CityConfig::RandomVehiclePos() {
    if (VehicleShowPoss.empty()) throw engine::Error("VehicleShowPoss 为空");
    _curVehicleShowPos = VehicleShowPoss[engine::Random::Range(0, static_cast<int>(VehicleShowPoss.size()))];
    return _curVehicleShowPos.get();
}

VehicleShowPos* CityConfig::RandomVehiclePosAwayFrom(const engine::Vec3& point, float clearance) {
    auto clear = [&](const engine::Ref<VehicleShowPos>& p) {
        // Squared lengths spare a root. A position exactly at the clearance does not count as
        // clear, and null entries are dropped here.
        return p && (p->ShowPosition() - point).SqrLength() > clearance * clearance;
    };
    const int count = static_cast<int>(std::count_if(VehicleShowPoss.begin(), VehicleShowPoss.end(), clear));
    // With nothing far enough away the clearance is given up; an empty list still ends in
    // RandomVehiclePos's error.
    if (count == 0) return RandomVehiclePos();
    int pick = engine::Random::Range(0, count);
    // Walks to the drawn one of the clear positions. If B and D of A, B, C, D are clear and pick
    // is 1, B lowers it to 0 and D is taken; pick then goes negative, so no later position can
    // match.
    for (const auto& p : VehicleShowPoss)
        if (clear(p) && pick-- == 0) _curVehicleShowPos = p;
    return _curVehicleShowPos.get();
}

engine::Node* CityConfig::FindNearlyRescuePos(engine::Node* vehicle) const {
    if (RescuePosList.empty()) {
        engine::Vec3 f = vehicle->forward();
        f.y = 0;
        // A vehicle standing on its nose or tail has no horizontal forward; its up then tells the heading.
        if (f.Length() < 1e-4f) {
            f = vehicle->up();
            f.y = 0;
        }
        // Looking along a horizontal direction drops pitch and roll but keeps the heading.
        if (f.Length() >= 1e-4f) vehicle->SetRotation(engine::Quat::LookRotation(f.Normalized()));
        engine::Log::Error("救援点为空!取当前车辆位置");
        return vehicle;
    }
    const engine::Vec3 at = vehicle->position();
    engine::Node* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (auto& ref : RescuePosList) {
        engine::Node* p = ref.get();
        // Dead entries are passed over; if the list holds nothing else, the result is null.
        if (!p) continue;
        float d = engine::Vec3::Distance(p->position(), at);
        if (d < bestDistance) bestDistance = d, best = p;
    }
    return best;
}
