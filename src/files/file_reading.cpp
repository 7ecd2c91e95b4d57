/*
 * Reads a whole file from a path into a string and turns every failure into a FileError with a
 * message for the user. ReadFileBytes checks the path with stat, opens it through a Descriptor
 * that closes it on every exit, checks the opened descriptor again, then reads it in chunks with
 * readAll inside ReportingMemoryFailure, so that running out of memory is reported the same way.
 */
#include "files/file_reading.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelkor {

namespace {

std::string cannotRead(const std::filesystem::path& path) { return "Cannot read file: " + path.string(); }

// Reads to the end, growing with what actually arrives.
std::string readAll(int fd, const std::filesystem::path& path)
{
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A read interrupted by a signal is retried rather than reported.
            if (errno == EINTR)
                continue;
            throw FileError(cannotRead(path) + ": " + std::strerror(errno));
        }
        if (n == 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

Descriptor::~Descriptor()
{
    if (fd_ >= 0)
        ::close(fd_);
}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        // release leaves other at -1, so its destructor closes nothing and the descriptor is
        // closed once.
        fd_ = other.release();
    }
    return *this;
}

std::string ReadFailureMessage(const std::filesystem::path& path, int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return "File not found: " + path.string();
    case EACCES:
    case EPERM:
        return "Permission denied: " + path.string();
    default:
        return cannotRead(path) + ": " + std::strerror(error);
    }
}

std::string ReadFileBytes(const std::filesystem::path& path)
{
    // Only a regular file is opened: a folder or device is refused at once,
    // and a FIFO opened without blocking is refused by its type below.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        throw FileError(ReadFailureMessage(path, errno));
    if (!S_ISREG(info.st_mode))
        throw FileError(cannotRead(path));
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        throw FileError(ReadFailureMessage(path, errno));
    // The descriptor is checked again because the path may name something else by the time open
    // runs; only what was actually opened is read.
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        throw FileError(cannotRead(path));
    return ReportingMemoryFailure([&] { return readAll(fd.get(), path); });
}

}  // namespace pelkor
