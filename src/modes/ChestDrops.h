#pragma once
// The chests a fallen monster drops in the dungeon modes: one stage chest per area reached, a
// shrinking chance of extra material chests on repeated kills, boss chests with ability-driven
// extra copies, and event-ability bonus chests past fixed depths.
#include <cstdint>

#include "masterdata/types/AbilityType.h"
#include "masterdata/types/ChestSampleType.h"
#include "modes/IGameMode.h"

namespace solvane {

class DungeonData;
struct StageMaster;
class StageBossMaster;

// What a drop decision reads of the fallen monster and its area.
struct ChestDropSubject {
    bool hasArea = false;
    bool isBoss = false;
    // The index of the area the monster belongs to.
    int32_t areaIndex = 0;
    // The stage row of that area (ordinary monsters) and the area's boss row (bosses).
    const StageMaster* stage = nullptr;
    const StageBossMaster* boss = nullptr;
    // The boss's stage has not been defeated before on this route.
    bool firstDefeat = false;
    // The event whose abilities count for the bonus chests.
    int32_t eventId = -1;
};

class ChestDrops {
public:
    // The chests of one kill; the run's counters of stage and repeat chests advance with them.
    static DroppedChests CheckDropChest(const ChestDropSubject& subject, DungeonData& dungeon);
    // One weighted draw over the boss row's chest table; EpicTreasureUp raises an AFEpic third
    // entry.
    static ChestSampleType SampleBossDropChestType(const StageBossMaster& stageBoss);
    // An event bonus chest: the event ability of that type, only for a monster from area
    // depth / 3 on.
    static bool CheckAdditionalBossDrop(int32_t areaIndex, int32_t depth, AbilityType abilityType,
                                        int32_t eventId);
    // A percent roll: always from 100 on, never at 0 or below.
    static bool PercentRoll(float chance);
};

}  // namespace solvane
