// VehicleImpact.cpp -- durability points, the halved tuning at zero, and hits on street furniture.
#include "game/vehicle/VehicleImpact.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/config/UtilsTools.h"
#include "game/config/VehicleContent.h"
#include "game/dialogs/notices/WarnDialog.h"
#include "game/props/BaseImpactItem.h"
#include "game/save/SaveDataManager.h"
#include "game/vehicle/VehicleData.h"
#include "game/vehicle/VehiclePropertyConfig.h"

// Keeps a vehicle's durability as points between zero and a total that scales with body mass, and
// changes the driving tuning when the points run out or come back. LoadDurableInfo sets the total,
// the points and the wear rate, so it has to run before hits and wear mean anything. Wear and hits
// take points through CutDurable and AddDurableByPercent returns them; both pass through
// ChangeDurable, which clamps and warns. One flag records whether the breakdown tuning is in
// force.
RD_REGISTER_COMPONENT(VehicleImpact);

namespace {
// Reads the levels from the save on every call, so an upgrade counts the next time a tuning is
// applied.
VehiclePropertyConfig propertyOf(int vehicleId) {
    const VehicleInfo& info = SaveDataManager::Instance().GetVehicleInfo(vehicleId);
    return VehiclePropertyConfig(UtilsTools::FindVehicleContent(vehicleId), info.PowerLv, info.ControlLv);
}
}  // namespace

// Returns a reference, so the action can be replaced; an empty one shows nothing.
std::function<void()>& VehicleImpact::ShowLowDurableWarnDialog() {
    static std::function<void()> show = [] { WarnDialog::Instance().ShowByAnim(); };
    return show;
}

void VehicleImpact::Awake() { Init(); }

void VehicleImpact::Init() {
    CurRigidbody = GetComponent<engine::Rigidbody>();
    _vehicleData = GetComponent<VehicleData>();
    // Hits and wear are ignored until something sets this to true.
    IsOpenImpact = false;
}

float VehicleImpact::mass() const { return CurRigidbody ? CurRigidbody->mass() : 0.0f; }

// Needs the VehicleData found by Init, with its id already set. The save holds durability per unit
// of mass: at mass 2000, a total coefficient of 10 gives 20000 points and a saved 4 gives 8000.
void VehicleImpact::LoadDurableInfo() {
    const int id = _vehicleData->VehicleId();
    const VehicleInfo& info = SaveDataManager::Instance().GetVehicleInfo(id);
    const VehicleContent& content = UtilsTools::FindVehicleContent(id);
    const float m = mass();
    TotalDruable = content.GetTotalDurableCoef(info.DurableLv) * m;
    // A save written under other rules still lands inside [0, total].
    SurplusDruable = std::clamp(info.CurDurableCoef * m, 0.0f, TotalDruable);
    AutoCutDownDrubaleSpeed = content.AutoCutDownDurableCoef * m;
    _doneBreakDownPunishment = false;
    // A vehicle saved at zero starts with the breakdown tuning at once, without waiting for
    // another loss.
    if (SurplusDruable <= 0) BreakDownPunishment();
}

void VehicleImpact::SaveDurableInfo() {
    const float m = mass();
    // Avoids dividing by zero and leaves the saved value alone when there is no body.
    if (m <= 0) return;
    SaveDataManager::Instance().SaveDurableInfo(_vehicleData->VehicleId(), SurplusDruable / m);
}

void VehicleImpact::CutDurable(float value) {
    ChangeDurable(-value);
    // True again on each loss at zero; the flag behind the Try call keeps the tuning from being
    // applied repeatedly.
    if (SurplusDruable <= 0) TryDoBreakDownPunishment();
}

void VehicleImpact::ChangeDurable(float value) {
    SurplusDruable = std::clamp(SurplusDruable + value, 0.0f, TotalDruable);
    // Without a total there is no meaningful share to compare with the warning level.
    if (TotalDruable <= 0 || !_vehicleData) return;
    const int id = _vehicleData->VehicleId();
    // The saved mark limits the warning to once per vehicle while it stays set. It is set even
    // when no action is there to show.
    if (CurSurplusDruablePercent() < LowDurableWarn && !SaveDataManager::Instance().GetDurableWarn(id)) {
        if (ShowLowDurableWarnDialog()) ShowLowDurableWarnDialog()();
        SaveDataManager::Instance().SetDurableWarn(id, true);
    }
}

