/*
 * Reads and writes the JSON documents of the save folder, encrypted with a password when the
 * settings ask for it. A save goes through Encode and then WriteAtomically, which fills a
 * temporary file and renames it over the target; a load goes through LoadRawBytes and then Decode.
 * Derived keys sit in one process-wide cache, while the sync options, test hook, batch depth and
 * folder lock sit in another shared state, each behind its own mutex. Neither mutex is recursive,
 * so hooks and folder syncs run after it is released. No write checks that LockFolder was called;
 * that order is up to the caller.
 */
#include "platform/SaveFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "engine/Application.h"
#include "engine/JsonDepth.h"
#include "engine/Log.h"

namespace platform {
namespace {

// Encrypted file layout (all sizes in bytes):
//   magic "SVSF" (4) | format version (1) | salt (16) | nonce (12) | cipher text (n) | tag (16)
// The header (magic, version, salt, nonce) is authenticated as additional data, so a changed
// salt or version fails exactly like a changed cipher text.
constexpr std::array<char, 4> kMagic{'S', 'V', 'S', 'F'};
// Decrypt accepts exactly this number, so a change to the sizes, the cipher or the iteration count
// needs a new version and a branch that still reads version 1.
constexpr unsigned char kFormatVersion = 1;
constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::size_t kKeySize = 32;
// 4 + 1 + 16 + 12 = 33 bytes. With the tag, a text of 100 bytes becomes a file of 149.
constexpr std::size_t kHeaderSize = kMagic.size() + 1 + kSaltSize + kNonceSize;
// The iteration count is part of format version 1 and never read from a file, so a hostile file
// cannot make a load spend minutes in the derivation.
constexpr int kPbkdf2Iterations = 100000;

using Key = std::array<unsigned char, kKeySize>;

// Owns the OpenSSL context, so the throws in Encrypt and Decrypt still free it. A failed
// allocation leaves ctx null, which both test before using it.
struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
    CipherCtx() = default;
    CipherCtx(const CipherCtx&) = delete;
    CipherCtx& operator=(const CipherCtx&) = delete;
};

// Returns the 32 raw digest bytes, not hex text. They serve only as a key of the cache and are not
// written to a file.
std::string PasswordDigest(std::string_view password) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    unsigned int length = 0;
    if (EVP_Digest(password.data(), password.size(), digest, &length, EVP_sha256(), nullptr) != 1)
        throw SaveCryptoError("the password digest failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

// Keys are cached by (digest of the password, salt): the passwords themselves are not kept.
// The writer reuses the salt of the last key made for a password, so a start-up that reads the
// files of the previous run and rewrites them derives a key once.
struct KeyCache {
    std::mutex mutex;
    std::map<std::pair<std::string, std::string>, Key> keys;
    std::map<std::string, std::string> writeSalt;  // password digest -> salt for new files
    int derivations = 0;
};

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

Key DeriveKey(std::string_view password, const std::string& salt) {
    auto& cache = Cache();
    const std::string digest = PasswordDigest(password);
    // Held through the slow derivation, so a second thread that wants the same key waits and then
    // finds it instead of deriving it again.
    std::lock_guard lock(cache.mutex);
    if (auto it = cache.keys.find({digest, salt}); it != cache.keys.end()) return it->second;
    Key key{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), kPbkdf2Iterations, EVP_sha256(),
                          static_cast<int>(key.size()), key.data()) != 1)
        throw SaveCryptoError("the key derivation failed");
    ++cache.derivations;
    cache.keys.emplace(std::make_pair(digest, salt), key);
    // The salt may come from a file just read: loading a file with salt A makes the next write use
    // A and find its key in the cache. A cache hit returns earlier and leaves this entry alone.
    cache.writeSalt[digest] = salt;
    return key;
}

std::string SaltForWrite(std::string_view password) {
    auto& cache = Cache();
    const std::string digest = PasswordDigest(password);
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.writeSalt.find(digest); it != cache.writeSalt.end()) return it->second;
    }
    // No key was made for this password yet. The new salt is remembered only once DeriveKey has
    // succeeded with it.
    std::string salt(kSaltSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), static_cast<int>(salt.size())) !=
        1)
        throw SaveCryptoError("the random source failed");
    return salt;
}

