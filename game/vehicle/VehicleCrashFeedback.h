// VehicleCrashFeedback.h -- what the player sees and feels of a hit on the driven vehicle: sparks at the
// contact, a puff of smoke on the harder ones, a shake of the chase camera, and a short bounce off whatever
// does not give way once the body's crumple has stopped it. (The knock sound and the dent come from the physics
// component's audio and deformation; the crumple from its contact spring.)
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

class VehicleCrashFeedback : public engine::Component {
public:
    static constexpr int FX_SPARKS = 3001001;
    static constexpr int FX_SMOKE = 3001002;
    // N*s below which a touch shows nothing (a scrape along a kerb), from which a hit also smokes, and of the
    // strongest shake.
    static constexpr float MIN_IMPULSE = 2500;
    static constexpr float SMOKE_IMPULSE = 9000;
    static constexpr float FULL_IMPULSE = 20000;
    // Share of a hit's change of speed that a rigid obstacle gives back, and the most it gives (m/s).
    static constexpr float BOUNCE = 0.12f;
    static constexpr float MAX_BOUNCE_SPEED = 2.0f;
    // Seconds after the hit within which the bounce comes, if the vehicle has stopped going into the obstacle
    // by then; held against it longer (the gas still down), it gets none.
    static constexpr float BOUNCE_WINDOW = 0.3f;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void FixedUpdate() override;

private:
    engine::Vec3 _bounceAway;  // horizontal, away from the obstacle
    float _bounceSpeed = 0;    // m/s still to give; 0 when no bounce is due
    float _bounceLeft = 0;     // seconds left of the window
};
