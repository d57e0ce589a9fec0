// FuzzMain.cpp -- the libFuzzer entry: RD_FUZZ_TARGET names the reader this process drives.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTargets.h"

namespace {
// Looks up one reader by name at start-up and hands it every input libFuzzer generates.
const fuzz::Target* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("RD_FUZZ_TARGET");
    target = name ? fuzz::Find(name) : nullptr;
    // Exits with status 2 rather than going on without a reader, so target is never null when
    // inputs arrive.
    if (!target) {
        std::fprintf(stderr, "set RD_FUZZ_TARGET to one of:");
        for (auto& t : fuzz::Targets()) std::fprintf(stderr, " %s", t.name);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->run(data, size);
    return 0;
}
