// Every table the game ships loads cleanly and keeps the rules its look-ups rely on.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Log.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/AbilityTypeMasterTable.h"
#include "masterdata/AchievementTable.h"
#include "masterdata/AttributionMatrix.h"
#include "masterdata/BarLevelTable.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/CookingTable.h"
#include "masterdata/DailyMissionTable.h"
#include "masterdata/LeaderboardTable.h"
#include "masterdata/LoginBonusTable.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/NewCharacterTable.h"
#include "masterdata/NormalMissionTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/RecordTotalRankTable.h"
#include "masterdata/SampleTables.h"
#include "masterdata/ShopTable.h"
#include "masterdata/SkillTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "masterdata/StageTable.h"
#include "masterdata/TimeAttackRewardTable.h"

namespace solvane {
namespace {

TEST(ShippedTables, MissionAndRankingTablesLoadWithoutErrors) {
    // Capture has to start before the first load, or errors logged while loading would go
    // uncounted.
    engine::LogCapture log;
    auto normal = LoadTable<NormalMissionTable>();
    // Building the cache comes before the error count is read, so whatever it logs is counted as
    // well.
    normal.CreateCache();
    auto achievements = LoadTable<AchievementTable>();
    achievements.CreateCache();
    EXPECT_GT(LoadTable<DailyMissionTable>().Count(), 0);
    EXPECT_GT(LoadTable<LeaderboardTable>().Count(), 0);
    EXPECT_GT(LoadTable<MainGoalTable>().Count(), 0);
    EXPECT_GT(LoadTable<LoginBonusTable>().Count(), 0);
    EXPECT_GT(LoadTable<TimeAttackRewardTable>().Count(), 0);
    EXPECT_GT(LoadTable<TimeAttackRewardTable>(TimeAttackRewardTable::HardAssetKey).Count(), 0);
    EXPECT_EQ(log.Errors(), 0);

    auto ranks = LoadTable<RecordTotalRankTable>();
    // The comparison is strict, so equal neighbours pass and only a drop fails: 10, 10, 20 is
    // accepted, 10, 5 is not.
    EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end(), [](const auto& a, const auto& b) {
        return a.totalSoulValue < b.totalSoulValue;
    }));
    auto bar = LoadTable<BarLevelTable>();
    const auto& exps = bar.sortedBarLevelMasterIndex2Exp();
    EXPECT_TRUE(std::is_sorted(exps.begin(), exps.end()));
}

TEST(ShippedTables, StagesFollowEachOtherAndNameKnownMonsters) {
    // Loaded once, outside the loop, because the stages of both asset keys name monsters from this
    // same table.
    const auto monsters = LoadTable<MonsterParamTable>();
    for (auto key : {StageTable::AssetKey, StageTable::HardAssetKey}) {
        SCOPED_TRACE(key);
        const auto stages = LoadTable<StageTable>(key);
        // Stops here on an empty table, since the loop below would otherwise pass without checking
        // a row.
        ASSERT_GT(stages.Count(), 0);
        for (int i = 0; i < stages.Count(); ++i) {
            const StageMaster& s = stages[i];
            // The stored index must equal the row's position, so fetching a stage by position or
            // by index gives the same row.
            EXPECT_EQ(s.index, i);
            // Together with the next check this makes the stages tile their range without gap or
            // overlap: if one runs from 0 to 10, the next has to start at exactly 10. The first
            // row has no predecessor to compare with.
            EXPECT_LT(s.first, s.end);
            if (i > 0) {
                EXPECT_EQ(s.first, stages[i - 1].end);
            }
            // Weights and types are parallel arrays paired by position; a longer one would leave
            // entries with no partner.
            EXPECT_EQ(s.chestWeightsR.size(), s.chestTypesR.size());
            EXPECT_EQ(s.chestWeights.size(), s.chestTypes.size());
            EXPECT_TRUE(s.HasBoss());
            EXPECT_TRUE(monsters.Contains(s.rareMonsterKey)) << s.rareMonsterKey;
            for (const auto& m : s.monsters) {
                EXPECT_TRUE(monsters.Contains(m.monsterKey)) << m.monsterKey;
                EXPECT_EQ(m.variationProbs.size(), 3u);
            }
            for (const auto& b : s.bosses) {
                EXPECT_TRUE(monsters.Contains(b.bossKey)) << b.bossKey;
                EXPECT_EQ(b.bossChestWeights.size(), b.bossChestTypes.size());
                // A boss names further monsters beside its own bossKey, and each of those needs a
                // row too.
                for (const auto& k : b.monsterKeys) EXPECT_TRUE(monsters.Contains(k)) << k;
            }
        }
    }
}

TEST(ShippedTables, PlayerSkillQuestAndPowerUpTablesLoad) {
    const auto players = LoadTable<PlayerParamTable>();
    for (int i = 0; i < players.Count(); ++i) EXPECT_EQ(players[i].index, i);
    const auto skills = LoadTable<SkillTable>();
    // With the exact count and index equal to position, the skills cover 0 to SkillLength - 1 with
    // none missing or repeated.
    ASSERT_EQ(skills.Count(), SolvaneConst::SkillLength);
    for (int i = 0; i < skills.Count(); ++i) EXPECT_EQ(skills[i].index, i);
    EXPECT_GT(LoadTable<QuestTable>().Count(), 0);
    EXPECT_EQ(LoadTable<PowerUpTable>().TapMaster().type, PowerUpType::Tap);
}

