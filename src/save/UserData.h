#pragma once
// The saved account record: who the player is at the backend and on screen.
#include <string>

#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "save/SavableBase.h"

namespace solvane {

class UserData : public SavableBase {
public:
    std::string Key() const override { return "user"; }
    bool Validate() override { return true; }

    bool HasUserName() const;
    bool HasUserId() const;
    std::string displayedUserName() const;

    // The custom login id at the backend (12 characters, made at the first login).
    std::string userId;
    std::string userName;
    bool isLinkedDeviceId = false;
    // The review prompt is offered only while this is not above 0.
    CryptoInt lastReviewValue = -1;
    DateTime endNameChangeRestrictionDate;
    // The first login id the backend stopped knowing, kept for support.
    std::string userIdBackup;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
