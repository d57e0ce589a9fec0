// BaseImpactItem.h -- street furniture that reacts to the vehicle: held items break loose above their
// threshold, loose items are pushed and cleaned away once they rest.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

// A kind's row: held at start, breakage threshold (N*s), share of a hit taken from the vehicle, mass (kg),
// seconds at rest before a loose item is cleaned away.
struct ImpactItemKind {
    bool IsLockGround;
    float BreakageImpluse;
    float DamageVehicleCoef;
    float Mass;
    float AutoCleanDelay;
};

class BaseImpactItem : public engine::Component {
public:
    static constexpr float AUTO_CLEAN_CHECK_SPEED = 0.1f;
    static constexpr const char* TAG = "ImpactItem";

    bool IslockGround = false;
    float BreakageImpluse = 0;
    float DamageVehicleCoef = 0;
    engine::Ref<engine::Rigidbody> CurRigidbody;
    engine::Vec3 OriginalPosition;
    engine::Quat OtignalRatation;
    bool OriginalIsUnlockGround = false;  // the recorded IslockGround
    engine::Ref<engine::BoxCollider> Collider;

    const ImpactItemKind& Kind() const { return _kind; }
    float Mass() const { return CurRigidbody ? CurRigidbody->mass() : _kind.Mass; }
    bool IsOpenAutoClean() const { return _isOpenAutoClean; }

    // If held, the body is made kinematic; then the pose is recorded.
    void Init();
    virtual void RecordOriginalInfo();
    // Back to the recorded pose, held flag, physics on, clean-up off. An item already cleaned away stays away.
    virtual void RecoverItem();
    virtual void OpenAutoClean();
    // The item breaks loose (called by the vehicle before it throws the item).
    virtual void Crash(const engine::Collision& collision);
    virtual void BeHit(float impulse);
    // Authoring: tag, body (added if missing), box collider, the kind's values; record and recover.
    virtual void InitSetCom();
    void OpenPhysics();
    void ClosePhysics();

    // An item not yet authored by the city authors itself; then Init.
    void Awake() override;
    void Update() override;

protected:
    explicit BaseImpactItem(const ImpactItemKind& kind) : _kind(kind) {}

private:
    ImpactItemKind _kind;
    bool _isOpenAutoClean = false;
    float _waitToCleanTime = 0;
};

// One kind per class, with its row of constants.
template <bool Held, float Breakage, float Damage, float MassKg, float CleanDelay>
class ImpactItemOf : public BaseImpactItem {
public:
    static constexpr bool IS_LOCK_GROUND = Held;
    static constexpr float BREKAGE_IMPLUSE = Breakage;
    static constexpr float DAMAGE_VEHICLE_COEF = Damage;
    static constexpr float MASS = MassKg;
    static constexpr float AUTO_CLEAN_DELAY = CleanDelay;
    ImpactItemOf() : BaseImpactItem({IS_LOCK_GROUND, BREKAGE_IMPLUSE, DAMAGE_VEHICLE_COEF, MASS, AUTO_CLEAN_DELAY}) {}
};
