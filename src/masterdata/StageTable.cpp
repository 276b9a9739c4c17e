/*
 * Loads the stages with their monsters and bosses, selects bosses and their music, sets up the
 * monsters that accompany a boss, and totals the gems and chests earned on returning from a depth.
 * Rows have to be ordered by depth without overlap, which OnLoaded enforces, because the return
 * calculation walks them from the top and stops at the first stage whose end lies beyond the
 * depth. Chest draws there depend on the ReturnAF_RareUp ability and on chance, so equal depths
 * can give different chests.
 */
#include "masterdata/StageTable.h"

#include <cmath>

#include "battle/GameTime.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/WAM.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MonsterParamTable.h"

namespace solvane {
namespace {

// The designers' numbers multiply in 32 bits; keep their wrap-around instead of overflowing.
int32_t Mul32(int32_t a, int32_t b) {
    // The 64-bit product is exact and the unsigned cast keeps its low 32 bits: 100000 x 30000 =
    // 3000000000 comes out as -1294967296.
    return static_cast<int32_t>(
        static_cast<uint32_t>(static_cast<int64_t>(a) * static_cast<int64_t>(b)));
}

// Uniform in [0, 1), the upper end excluded.
float UnitOpen() {
    const float v = static_cast<float>(engine::Random::Shared().NextDouble());
    // A double just below 1 can round up to 1.0f, so that result is replaced by the largest float
    // below 1.
    return v < 1.0f ? v : std::nextafter(1.0f, 0.0f);
}

}  // namespace

void StageMonsterMaster::Read(FieldReader& r) {
    r.Read("stageIndex", stageIndex);
    r.Read("isRare", isRare);
    r.Read("monsterKey", monsterKey);
    r.Read("weight", weight);
    r.Read("minCreationTime", minCreationTime);
    r.Read("maxCreationTime", maxCreationTime);
    r.Read("variationProbs", variationProbs);
}

void StageBossMaster::Read(FieldReader& r) {
    r.Read("stageIndex", stageIndex);
    r.Read("index", index);
    r.Read("addedIndexLevel", addedIndexLevel);
    r.Read("isSecret", isSecret);
    r.Read("bossKey", bossKey);
    r.Read("bossBgmKey", bossBgmKey);
    r.Read("monsterKeys", monsterKeys);
    r.Read("addedMonsterLevel", addedMonsterLevel);
    r.Read("monsterCreationSecs", monsterCreationSecs);
    r.Read("firstBossChestType", firstBossChestType);
    r.Read("bossChestWeights", bossChestWeights);
    r.Read("bossChestTypes", bossChestTypes);
}

std::vector<MonsterCreator> StageBossMaster::CreateMonsterCreator(
    const MonsterParamTable& monsters) const {
    std::vector<MonsterCreator> creators;
    for (const auto& monsterKey : monsterKeys) {
        // Empty and unknown keys are dropped, so the result may be shorter than monsterKeys.
        if (monsterKey.empty()) continue;
        const MonsterParamMaster* row = monsters.Get(monsterKey);
        if (!row) continue;
        const float s = monsterCreationSecs;
        const float minTime = s > 0 ? s * 0.5f : 0.5f;
        const float maxTime = s > 0 ? s * 0.5f : 3.0f;
        creators.emplace_back(row, minTime, maxTime, VariationProbs);
    }
    // Each creator draws its own random delay below 1, which spreads out their first creation
    // times.
    for (auto& creator : creators) creator.nextCreationTime = GameTime::time() + UnitOpen();
    return creators;
}

std::vector<MonsterCreator> StageBossMaster::CreateMonsterCreator() const {
    const MonsterParamTable* monsters = MasterTables::monsterTable();
    // Without a loaded monster table the boss gets no creators.
    return monsters ? CreateMonsterCreator(*monsters) : std::vector<MonsterCreator>{};
}

void StageMaster::Read(FieldReader& r) {
    r.Read("index", index);
    r.Read("bossIndex", bossIndex);
    r.Read("first", first);
    r.Read("end", end);
    r.Read("bgmKey", bgmKey);
    r.Read("chestWeights", chestWeights);
    r.Read("chestTypes", chestTypes);
    r.Read("gemPerDepth", gemPerDepth);
    r.Read("gemBonusOnReturn", gemBonusOnReturn);
    r.Read("chestSizeR", chestSizeR);
    r.Read("chestWeightsR", chestWeightsR);
    r.Read("chestTypesR", chestTypesR);
    r.Read("rareMonsterKey", rareMonsterKey);
    r.Read("monsters", monsters);
    r.Read("bosses", bosses);
}

const StageBossMaster& StageMaster::GetDefaultBossMaster() const {
    // at() throws on an empty list, so a stage needs at least one boss before the fallbacks to
    // this method can work.
    return bosses.at(0);
}

const StageBossMaster& StageMaster::GetBoss(int32_t secretBossIndex) const {
    // Index -1 and others outside the list fall back to boss 0, unlike in GetBossBgmKey.
    if (secretBossIndex >= 0 && secretBossIndex < static_cast<int32_t>(bosses.size()))
        return bosses[static_cast<std::size_t>(secretBossIndex)];
    return GetDefaultBossMaster();
}

const std::string& StageMaster::GetBossBgmKey(int32_t secretBossIndex) const {
    // Just -1 stands for the default boss here; other indexes outside the list make at() throw,
    // negative ones included because the cast turns them huge.
    if (secretBossIndex == -1) return GetDefaultBossMaster().bossBgmKey;
    return bosses.at(static_cast<std::size_t>(secretBossIndex)).bossBgmKey;
}

const StageBossMaster& StageMaster::FindBossMaster(std::string_view bossKey) const {
    for (const auto& boss : bosses)
        if (boss.bossKey == bossKey) return boss;
    return GetDefaultBossMaster();
}

bool StageMaster::TryParseStageAbilityIndex(int32_t targetIndex, GameModeType& gameModeType,
                                            int32_t& stageIndex) {
    // 2000015 splits into mode 2 and stage 15. stageIndex is written even when the mode is
    // undefined and the method returns false.
    stageIndex = targetIndex % 1000000;
    const int32_t mode = targetIndex / 1000000;
    if (IsDefined<GameModeType>(int64_t{mode})) {
        gameModeType = static_cast<GameModeType>(mode);
        return true;
    }
    gameModeType = GameModeType::None;
    return false;
}

void StageTable::OnLoaded() {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StageMaster& s = rows[i];
        const std::string where = "row " + std::to_string(i);
        if (s.index != static_cast<int32_t>(i))
            throw MasterDataError(std::string(AssetKey), where,
                                  "stage " + std::to_string(i) + " belongs here, found stage " +
                                      std::to_string(s.index));
        if (s.end <= s.first)
            throw MasterDataError(std::string(AssetKey), where,
                                  "the stage ends at " + std::to_string(s.end) +
                                      ", not after its first depth " + std::to_string(s.first));
        // Touching stages are accepted: one ending at 100 may be followed by one starting at 100.
        if (i > 0 && s.first < rows[i - 1].end)
            throw MasterDataError(std::string(AssetKey), where,
                                  "the stage starts at " + std::to_string(s.first) +
                                      ", inside the stage before it (which ends at " +
                                      std::to_string(rows[i - 1].end) + ")");
    }
}

