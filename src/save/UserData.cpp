#include "save/UserData.h"

#include <nlohmann/json.hpp>

#include "foundation/Utils.h"
#include "save/RecordFields.h"

namespace solvane {
namespace {

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Empty or white space only, the full-width space of Japanese input included.
bool IsBlank(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t n = b < 0x80           ? 1
                              : (b >> 5) == 0x6  ? 2
                              : (b >> 4) == 0xE  ? 3
                              : (b >> 3) == 0x1E ? 4
                                                 : 0;
        if (n == 0 || i + n > text.size()) return false;
        char32_t c = n == 1 ? b : (b & (0x7F >> n));
        for (std::size_t k = 1; k < n; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (!IsWhiteSpace(c)) return false;
        i += n;
    }
    return true;
}

}  // namespace

bool UserData::HasUserName() const {
    return !IsBlank(userName);
}
bool UserData::HasUserId() const {
    return !IsBlank(userId);
}
std::string UserData::displayedUserName() const {
    return Utils::ToDisplayedUserName(userName);
}

template <class V>
void UserData::Fields(V& v) {
    v("userId", userId);
    v("userName", userName);
    v("isLinkedDeviceId", isLinkedDeviceId);
    v("lastReviewValue", lastReviewValue);
    v("endNameChangeRestrictionDate", endNameChangeRestrictionDate);
    v("userIdBackup", userIdBackup);
}

void UserData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void UserData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
