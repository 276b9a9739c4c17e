/*
 * Reads the inheritance items and builds the texts of the ability items. An ability item stores
 * just the id of the ability it teaches; name() and desc() resolve it through the master lookup on
 * each call, so they follow whichever lookup is set at that time.
 */
#include "masterdata/UniqueSoldierInheritanceTables.h"

#include "masterdata/MasterLookup.h"
#include "masterdata/MasterText.h"
#include "masterdata/UniqueSoldierAbilityTable.h"

namespace solvane {

void UniqueSoldierInheritanceStatusMaster::Read(FieldReader& r) {
    RewardBase::Read(r);
    r.Read("index", index);
    r.Read("type", type);
}

void UniqueSoldierInheritanceAbilityMaster::Read(FieldReader& r) {
    RewardBase::Read(r);
    r.Read("index", index);
    r.Read("targetAbilityId", targetAbilityId);
}

const UniqueSoldierAbilityMaster* UniqueSoldierInheritanceAbilityMaster::TargetAbility() const {
    const IMasterLookup* lookup = MasterLookup::Get();
    // Null both when no lookup is set and when the lookup finds no such ability.
    return lookup ? lookup->FindUniqueSoldierAbility(targetAbilityId) : nullptr;
}

std::string UniqueSoldierInheritanceAbilityMaster::TargetAbilityName() const {
    const UniqueSoldierAbilityMaster* ability = TargetAbility();
    return ability ? ability->name() : std::string();
}

std::string UniqueSoldierInheritanceAbilityMaster::name() const {
    // An override is returned as it stands, without formatting or a lookup.
    if (overrideName) return *overrideName;
    return MasterText::Format(nameKey(), {TargetAbilityName()});
}

std::string UniqueSoldierInheritanceAbilityMaster::desc() const {
    if (overrideDesc) return *overrideDesc;
    return MasterText::Format(descKey(), {TargetAbilityName()});
}

}  // namespace solvane
