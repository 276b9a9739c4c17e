#pragma once
// The device's secure key-value store, as far as the game uses it (the cloud backup's keys).
// The stand-in keeps the values in memory for the process; nothing is written to disk in the
// clear and nothing is logged.
#include <map>
#include <string>

namespace platform {

class SecureKeyStore {
public:
    // The value of the key, or the empty text.
    std::string Get(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }
    void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void Remove(const std::string& key) { values_.erase(key); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace platform