std::string Encrypt(std::string_view plain, std::string_view password) {
    const std::string salt = SaltForWrite(password);
    const Key key = DeriveKey(password, salt);
    // Many files share one salt and therefore one key, and GCM loses its protection when a nonce
    // repeats under a key, so every call must draw a new one.
    unsigned char nonce[kNonceSize];
    if (RAND_bytes(nonce, sizeof nonce) != 1) throw SaveCryptoError("the random source failed");

    std::string out;
    out.reserve(kHeaderSize + plain.size() + kTagSize);
    out.append(kMagic.data(), kMagic.size());
    out.push_back(static_cast<char>(kFormatVersion));
    out.append(salt);
    out.append(reinterpret_cast<const char*>(nonce), sizeof nonce);

    CipherCtx c;
    int len = 0;
    // The order matters: the cipher, then the nonce length, then the key and nonce, which are read
    // with that length. The update without an output buffer feeds in the header as additional
    // data; at this point out holds exactly those 33 bytes.
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) !=
            1 ||
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce) != 1 ||
        EVP_EncryptUpdate(c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(out.data()),
                          static_cast<int>(kHeaderSize)) != 1)
        throw SaveCryptoError("the encryption could not start");
    const std::size_t start = out.size();
    // GCM output is as long as its input, so one resize makes room for text and tag. The pointer
    // below is taken afterwards because the resize may move the buffer.
    out.resize(start + plain.size() + kTagSize);
    auto* dst = reinterpret_cast<unsigned char*>(out.data()) + start;
    if (EVP_EncryptUpdate(c.ctx, dst, &len, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1)
        throw SaveCryptoError("the encryption failed");
    // GCM has no padding, so the final step adds no bytes; it completes the tag, which can be
    // fetched only after it.
    int finalLen = 0;
    if (EVP_EncryptFinal_ex(c.ctx, dst + len, &finalLen) != 1)
        throw SaveCryptoError("the encryption failed");
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize),
                            dst + plain.size()) != 1)
        throw SaveCryptoError("the encryption tag failed");
    return out;
}

std::string Decrypt(std::string_view bytes, std::string_view password) {
    // At least 33 + 16 = 49 bytes, the size for an empty text. The check also keeps the
    // subtraction for the body from wrapping.
    if (bytes.size() < kHeaderSize + kTagSize)
        throw SaveCryptoError("the file is too short to be a save file");
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin()))
        throw SaveCryptoError("the file is not an encrypted save file");
    if (static_cast<unsigned char>(bytes[kMagic.size()]) != kFormatVersion)
        throw SaveCryptoError("the save file has an unknown format version");
    // The salt comes from the file, so it stays readable whatever salt the writer uses now.
    const std::string salt(bytes.substr(kMagic.size() + 1, kSaltSize));
    const auto* nonce =
        reinterpret_cast<const unsigned char*>(bytes.data()) + kMagic.size() + 1 + kSaltSize;
    const std::string_view body = bytes.substr(kHeaderSize, bytes.size() - kHeaderSize - kTagSize);
    std::array<unsigned char, kTagSize> tag{};
    std::memcpy(tag.data(), bytes.data() + bytes.size() - kTagSize, kTagSize);

    const Key key = DeriveKey(password, salt);
    CipherCtx c;
    int len = 0;
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) !=
            1 ||
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, key.data(), nonce) != 1 ||
        EVP_DecryptUpdate(c.ctx, nullptr, &len,
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(kHeaderSize)) != 1)
        throw SaveCryptoError("the decryption could not start");
    std::string plain(body.size(), '\0');
    if (!body.empty() &&
        EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
                          reinterpret_cast<const unsigned char*>(body.data()),
                          static_cast<int>(body.size())) != 1)
        throw SaveCryptoError("the decryption failed");
    // The expected tag must be set before the final call, which compares it.
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) !=
        1)
        throw SaveCryptoError("the decryption tag failed");
    int finalLen = 0;
    unsigned char scratch[16];
    // Until this succeeds the decrypted text is unverified, so it must not be parsed or returned
    // any earlier.
    if (EVP_DecryptFinal_ex(c.ctx, scratch, &finalLen) != 1)
        throw SaveCryptoError("the save file failed authentication (damaged, or another password)");
    return plain;
}

