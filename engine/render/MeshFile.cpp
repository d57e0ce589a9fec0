// MeshFile.cpp -- reading binary mesh files: header checks, the digest, packed arrays into a Mesh.
#include "engine/render/MeshFile.h"

#include <bit>
#include <cstring>

#include "engine/core/Error.h"

namespace engine::MeshFile {
namespace {
static_assert(std::endian::native == std::endian::little, "mesh files are copied in as little-endian");
static_assert(sizeof(Vec3) == 12 && sizeof(Vec2) == 8, "vectors are packed floats, as in the file");
constexpr char kMagic[4] = {'R', 'D', 'M', 'B'};
// 28 bytes: the magic at 0, four 32-bit numbers (version, vertex, index and submesh counts) at 4,
// 8, 12 and 16, and the 64-bit digest at 20.
constexpr size_t kHeaderSize = 4 + 4 * 4 + 8;

// Copies the bytes out because offsets need not be aligned for T; the digest at 20 is not on an
// 8-byte boundary. The range is not checked here, so callers must have checked the size.
template <class T>
T readAt(std::span<const uint8_t> bytes, size_t offset) {
    T v;
    std::memcpy(&v, bytes.data() + offset, sizeof v);
    return v;
}

// Moves offset past the array it copied, so the calls in Read must follow the order of the arrays
// in the file.
template <class T>
void copyArray(std::vector<T>& out, size_t count, std::span<const uint8_t> bytes, size_t& offset) {
    out.resize(count);
    std::memcpy(out.data(), bytes.data() + offset, count * sizeof(T));
    offset += count * sizeof(T);
}
}  // namespace

// Mixes in the payload as 8-byte words, then a zero-padded tail, then the length. For 20 bytes
// that is two words, a 4-byte tail and the number 20. The length separates payloads that differ
// only in trailing zeros of the tail. Any change here makes existing files fail the check in Read.
uint64_t Digest(std::span<const uint8_t> payload) {
    constexpr uint64_t kPrime = 0x100000001b3ull;
    uint64_t h = 0xcbf29ce484222325ull;
    size_t i = 0;
    for (; i + 8 <= payload.size(); i += 8) h = (h ^ readAt<uint64_t>(payload, i)) * kPrime;
    if (i < payload.size()) {
        uint64_t tail = 0;
        std::memcpy(&tail, payload.data() + i, payload.size() - i);
        h = (h ^ tail) * kPrime;
    }
    return (h ^ payload.size()) * kPrime;
}

std::shared_ptr<Mesh> Read(std::span<const uint8_t> bytes, const std::string& where) {
    if (bytes.size() < kHeaderSize) throw Error(where + ": shorter than a mesh file header");
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) throw Error(where + ": not a mesh file");
    const auto version = readAt<uint32_t>(bytes, 4);
    if (version != kVersion)
        throw Error(where + ": mesh file version " + std::to_string(version) + ", this build reads " +
                    std::to_string(kVersion));
    // Widened to 64 bits so that the size computed from 32-bit counts cannot wrap.
    const uint64_t vertices = readAt<uint32_t>(bytes, 8), indices = readAt<uint32_t>(bytes, 12),
                   submeshes = readAt<uint32_t>(bytes, 16);
    // 32 bytes per vertex, 4 per index and 8 per submesh: 24 vertices, 36 indices and one submesh
    // need 768 + 144 + 8 = 920 bytes. Requiring an exact match before anything is allocated keeps
    // all later copies inside the buffer.
    const uint64_t payloadSize = vertices * (3 + 3 + 2) * 4 + indices * 4 + submeshes * 8;
    if (bytes.size() - kHeaderSize != payloadSize)
        throw Error(where + ": " + std::to_string(bytes.size() - kHeaderSize) + " payload bytes where the header counts " +
                    std::to_string(payloadSize));
    const auto payload = bytes.subspan(kHeaderSize);
    // The digest covers the payload only, not the header.
    if (Digest(payload) != readAt<uint64_t>(bytes, 20)) throw Error(where + ": mesh file digest does not match");
    if (indices % 3 != 0) throw Error(where + ": mesh file indices are not whole triangles");

    auto m = std::make_shared<Mesh>();
    size_t at = kHeaderSize;
    copyArray(m->positions, vertices, bytes, at);
    copyArray(m->normals, vertices, bytes, at);
    copyArray(m->uvs, vertices, bytes, at);
    copyArray(m->indices, indices, bytes, at);
    // A matching digest shows that the bytes are as written, not that the indices are in range, so
    // each one is still checked.
    for (uint32_t i : m->indices)
        if (i >= vertices) throw Error(where + ": mesh index " + std::to_string(i) + " is not a vertex of the mesh");
    m->submeshes.resize(submeshes);
    for (auto& s : m->submeshes) {
        s.firstIndex = readAt<uint32_t>(bytes, at);
        s.indexCount = readAt<uint32_t>(bytes, at + 4);
        at += 8;
        // Added in 64 bits, since two large 32-bit values could wrap to a small sum and pass.
        if (uint64_t{s.firstIndex} + s.indexCount > indices)
            throw Error(where + ": mesh submesh [" + std::to_string(s.firstIndex) + ", " + std::to_string(s.indexCount) +
                        "] is not a range of its indices");
    }
    // The format stores a uv for every vertex, so meshes without texture coordinates arrive as
    // zeros and are reduced to an empty list here.
    m->DropZeroUvs();
    m->MarkChanged();
    return m;
}

}  // namespace engine::MeshFile
