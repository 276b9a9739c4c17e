#include "masterdata/MasterLookup.h"

#include "masterdata/UniqueSoldierAbilityTable.h"

namespace solvane {
namespace {
const IMasterLookup* g_lookup = nullptr;
}

const UniqueSoldierAbilityMaster* IMasterLookup::FindUniqueSoldierAbility(int32_t rewardId) const {
    return dynamic_cast<const UniqueSoldierAbilityMaster*>(FindRewardById(rewardId));
}

const IMasterLookup* MasterLookup::Get() {
    return g_lookup;
}
void MasterLookup::Set(const IMasterLookup* lookup) {
    g_lookup = lookup;
}

}  // namespace solvane
