// ParticleSystem.cpp -- emission (rate and bursts), shapes, ageing and the particle system's fields.
#include "engine/render/ParticleSystem.h"

#include "engine/assets/PrefabJson.h"
#include "engine/core/Error.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace engine {
// Simulates particles on the CPU: Play resets the emission clock, and Update passes the frame's
// time to Simulate. Each step first ages and moves the living particles, then works out how many
// to add from the bursts and the rate, and emit creates them. playing_ and emitting_ are separate
// so that a one-shot system can stop emitting yet count as playing until its last particle dies.
RD_REGISTER_COMPONENT(ParticleSystem);

namespace {
constexpr float kGravity = 9.81f;

// A missing key keeps the value passed in; a single number sets both ends, so 3 becomes {3, 3} and
// range() then returns 3 for every draw.
Vec2 rangeField(const FieldReader& r, const char* key, Vec2 v) {
    if (!r.Has(key)) return v;
    if (r.json()[key].is_number()) {
        float f = 0;
        r.Get(key, f);
        return {f, f};
    }
    std::vector<float> f;
    r.Get(key, f);
    if (f.size() != 2) throw Error(std::string("ParticleSystem: \"") + key + "\" must be a number or [min, max]");
    return {f[0], f[1]};
}
}  // namespace

void ParticleSystem::Awake() {
    // Clamped first, because a negative maxParticles cast to size_t would ask for an enormous
    // reservation.
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    static unsigned systemsMade = 0;
    // The running count gives systems different seeds, so two alike do not emit in lockstep, while
    // the same order of Awake calls repeats the same draws.
    rng_.seed(++systemsMade);
}

void ParticleSystem::Start() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::OnEnable() {
    JoinActiveSet();
    // Enabling again replays a play-on-awake system; the first time, Start does (fields set after
    // AddComponent still count).
    if (lifecycle().started && playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
    // A one-shot system that has finished emitting but still has live particles passes this test
    // and starts over, keeping those particles.
    if (playing_ && emitting_) return;  // already playing: carries on, as the editor's Play does
    playing_ = emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    delayLeft_ = startDelay;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = emitting_ = false;
    if (clear) particles_.clear();
}

float ParticleSystem::range(Vec2 r) {
    float t = std::uniform_real_distribution<float>(0, 1)(rng_);
    return r.x + (r.y - r.x) * t;
}

// Stops silently at maxParticles; whatever part of count does not fit is dropped, not owed to a
// later step.
void ParticleSystem::emit(int count) {
    const Mat4& toWorld = node()->localToWorld();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        Vec3 dir, pos;
        if (shape == Shape::Sphere) {
            // Points outside the unit ball are redrawn so directions do not crowd towards the
            // cube's corners, and near-zero ones because they cannot be normalised reliably.
            do {
                dir = {range({-1, 1}), range({-1, 1}), range({-1, 1})};
            } while (dir.SqrLength() > 1 || dir.SqrLength() < 1e-6f);
            dir = dir.Normalized();
            pos = dir * (shapeRadius * range({0, 1}));
        } else {
            // A point on the base disc; its direction leans out with the cone's angle at the rim.
            float a = range({0, 2 * kPi}), rr = std::sqrt(range({0, 1}));
            Vec3 radial{std::cos(a) * rr, std::sin(a) * rr, 0};
            pos = radial * shapeRadius;
            float lean = std::tan(shapeAngle * kDeg2Rad);
            dir = (Vec3{0, 0, 1} + radial * lean).Normalized();
        }
        p.velocity = dir * range(startSpeed);
        p.position = pos;
        // Converted once at birth, so particles in world space stay behind when the node moves
        // later.
        if (worldSpace) {
            p.position = toWorld.MultiplyPoint(pos);
            p.velocity = toWorld.MultiplyVector(p.velocity);
        }
        // The floor keeps age / lifetime finite in SizeOf and ColorOf.
        p.lifetime = std::max(range(startLifetime), 1e-3f);
        p.startSize = range(startSize);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    // Age and move what is alive; the dead are swapped out without reallocating.
    Vec3 g{0, -kGravity * gravityModifier, 0};
    // Local particles need gravity in the node's axes, or a tilted node would make them fall
    // sideways.
    if (!worldSpace) g = node()->InverseTransformDirection(g);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put, so it is aged in this same pass;
            // the order of particles is not kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += g * dt;
        p.position += p.velocity * dt;
        ++i;
    }
    if (!emitting_) {
        if (playing_ && particles_.empty()) playing_ = false;
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Only the time past the delay counts for emission: with 0.1 s left and a step of 0.25 s,
        // 0.15 s goes on.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    float prev = time_;
    time_ += dt;
    for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= std::min(time_, duration); ++nextBurst_)
        emit(bursts[nextBurst_].count);
    // Time past the end of the cycle is cut off: with duration 5, a step from 4.9 to 5.2 counts
    // 0.1 s here.
    float emitTime = std::min(time_, duration) - std::min(prev, duration);
    emitDebt_ += rateOverTime * emitTime;
    // The fraction carries over, so low rates still emit at any frame rate: a debt of 2.5 emits 2
    // and keeps 0.5.
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= static_cast<float>(n);
    emit(n);
    if (time_ >= duration) {
        if (looping) {
            time_ -= duration;
            nextBurst_ = 0;
            for (; nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_; ++nextBurst_) emit(bursts[nextBurst_].count);
            // The new cycle's first moments only add to the debt, which the next step emits; at 10
            // per second, 0.2 s past the end adds 2.
            emitDebt_ += rateOverTime * time_;
        } else {
            emitting_ = false;
            if (particles_.empty()) playing_ = false;
        }
    }
}

