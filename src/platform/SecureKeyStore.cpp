/*
 * Keeps named strings in memory and mirrors them to one sealed file, encrypted with AES-256-GCM
 * under a random key stored in a second file beside it. The constructor loads them through Read,
 * which fetches the key, opens the seal and parses the JSON inside. Set and Remove change the
 * values in memory, then have Write seal and replace the whole file. DeviceKey serves both
 * directions but creates a key just for writing.
 */
#include "platform/SecureKeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <system_error>

#include <openssl/evp.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/Crypto.h"

namespace platform {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;
// Names the format, and is authenticated with the values, so a file of another kind is refused.
constexpr std::string_view kSealMagic = "SVK1";

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The whole file, when it is a regular file of at most `limit` bytes.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> out;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) <= limit) {
        std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (done == bytes.size()) out = std::move(bytes);
    }
    ::close(fd);
    return out;
}

// Writes through a temporary file renamed over the name, readable by the owner only.
bool WritePrivateFile(const std::filesystem::path& path, const std::string& bytes) {
    // In the same folder as the target, so the rename stays within one file system and swaps the
    // file in one step.
    const std::filesystem::path temp = path.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    // Flushed before the rename, so the name does not come to stand for content that has not
    // reached the device.
    const bool ok = done == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

// The result is 4 bytes of magic, 12 of nonce, the ciphertext and 16 of tag. GCM adds no padding,
// so the 2 bytes of "{}" give 4 + 12 + 2 + 16 = 34.
std::optional<std::string> Seal(const std::string& key, const std::string& plain) {
    // Drawn anew for each call: GCM loses its protection when a nonce repeats under the same key.
    const std::string nonce = Crypto::RandomBytes(kNonceBytes);
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string out(plain.size() + kTagBytes, '\0');
    int n = 0;
    int total = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (!ctx ||
        EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()),
                           reinterpret_cast<const unsigned char*>(nonce.data())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &n,
                          reinterpret_cast<const unsigned char*>(kSealMagic.data()),
                          static_cast<int>(kSealMagic.size())) != 1 ||
        EVP_EncryptUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    total = n;
    if (EVP_EncryptFinal_ex(ctx.get(), o + total, &n) != 1) return std::nullopt;
    total += n;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, o + total) != 1)
        return std::nullopt;
    out.resize(static_cast<std::size_t>(total) + kTagBytes);
    return std::string(kSealMagic) + nonce + out;
}

std::optional<std::string> Open(const std::string& key, const std::string& sealed) {
    // The minimum is 4 + 12 + 16 = 32 bytes, which is an empty text; the test also keeps the
    // subtraction for bodySize from wrapping. With 34 bytes the body starts at 16 and is 2 long.
    if (sealed.size() < kSealMagic.size() + kNonceBytes + kTagBytes ||
        sealed.compare(0, kSealMagic.size(), kSealMagic) != 0)
        return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed.data() + kSealMagic.size());
    const std::size_t bodyStart = kSealMagic.size() + kNonceBytes;
    const std::size_t bodySize = sealed.size() - bodyStart - kTagBytes;
    const auto* body = reinterpret_cast<const unsigned char*>(sealed.data() + bodyStart);
    std::string tag = sealed.substr(bodyStart + bodySize);
    CipherContext ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string plain(bodySize, '\0');
    int n = 0;
    auto* p = reinterpret_cast<unsigned char*>(plain.data());
    if (!ctx ||
        EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr,
                           reinterpret_cast<const unsigned char*>(key.data()), nonce) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &n,
                          reinterpret_cast<const unsigned char*>(kSealMagic.data()),
                          static_cast<int>(kSealMagic.size())) != 1 ||
        EVP_DecryptUpdate(ctx.get(), p, &n, body, static_cast<int>(bodySize)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1)
        return std::nullopt;
    int last = 0;
    // The tag is checked here. What EVP_DecryptUpdate put in plain is unverified until then, so it
    // is returned only after this succeeds.
    if (EVP_DecryptFinal_ex(ctx.get(), p + n, &last) != 1) return std::nullopt;
    return plain;
}

}  // namespace

SecureKeyStore::SecureKeyStore(std::filesystem::path folder) : folder_(std::move(folder)) {
    Read();
}

// A key file that is missing or not exactly 32 bytes long counts as no key.
std::optional<std::string> SecureKeyStore::DeviceKey(bool create) const {
    const std::filesystem::path path = *folder_ / kKeyFileName;
    if (auto key = ReadSmallFile(path, kKeyBytes); key && key->size() == kKeyBytes) return key;
    if (!create) return std::nullopt;
    std::error_code ec;
    std::filesystem::create_directories(*folder_, ec);
    std::string key = Crypto::RandomBytes(kKeyBytes);
    if (!WritePrivateFile(path, key)) return std::nullopt;
    return key;
}

void SecureKeyStore::Read() {
    const auto sealed = ReadSmallFile(*folder_ / kFileName, kMaxFileBytes);
    if (!sealed) return;
    // Asks for an existing key only: a new one could not open a file sealed under another.
    const auto key = DeviceKey(false);
    const auto plain = key ? Open(*key, *sealed) : std::nullopt;
    // Stays null when the key is missing or the seal does not open, and becomes a discarded value
    // on broken JSON, so the one is_object test catches all three.
    nlohmann::json values;
    if (plain) values = nlohmann::json::parse(*plain, nullptr, false);
    if (!values.is_object()) {
        engine::Log::Warning("the secure key store's file does not open; it reads as empty");
        return;
    }
    for (auto it = values.begin(); it != values.end(); ++it)
        if (it->is_string()) values_[it.key()] = it->get<std::string>();
}

bool SecureKeyStore::Write() const {
    // With no folder the values live in memory alone, and that counts as success.
    if (!folder_) return true;
    nlohmann::json values = values_;
    const auto key = DeviceKey(true);
    const auto sealed = key ? Seal(*key, values.dump()) : std::nullopt;
    if (!sealed || !WritePrivateFile(*folder_ / kFileName, *sealed)) {
        engine::Log::Warning("the secure key store could not be written");
        return false;
    }
    return true;
}

// The value stays changed in memory even when false comes back; false means it did not reach the
// file.
bool SecureKeyStore::Set(const std::string& key, std::string value) {
    values_[key] = std::move(value);
    return Write();
}

// Removing an absent name is no error, and the file is written again all the same.
bool SecureKeyStore::Remove(const std::string& key) {
    values_.erase(key);
    return Write();
}

}  // namespace platform