// The argument is a fraction of the total, so 0.25 of 20000 adds 5000 points. Normal tuning
// returns with the first point above zero, not at full durability.
void VehicleImpact::AddDurableByPercent(float percent) {
    ChangeDurable(TotalDruable * percent);
    if (SurplusDruable > 0) TryRecoverVehicleProperty();
}

void VehicleImpact::TryDoBreakDownPunishment() {
    if (!_doneBreakDownPunishment) BreakDownPunishment();
}

void VehicleImpact::TryRecoverVehicleProperty() {
    if (_doneBreakDownPunishment) RecoverVehicleProperty();
}

void VehicleImpact::BreakDownPunishment() {
    if (_vehicleData && _vehicleData->VehicleController)
        propertyOf(_vehicleData->VehicleId()).ApplyBreakDown(*_vehicleData->VehicleController);
    // Set even without a controller to tune, so later losses at zero do not try again.
    _doneBreakDownPunishment = true;
}

void VehicleImpact::RecoverVehicleProperty() {
    if (_vehicleData && _vehicleData->VehicleController)
        propertyOf(_vehicleData->VehicleId()).ApplyNormal(*_vehicleData->VehicleController);
    _doneBreakDownPunishment = false;
}

void VehicleImpact::Update() {
    if (!IsOpenImpact || !_vehicleData || !_vehicleData->VehicleController) return;
    // The absolute speed makes reversing wear the vehicle too. Scaling by the frame time keeps the
    // loss per second steady: at 50 points a second, a 0.02 s frame costs 1.
    if (std::fabs(_vehicleData->VehicleController->speed()) > CHECK_VEHICLE_SPEED)
        CutDurable(engine::Time::deltaTime() * AutoCutDownDrubaleSpeed);
}

void VehicleImpact::OnCollisionEnter(const engine::Collision& collision) {
    if (!IsOpenImpact) return;
    const float j = GetImpulseValue(collision.impulse);
    engine::Rigidbody* hitBody = collision.rigidbody;
    engine::Node* hitNode = hitBody ? hitBody->node() : collision.node;
    BaseImpactItem* item = hitNode && hitNode->CompareTag(IMPACT_ITEM_TAG) ? hitNode->GetComponent<BaseImpactItem>() : nullptr;
    // Anything that is not an impact item, such as a wall, costs the full impulse value in points.
    if (!item) {
        CutDurable(j);
        return;
    }
    const float c = item->DamageVehicleCoef;
    if (!item->IslockGround) {
        item->BeHit(j);
        CutDurable(j * c);
        item->OpenAutoClean();
        return;
    }
    // A locked item holds up to and including this threshold; only a larger impulse breaks it
    // loose.
    const float b = item->BreakageImpluse;
    if (j <= b) {
        CutDurable(j * c);
        item->BeHit(j);
        return;
    }
    // Broken loose: the vehicle passes the impulse above the threshold to the item as in an elastic hit.
    item->Crash(collision);
    item->BeHit(j);
    const engine::Vec3 n = collision.impulse / j;
    const float mV = mass(), mI = item->Mass();
    // With masses 2000 and 500, j 10000, b 4000 and n of unit length, v is 3, the item's speed 3 *
    // 1.6 = 4.8 and p 2400.
    const float v = (j - b) / mV;
    const engine::Vec3 p = n * (v * (2 * mV / (mV + mI)) * mI);
    if (!collision.contacts.empty() && item->CurRigidbody) {
        // A kinematic body does not respond to impulses, so it is released before the push. The
        // collision impulse points towards the vehicle, hence -p for the item.
        item->CurRigidbody->SetIsKinematic(false);
        item->CurRigidbody->AddForceAtPosition(-p, collision.contacts[0].point, engine::ForceMode::Impulse);
    }
    // The threshold is charged in full and only the passed impulse is scaled: with the numbers
    // above and c 0.5, 4000 + 1200 = 5200 points.
    CutDurable(b + p.Length() * c);
    // The same example leaves 3 * 1500 / 2500 = 1.8 going forward; a vehicle lighter than the item
    // gets the opposite sign and is thrown back.
    if (CurRigidbody) CurRigidbody->SetVelocity(n * (-(v * (mV - mI) / (mV + mI))));
}
