// RunStart.h -- what a run starts from: the game's version, the seed and the save in the data dir.
#pragma once
#include <cstdint>
#include <string>

namespace app {

// What a recording starts from; a replay against anything else would drift, so it refuses.
struct RunStart {
    std::string version;
    uint64_t seed = 0;
    std::string saveDigest;  // of the data dir's save and settings before the run

    // The start of the run about to begin in the current data dir.
    static RunStart Current(uint64_t seed);
    // Why a recording made from `recorded` cannot be replayed from this start, or empty.
    std::string Mismatch(const RunStart& recorded) const;
};

}  // namespace app
