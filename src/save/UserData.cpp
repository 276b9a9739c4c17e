/*
 * Answers whether the account has a name and an id, and lists the saved fields in one place so
 * that writing and reading share the same keys.
 */
#include "save/UserData.h"

#include <nlohmann/json.hpp>

#include "engine/Utf8.h"
#include "foundation/Utils.h"
#include "save/RecordFields.h"

namespace solvane {
bool UserData::HasUserName() const {
    return !engine::IsBlank(userName);
}
bool UserData::HasUserId() const {
    return !engine::IsBlank(userId);
}
std::string UserData::displayedUserName() const {
    return Utils::ToDisplayedUserName(userName);
}

template <class V>
void UserData::Fields(V& v) {
    // These strings name the values in existing saves; a renamed key no longer matches what an
    // older save holds.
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
