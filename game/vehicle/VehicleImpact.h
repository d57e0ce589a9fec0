// VehicleImpact.h -- durability of the driven vehicle: wear, collision damage, break-down and the response
// against street impact items.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

class VehicleData;

class VehicleImpact : public engine::Component {
public:
    static constexpr float CHECK_VEHICLE_SPEED = 1;  // m/s above which the vehicle wears
    static constexpr float LowDurableWarn = 0.1f;     // share of the total below which the player is warned
    static constexpr const char* IMPACT_ITEM_TAG = "ImpactItem";

    // Shows the low-durability warning: the warning dialog, unless a test put something else in.
    static std::function<void()>& ShowLowDurableWarnDialog();

    engine::Ref<VehicleData> _vehicleData;
    engine::Ref<engine::Rigidbody> CurRigidbody;
    float SurplusDruable = 0;
    float TotalDruable = 0;
    float AutoCutDownDrubaleSpeed = 0;
    bool IsOpenImpact = false;

    // 0..1; 0 while no total is known.
    float CurSurplusDruablePercent() const { return TotalDruable > 0 ? SurplusDruable / TotalDruable : 0.0f; }
    bool IsBreakDown() const { return _doneBreakDownPunishment; }

    void Init();
    void OpenImpact() { IsOpenImpact = true; }
    void CloseImpact() { IsOpenImpact = false; }
    // Points from the save (coefficients per kg of the body's mass); saved at zero, it breaks down at once.
    void LoadDurableInfo();
    void SaveDurableInfo();
    void CutDurable(float value);
    void ChangeDurable(float value);
    // Adds a share of the total; a broken-down vehicle with points again recovers.
    void AddDurableByPercent(float percent);
    void TryDoBreakDownPunishment();
    void TryRecoverVehicleProperty();
    static float GetImpulseValue(const engine::Vec3& impulse) { return impulse.Length(); }

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void BreakDownPunishment();
    void RecoverVehicleProperty();
    float mass() const;

    bool _doneBreakDownPunishment = false;
};
