// VehicleCrashFeedback.cpp -- effects, shake and bounce scaled by the hit's impulse.
#include "game/vehicle/VehicleCrashFeedback.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/camera/CameraFollowDrive.h"
#include "game/camera/CameraManager.h"
#include "game/props/FxControlManager.h"
#include "game/vehicle/VehicleImpact.h"

RD_REGISTER_COMPONENT(VehicleCrashFeedback);

void VehicleCrashFeedback::OnCollisionEnter(const engine::Collision& collision) {
    // Only the driven vehicle: the showroom's never crash, and their damage model is closed.
    auto* impact = GetComponent<VehicleImpact>();
    if (!impact || !impact->IsOpenImpact || collision.contacts.empty()) return;
    const float j = collision.impulse.Length();
    if (j < MIN_IMPULSE) return;
    const engine::Vec3 at = collision.contactCentre();
    FxControlManager::Instance()->PlayFx(FX_SPARKS, at);
    if (j >= SMOKE_IMPULSE) FxControlManager::Instance()->PlayFx(FX_SMOKE, at);
    if (CameraManager::Exists())
        if (CameraFollowDrive* chase = CameraManager::Instance()->CameraFollowDrive()) chase->Shake(j / FULL_IMPULSE);

    // A wall or a lamp post does not move: once the body's crumple has taken the speed, the vehicle comes off it
    // a little instead of standing dead. Street furniture has its own answer to a hit (the damage model's).
    engine::Rigidbody* other = collision.rigidbody;
    engine::Node* hit = other ? other->node() : collision.node;
    const bool rigid = !other || other->isKinematic();
    const bool item = hit && hit->CompareTag(VehicleImpact::IMPACT_ITEM_TAG);
    auto* body = GetComponent<engine::Rigidbody>();
    if (!rigid || item || !body || body->mass() <= 0) return;
    // Sideways only: a body that lands on the road is not thrown up again.
    engine::Vec3 away = collision.impulse / j;
    away.y = 0;
    if (away.Length() < 0.5f) return;
    away = away.Normalized();
    // The speed it hit with: what this step took, and what it still has going in.
    const float into = std::max(-engine::Vec3::Dot(body->velocity(), away), 0.0f);
    _bounceAway = away;
    _bounceSpeed = std::min(BOUNCE * (j / body->mass() + into), MAX_BOUNCE_SPEED);
    _bounceLeft = BOUNCE_WINDOW;
}

void VehicleCrashFeedback::FixedUpdate() {
    if (_bounceSpeed <= 0) return;
    _bounceLeft -= engine::Time::fixedDeltaTime();
    auto* body = GetComponent<engine::Rigidbody>();
    const engine::Vec3 v = body ? body->velocity() : engine::Vec3{};
    const float along = engine::Vec3::Dot(v, _bounceAway);
    if (body && along >= 0) {
        if (along < _bounceSpeed) body->SetVelocity(v + _bounceAway * (_bounceSpeed - along));
        _bounceSpeed = 0;
    } else if (_bounceLeft <= 0) {
        _bounceSpeed = 0;
    }
}