TEST(ShippedTables, AbilityAndSampleTablesLoad) {
    engine::LogCapture log;
    EXPECT_GT(LoadTable<AbilityTypeMasterTable>().Count(), 0);
    EXPECT_GT(LoadTable<AttributionMatrix>().Count(), 0);
    EXPECT_GT(LoadTable<EpicSampleTable>().Count(), 0);
    EXPECT_GT(LoadTable<RedrawGachaSampleTable>().Count(), 0);
    EXPECT_GT(LoadTable<RouletteSampleTable>().Count(), 0);
    EXPECT_GT(LoadTable<RouletteRaritySampleTable>().Count(), 0);
    EXPECT_GT(LoadTable<LimitedPackSampleTable>().Count(), 0);
    // The range-for keeps the temporary table alive until the loop ends, so the row references
    // stay valid without a named variable.
    for (const auto& row : LoadTable<AdsTreasureTable>()) {
        EXPECT_EQ(row.values.size(), row.volumeWeights.size());
        EXPECT_EQ(row.adsRate.size(), row.adsRateWeights.size());
    }
    EXPECT_FALSE(LoadTable<DrawGachaRarityTable>().weights.empty());
    EXPECT_EQ(log.Errors(), 0);
}

TEST(ShippedTables, ChestKindsCookingAndNewCharactersLoad) {
    const auto chests = LoadTable<ChestSampleTable>();
    // One row per chest kind: the kind arrays and the table share their indexes.
    EXPECT_EQ(chests.Count(), SolvaneConst::ChestTypeNumber);
    // Ids and weights are matched by position, so a row with three ids needs three weights.
    for (const auto& c : chests) EXPECT_EQ(c.otherIds.size(), c.otherW.size()) << c.key;
    EXPECT_GT(LoadTable<CookingTable>().Count(), 0);
    for (const auto& n : LoadTable<NewCharacterTable>())
        EXPECT_EQ(n.rewardType, RewardType::NewCharacter) << n.key;
}

// The epic chest is locked by the key the shop sells, so its key dialog can be shown at all.
TEST(ShippedTables, TheEpicChestTakesTheKeyTheShopSells) {
    // Both tables are named variables because the iterators and references taken below point into
    // them.
    const auto chests = LoadTable<ChestSampleTable>();
    const auto shops = LoadTable<ShopTable>();
    const auto sold = std::find_if(shops.begin(), shops.end(), [](const ShopMaster& s) {
        return s.shopId == SolvaneConst::shopIdKeyEpic;
    });
    // Fatal on purpose: the next check dereferences the iterator, which must not be the end.
    ASSERT_NE(sold, shops.end());
    EXPECT_EQ(chests.Get(ChestSampleType::AFEpic).keyRewardId, sold->rewardId);
    int keyed = 0;
    // A keyRewardId of -1 means the chest takes no key; any other value counts as locked. A second
    // chest given a key in the data raises the total to 2 and fails here.
    for (const auto& c : chests) keyed += c.keyRewardId != -1 ? 1 : 0;
    EXPECT_EQ(keyed, 1) << "only the epic chest is locked";
}

TEST(ShippedTables, SoldierAbilityTablesCoverEveryKind) {
    const auto kinds = LoadTable<PlayerParamTable>();
    const auto abilities = LoadTable<SoldierAbilityTable>();
    const auto breaks = LoadTable<SoldierLvLimitBreakTable>();
    const auto types = LoadTable<AbilityTypeMasterTable>();
    // The player table decides which kinds exist. Adding a kind there without an entry in both the
    // ability and the limit-break table fails with that kind's key in the message.
    for (const auto& kind : kinds) {
        EXPECT_NE(abilities.GetEachTable(kind.index), nullptr) << kind.key;
        EXPECT_NE(breaks.GetEachTable(kind.index), nullptr) << kind.key;
    }
    // Every ability type asked for has its row.
    auto check = [&](const SoldierAbilityMaster& a) {
        EXPECT_TRUE(types.ContainsKey(a.abilityType)) << a.key;
    };
    abilities.ForEach(check);
    // Each kind keeps its ordinary rows and its random rows in separate lists, so both are walked
    // with the same check.
    for (const auto& each : abilities.playerIndex2abilities) {
        for (const auto& a : each.rows) check(a);
        for (const auto& a : each.randomRows) check(a);
    }
    const auto resets = LoadTable<ResetAbilityTable>();
    // The reset table needs a row under AnyKindIndex, the index that stands for no particular
    // kind.
    EXPECT_NE(resets.Find(ResetAbilityMaster::AnyKindIndex), nullptr);
    EXPECT_GT(LoadTable<RandomAbilityTable>().Count(), 0);
}

}  // namespace
}  // namespace solvane
