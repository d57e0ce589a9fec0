// FileIO.cpp -- POSIX file reading and the temporary-file-and-rename write.
#include "engine/platform/FileIO.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine::FileIO {

namespace {
// Reads the whole file in one go (the city's meshes are megabytes; a character at a time was a tenth of the boot).
template <class Buffer>
std::optional<Buffer> readWhole(const std::filesystem::path& path) {
    // Opened at the end, so the first tellg gives the size and the buffer is allocated once.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    Buffer data(static_cast<size_t>(size), 0);
    in.seekg(0);
    // An empty file gives an empty buffer, not nullopt; a read that comes up short counts as
    // failure.
    if (size > 0 && !in.read(reinterpret_cast<char*>(data.data()), size)) return std::nullopt;
    return data;
}
}  // namespace

std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path) { return readWhole<std::vector<uint8_t>>(path); }

std::optional<std::string> ReadText(const std::filesystem::path& path) { return readWhole<std::string>(path); }

bool WriteAtomic(const std::filesystem::path& path, const void* data, size_t size, std::string* whyNot) {
    auto fail = [&](const char* what) {
        if (whyNot) *whyNot = std::string(what) + " " + path.string() + ": " + std::strerror(errno);
        return false;
    };
    std::error_code ec;
    // An error here is not reported directly; it shows up when the open below fails.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    // The temporary file sits beside the target because rename cannot cross file systems.
    std::string tmp = path.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot create");
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before anything was written, so the same bytes are
            // tried again.
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail("cannot write");
        }
        // write may take only part of the data; the loop continues from where it stopped.
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot flush");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return fail("cannot replace");
    }
    // Make the rename itself durable.
    int dfd = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so failing to sync the directory does not change the
    // result.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine::FileIO
