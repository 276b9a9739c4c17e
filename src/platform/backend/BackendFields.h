#pragma once
// The request handler's field readers, shared by its source files: every field is checked for
// its type and size before it is used.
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


}  // namespace platform::backend_fields
