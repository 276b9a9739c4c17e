/*
 * Wraps OpenSSL's digest, HMAC, Base64 and random calls in functions that take a byte view and
 * return a std::string. Digests and random bytes come back raw and may contain zeros, so callers
 * must go by the string's length. A failing digest, HMAC or random call throws std::runtime_error.
 */
#include "platform/Crypto.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace platform {

std::string Crypto::Sha1(std::string_view bytes) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha1(), nullptr) != 1)
        throw std::runtime_error("SHA-1 digest failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

namespace {

// SHA-256 looked up once: every backend request digests its session token, and a lookup per
// digest costs more than the digest itself. Shared by every thread, never freed.
const EVP_MD* FetchedSha256() {
    // A static local is initialised once even when several threads arrive together. If the fetch
    // fails, the built-in method object stands in for it.
    static const EVP_MD* const md = [] {
        const EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
        return fetched ? fetched : EVP_sha256();
    }();
    return md;
}

}  // namespace

std::string Crypto::Sha256(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, FetchedSha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 digest failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string Crypto::HmacSha256(std::string_view key, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest, &length))
        throw std::runtime_error("HMAC-SHA256 failed");
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string Crypto::Base64Encode(std::string_view bytes) {
    // Each group of up to 3 bytes becomes 4 characters, and EVP_EncodeBlock adds a terminating
    // zero, hence the + 1. For 5 bytes the buffer is 4 * 2 + 1 = 9; the call returns 8 and the
    // resize drops the zero.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(n));
    return out;
}

std::string Crypto::RandomBytes(std::size_t count) {
    std::string out(count, '\0');
    // A count of 0 gives an empty string without asking the random source.
    if (count > 0 &&
        RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), static_cast<int>(count)) != 1)
        throw std::runtime_error("the random source failed");
    return out;
}

}  // namespace platform
