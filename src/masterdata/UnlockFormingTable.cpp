/*
 * Reads how a party slot is unlocked and turns the unlock type and value into a short localized
 * label.
 */
#include "masterdata/UnlockFormingTable.h"

#include "masterdata/MasterText.h"

namespace solvane {

void UnlockFormingMaster::Read(FieldReader& r) {
    RewardBase::Read(r);
    r.Read("unlockType", unlockType);
    r.Read("unlockValue", unlockValue);
}

// The type selects the text key and unlockValue fills its placeholder; a type without a label
// gives an empty string.
std::string UnlockFormingMaster::GetUnlockLabel() const {
    switch (unlockType) {
        case LockFormingType::LockedByDia:
            return MasterText::Format("unlock-forming-dia-short",
                                      {static_cast<int64_t>(unlockValue)});
        case LockFormingType::LockedByBarLevel:
            return MasterText::Format("unlock-forming-bar-short",
                                      {static_cast<int64_t>(unlockValue)});
        default:
            return {};
    }
}

}  // namespace solvane
