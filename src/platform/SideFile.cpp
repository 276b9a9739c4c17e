/*
 * Reads, replaces and appends to small files through raw POSIX calls, with no state kept between
 * calls. Replace writes a temporary sibling and renames it over the target, while Append opens the
 * target itself and adds to its end. Read, Replace and Append all fall back on MoveAside to free a
 * name held by something unusable. A failure that cannot be worked around is thrown as
 * SideFileError, except that Read logs it and answers with no value.
 */
#include "platform/SideFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Log.h"
#include "platform/SaveFile.h"

namespace platform::SideFile {
namespace {

// Owns one descriptor and closes it on every way out of a scope, exceptions included. Copying is
// deleted because two owners would close the same number twice, and the second close could hit a
// descriptor opened in between.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Gives up ownership: the stored number becomes -1, so the destructor closes nothing.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

std::string Reason(const std::string& what, const std::filesystem::path& file, int error) {
    return what + " " + file.filename().string() + ": " + std::strerror(error);
}

// A write may take fewer bytes than asked, so the loop goes on from where it stopped: of 10 bytes
// with 6 taken, p moves on by 6 and left becomes 4. Empty input makes no call at all.
void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& file) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            // A signal interrupted the call before any byte was written, so the same range is
            // tried again.
            if (errno == EINTR) continue;
            throw SideFileError(Reason("cannot write", file, errno));
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Uses lstat, so a link that points to a directory does not count as one; a name that is missing
// or cannot be examined gives false.
bool IsDirectory(const std::filesystem::path& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

std::optional<std::string> ReadRegular(const std::filesystem::path& file, std::size_t maxBytes) {
    // Non-blocking: a pipe in the file's place would otherwise hold the open until a writer came.
    Fd fd(::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        if (errno == ELOOP) throw SideFileError(file.filename().string() + " is a link");
        throw SideFileError(Reason("cannot open", file, errno));
    }
    // The checks look at the open descriptor, not the path, so they describe the very file that is
    // read below even if the name changes hands meanwhile.
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) throw SideFileError(Reason("cannot read", file, errno));
    if (!S_ISREG(st.st_mode)) throw SideFileError(file.filename().string() + " is not a file");
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes)
        throw SideFileError(file.filename().string() + " is too large");
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw SideFileError(Reason("cannot read", file, errno));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A file that grows while it is read is bounded as well.
        if (bytes.size() > maxBytes)
            throw SideFileError(file.filename().string() + " is too large");
    }
    return bytes;
}

std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes) {
    try {
        return ReadRegular(file, maxBytes);
    } catch (const SideFileError& e) {
        // Moving aside can fail too; then both reasons go into one warning and the name stays as
        // it was. Either way the caller sees no value and no exception.
        try {
            const std::string aside = MoveAside(file);
            engine::Log::WarningF("{}; moved aside as {}", e.what(), aside);
        } catch (const SideFileError& moved) {
            engine::Log::WarningF("{}; {}", e.what(), moved.what());
        }
        return std::nullopt;
    }
}

void Replace(const std::filesystem::path& file, std::string_view bytes) {
    auto temp = file;
    temp.replace_filename("." + file.filename().string() + ".tmp");
    // The temporary file is made anew, never opened through whatever holds its name (a stale
    // file of a killed write, a link planted to point out of the folder, a directory).
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT && IsDirectory(temp)) MoveAside(temp);
    {
        // O_EXCL makes the open fail if the name is still taken, for instance when the unlink
        // above did not work, so existing content is never reused.
        Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() < 0) throw SideFileError(Reason("cannot create", temp, errno));
        try {
            WriteAll(fd.get(), bytes, temp);
            if (SaveFile::GetSyncOptions().file && ::fsync(fd.get()) != 0)
                throw SideFileError(Reason("cannot flush", temp, errno));
            // The descriptor is released before the close, so a failing close is reported once and
            // the destructor does not close the number again.
            if (::close(fd.release()) != 0)
                throw SideFileError(Reason("cannot close", temp, errno));
        } catch (...) {
            ::unlink(temp.c_str());
            throw;
        }
    }
    try {
        // A rename replaces a link or a pipe by name; only a directory stands in its way.
        if (IsDirectory(file)) MoveAside(file);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        // The message is built before the unlink, which could overwrite errno.
        const std::string text = Reason("cannot replace", file, errno);
        ::unlink(temp.c_str());
        throw SideFileError(text);
    }
}

void Append(const std::filesystem::path& file, std::string_view bytes) {
    constexpr int kFlags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int raw = ::open(file.c_str(), kFlags, 0600);
    const auto usable = [](int descriptor) {
        struct stat st {};
        // A second name would carry the lines into a file outside the folder.
        return ::fstat(descriptor, &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
    };
    if (raw < 0 || !usable(raw)) {
        // The error number is saved before any further call can change it. 0 means the open worked
        // but the thing opened is not usable, which leads to moving it aside just like the three
        // errors below.
        const int error = raw < 0 ? errno : 0;
        if (raw >= 0) ::close(raw);
        // ELOOP: a link; EISDIR: a directory; ENXIO: a pipe nobody reads.
        if (error != 0 && error != ELOOP && error != EISDIR && error != ENXIO)
            throw SideFileError(Reason("cannot open", file, error));
        const std::string aside = MoveAside(file);
        engine::Log::WarningF("{} was not a file of the game; moved aside as {}",
                              file.filename().string(), aside);
        // O_EXCL is added because the name has just been freed: if something takes it again in
        // between, the append fails instead of writing into it.
        raw = ::open(file.c_str(), kFlags | O_EXCL, 0600);
        if (raw < 0) throw SideFileError(Reason("cannot create", file, errno));
    }
    Fd fd(raw);
    WriteAll(fd.get(), bytes, file);
}

std::string MoveAside(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The names tried run from "NAME.blocked" through "NAME.blocked2" up to "NAME.blocked999";
    // after that the move is given up.
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = name + ".blocked" + (n == 1 ? std::string() : std::to_string(n));
        auto asidePath = file;
        asidePath.replace_filename(aside);
        struct stat st {};
        // rename would silently replace an existing file, so a taken name is skipped. lstat also
        // sees a link whose target is gone.
        if (::lstat(asidePath.c_str(), &st) == 0) continue;
        if (::rename(file.c_str(), asidePath.c_str()) != 0)
            throw SideFileError(Reason("cannot move out of the way", file, errno));
        return aside;
    }
    throw SideFileError("no free name to move " + name + " out of the way");
}

}  // namespace platform::SideFile
