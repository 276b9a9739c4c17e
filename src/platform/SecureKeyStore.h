#pragma once
// The device's secure key-value store, as far as the game uses it (the cloud backup's "userId"
// and "backupKey"). Made on a folder, it keeps the values in "secure-keys" there, encrypted and
// authenticated (AES-256-GCM) under a random key of the device kept in "secure-keys.key" (both
// readable by the owner only), beside the device id; a phone's own key store holds that key in
// its hardware. Made without a folder it keeps the values in memory for the process. A missing,
// damaged or foreign file reads as an empty store (with a warning) and is replaced at the next
// write; nothing is logged of the values.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

class SecureKeyStore {
public:
    SecureKeyStore() = default;
    explicit SecureKeyStore(std::filesystem::path folder);

    // The value of the key, or the empty text.
    std::string Get(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }
    // False (with a warning) when the value could not be kept on disk; memory has it anyway.
    bool Set(const std::string& key, std::string value);
    bool Remove(const std::string& key);

    static constexpr const char* kFileName = "secure-keys";
    static constexpr const char* kKeyFileName = "secure-keys.key";
    // The largest file read (values are short texts).
    static constexpr std::size_t kMaxFileBytes = 64u << 10;

private:
    bool Write() const;
    void Read();
    std::optional<std::string> DeviceKey(bool create) const;

    std::optional<std::filesystem::path> folder_;
    std::map<std::string, std::string> values_;
};

}  // namespace platform
