#include "save/UserData.h"

#include <nlohmann/json.hpp>

#include "engine/Utf8.h"
#include "foundation/Utils.h"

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

void UserData::WriteFields(Json& data) const {
    WriteField(data, "userId", userId);
    WriteField(data, "userName", userName);
    WriteField(data, "isLinkedDeviceId", isLinkedDeviceId);
    WriteField(data, "lastReviewValue", lastReviewValue);
    WriteField(data, "endNameChangeRestrictionDate", endNameChangeRestrictionDate);
    WriteField(data, "userIdBackup", userIdBackup);
}

void UserData::ReadFields(const Json& data) {
    ReadField(data, "userId", userId);
    ReadField(data, "userName", userName);
    ReadField(data, "isLinkedDeviceId", isLinkedDeviceId);
    ReadField(data, "lastReviewValue", lastReviewValue);
    ReadField(data, "endNameChangeRestrictionDate", endNameChangeRestrictionDate);
    ReadField(data, "userIdBackup", userIdBackup);
}

}  // namespace solvane
