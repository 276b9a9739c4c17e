/*
 * Holds the run's depth, boss progress and lane state as plain saved values, with small queries on
 * top. Negative numbers mean that nothing is saved, so a caller asks the Saved queries before
 * using a position or the hero's health. Depth is private and changes through its two setters or
 * by loading.
 */
#pragma once
// Where the run stands in the dungeon, and the saved lane state of the boss and the hero.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/BigInteger.h"
#include "foundation/CryptoBool.h"
#include "foundation/CryptoFloat.h"
#include "foundation/CryptoInt.h"

namespace solvane {

class World;

class DungeonData {
public:
    using Json = nlohmann::json;

    DungeonData() { ResetBossHp(); }

    int Depth() const { return depth_; }
    int nextAreaIndex() const;
    // The boss after the last one defeated: -1 gives 0, and 4 gives 5.
    int currentBossIndex() const { return static_cast<int32_t>(defeatBossIndex) + 1; }
    // Zero is a real position, so only negative values mean unsaved.
    bool BossPositionSaved() const { return currentBossX >= 0.0f; }
    bool YouPositionSaved() const { return youX >= 0.0f; }
    // Zero health counts as saved too; only a negative value does not.
    bool YouHpSaved() const { return youHp >= BigInteger(0); }
    bool HasSecretBoss() const;

    void ResetBossHp();
    void ResetYouAndMonster(const World& world);
    void OnDepthUpdated(int newDepth) { depth_ = newDepth; }
    void SetInitialDepth(int initialDepth) { depth_ = initialDepth; }
    bool Validate();

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    CryptoInt maxDropChestAreaIndex = -1;
    CryptoInt defeatBossIndex = -1;
    CryptoInt currentBossHpIndex = -1;
    BigInteger currentBossHp = BigInteger(-1);
    CryptoFloat currentBossX = -1.0f;
    CryptoFloat youX = -1.0f;
    BigInteger youHp = BigInteger(-1);
    CryptoInt secretBossIndex = -1;
    CryptoInt secretBattleMilisec = 0;
    bool inSecretBattle = false;
    bool retrySecretBattle = false;
    bool usedDefStone = false;
    CryptoInt addedMaterialChestSize = 0;
    CryptoBool isLimitedSecretBattle = false;
    // None and empty both mean no limited boss.
    std::optional<std::string> limitedSecretBossKey;

private:
    // Stored under the key "depth", without the underscore.
    CryptoInt depth_ = 0;
};

}  // namespace solvane
