// FileIO.h -- whole-file reading that refuses what is not a plain file, and atomic whole-file writing.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::FileIO {

// The largest file a whole-file read takes unless told otherwise; the game's biggest asset is a megabyte.
constexpr size_t kMaxReadBytes = 64u << 20;

// Why a whole-file read gave nothing.
struct ReadError {
    enum Kind { Missing, NotAFile, TooBig, Unreadable };
    Kind kind = Unreadable;
    std::string why;  // the path and the reason
    // Something other than a file of ours stands in the file's place (a directory, a device, a huge file),
    // as opposed to a file that is absent or that the system would not let us read.
    bool Misplaced() const { return kind == NotAFile || kind == TooBig; }
};

// Reads a regular file whole. A directory, a device, a pipe, a file larger than maxBytes or one that cannot be
// opened gives nullopt and, in error, the kind and the path with the reason; nothing is allocated for a
// refused file.
std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path, ReadError* error = nullptr,
                                            size_t maxBytes = kMaxReadBytes);
std::optional<std::string> ReadText(const std::filesystem::path& path, ReadError* error = nullptr,
                                    size_t maxBytes = kMaxReadBytes);
// Writes to a temporary file beside the target, flushes it to disk and renames it over the target, so a
// crash leaves either the old or the new file. False (with errno's text in whyNot) on failure.
bool WriteAtomic(const std::filesystem::path& path, const void* data, size_t size, std::string* whyNot = nullptr);
inline bool WriteAtomic(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, std::string* whyNot = nullptr) {
    return WriteAtomic(path, bytes.data(), bytes.size(), whyNot);
}
// The temporary file WriteAtomic writes beside path; one left by a killed process is stale.
std::filesystem::path TempFileFor(const std::filesystem::path& path);
// Renames a damaged file (or directory) to "<path>.broken-<date>-<time>" so nothing overwrites it; the new
// name, or nullopt with the reason in whyNot.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string* whyNot = nullptr);

}  // namespace engine::FileIO
