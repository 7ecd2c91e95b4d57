// Reading a file that comes from outside the program: only a regular file is
// read, it is opened without blocking, and every failure becomes a FileError
// whose message can be shown to the user as it stands.
#pragma once

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

namespace pelkor {

// A file that cannot be read, written or understood. what() is the message
// shown to the user.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Closes a file descriptor when the scope ends.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor();
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    Descriptor& operator=(Descriptor&& other) noexcept;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Makes a memory failure while reading outside bytes a FileError, so that
// every caller that handles a file it cannot read handles this one too and
// keeps the board it had.
template <class F>
decltype(auto) ReportingMemoryFailure(F&& read)
{
    try {
        return read();
    } catch (const std::bad_alloc&) {
        throw FileError("Out of memory");
    } catch (const std::length_error&) {
        throw FileError("Out of memory");
    }
}

// Reads a whole regular file; throws FileError with a clear message. A
// folder, FIFO or device is refused without being read, and never blocks.
std::string ReadFileBytes(const std::filesystem::path& path);

// The message for a file that could not be opened for reading, by errno.
std::string ReadFailureMessage(const std::filesystem::path& path, int error);

}  // namespace pelkor
