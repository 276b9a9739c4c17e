// Bosses of a normal run: which boss a new boss fight meets (the regular one on a stage never
// beaten or in a time attack, the secret one when a definition item is held and spent), and the
// last stage's boss in a time attack.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/BattleScreens.h"
#include "app/usecases/UseCase_Battle.h"
#include "app/usecases/UseCase_BattleSecretBoss.h"
#include "battle/DungeonArea.h"
#include "battle/Fighter.h"
#include "battle/HeadlessViews.h"
#include "battle/World.h"
#include "common/game/NullScreens.h"
#include "engine/Service.h"
#include "foundation/Utils.h"
#include "items/RewardManager.h"
#include "modes/ModesFixture.h"
#include "modes/NormalGameMode.h"
#include "run/RunFlowSeams.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"

namespace solvane {
namespace {

// Plays boss fights on a real NormalGameMode over the save records RecordTest provides.
// ChooseSecretBoss picks one of two bosses on a single stage from the beaten flag and time-attack
// flag in PlayData and the item count in CachedData, and spends the item when it picks the secret
// boss. LosePopup and TimeAttackParts take the place of the screens and note what reaches them.
// SetUp fills the master tables before the records start, and those before the mode loads its
// data.
struct LosePopup : fakes::NullSecretBossParts {
    engine::Task<SecretBossLoseChoice> ShowLoseAsync(std::string, bool, int32_t failedRewardId,
                                                     int32_t) override {
        failedRewards.push_back(failedRewardId);
        // Giving up ends the fight, which the loss test relies on when it expects usedDefStone to
        // be cleared.
        co_return SecretBossLoseChoice::GiveUp;
    }
    std::vector<int32_t> failedRewards;
};

class NormalRunBossTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        for (const char* key : {"orc", "ghost"}) {
            MonsterParamMaster row;
            row.key = key;
            // Taken before the push, so the index equals the row's position whatever the table
            // already holds.
            row.index = static_cast<int32_t>(master().monsterTable.rows.size());
            master().monsterTable.rows.push_back(row);
        }
        master().monsterTable.OnLoaded();
        stage_.index = 0;
        stage_.end = 30;
        // The tests compare addresses of these two elements, so the list must not be resized after
        // this.
        stage_.bosses.resize(2);
        stage_.bosses[0].bossKey = "orc";
        stage_.bosses[1].bossKey = "ghost";
        stage_.bosses[1].index = 1;
        stage_.bosses[1].isSecret = true;
        // The areas of the loss test read their stage from the mode's table.
        master().stageTable.rows.push_back(stage_);
        manager().OnGameStart();
        Mgr::SetAbility(&abilities_);
        main_.useCase = &useCases_;
        mode_ = std::make_unique<NormalGameMode>(&main_);
        // The abilities learn the mode before it loads its data.
        abilities_.SetCurrentMode(mode_.get());
        mode_->OnDataLoad(&main_, false);
        world_.currentMode = mode_.get();
        main_.world = &world_;
        secret_.Setup(&main_);
        secret_.SetupNewMode(&world_);
        rewards_.Setup();
        useCases_.receiveReward.Setup(&main_);
    }
    void TearDown() override {
        // The registered object is a fixture member and must not stay reachable after the test.
        Mgr::SetAbility(nullptr);
        RecordTest::TearDown();
    }
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    CachedData& cached() { return manager().Get<CachedData>(SaveRecordSlot::cache); }
    void Beaten() { play().flag.SetFirstDefeat(0, mode_->routeType(), true); }
    void HoldDefinitionItem() {
        // The key must be built from the same mode, stage and -1 that the tests pass to
        // GetSecretBossDefSize. The assignment sets the count to 1 rather than adding to it.
        cached().stage2secretBossDefs[CryptoInt(
            Utils::ToDungeonAndStageIndex(GameModeType::Normal, 0, -1))] = CryptoInt(1);
    }

    testing_modes::FakeAbilities abilities_;
    UseCases useCases_;
    Main main_;
    World world_;
    std::unique_ptr<NormalGameMode> mode_;
    // The same object that main_ reaches through useCases_, so the test and the flow share one
    // state.
    UseCase_BattleSecretBoss& secret_ = useCases_.secretBoss;
    StageMaster stage_;
    RewardManager rewards_;
};

