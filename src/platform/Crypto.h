#pragma once
// Standard digests and encodings from the system's crypto library.
#include <string>
#include <string_view>

namespace platform {

class Crypto {
public:
    // The raw 20-byte SHA-1 digest.
    static std::string Sha1(std::string_view bytes);
    // The raw 32-byte SHA-256 digest.
    static std::string Sha256(std::string_view bytes);
    // The raw 32-byte HMAC-SHA256 of `bytes` under `key`.
    static std::string HmacSha256(std::string_view key, std::string_view bytes);
    // Base64, standard alphabet, with padding.
    static std::string Base64Encode(std::string_view bytes);
    // Cryptographically strong random bytes.
    static std::string RandomBytes(std::size_t count);
};

}  // namespace platform
