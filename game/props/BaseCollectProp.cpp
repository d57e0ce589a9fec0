// BaseCollectProp.cpp -- life, spin, pick-up and end of a collectible.
#include "game/props/BaseCollectProp.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/config/CollectPropConfigContent.h"

// Carries a collectible from its placement to its end. Init must come first, since Update uses the
// spinning child without a check; Deploy then stores the callback and the position, and
// SwitchOnCollect starts the countdown. Running out of time and being driven through both end in
// Dead, and clearing _isOpenCollect there stops either path from acting again.
void BaseCollectProp::Init() {
    _sphereCollider = node()->GetComponent<engine::SphereCollider>();
    if (!_sphereCollider) throw engine::Error("收集道具缺少触发球:" + node()->name());
    _spin = node()->Find(SPIN_PATH);
    if (!_spin) throw engine::Error("收集道具缺少子节点:" + node()->name() + "/" + SPIN_PATH);
    CloseTrigger();
}

void BaseCollectProp::Deploy(const CollectPropConfigContent& record, DeadHandle deadHandle) {
    _deadHandle = std::move(deadHandle);
    // With a Range of 5 and a record at x = 100, the prop lands between 95 and 105; its height is
    // the record's own.
    const float dx = engine::Random::Range(-record.Range, record.Range);
    const float dz = engine::Random::Range(-record.Range, record.Range);
    node()->SetPosition(record.Position + engine::Vec3(dx, 0, dz));
}

void BaseCollectProp::SwitchOnCollect() {
    _isOpenCollect = true;
    OpenTrigger();
    SetVisble(true);
    // Refilled at each switch-on, so a reused prop starts with a full life.
    _liftTime = LifeSpan();
}

void BaseCollectProp::Dead() {
    _isOpenCollect = false;
    CloseTrigger();
    SetVisble(false);
    // Forgotten before the call: the callback returns the prop to its pool, which may hand it out again.
    DeadHandle handle = std::move(_deadHandle);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // Dead then calls nothing.
    _deadHandle = nullptr;
    if (handle) handle();
}

void BaseCollectProp::SetVisble(bool visible) {
    if (node()->activeSelf() != visible) node()->SetActive(visible);
}

void BaseCollectProp::OpenTrigger() {
    if (_sphereCollider) _sphereCollider->SetEnabled(true);
}

void BaseCollectProp::CloseTrigger() {
    if (_sphereCollider) _sphereCollider->SetEnabled(false);
}

void BaseCollectProp::Update() {
    if (!_isOpenCollect) return;
    const float step = engine::Time::deltaTime() * ROTA_SPEED;
    engine::Node* spin = _spin.get();
    spin->SetLocalRotation(spin->localRotation() * engine::Quat::Euler(spin->forward() * step));
    spin->SetLocalRotation(spin->localRotation() * engine::Quat::Euler(spin->right() * step));
    spin->SetLocalRotation(spin->localRotation() * engine::Quat::Euler(spin->up() * step));
    _liftTime -= engine::Time::deltaTime();
    if (_liftTime < 0) Dead();
}

void BaseCollectProp::OnTriggerEnter(engine::Collider& other) {
    if (!_isOpenCollect || !other.node()->CompareTag("TaskTrigger")) return;
    // The reward comes before Dead, whose callback gives the prop away.
    Collect();
    Dead();
}
