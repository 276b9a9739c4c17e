/*
 * Decides which chests a kill yields. Ordinary monsters follow one of two paths: a stage chest
 * while the run's chest counter is behind the monster's area, then a rare repeat chest. Bosses
 * give a fixed chest on first defeat or a weighted draw with possible copies later, plus event
 * bonuses in either case. The two counters in the dungeon data decide later drops, so they must be
 * kept with the run.
 */
#include "modes/ChestDrops.h"

#include <cmath>
#include <utility>
#include <vector>

#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/WAM.h"
#include "growth/AbilityManager.h"
#include "masterdata/StageTable.h"
#include "save/DungeonData.h"

namespace solvane {

bool ChestDrops::PercentRoll(float chance) {
    return Utils::BinaryChoose100A(chance);
}

DroppedChests ChestDrops::CheckDropChest(const ChestDropSubject& subject, DungeonData& dungeon) {
    const AbilityManager& ability = Mgr::Ability();
    std::vector<ChestSampleType> list;
    if (!subject.isBoss) {
        if (!subject.hasArea) return std::nullopt;
        // With the counter at 4 and a monster from area 7, three successful draws bring it to 7,
        // and further kills there take the repeat path. A draw of None is still returned in the
        // list but leaves the counter alone, so the next kill tries again.
        if (dungeon.maxDropChestAreaIndex < subject.areaIndex) {
            ChestSampleType drawn = ChestSampleType::None;
            if (subject.stage) {
                const WAM wam(subject.stage->chestWeights);
                const int at = wam.SelectOne();
                if (at >= 0 && at < static_cast<int>(subject.stage->chestTypes.size()))
                    drawn = subject.stage->chestTypes[static_cast<std::size_t>(at)];
            }
            // One stage chest per drop, not a jump to the area: a run that starts deeper catches
            // up kill by kill.
            if (drawn != ChestSampleType::None)
                dungeon.maxDropChestAreaIndex = dungeon.maxDropChestAreaIndex + 1;
            list.push_back(drawn);
            return list;
        }
        const int64_t v = ability.Get(AbilityType::RepetitionMaterial);
        if (v <= 0) return std::nullopt;
        // The chance is 10 percent times a power of the ability share. At ability 50 it is 10
        // percent for the first chest, then 5, then 2.5; at 100 it no longer shrinks.
        const float c =
            std::pow(static_cast<float>(v) / 100.0f,
                     static_cast<float>(static_cast<int32_t>(dungeon.addedMaterialChestSize))) *
            10.0f;
        if (!PercentRoll(c)) return std::nullopt;
        list.push_back(ChestSampleType::Normal);
        dungeon.addedMaterialChestSize = dungeon.addedMaterialChestSize + 1;
        return list;
    }

    // A boss without a row yields an empty list, whereas an ordinary monster without a drop yields
    // no list at all.
    if (!subject.boss) return list;
    const StageBossMaster& boss = *subject.boss;
    if (subject.firstDefeat) {
        list.push_back(boss.firstBossChestType);
    } else {
        const ChestSampleType b = SampleBossDropChestType(boss);
        list.push_back(b);
        // Extra chests repeat the type already drawn; the event bonuses further down draw afresh.
        if (PercentRoll(static_cast<float>(ability.Get(AbilityType::AdditionalDropBossChest))))
            list.push_back(b);
        if (PercentRoll(static_cast<float>(ability.Get(AbilityType::AdditionalDropBossChest2))))
            list.push_back(b);
    }
    const std::pair<int32_t, AbilityType> bonuses[] = {
        {150, AbilityType::AdditionalDropBossChest_150km},
        {300, AbilityType::AdditionalDropBossChest_300km},
        {600, AbilityType::AdditionalDropBossChest_600km},
        {900, AbilityType::AdditionalDropBossChest_900km},
    };
    for (const auto& [depth, type] : bonuses)
        if (CheckAdditionalBossDrop(subject.areaIndex, depth, type, subject.eventId))
            list.push_back(SampleBossDropChestType(boss));
    return list;
}

ChestSampleType ChestDrops::SampleBossDropChestType(const StageBossMaster& stageBoss) {
    std::vector<float> weights = stageBoss.ToBossChestWeights();
    const std::vector<ChestSampleType>& types = stageBoss.bossChestTypes;
    if (types.size() > 2 && weights.size() > 2 && types[2] == ChestSampleType::AFEpic) {
        // Only the third weight is raised: a weight of 4 with an ability of 50 becomes 6, and the
        // other entries lose share accordingly.
        const float up = static_cast<float>(Mgr::Ability().Get(AbilityType::EpicTreasureUp));
        weights[2] = weights[2] * (up + 100.0f) / 100.0f;
    }
    const WAM wam(weights);
    const int at = wam.SelectOne();
    // Covers a draw without a result as well as a weight list longer than the type list.
    if (at < 0 || at >= static_cast<int>(types.size())) return ChestSampleType::None;
    return types[static_cast<std::size_t>(at)];
}

bool ChestDrops::CheckAdditionalBossDrop(int32_t areaIndex, int32_t depth, AbilityType abilityType,
                                         int32_t eventId) {
    const int64_t v = Mgr::Ability().GetEventAbility(eventId, abilityType);
    if (v <= 0) return false;
    // Areas are three units deep, so a depth of 150 means area 50 and later; area 49 gets nothing.
    if (areaIndex < depth / 3) return false;
    return PercentRoll(static_cast<float>(v));
}

}  // namespace solvane
