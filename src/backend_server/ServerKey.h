#pragma once
// The deployment's server key: 32 random bytes as 64 hexadecimal digits in a file only its
// owner may read (0600). `CreateServerKey` never replaces a file that exists.
#include <filesystem>
#include <optional>
#include <string>

namespace backend_server {

// False (and why) when the file exists already or cannot be made.
bool CreateServerKey(const std::filesystem::path& file, std::string& error);
// The key; none (and why) when the file is missing, not a regular file, readable by others or
// not a key.
std::optional<std::string> ReadServerKey(const std::filesystem::path& file, std::string& error);

}  // namespace backend_server
