// The monsters of a newly active area in the normal and hard dungeons.
#include "battle/DungeonArea.h"
#include "battle/GameTime.h"
#include "battle/MonsterCreator.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/StageTable.h"
#include "modes/ChestDrops.h"
#include "modes/NormalGameMode.h"
#include "save/OnePlayData.h"

namespace solvane {

// Entries are rolled independently, so an area can hold several creators. Without a stage or
// monster table the result is empty, with no rare monster either.
std::vector<MonsterCreator> NormalGameMode::ChooseMonsterCreator(DungeonArea& nextDungeon) {
    std::vector<MonsterCreator> list;
    const StageMaster* stage = stageTable() ? stageTable()->Get(nextDungeon.stageIndex()) : nullptr;
    const MonsterParamTable* monsters = MasterTables::monsterTable();
    if (!stage || !monsters) return list;
    auto add = [&](const StageMonsterMaster& entry) {
        const MonsterParamMaster* row = monsters->Get(entry.monsterKey);
        if (!row) {
            engine::Log::ErrorF("stage {}: no monster row \"{}\"", stage->index, entry.monsterKey);
            return;
        }
        list.emplace_back(row, entry.minCreationTime, entry.maxCreationTime, entry.variationProbs);
    };
    for (const StageMonsterMaster& entry : stage->monsters)
        if (ChestDrops::PercentRoll(entry.weight)) add(entry);
    // Also covers entries that passed their roll but had no monster row. It must run before the
    // rare monster is added, or the list would no longer be empty.
    if (list.empty() && !stage->monsters.empty()) add(stage->monsters.front());
    // Spreads the first spawns over one time unit so they don't all appear together; the rare
    // creator, added later, draws its own time.
    for (MonsterCreator& creator : list)
        creator.nextCreationTime = GameTime::time() + engine::Random::Range(0.0f, 1.0f);

    if (const MonsterParamMaster* rare = monsters->Get(stage->rareMonsterKey)) {
        const int32_t a = static_cast<int32_t>(Mgr::Ability().Get(AbilityType::RareMonsterUp));
        // The ability shortens the wait: 0 gives a range of 10 to 300, and 100 gives 5 to 150.
        const float share = static_cast<float>(a + 100);
        MonsterCreator& creator =
            list.emplace_back(rare, 1000.0f / share, 30000.0f / share, std::vector<float>{1, 0, 0});
        creator.SetNextCreationTime();
    } else {
        engine::Log::ErrorF("stage {}: no rare monster row \"{}\"", stage->index,
                            stage->rareMonsterKey);
    }
    return list;
}

}  // namespace solvane
