// GpuSlot.h -- the renderer's handle on a CPU resource (mesh, texture); freed with the resource.
#pragma once
#include <cstdint>

namespace engine {

// A copy starts without a handle: a copied mesh (a dented vehicle body) uploads its own vertices.
struct GpuSlot {
    uint32_t id = 0;           // 0: nothing on the GPU
    uint64_t version = 0;      // the resource version last uploaded
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&) { return *this; }
    ~GpuSlot() {
        if (id && release) release(id);
    }
    // Set by the renderer while it has a GL context.
    static inline void (*release)(uint32_t id) = nullptr;
};

}  // namespace engine