// The mutex guards all the other fields. The lock on the folder lasts as long as lockFd stays
// open; -1 means none is held.
struct PackageState {
    std::mutex mutex;
    SyncOptions sync;
    SaveFile::Hook hook;
    int batchDepth = 0;
    bool folderUnsynced = false;
    int folderSyncs = 0;
    int lockFd = -1;
    std::filesystem::path lockedFolder;
};

PackageState& State() {
    static PackageState s;
    return s;
}

void CallHook(SaveFileStage stage, const std::string& name) {
    // Copied under the lock and called outside it, so a hook may itself call SaveFile without a
    // deadlock.
    SaveFile::Hook hook;
    {
        std::lock_guard lock(State().mutex);
        hook = State().hook;
    }
    if (hook) hook(stage, name);
}

// Reads errno, so it must run before another system call can change it.
std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.filename().string() + ": " + std::strerror(errno);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Leaves -1 behind, so the destructor does not close the descriptor a second time.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A new or replaced name survives a power loss only once the directory itself is synced. The mutex
// is taken for the count, so a caller must not hold it.
void SyncFolder(const std::filesystem::path& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) throw SaveFileError(ErrnoText("cannot open the save folder", folder));
    if (::fsync(dir.get()) != 0)
        throw SaveFileError(ErrnoText("cannot sync the save folder", folder));
    std::lock_guard lock(State().mutex);
    ++State().folderSyncs;
}

// A name of the folder was made, replaced or removed: synced now, or at the end of the batch.
void FolderChanged() {
    {
        std::lock_guard lock(State().mutex);
        // With folder syncs off the change is not noted either, so turning them on later does not
        // sync it.
        if (!State().sync.folder) return;
        if (State().batchDepth > 0) {
            State().folderUnsynced = true;
            return;
        }
    }
    SyncFolder(SaveFile::Folder());
}

// Save files are small; anything far larger is not one of ours and is not read into memory.
constexpr std::size_t kMaxFileSize = 64u << 20;

// What holds a name the writer needs but is nothing it may replace: a directory or a device, or
// a file far too large to be a save file (not ours, so the player keeps it).
bool IsObstacle(const std::filesystem::path& path) {
    // lstat examines a link itself. A link is no obstacle because rename and unlink act on the
    // link and not on its target; a missing name is none either.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (S_ISREG(st.st_mode)) return static_cast<std::uint64_t>(st.st_size) > kMaxFileSize;
    return !S_ISLNK(st.st_mode);
}

// temp file, flush, rename over the target, sync the folder entry
void WriteAtomically(const std::string& name, std::string_view bytes) {
    // Comes first so that a bad name throws before anything in the folder is touched.
    const auto target = SaveFile::FullPath(name);
    CallHook(SaveFileStage::BeforeWrite, name);
    const bool syncFile = SaveFile::GetSyncOptions().file;
    auto temp = target;
    // In the same folder, because rename cannot cross file systems: "profile.dat" is written
    // through ".profile.dat.tmp".
    temp.replace_filename("." + name + ".tmp");
    {
        // The temporary file is made anew, never opened through whatever already holds its name
        // (a stale file of a killed write, or a link planted to point out of the folder); a
        // directory there is moved aside like any other obstacle.
        if (::unlink(temp.c_str()) != 0 && errno == EISDIR)
            SaveFile::MoveAside(temp.filename().string());
        Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.get() < 0) throw SaveFileError(ErrnoText("cannot create", temp));
        const char* p = bytes.data();
        std::size_t left = bytes.size();
        while (left > 0) {
            // write may take fewer bytes than asked, so the loop advances by what was written; an
            // interrupted call is simply repeated.
            const ssize_t n = ::write(fd.get(), p, left);
            if (n < 0) {
                if (errno == EINTR) continue;
                // Built before the unlink, which could overwrite errno.
                const std::string text = ErrnoText("cannot write", temp);
                ::unlink(temp.c_str());
                throw SaveFileError(text);
            }
            p += n;
            left -= static_cast<std::size_t>(n);
        }
        // The content must reach the disk before the rename, or a power loss could leave the final
        // name on an empty or partial file.
        if (syncFile && ::fsync(fd.get()) != 0) {
            const std::string text = ErrnoText("cannot flush", temp);
            ::unlink(temp.c_str());
            throw SaveFileError(text);
        }
        // Released first so that Fd does not close it again. A delayed write error can still show
        // up here, before the old file is replaced.
        if (::close(fd.release()) != 0) {
            const std::string text = ErrnoText("cannot close", temp);
            ::unlink(temp.c_str());
            throw SaveFileError(text);
        }
    }
    try {
        CallHook(SaveFileStage::BeforeRename, name);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    try {
        // rename cannot put a file over a directory, and it would silently replace an oversized
        // file, so both are moved aside first.
        if (IsObstacle(target)) SaveFile::MoveAside(name);
    } catch (...) {
        ::unlink(temp.c_str());
        throw;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string text = ErrnoText("cannot replace", target);
        ::unlink(temp.c_str());
        throw SaveFileError(text);
    }
    // The new content is in place from here on: an exception from the sync or the hook does not
    // mean that the old file is still there.
    FolderChanged();
    CallHook(SaveFileStage::AfterRename, name);
}

