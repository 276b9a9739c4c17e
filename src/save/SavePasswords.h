#pragma once
// The passwords of the save files, made at run time from the build's save settings.
#include <optional>
#include <string>

namespace solvane {

class SavePasswords {
public:
    // Base64 of the SHA-1 digest of the pass phrase (28 characters).
    static std::string Current();
    // The password earlier releases wrote with; absent when this build reads no such files.
    static std::optional<std::string> Old();
};

}  // namespace solvane
