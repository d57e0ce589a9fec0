// Random.h -- the seedable uniform random source of the game.
#pragma once
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    // The seed of a run that names none; a reset returns to it so that runs in one process repeat.
    static constexpr uint64_t kDefaultSeed = 20261223ull;
    static void Seed(uint64_t seed) { engine_().seed(seed); }
    // Uniform float in [min, max] (both ends possible, as the game's draws expect).
    static float Range(float min, float max) {
        if (max <= min) return min;
        return min + (max - min) * value();
    }
    // Uniform integer in [min, max) ; min when the range is empty.
    static int Range(int min, int maxExclusive) {
        if (maxExclusive <= min) return min;
        std::uniform_int_distribution<int> d(min, maxExclusive - 1);
        return d(engine_());
    }
    // Uniform in [0, 1].
    static float value() {
        return static_cast<float>(static_cast<double>(engine_()() >> 11) / static_cast<double>((1ull << 53) - 1));
    }

private:
    static std::mt19937_64& engine_() {
        static std::mt19937_64 e(kDefaultSeed);
        return e;
    }
};

}  // namespace engine
