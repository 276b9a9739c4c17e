/*
 * Fills in the reward rows for the random ability and reset ability services, deriving each id
 * from a fixed base plus the player kind's index.
 */
#include "masterdata/AbilityServiceTables.h"

#include "masterdata/PlayerParamTable.h"

namespace solvane {

RandomAbilityMaster::RandomAbilityMaster(const PlayerParamMaster& kind) {
    price = 300;
    // Index 12 gives 601000012. Indices must stay below 1000000, or the ids would run into the
    // reset range at 602000000.
    rewardId = 601000000 + kind.index;
    key = "random-ability-" + std::to_string(PlayerIndex());
    rarityType = RarityType::Legend;
    rewardType = RewardType::RandomAbility;
}

ResetAbilityMaster::ResetAbilityMaster() {
    // AnyKindIndex takes the place of a particular kind's index.
    Init(AnyKindIndex);
}
ResetAbilityMaster::ResetAbilityMaster(const PlayerParamMaster& kind) {
    Init(kind.index);
}

void ResetAbilityMaster::Init(int32_t index) {
    price = 500;
    rewardId = 602000000 + index;
    key = "reset-ability-" + std::to_string(PlayerIndex());
    rarityType = RarityType::Legend;
    rewardType = RewardType::ResetAbility;
}

}  // namespace solvane
