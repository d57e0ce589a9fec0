// FileIO.h -- whole-file reading and atomic whole-file writing.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::FileIO {

std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path);
std::optional<std::string> ReadText(const std::filesystem::path& path);
// Writes to a temporary file beside the target, flushes it to disk and renames it over the target, so a
// crash leaves either the old or the new file. False (with errno's text in whyNot) on failure.
bool WriteAtomic(const std::filesystem::path& path, const void* data, size_t size, std::string* whyNot = nullptr);
inline bool WriteAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string* whyNot = nullptr) {
    return WriteAtomic(path, bytes.data(), bytes.size(), whyNot);
}

}  // namespace engine::FileIO
