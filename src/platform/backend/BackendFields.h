#pragma once
// The request handler's field readers, shared by its source files: every field is checked for
// its type and size before it is used.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/BackendClient.h"

namespace platform::backend_fields {

inline constexpr char kHexDigits[] = "0123456789ABCDEF";

inline std::string Hex(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char c : bytes) {
        out += kHexDigits[c >> 4];
        out += kHexDigits[c & 0xF];
    }
    return out;
}

inline BackendReply Invalid(const std::string& field) {
    return BackendReply::Fail(BackendErrors::kInvalidRequest, "invalid field: " + field);
}

// The text field `name`, `min` to `max` bytes long; none when it is missing or not a text.
inline std::optional<std::string> TextField(const nlohmann::json& fields, const char* name,
                                            std::size_t min, std::size_t max) {
    auto it = fields.find(name);
    if (it == fields.end() || !it->is_string()) return std::nullopt;
    const auto& text = it->get_ref<const std::string&>();
    if (text.size() < min || text.size() > max) return std::nullopt;
    return text;
}

inline std::optional<bool> BoolField(const nlohmann::json& fields, const char* name) {
    auto it = fields.find(name);
    if (it == fields.end()) return false;
    if (!it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

// The function codes the client knows (its result-code table).
inline constexpr int32_t kFunctionSuccess = 0;
inline constexpr int32_t kCheckValueError = 100012;
inline constexpr int32_t kScoreInvalidError = 100014;
inline constexpr int32_t kArgsError = 100015;
inline constexpr int32_t kGameModeTypeError = 100016;
inline constexpr int32_t kEventIdInvalid = 100017;
inline constexpr int32_t kBackupKeyNotFound = 100031;
inline constexpr int32_t kBackupKeyInvalid = 100032;
// A store receipt that is forged, for another product, or another player's transaction.
inline constexpr int32_t kReceiptRefused = 100040;

// A function's result: its code and, when there is one, its message.
inline nlohmann::json FunctionAnswer(int32_t code, std::string message = {}) {
    nlohmann::json result = {{"tarvoReturnCode", code}};
    if (!message.empty()) result["messageValue"] = std::move(message);
    return result;
}

// A whole-number argument of a function call; none when missing or not one.
inline std::optional<int64_t> IntArgument(const nlohmann::json& arguments, const char* name) {
    auto it = arguments.find(name);
    if (it == arguments.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int64_t>();
}

}  // namespace platform::backend_fields
