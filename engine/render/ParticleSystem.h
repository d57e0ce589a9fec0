// ParticleSystem.h -- CPU-simulated particles (water jets, coin bursts), drawn as camera-facing quads.
#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/ActiveSet.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

// Fields in asset files (defaults in brackets):
//   "duration": 5, "looping": true, "playOnAwake": true, "startDelay": 0,
//   "startLifetime": 5 | [min, max], "startSpeed": 5 | [min, max], "startSize": 1 | [min, max],
//   "endSize": same as the start size (size at the end of a particle's life, linear in between),
//   "startColor": [r,g,b,a], "endColor": start colour (colour at the end of life),
//   "gravityModifier": 0 (times 9.81 m/s² downwards), "maxParticles": 1000,
//   "rateOverTime": 10 (particles per second), "bursts": [ { "time": 0, "count": 30 }, ... ],
//   "shape": { "type": "cone" | "sphere", "angle": 25 (cone half angle, degrees), "radius": 1 },
//   "simulationSpace": "Local" | "World",  "material": a material (texture, colour; drawn transparent)
// The cone opens along the node's forward (+z) axis. Time is game time.
class ParticleSystem : public Component, public ActiveSet<ParticleSystem> {
public:
    struct Particle {
        Vec3 position, velocity;  // local or world space, as simulationSpace says
        float age = 0, lifetime = 1;
        float startSize = 1;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    enum class Shape { Cone, Sphere };

    float duration = 5;
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0;
    Vec2 startLifetime{5, 5}, startSpeed{5, 5}, startSize{1, 1};
    float endSizeFactor = 1;  // end size as a share of a particle's start size
    Color startColor = Color::white(), endColor = Color::white();
    float gravityModifier = 0;
    int maxParticles = 1000;
    float rateOverTime = 10;
    std::vector<Burst> bursts;
    Shape shape = Shape::Cone;
    float shapeAngle = 25, shapeRadius = 1;
    bool worldSpace = false;
    std::shared_ptr<Material> material;

    void Play();
    // Stops emitting; the particles alive finish their lives unless clear is set.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // From Play until Stop, or until a one-shot system has emitted all and its particles have died.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    // Playing or with particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    // Size and colour of a particle now.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;
    // Advances the simulation (the component's Update does it with the frame's game time).
    void Simulate(float dt);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { LeaveActiveSet(); }
    void Update() override;
    void Deserialize(const FieldReader& r) override;

private:
    void emit(int count);
    float range(Vec2 r);

    std::vector<Particle> particles_;
    bool playing_ = false, emitting_ = false;
    float time_ = 0, delayLeft_ = 0, emitDebt_ = 0;
    size_t nextBurst_ = 0;
    std::minstd_rand rng_{12345};  // its own draws: effects never shift the game's random sequence
};

}  // namespace engine
