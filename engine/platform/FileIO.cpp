// FileIO.cpp -- POSIX whole-file reading, the temporary-file-and-rename write and setting damaged files aside.
#include "engine/platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine::FileIO {

namespace {
// Reads whole files with a size cap, replaces files so that readers see either the old or the new
// content, and renames damaged ones out of the way. Both public readers share this template and
// differ only in the buffer type. Writing goes through a temporary file that is filled, flushed
// and then renamed over the target, and that order is what protects the old content. Failures come
// back as an empty result or false, with the reason stored if the caller passed somewhere to put
// it.
template <class Buffer>
std::optional<Buffer> readWhole(const std::filesystem::path& path, ReadError* error, size_t maxBytes) {
    auto fail = [&](ReadError::Kind kind, const std::string& why) -> std::optional<Buffer> {
        if (error) *error = {kind, path.string() + ": " + why};
        return std::nullopt;
    };
    // Non-blocking, so that a named pipe in the file's place cannot hang the open.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        int err = errno;
        if (err == EISDIR) return fail(ReadError::NotAFile, "is a directory, not a file");
        // ENOTDIR means that a parent in the path is not a directory, so the file cannot exist and
        // counts as missing too.
        return fail(err == ENOENT || err == ENOTDIR ? ReadError::Missing : ReadError::Unreadable, std::strerror(err));
    }
    struct stat st {};
    // Queries the open descriptor instead of the path, so the type and size belong to the file
    // being read even if the path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) {
        // Saved first, because close may overwrite errno.
        int err = errno;
        ::close(fd);
        return fail(ReadError::Unreadable, std::strerror(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(ReadError::NotAFile, S_ISDIR(st.st_mode) ? "is a directory, not a file" : "is not a regular file");
    }
    const auto size = static_cast<unsigned long long>(st.st_size);
    // Checked before the buffer is allocated, so an oversized file costs no memory. A file of
    // exactly maxBytes is accepted.
    if (size > maxBytes) {
        ::close(fd);
        return fail(ReadError::TooBig,
                    "is " + std::to_string(size) + " bytes, more than the " + std::to_string(maxBytes) + " it may have");
    }
    // Read in one go (the city's meshes are megabytes; a character at a time was a tenth of the boot).
    Buffer data(static_cast<size_t>(size), 0);
    size_t got = 0;
    while (got < data.size()) {
        // A read may deliver less than asked for, so each pass continues at the offset reached so
        // far.
        ssize_t n = ::read(fd, reinterpret_cast<char*>(data.data()) + got, data.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return fail(ReadError::Unreadable, std::strerror(err));
        }
        if (n == 0) break;  // it shrank while we read: keep what is there
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    // Drops the zero-filled tail left when the file ended early.
    data.resize(got);
    return data;
}
}  // namespace

std::optional<std::vector<uint8_t>> ReadAll(const std::filesystem::path& path, ReadError* error, size_t maxBytes) {
    return readWhole<std::vector<uint8_t>>(path, error, maxBytes);
}

std::optional<std::string> ReadText(const std::filesystem::path& path, ReadError* error, size_t maxBytes) {
    return readWhole<std::string>(path, error, maxBytes);
}

// Sits in the same directory as the target, because rename cannot cross file systems.
std::filesystem::path TempFileFor(const std::filesystem::path& path) { return path.string() + ".tmp"; }

bool WriteAtomic(const std::filesystem::path& path, const void* data, size_t size, std::string* whyNot) {
    auto fail = [&](const char* what) {
        if (whyNot) *whyNot = std::string(what) + " " + path.string() + ": " + std::strerror(errno);
        return false;
    };
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string tmp = TempFileFor(path).string();
    // O_TRUNC clears leftovers of an interrupted write; 0600 leaves access to the owner alone.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return fail("cannot create");
    const char* p = static_cast<const char*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            int err = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            // The cleanup calls may have changed errno, and fail builds its message from it.
            errno = err;
            return fail("cannot write");
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // The data has to reach the disk before the rename; otherwise a crash could leave the final
    // name on an empty or partial file.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return fail("cannot flush");
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        errno = err;
        return fail("cannot replace");
    }
    // Make the rename itself durable.
    int dfd = ::open(path.has_parent_path() ? path.parent_path().c_str() : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place, so failing to open the directory does not make the
    // write fail.
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path, std::string* whyNot) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    const std::string base = path.string() + ".broken-" + stamp;
    std::filesystem::path aside = base;
    std::error_code ec;
    // Rename would silently replace an existing file, so a free name is sought first: the bare
    // stamp, then "-2", "-3" and so on. The stamp only resolves seconds, so two calls can collide.
    // symlink_status does not follow links, so a dangling link also counts as taken.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = base + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        if (whyNot) *whyNot = "cannot rename " + path.string() + ": " + ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine::FileIO