// Deeper documents are refused before parsing: writing one back would recurse that deep.
constexpr int kMaxDepth = 256;

bool NestsTooDeep(std::string_view text) {
    return engine::JsonNestsDeeperThan(text, kMaxDepth);
}

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the set. A separator could lead out of the folder,
    // and a NUL would cut the path short in the system calls.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::filesystem::path SaveFile::Folder() {
    return engine::Application::persistentDataPath();
}

std::filesystem::path SaveFile::FullPath(std::string_view name) {
    // This is not a SaveFileError, so the catch in Save does not swallow it.
    if (!IsPlainFileName(name))
        throw std::invalid_argument("not a file name of the save folder: " + std::string(name));
    return Folder() / std::string(name);
}

std::string SaveFile::Encode(const Json& document, const SaveSettings& settings) {
    // A text that is not valid UTF-8 (a name typed on a broken keyboard) is written with U+FFFD
    // in place of the bad bytes rather than losing the whole record.
    const std::string text = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (settings.encryptionType == EncryptionType::None) return text;
    return Encrypt(text, settings.encryptionPassword);
}

Json SaveFile::Decode(std::string_view bytes, const SaveSettings& settings) {
    std::string plain;
    std::string_view text = bytes;
    if (settings.encryptionType == EncryptionType::AES) {
        plain = Decrypt(bytes, settings.encryptionPassword);
        text = plain;
    }
    if (NestsTooDeep(text))
        throw SaveFileError(settings.path + " nests deeper than a save document does");
    // Malformed text gives a discarded value instead of a parser exception, so the error can name
    // the file.
    Json document = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) throw SaveFileError(settings.path + " is not a save document");
    // Entries are members of the top-level object, so valid JSON such as [1] is refused too.
    if (!document.is_object())
        throw SaveFileError(settings.path + " is not a save document (no entries)");
    return document;
}

// Rewrites the whole file around one entry: saving "b" into {"a":1} keeps "a" and adds "b".
void SaveFile::Save(std::string_view entry, const Json& value, const SaveSettings& settings) {
    Json document = Json::object();
    if (FileExists(settings.path)) {
        try {
            document = Decode(LoadRawBytes(settings.path), settings);
        } catch (const SaveFileError&) {
            document = Json::object();  // an unreadable file is replaced whole
        }
    }
    document[std::string(entry)] = value;
    WriteAtomically(settings.path, Encode(document, settings));
}

// The old file is not read, so entries absent from the document are gone afterwards.
void SaveFile::SaveDocument(const Json& document, const SaveSettings& settings) {
    WriteAtomically(settings.path, Encode(document, settings));
}

Json SaveFile::LoadDocument(const SaveSettings& settings) {
    return Decode(LoadRawBytes(settings.path), settings);
}

Json SaveFile::Load(std::string_view entry, const SaveSettings& settings) {
    Json document = LoadDocument(settings);
    auto it = document.find(std::string(entry));
    if (it == document.end())
        throw SaveFileError(settings.path + " has no entry \"" + std::string(entry) + "\"");
    // The document is a local copy, so the entry can be moved out of it.
    return std::move(*it);
}

bool SaveFile::FileExists(std::string_view name) {
    if (!IsPlainFileName(name)) return false;
    std::error_code ec;
    // symlink_status does not follow links, so a link counts as missing, in line with
    // LoadRawBytes, which refuses to open one. An error also gives false.
    return std::filesystem::symlink_status(FullPath(name), ec).type() ==
           std::filesystem::file_type::regular;
}