std::pair<std::vector<int32_t>, BigInteger> StageTable::CalculateReturnChestNumbers(
    const IGameMode*, int32_t depth) const {
    BigInteger gems = 0;
    std::vector<int32_t> counts(static_cast<std::size_t>(SolvaneConst::ChestTypeNumber), 0);
    // With stages 0 to 100 (2 gems per depth, bonus 50) and 100 to 200 (3 per depth), depth 150
    // gives 200 + 50 + 150 = 400 gems. The bonus and the chests come from passed stages, so the
    // second stage adds neither.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StageMaster& stage = rows[i];
        if (depth < stage.end) {
            gems += Mul32(stage.gemPerDepth, depth - stage.first);
            break;
        }
        // Passed. The last stage goes on counting past its end.
        const bool last = i + 1 == rows.size();
        // If the last stage runs from 100 to 200, depth 250 counts 150 depths in it instead of
        // 100.
        const int32_t span = last ? depth - stage.first : stage.end - stage.first;
        gems += Mul32(stage.gemPerDepth, span);
        gems += stage.gemBonusOnReturn;

        WAM chooser(stage.chestWeightsR);
        const int64_t rareUp = Mgr::Ability().Get(AbilityType::ReturnAF_RareUp);
        if (rareUp >= 1) {
            // Types and weights are paired by position, so the shorter list bounds the loop.
            const std::size_t n = std::min(stage.chestTypesR.size(), stage.chestWeightsR.size());
            for (std::size_t j = 0; j < n; ++j) {
                if (stage.chestTypesR[j] != ChestSampleType::AFRare) continue;
                // The ability value is a percentage added to the weight: 50 turns a weight of 10
                // into 15.
                const float weight =
                    (static_cast<float>(rareUp) + 100.0f) * stage.chestWeightsR[j] / 100.0f;
                chooser.SetWeight(static_cast<int>(j), weight, false);
            }
            chooser.Setup();
        }
        for (int32_t k = 0; k < stage.chestSizeR; ++k) {
            const int p = chooser.SelectOne();
            // A draw that selects nothing, or a position without a chest type, is lost, so fewer
            // than chestSizeR chests may be counted.
            if (p < 0 || static_cast<std::size_t>(p) >= stage.chestTypesR.size()) continue;
            const int32_t t = static_cast<int32_t>(stage.chestTypesR[static_cast<std::size_t>(p)]);
            if (t >= 0 && t < static_cast<int32_t>(counts.size()))
                counts[static_cast<std::size_t>(t)] += 1;
        }
    }
    return {counts, gems};
}

}  // namespace solvane
