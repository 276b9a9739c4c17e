#pragma once
// An open POSIX file descriptor, closed when it goes out of scope (the save files and the side
// files of the save folder open theirs through it).
#include <utility>

#include <unistd.h>

namespace platform {

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

}  // namespace platform
