/*
 * Derives area and boss state from the saved run, resets it, and repairs loaded values. Most
 * fields use -1 for "none", which the resets write back and the queries in the header test for.
 */
#include "save/DungeonData.h"

#include "battle/IParams.h"
#include "battle/World.h"
#include "foundation/FloatToInt.h"
#include "foundation/SolvaneConst.h"
#include "save/RecordFields.h"

namespace solvane {

int DungeonData::nextAreaIndex() const {
    // The division is done in float and then truncated: with an area width of 100, a depth of 250
    // gives area 2.
    return TruncateToInt(static_cast<float>(static_cast<int32_t>(depth_)) /
                         SolvaneConst::AreaWidth);
}

bool DungeonData::HasSecretBoss() const {
    // Either source is enough: an index other than -1, or a non-empty key.
    if (secretBossIndex != -1) return true;
    return limitedSecretBossKey.has_value() && !limitedSecretBossKey->empty();
}

// Puts back the markers that make BossPositionSaved false. The limited boss key is not touched, so
// HasSecretBoss can still be true afterwards.
void DungeonData::ResetBossHp() {
    currentBossHpIndex = -1;
    currentBossHp = BigInteger(-1);
    currentBossX = -1.0f;
    secretBossIndex = -1;
}

void DungeonData::ResetYouAndMonster(const World& world) {
    youX = world.GetYouPortalPosition();
    youHp = world.YouParams().maxHp();
}

bool DungeonData::Validate() {
    // -1 means no boss defeated yet and must survive; a stored -7 becomes -1, which keeps
    // currentBossIndex at 0 or above.
    if (defeatBossIndex < -1) defeatBossIndex = -1;
    if (secretBattleMilisec < 0) secretBattleMilisec = 0;
    if (addedMaterialChestSize < 0) addedMaterialChestSize = 0;
    return true;
}

template <class V>
void DungeonData::Fields(V& v) {
    v("depth", depth_);
    v("maxDropChestAreaIndex", maxDropChestAreaIndex);
    v("defeatBossIndex", defeatBossIndex);
    v("currentBossHpIndex", currentBossHpIndex);
    v("currentBossHp", currentBossHp);
    v("currentBossX", currentBossX);
    v("youX", youX);
    v("youHp", youHp);
    v("secretBossIndex", secretBossIndex);
    v("secretBattleMilisec", secretBattleMilisec);
    v("inSecretBattle", inSecretBattle);
    v("retrySecretBattle", retrySecretBattle);
    v("usedDefStone", usedDefStone);
    v("addedMaterialChestSize", addedMaterialChestSize);
    v("isLimitedSecretBattle", isLimitedSecretBattle);
    v.Optional("limitedSecretBossKey", limitedSecretBossKey);
}

void DungeonData::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void DungeonData::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

}  // namespace solvane
