#pragma once
// The one holder of the master data: every designer table, loaded from its data asset. The
// records size their table-sized lists from these rows (the rows are present from the start;
// the indexes built on top of them come later).
#include <vector>

#include "masterdata/ArtifactTable.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/CookingTable.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/LoginBonusTable.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/ShopTable.h"
#include "masterdata/SkillTable.h"
#include "masterdata/SoldierAbilityTable.h"

namespace solvane {

class MasterManager {
public:
    PlayerParamTable playerTable;
    ChestSampleTable chestSampleTable;
    CookingTable cookingTable;
    QuestTable questTable;
    SkillTable skillTable;
    PowerUpTable powerUpTable;
    ShopTable shopTable;
    MainGoalTable mainGoalTable;
    LoginBonusTable loginBonus;
    SoldierAbilityTable soldierAbilityTable;
    GameEventTable gameEventTable;
    PotionTable potionTable;

    // The registered master manager; with none registered (tools and tests that run without
    // master data), an empty one, so that table-sized lists are simply empty.
    static const MasterManager& Current();

    // The chest rows sorted by their `order` (equal orders keep the table's order).
    const std::vector<const ChestSampleMaster*>& sortedChestSampleMasters() const;
    void CreateSortMasters();

private:
    std::vector<const ChestSampleMaster*> sortedChestSampleMasters_;
};

}  // namespace solvane
