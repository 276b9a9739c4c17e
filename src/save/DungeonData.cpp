#include "save/DungeonData.h"

#include "battle/IParams.h"
#include "battle/World.h"
#include "foundation/FloatToInt.h"
#include "foundation/SolvaneConst.h"
#include "save/RecordFields.h"

namespace solvane {

int DungeonData::nextAreaIndex() const {
    return TruncateToInt(static_cast<float>(static_cast<int32_t>(depth)) / SolvaneConst::AreaWidth);
}

bool DungeonData::HasSecretBoss() const {
    if (secretBossIndex != -1) return true;
    return limitedSecretBossKey.has_value() && !limitedSecretBossKey->empty();
}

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
    if (defeatBossIndex < -1) defeatBossIndex = -1;
    if (secretBattleMilisec < 0) secretBattleMilisec = 0;
    if (addedMaterialChestSize < 0) addedMaterialChestSize = 0;
    return true;
}

void DungeonData::WriteFields(Json& data) const {
    WriteField(data, "depth", depth);
    WriteField(data, "maxDropChestAreaIndex", maxDropChestAreaIndex);
    WriteField(data, "defeatBossIndex", defeatBossIndex);
    WriteField(data, "currentBossHpIndex", currentBossHpIndex);
    WriteField(data, "currentBossHp", currentBossHp);
    WriteField(data, "currentBossX", currentBossX);
    WriteField(data, "youX", youX);
    WriteField(data, "youHp", youHp);
    WriteField(data, "secretBossIndex", secretBossIndex);
    WriteField(data, "secretBattleMilisec", secretBattleMilisec);
    WriteField(data, "inSecretBattle", inSecretBattle);
    WriteField(data, "retrySecretBattle", retrySecretBattle);
    WriteField(data, "usedDefStone", usedDefStone);
    WriteField(data, "addedMaterialChestSize", addedMaterialChestSize);
    WriteField(data, "isLimitedSecretBattle", isLimitedSecretBattle);
    if (limitedSecretBossKey)
        data["limitedSecretBossKey"] = *limitedSecretBossKey;
    else
        data["limitedSecretBossKey"] = nullptr;
}

void DungeonData::ReadFields(const Json& data) {
    ReadField(data, "depth", depth);
    ReadField(data, "maxDropChestAreaIndex", maxDropChestAreaIndex);
    ReadField(data, "defeatBossIndex", defeatBossIndex);
    ReadField(data, "currentBossHpIndex", currentBossHpIndex);
    ReadField(data, "currentBossHp", currentBossHp);
    ReadField(data, "currentBossX", currentBossX);
    ReadField(data, "youX", youX);
    ReadField(data, "youHp", youHp);
    ReadField(data, "secretBossIndex", secretBossIndex);
    ReadField(data, "secretBattleMilisec", secretBattleMilisec);
    ReadField(data, "inSecretBattle", inSecretBattle);
    ReadField(data, "retrySecretBattle", retrySecretBattle);
    ReadField(data, "usedDefStone", usedDefStone);
    ReadField(data, "addedMaterialChestSize", addedMaterialChestSize);
    ReadField(data, "isLimitedSecretBattle", isLimitedSecretBattle);
    if (auto it = data.find("limitedSecretBossKey"); it != data.end())
        limitedSecretBossKey =
            it->is_null() ? std::nullopt : std::optional<std::string>(it->get<std::string>());
}

}  // namespace solvane