void SaveFile::CopyFile(std::string_view from, std::string_view to) {
    // The source is read completely before the target is touched. The bytes are copied as they
    // are, so an encrypted file stays encrypted and no key is derived.
    WriteAtomically(std::string(to), LoadRawBytes(from));
}

void SaveFile::CreateBackup(const SaveSettings& settings) {
    CopyFile(settings.path, settings.path + ".bac");
}

void SaveFile::DeleteFile(std::string_view name) {
    const auto path = FullPath(name);
    if (::unlink(path.c_str()) != 0) {
        // A file that is already absent counts as deleted, and there is no change to sync.
        if (errno == ENOENT) return;
        // A directory under a file's name is moved aside and kept, not deleted.
        if (errno == EISDIR || IsObstacle(path)) {
            MoveAside(name);
            return;
        }
        throw SaveFileError(ErrnoText("cannot delete", path));
    }
    FolderChanged();
}

// Makes a hard link: both names share one file and no data is copied. A later WriteAtomically puts
// a new file under one name and the other keeps the old content; writing in place would change
// both.
void SaveFile::LinkFile(std::string_view from, std::string_view to) {
    const auto source = FullPath(from);
    const auto target = FullPath(to);
    const std::string toName(to);
    CallHook(SaveFileStage::BeforeWrite, toName);
    struct stat st {};
    if (::lstat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw SaveFileError(ErrnoText("cannot copy", source));
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileSize)
        throw SaveFileTooLargeError(std::string(from) + " is too large to be a save file");
    // Unlike rename, linkat fails on an existing name, so the target is cleared first: an obstacle
    // is moved aside, anything else unlinked.
    if (IsObstacle(target)) MoveAside(to);
    if (::unlink(target.c_str()) != 0 && errno != ENOENT)
        throw SaveFileError(ErrnoText("cannot replace", target));
    CallHook(SaveFileStage::BeforeRename, toName);
    // linkat without AT_SYMLINK_FOLLOW never follows a link.
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), 0) != 0)
        throw SaveFileError(ErrnoText("cannot copy onto", target));
    FolderChanged();
    CallHook(SaveFileStage::AfterRename, toName);
}

std::string SaveFile::MoveAside(std::string_view name) {
    const auto path = FullPath(name);
    for (int n = 1; n < 1000; ++n) {
        // For "a" the names tried are "a.blocked", "a.blocked2" and so on up to "a.blocked999".
        const std::string aside =
            std::string(name) + ".blocked" + (n == 1 ? std::string() : std::to_string(n));
        const auto asidePath = FullPath(aside);
        struct stat st {};
        // A taken name is skipped because rename would replace a file there; lstat also notices a
        // dangling link.
        if (::lstat(asidePath.c_str(), &st) == 0) continue;
        if (::rename(path.c_str(), asidePath.c_str()) != 0)
            throw SaveFileError(ErrnoText("cannot move out of the way", path));
        FolderChanged();
        return aside;
    }
    throw SaveFileError("no free name to move " + std::string(name) + " out of the way");
}

void SaveFile::LockFolder() {
    const auto folder = Folder();
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        // A second open and flock would collide with the lock this process already holds, since
        // flock belongs to the open file and not to the process.
        if (s.lockFd >= 0 && s.lockedFolder == folder) return;
    }
    const auto path = folder / ".lock";
    // O_NOFOLLOW makes a link fail with ELOOP, and O_NONBLOCK keeps the open from waiting on a
    // pipe.
    constexpr int kLockFlags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int raw = ::open(path.c_str(), kLockFlags, 0600);
    struct stat st {};
    if (raw >= 0 && (::fstat(raw, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(raw);
        raw = -1;
        // Set after the close, which may change errno, so that the branch below treats a pipe like
        // a directory.
        errno = EINVAL;
    }
    // A directory, a link or a pipe at the lock's name would block every later start: it is
    // moved aside (outside the package's mutex, which the move's folder sync takes) and a lock
    // file made anew.
    if (raw < 0 && (errno == EISDIR || errno == ELOOP || errno == EINVAL)) {
        MoveAside(".lock");
        raw = ::open(path.c_str(), kLockFlags | O_EXCL, 0600);
    }
    Fd fd(raw);
    if (fd.get() < 0) throw SaveFileError(ErrnoText("cannot open the lock of", folder));
    std::lock_guard lock(s.mutex);
    // The kernel drops the lock when the process ends, so a .lock file left by a crash does not
    // block the next start.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            throw SaveFolderInUseError("the save folder " + folder.string() +
                                       " is in use by another running copy of the game; close "
                                       "that one first");
        throw SaveFileError(ErrnoText("cannot lock", folder));
    }
    // The lock of an earlier folder is given up only now, so a failure above leaves it held.
    if (s.lockFd >= 0) ::close(s.lockFd);
    s.lockFd = fd.release();
    s.lockedFolder = folder;
}

