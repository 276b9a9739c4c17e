/*
 * Makes and reads the key file. CreateServerKey writes random bytes as lower-case hex plus a
 * newline, and ReadServerKey accepts that same form back, so the two must change together. Both
 * report failure through `error` and work on an open descriptor rather than going back to the path
 * for their checks.
 */
#include "backend_server/ServerKey.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Crypto.h"

namespace backend_server {

namespace {

constexpr std::size_t kKeyBytes = 32;

// The loop takes unsigned char so that bytes from 0x80 up do not become negative indexes; 0xAF
// gives "af".
std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += kDigits[c >> 4];
        out += kDigits[c & 0xF];
    }
    return out;
}

}  // namespace

bool CreateServerKey(const std::filesystem::path& file, std::string& error) {
    // O_EXCL: an existing key (or anything at the name) is never replaced.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = errno == EEXIST ? file.string() + " exists already; it is not replaced"
                                : "cannot make " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    // 64 digits and a newline, 65 bytes; a shorter write counts as a failure below.
    const std::string key = Hex(platform::Crypto::RandomBytes(kKeyBytes)) + "\n";
    // The mode given to open is narrowed by the umask, so fchmod sets exactly 0600. fsync makes a
    // key reported as written reach the disk.
    bool ok = ::fchmod(fd, 0600) == 0 &&
              ::write(fd, key.data(), key.size()) == static_cast<ssize_t>(key.size()) &&
              ::fsync(fd) == 0;
    // close stands first so that it runs even after an earlier failure.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        ::unlink(file.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> ReadServerKey(const std::filesystem::path& file, std::string& error) {
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the file type test then
    // refuses it.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = "no server key at " + file.string() + " (make one with `solvane_backend init`)";
        return std::nullopt;
    }
    // Zeroed so that a failed fstat leaves a mode that is not a regular file, and the check below
    // refuses it.
    struct stat st {};
    std::string text(200, '\0');
    ssize_t n = -1;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & 077) == 0)
        n = ::read(fd, text.data(), text.size());
    ::close(fd);
    // Any group or other permission bit refuses the file: 0640 & 077 leaves 040, while 0600 leaves
    // 0.
    if (!S_ISREG(st.st_mode) || (st.st_mode & 077) != 0) {
        error = file.string() + " must be a regular file only its owner can read (chmod 600)";
        return std::nullopt;
    }
    if (n < 0) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    text.resize(static_cast<std::size_t>(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Upper-case digits are refused too, as Hex writes lower case only.
    if (text.size() != kKeyBytes * 2 ||
        text.find_first_not_of("0123456789abcdef") != std::string::npos) {
        error = file.string() + " does not hold a server key";
        return std::nullopt;
    }
    return text;
}

}  // namespace backend_server
