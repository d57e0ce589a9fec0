// VehicleNitro.cpp -- impulse per key press, or acceleration per step while held, below the speed limit.
#include "game/vehicle/VehicleNitro.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"

// Pushes the body forward from one of two update methods, chosen by mode, with belowMax guarding
// both.
RD_REGISTER_COMPONENT(VehicleNitro);

void VehicleNitro::Deserialize(const engine::FieldReader& f) {
    f.GetEnum("mode", mode);
    f.Get("value", value);
    f.Get("maxVelocity", maxVelocity);
    // Without a "key" field the default key stays; an unknown name throws.
    if (f.Has("key")) {
        std::string name;
        f.Get("key", name);
        key = engine::KeyFromName(name);
        if (key == engine::Key::None) throw engine::Error("VehicleNitro: unknown key '" + name + "'");
    }
}

void VehicleNitro::OnEnable() { _rigidbody = GetComponent<engine::Rigidbody>(); }

// False without a rigidbody, which protects the callers' dereference. Speed counts in any
// direction.
bool VehicleNitro::belowMax() const { return _rigidbody && _rigidbody->velocity().Length() < maxVelocity; }

void VehicleNitro::Update() {
    // The limit is tested before the push: with value 10 and limit 50, a press at 45 m/s gives
    // about 55.
    if (mode == Mode::Impulse && engine::Input::GetKeyDown(key) && belowMax())
        _rigidbody->AddForce(node()->forward() * value, engine::ForceMode::VelocityChange);
}

void VehicleNitro::FixedUpdate() {
    if (mode == Mode::Acceleration && engine::Input::GetKey(key) && belowMax())
        _rigidbody->AddForce(node()->forward() * value, engine::ForceMode::Acceleration);
}
