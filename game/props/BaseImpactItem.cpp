// BaseImpactItem.cpp -- recording and recovering an item, its clean-up, and the registry of the seven kinds.
#include "game/props/BaseImpactItem.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/props/AdBox.h"
#include "game/props/Bench.h"
#include "game/props/FireHydrant.h"
#include "game/props/Garbage.h"
#include "game/props/Mailbox.h"
#include "game/props/MetalBarrier.h"
#include "game/props/TrashBin.h"

// Registers the seven item kinds and gives them their shared behaviour. An item takes its values
// from its kind's row, records its pose and held flag, and can later be put back to them. Once
// auto-clean is opened, Update measures how long the item has been nearly still and then switches
// it off.
RD_REGISTER_COMPONENT(AdBox);
RD_REGISTER_COMPONENT(Bench);
RD_REGISTER_COMPONENT(FireHydrant);
RD_REGISTER_COMPONENT(MetalBarrier);
RD_REGISTER_COMPONENT(TrashBin);
RD_REGISTER_COMPONENT(Mailbox);
RD_REGISTER_COMPONENT(Garbage);

void BaseImpactItem::Awake() {
    // A body already set means InitSetCom has run, so the item's values are kept and not reset
    // from the kind.
    if (!CurRigidbody) InitSetCom();
    Init();
}

void BaseImpactItem::Init() {
    // Held in place, an item costs the physics nothing until the vehicle breaks it loose.
    if (CurRigidbody) CurRigidbody->SetSleepsWhileKinematic(true);
    if (IslockGround && CurRigidbody) CurRigidbody->SetIsKinematic(true);
    RecordOriginalInfo();
}

void BaseImpactItem::InitSetCom() {
    engine::Node& n = *node();
    n.SetTag(TAG);
    CurRigidbody = GetComponent<engine::Rigidbody>();
    if (!CurRigidbody) CurRigidbody = n.AddComponent<engine::Rigidbody>();
    Collider = GetComponent<engine::BoxCollider>();
    IslockGround = _kind.IsLockGround;
    BreakageImpluse = _kind.BreakageImpluse;
    DamageVehicleCoef = _kind.DamageVehicleCoef;
    CurRigidbody->SetMass(_kind.Mass);
    // Recording has to come before recovering, which writes the recorded pose and held flag back.
    // The other way round, the item would jump to the default position.
    RecordOriginalInfo();
    RecoverItem();
}

void BaseImpactItem::RecordOriginalInfo() {
    OriginalPosition = node()->position();
    OtignalRatation = node()->rotation();
    OriginalIsUnlockGround = IslockGround;
}

void BaseImpactItem::RecoverItem() {
    node()->SetPositionAndRotation(OriginalPosition, OtignalRatation);
    IslockGround = OriginalIsUnlockGround;
    if (CurRigidbody) CurRigidbody->SetIsKinematic(IslockGround);
    _isOpenAutoClean = false;
    _waitToCleanTime = 0;
    OpenPhysics();
    // Back at rest in its place: a loose item must not roll on from it, and asleep it costs the physics nothing
    // until the vehicle comes by.
    if (CurRigidbody) CurRigidbody->Sleep();
}

void BaseImpactItem::OpenAutoClean() { _isOpenAutoClean = true; }

// Does nothing by default: the held flag and the kinematic body stay as they are unless a subclass
// overrides this.
void BaseImpactItem::Crash(const engine::Collision&) {}

void BaseImpactItem::BeHit(float) {}

void BaseImpactItem::OpenPhysics() {
    if (Collider) Collider->SetEnabled(true);
    if (CurRigidbody) CurRigidbody->SetUseGravity(true);
}

void BaseImpactItem::ClosePhysics() {
    if (Collider) Collider->SetEnabled(false);
    if (CurRigidbody) CurRigidbody->SetUseGravity(false);
}

void BaseImpactItem::Update() {
    if (!_isOpenAutoClean || !CurRigidbody) return;
    if (CurRigidbody->velocity().Length() >= AUTO_CLEAN_CHECK_SPEED) {
        // The rest must be unbroken: one frame at 0.1 or faster starts the count again.
        _waitToCleanTime = 0;
        return;
    }
    _waitToCleanTime += engine::Time::deltaTime();
    // For AdBox the delay is 4, so it goes on the first frame where the slow time exceeds 4
    // seconds.
    if (_waitToCleanTime > _kind.AutoCleanDelay) {
        ClosePhysics();
        node()->SetActive(false);
    }
}
