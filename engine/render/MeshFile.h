// MeshFile.h -- the binary mesh file (<path>.mesh.bin) the content tools write beside each JSON mesh.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/render/Mesh.h"

namespace engine::MeshFile {

// Little-endian: "RDMB", version, vertex count, index count, submesh count (uint32 each), the payload's
// digest (uint64); then positions, normals, uvs (float32), indices and submesh ranges (uint32).
constexpr uint32_t kVersion = 1;

// The digest the header carries: FNV-1a over 64-bit little-endian words (tail zero-padded), then the length.
uint64_t Digest(std::span<const uint8_t> payload);

// The mesh the bytes hold; throws engine::Error naming `where` and the fault (short, wrong magic or
// version, digest mismatch, an index or submesh outside the mesh).
std::shared_ptr<Mesh> Read(std::span<const uint8_t> bytes, const std::string& where);

}  // namespace engine::MeshFile