TEST_F(NormalRunBossTest, NoReplacementOnANeverBeatenStageOrInATimeAttack) {
    // The item is held in both checks, so a lack of items cannot be what keeps the regular boss.
    HoldDefinitionItem();
    EXPECT_EQ(secret_.ChooseSecretBoss(stage_).first, &stage_.bosses[0]) << "never beaten";
    Beaten();
    play().inTimeAttackMode = true;
    EXPECT_EQ(secret_.ChooseSecretBoss(stage_).first, &stage_.bosses[0]) << "time attack";
    EXPECT_EQ(cached().GetSecretBossDefSize(GameModeType::Normal, 0, -1), 1) << "nothing spent";
}

TEST_F(NormalRunBossTest, AHeldDefinitionItemBringsTheSecretBossAndALossItsReward) {
    Beaten();
    HoldDefinitionItem();
    EXPECT_EQ(secret_.ChooseSecretBoss(stage_).first, &stage_.bosses[1]);
    EXPECT_EQ(cached().GetSecretBossDefSize(GameModeType::Normal, 0, -1), 0) << "the item is spent";
    // The run remembers that an item was spent; the loss below depends on it for the chest.
    EXPECT_TRUE(mode_->one()->dungeon.usedDefStone);

    // The loss popup offers the normal mode's failed-secret reward.
    ConsoleBattleView view;
    MonsterFighter boss(&view);
    DungeonManager dungeon;
    dungeon.Setup(&world_);
    // Ten areas, because the boss stands in area 9, the last of the stage: 3 x (9 + 1) = 30, the
    // stage's end.
    for (int32_t i = 0; i < 10; ++i) dungeon.AddDungeon(i, 0);
    dungeon.areas[9]->stage = &stage_;
    dungeon.areas[9]->assignedBoss = &boss;
    world_.dungeon = &dungeon;
    LosePopup popup;
    engine::ScopedService<SecretBossParts> slot(&popup);
    secret_.StartSecretBoss(stage_.bosses[1], nullptr);
    secret_.OnLoseAsync().Forget();
    // Comparing the whole list also shows that the popup came up exactly once.
    EXPECT_EQ(popup.failedRewards, std::vector<int32_t>{600000050});
    EXPECT_EQ(play().GetChestNumber(ChestSampleType::AFSecretBossFailed), 1)
        << "the spent item's chest reached the player";
    EXPECT_FALSE(mode_->one()->dungeon.usedDefStone) << "the fight is over";
    // The dungeon is local to this test while world_ lives on into TearDown, so the pointer is
    // cleared first.
    world_.dungeon = nullptr;
}

struct TimeAttackParts : fakes::NullBossDefeatParts {
    engine::Task<> EndTimeAttackAsync() override {
        // Read at the moment the time attack ends, which proves the order: a depth set later would
        // be missed. If the call never comes, -1 remains and the test fails.
        depthAtEnd = mode->one()->dungeon.Depth();
        co_return;
    }
    IGameMode* mode = nullptr;
    int32_t depthAtEnd = -1;
};

TEST_F(NormalRunBossTest, TheLastStageBossOfATimeAttackSetsTheDeepestDepthFirst) {
    play().inTimeAttackMode = true;
    // Set by hand because this test does not run that use case's Setup, and the defeat has to
    // raise the depth.
    useCases_.progressDepth.main = &main_;
    UseCase_Battle& battle = useCases_.battle;
    battle.main = &main_;
    TimeAttackParts parts;
    parts.mode = mode_.get();
    engine::ScopedService<BossDefeatParts> slot(&parts);
    ConsoleBattleView view;
    MonsterFighter boss(&view);
    boss.isBoss = true;
    boss.currentAreaIndex = 9;
    // One short of the boss at 30, so reaching the mode's deepest depth can only come from the
    // defeat.
    mode_->one()->dungeon.SetInitialDepth(29);
    battle.OnNextStoryBossDefeatAsync(boss).Forget();
    EXPECT_EQ(parts.depthAtEnd, mode_->maxDepth()) << "past the boss, before the time attack ends";
    // Ending the time attack does not skip storing the defeat.
    EXPECT_EQ(static_cast<int>(mode_->one()->dungeon.defeatBossIndex), 0);
}

}  // namespace
}  // namespace solvane