SaveFile::FolderSyncBatch::FolderSyncBatch() {
    std::lock_guard lock(State().mutex);
    // The depth is shared by the whole process: batches nest, and changes made by other threads
    // wait as well.
    ++State().batchDepth;
}

void SaveFile::FolderSyncBatch::Finish() {
    if (finished_) return;
    // Set before the sync, so that if it throws the destructor does not lower the depth a second
    // time.
    finished_ = true;
    bool outermost = false;
    {
        std::lock_guard lock(State().mutex);
        outermost = --State().batchDepth == 0;
    }
    if (outermost) SyncFolderNow();
}

SaveFile::FolderSyncBatch::~FolderSyncBatch() {
    // An exception leaving a destructor would end the program. A caller that must know about a
    // failed sync calls Finish itself.
    try {
        Finish();
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
    }
}

void SaveFile::SyncFolderNow() {
    {
        std::lock_guard lock(State().mutex);
        if (!State().folderUnsynced) return;
        // Cleared under the same lock as the test and before the sync, so a change noted meanwhile
        // sets it again and is not lost.
        State().folderUnsynced = false;
        if (!State().sync.folder) return;
    }
    SyncFolder(Folder());
}

int SaveFile::FolderSyncCount() {
    std::lock_guard lock(State().mutex);
    return State().folderSyncs;
}

std::vector<std::string> SaveFile::GetFiles() {
    std::vector<std::string> names;
    std::error_code ec;
    // A listing error ends the loop and the names found so far are returned. Every regular file
    // counts, including ".lock" and a leftover temporary file, in no fixed order.
    for (std::filesystem::directory_iterator it(Folder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeEc;
        if (it->symlink_status(typeEc).type() == std::filesystem::file_type::regular)
            names.push_back(it->path().filename().string());
    }
    return names;
}

std::string SaveFile::LoadRawBytes(std::string_view name) {
    const auto path = FullPath(name);
    // A link in the folder is not followed: a save file is read from the folder only.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.get() < 0) throw SaveFileError(ErrnoText("cannot open", path));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        throw SaveFileError(ErrnoText("cannot read", path));
    if (static_cast<std::uint64_t>(st.st_size) > kMaxFileSize)
        throw SaveFileTooLargeError(path.filename().string() + " is too large to be a save file");
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw SaveFileError(ErrnoText("cannot read", path));
        }
        if (n == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // Checked again while reading, because the file may have grown since fstat.
        if (bytes.size() > kMaxFileSize)
            throw SaveFileTooLargeError(path.filename().string() +
                                        " is too large to be a save file");
    }
    return bytes;
}

void SaveFile::SaveRawBytes(std::string_view name, std::string_view bytes) {
    WriteAtomically(std::string(name), bytes);
}

// A write under way has already read its file option, but reads the folder option only after its
// rename.
void SaveFile::SetSyncOptions(SyncOptions options) {
    std::lock_guard lock(State().mutex);
    State().sync = options;
}

SyncOptions SaveFile::GetSyncOptions() {
    std::lock_guard lock(State().mutex);
    return State().sync;
}

void SaveFile::SetTestHook(Hook hook) {
    std::lock_guard lock(State().mutex);
    State().hook = std::move(hook);
}

// Cache hits are not counted, and ClearKeyCache does not reset the number.
int SaveFile::KeyDerivationCount() {
    std::lock_guard lock(Cache().mutex);
    return Cache().derivations;
}

// The next write draws a new salt unless a load derives a key first. Existing files stay readable
// because each carries its own salt.
void SaveFile::ClearKeyCache() {
    std::lock_guard lock(Cache().mutex);
    Cache().keys.clear();
    Cache().writeSalt.clear();
}

}  // namespace platform
