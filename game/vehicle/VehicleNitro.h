// VehicleNitro.h -- a keyboard boost along the vehicle's forward axis (a development aid on some vehicles).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"

// Asset fields: "mode": 0 Acceleration (while the key is held, each step) or 1 Impulse (once per key press),
// "value": m/s^2 or m/s (10), "maxVelocity": m/s above which it does nothing (50), "key": "n".
class VehicleNitro : public engine::Component {
public:
    enum class Mode { Acceleration = 0, Impulse = 1 };

    Mode mode = Mode::Acceleration;
    float value = 10;
    float maxVelocity = 50;
    engine::Key key = engine::Key::N;

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void Deserialize(const engine::FieldReader& f) override;

private:
    bool belowMax() const;
    engine::Ref<engine::Rigidbody> _rigidbody;
};
