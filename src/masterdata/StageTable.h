#pragma once
// The stages of the dungeon lane (depth intervals), their monsters and bosses, and the gems and
// chests a run earns when it returns to town.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/MonsterCreator.h"
#include "foundation/BigInteger.h"
#include "masterdata/MasterTable.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/GameModeType.h"

namespace solvane {

class IGameMode;
class MonsterParamTable;

// One ordinary monster kind of a stage.
struct StageMonsterMaster {
    int32_t stageIndex = 0;
    bool isRare = false;
    std::string monsterKey;
    float weight = 0;
    float minCreationTime = 0;
    float maxCreationTime = 0;
    // Weights of the variations None, Giant, SuperGiant by position.
    std::vector<float> variationProbs;

    void Read(FieldReader& r);
};

// One boss of a stage.
class StageBossMaster {
public:
    virtual ~StageBossMaster() = default;

    int32_t stageIndex = 0;
    int32_t index = 0;
    int32_t addedIndexLevel = 0;
    bool isSecret = false;
    std::string bossKey;
    std::string bossBgmKey;
    // Monsters that spawn during the boss fight.
    std::vector<std::string> monsterKeys;
    int32_t addedMonsterLevel = 0;
    float monsterCreationSecs = 0;
    ChestSampleType firstBossChestType = ChestSampleType::None;
    std::vector<float> bossChestWeights;
    std::vector<ChestSampleType> bossChestTypes;

    // Boss-fight monsters always come without variation.
    static inline const std::vector<float> VariationProbs{1.0f, 0.0f, 0.0f};

    virtual void Read(FieldReader& r);
    virtual bool IsLimited() const { return false; }

    bool HasSpecialMonster() const { return !monsterKeys.empty() && !monsterKeys.front().empty(); }
    std::vector<float> ToBossChestWeights() const { return bossChestWeights; }
    ChestSampleType GetBossFirstChestType() const { return firstBossChestType; }
    const std::vector<ChestSampleType>& GetBossChestTypes() const { return bossChestTypes; }

    // The spawners of the boss fight, one per monster key that names a row of `monsters`; each
    // first spawns within a second of the battle clock's present time.
    std::vector<MonsterCreator> CreateMonsterCreator(const MonsterParamTable& monsters) const;
    // The same over the loaded monster table (none loaded: no spawners).
    std::vector<MonsterCreator> CreateMonsterCreator() const;
};

// A limited boss (limited-time events).
class LimitedStageBossMaster : public StageBossMaster {
public:
    bool IsLimited() const override { return true; }

    int32_t dungeonId = 0;
    // The chance of appearing, 0..1.
    float appearanceRate = 0;
};

// One stage: depths `first` (included) to `end` (excluded).
struct StageMaster {
    int32_t index = 0;
    int32_t bossIndex = 0;
    int32_t first = 0;
    int32_t end = 0;
    std::string bgmKey;
    std::vector<float> chestWeights;
    std::vector<ChestSampleType> chestTypes;
    int32_t gemPerDepth = 0;
    int32_t gemBonusOnReturn = 0;
    int32_t chestSizeR = 0;
    std::vector<float> chestWeightsR;
    std::vector<ChestSampleType> chestTypesR;
    std::string rareMonsterKey;
    std::vector<StageMonsterMaster> monsters;
    // Row 0 is the default boss; row 1, when present, the secret boss.
    std::vector<StageBossMaster> bosses;

    void Read(FieldReader& r);

    bool HasBoss() const { return !bosses.empty(); }
    bool HasSecretBoss() const { return bosses.size() > 1; }
    bool isInInterval(float x) const {
        return static_cast<float>(first) <= x && x < static_cast<float>(end);
    }
    // Where the stage's title starts to show: a few depths into every stage but the first.
    int32_t StageFirstX() const { return index == 0 ? first : first + 3; }

    // The boss rows below need a stage with at least one boss.
    const std::string& GetDefaultBossKey() const { return GetDefaultBossMaster().bossKey; }
    const StageBossMaster& GetDefaultBossMaster() const;
    // The boss at that position, the default boss for any other index.
    const StageBossMaster& GetBoss(int32_t secretBossIndex) const;
    // -1 means the default boss; any other index must be a boss position.
    const std::string& GetBossBgmKey(int32_t secretBossIndex) const;
    // The boss of that key, the default boss when none has it.
    const StageBossMaster& FindBossMaster(std::string_view bossKey) const;

    const std::vector<float>& GetChestWeights() const { return chestWeightsR; }
    const std::vector<ChestSampleType>& GetChestTypes() const { return chestTypesR; }
    int32_t GetGemPerDepth() const { return gemPerDepth; }
    int32_t GetGemBonus() const { return gemBonusOnReturn; }

    // The target index of an ability bound to this stage in a mode.
    int32_t ToStageAbilityIndex(GameModeType gameModeType) const {
        return index + static_cast<int32_t>(gameModeType) * 1000000;
    }
    static bool TryParseStageAbilityIndex(int32_t targetIndex, GameModeType& gameModeType,
                                          int32_t& stageIndex);
};

class StageTable : public MasterTable<StageMaster> {
public:
    static constexpr std::string_view AssetKey = "master/StageTable";
    static constexpr std::string_view HardAssetKey = "master/StageTable_hard";

    // Each stage sits at the position of its number, in depth order; a table that breaks this is
    // reported with the position.
    void OnLoaded() override;

    // The row at that position, or none outside the rows.
    const StageMaster* Get(int32_t index) const { return At(index); }

    // Chest counts per chest kind and gems for a run that returns from `depth`. The mode is
    // accepted for the callers' sake and not used.
    std::pair<std::vector<int32_t>, BigInteger> CalculateReturnChestNumbers(
        const IGameMode* currentGameMode, int32_t depth) const;
};

}  // namespace solvane