void ParticleSystem::Update() {
    // A stopped system is still stepped while particles remain, which lets them live out their
    // time.
    if (playing_ || !particles_.empty()) Simulate(Time::deltaTime());
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = p.age / p.lifetime;
    // With startSize 2 and endSizeFactor 0.5, a particle halfway through its life measures 1.5.
    return p.startSize * (1 + (endSizeFactor - 1) * t);
}

Color ParticleSystem::ColorOf(const Particle& p) const { return Color::Lerp(startColor, endColor, p.age / p.lifetime); }

void ParticleSystem::Deserialize(const FieldReader& r) {
    r.Get("duration", duration);
    // Kept above zero so that each loop's subtraction in Simulate moves the clock back.
    duration = std::max(duration, 0.01f);
    r.Get("looping", looping);
    r.Get("playOnAwake", playOnAwake);
    r.Get("startDelay", startDelay);
    startLifetime = rangeField(r, "startLifetime", startLifetime);
    startSpeed = rangeField(r, "startSpeed", startSpeed);
    startSize = rangeField(r, "startSize", startSize);
    if (r.Has("endSize")) {
        float endSize = 0;
        r.Get("endSize", endSize);
        // Must follow startSize, as the factor is relative to its middle: startSize [1, 3] with
        // endSize 1 gives 0.5, so a particle born at 3 ends at 1.5.
        float mid = (startSize.x + startSize.y) * 0.5f;
        endSizeFactor = mid > 0 ? endSize / mid : 1;
    }
    r.Get("startColor", startColor);
    // Set before endColor is read, so leaving that field out gives a constant colour.
    endColor = startColor;
    r.Get("endColor", endColor);
    r.Get("gravityModifier", gravityModifier);
    r.Get("maxParticles", maxParticles);
    r.Get("rateOverTime", rateOverTime);
    if (r.Has("bursts")) {
        bursts.clear();
        for (const auto& b : r.json()["bursts"]) {
            if (!b.is_object()) throw Error("ParticleSystem: a burst is { \"time\": t, \"count\": n }");
            Burst burst;
            FieldReader br(b, nullptr);
            br.Get("time", burst.time);
            br.Get("count", burst.count);
            bursts.push_back(burst);
        }
        // Simulate stops at the first burst not yet due, so an unsorted list would hold back
        // earlier ones behind a later one.
        std::sort(bursts.begin(), bursts.end(), [](const Burst& a, const Burst& b) { return a.time < b.time; });
    }
    if (r.Has("shape")) {
        FieldReader s(r.json()["shape"], nullptr);
        std::string type;
        s.Get("type", type);
        if (type == "cone") shape = Shape::Cone;
        else if (type == "sphere") shape = Shape::Sphere;
        else if (!type.empty()) throw Error("ParticleSystem: unknown shape \"" + type + "\"");
        s.Get("angle", shapeAngle);
        s.Get("radius", shapeRadius);
    }
    std::string space;
    r.Get("simulationSpace", space);
    if (space == "World") worldSpace = true;
    else if (space == "Local") worldSpace = false;
    else if (!space.empty()) throw Error("ParticleSystem: unknown simulationSpace \"" + space + "\"");
    if (r.Has("material")) material = Material::FromJson(r.json()["material"], node()->name() + "/ParticleSystem");
    // Reserved again because maxParticles may just have changed.
    particles_.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
}

}  // namespace engine
