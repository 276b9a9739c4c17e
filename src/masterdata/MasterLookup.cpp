/*
 * Keeps the one registered look-up in the engine's service slot and answers the default
 * unique-ability look-up by casting the reward row, which gives none for other kinds.
 */
#include "masterdata/MasterLookup.h"

#include "masterdata/UniqueSoldierAbilityTable.h"

#include "engine/Service.h"

namespace solvane {

const UniqueSoldierAbilityMaster* IMasterLookup::FindUniqueSoldierAbility(int32_t rewardId) const {
    return dynamic_cast<const UniqueSoldierAbilityMaster*>(FindRewardById(rewardId));
}

const IMasterLookup* MasterLookup::Get() {
    return engine::Service<const IMasterLookup>::Find();
}
void MasterLookup::Set(const IMasterLookup* lookup) {
    engine::Service<const IMasterLookup>::Set(lookup);
}

}  // namespace solvane
