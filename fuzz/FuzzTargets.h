// FuzzTargets.h -- the readers of outside input, each as one function over arbitrary bytes. libFuzzer drives
// them in the fuzz build; the test suite replays the seed corpus and mutations of it through the same functions.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

struct Target {
    const char* name;  // also the folder of its seed corpus under fuzz/corpus
    // Reads the bytes as the game would; an error the reader reports is fine, anything else is a finding.
    void (*run)(const uint8_t* data, size_t size);
};

const std::vector<Target>& Targets();
// Null for an unknown name.
const Target* Find(const std::string& name);

}  // namespace fuzz
