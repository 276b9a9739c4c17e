#pragma once
// The check value of a backend function call: the first 8 bytes of HMAC-SHA256 under the
// caller's session token over the function's name and its arguments (the argument object
// without the check itself, as compact JSON with sorted keys), read as a signed 64-bit number.
// The client adds it to the calls that report scores and statistics; the backend refuses a
// call whose value differs, so a value copied from another session or another call is useless.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

inline constexpr const char* kCheckValueKey = "CheckValue";

int64_t FunctionCheckValue(const std::string& sessionToken, const std::string& functionName,
                           const nlohmann::json& arguments);

}  // namespace platform
