// The roulette: the prize amount (coins by the run's area, anything else its value), the free
// spin until the tap, the slow-down lap of one step per cell and one more, each 50 ms longer, the
// final wait and the four blinks on the prize, and the prize granted and saved.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/MissionScreens.h"
#include "app/usecases/UseCase_Roulette.h"
#include "battle/World.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "items/RewardManager.h"
#include "masterdata/SampleTables.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"

namespace solvane {
namespace {

// A mode reduced to what the roulette needs: the current run and a coin amount that grows with the
// area. Both costs are empty.
class CoinMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    // A monster of area a gives 1000 × (a + 1) coins.
    BigInteger CalcCoin(int32_t level) const override { return BigInteger(1000 * (level + 1)); }
    // Null until SetUp points it at the fixture's run; the mode does not own it.
    OnePlayData* run = nullptr;
};

// Records each highlight with the engine time it came at, and each blink.
struct Wheel : IRouletteUI {
    // The callback is kept so that Play can stand in for the player's tap.
    void Setup(std::function<void()> onTap) override { tap = std::move(onTap); }
    void UpdateUI(const std::vector<const RouletteSampleMaster*>& rows,
                  const std::function<BigInteger(const RouletteSampleMaster&)>&) override {
        cells = static_cast<int>(rows.size());
    }
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void Roulette(int cell) override {
        highlights.push_back(cell);
        times.push_back(engine::Time::timeAsDouble());
    }
    // The time is taken before the 250 ms wait, so it marks the start of a blink. Four blinks
    // awaited one after another start at 0, 250, 500 and 750 ms.
    engine::Task<> BlinkAsync(int cell) override {
        blinks.push_back(cell);
        blinkTimes.push_back(engine::Time::timeAsDouble());
        auto wait = engine::Tasks::Delay(250);
        co_await wait;
    }
    std::function<void()> tap;
    int cells = 0;
    bool shown = false;
    std::vector<int> highlights;
    std::vector<double> times;
    std::vector<int> blinks;
    std::vector<double> blinkTimes;
};

RouletteSampleMaster Prize(RouletteSampleType tier, int32_t index, int32_t rewardId, int32_t value,
                           float weight) {
    RouletteSampleMaster row;
    row.rouletteSampleType = tier;
    row.index = index;
    row.rewardId = rewardId;
    row.value = value;
    row.weight = weight;
    return row;
}

class RouletteTest : public RecordTest {
protected:
    // The mode gets its run, and root_ its world and use cases, before the two Setup calls that
    // receive root_, so neither is handed a half-filled root.
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        run_.Validate();
        mode_.run = &run_;
        abilities_.SetCurrentMode(&mode_);
        Mgr::SetAbility(&abilities_);
        world_.currentMode = &mode_;
        root_.world = &world_;
        root_.useCase = &useCases_;
        rewards_.Setup();
        useCases_.receiveReward.Setup(&root_);
        roulette().Setup(&root_);
    }
    void TearDown() override {
        // abilities_ is a member of the fixture, so the global pointer to it is cleared before the
        // fixture goes away.
        Mgr::SetAbility(nullptr);
        RecordTest::TearDown();
    }
    UseCase_Roulette& roulette() { return useCases_.roulette; }
    // Silver is the only tier and so the only one that can be drawn; the prizes passed in must be
    // Silver too, or the wheel has nothing to show. Both tables are replaced as a whole.
    void Tiers(std::vector<RouletteSampleMaster> prizes) {
        RouletteRaritySampleMaster tier;
        tier.rouletteSampleType = RouletteSampleType::Silver;
        tier.weight = 1;
        master().rouletteRaritySampleTable.rows = {tier};
        master().rouletteSampleTable.rows = std::move(prizes);
    }
    // Plays until the wheel has spun `spinFrames`, taps, and runs to the end (10 ms frames).
    void Play(int spinFrames) {
        // The task has to reach the wheel's Setup before the tap below, since calling an empty
        // std::function throws.
        auto play = roulette().RouletteAsync();
        for (int i = 0; i < spinFrames; ++i) engine::Runtime::Step(0.01f);
        wheel_.tap();
        // At 10 ms a frame the limit is 30 s of engine time, so a flow that hangs fails the
        // assertion instead of looping forever.
        for (int i = 0; i < 3000 && !play.IsCompleted(); ++i) engine::Runtime::Step(0.01f);
        ASSERT_TRUE(play.IsCompleted());
    }

    Wheel wheel_;
    // Declared after wheel_, so it is built after it and destroyed before it, and the service slot
    // does not outlive the wheel it points to.
    engine::ScopedService<IRouletteUI> wheelSlot_{&wheel_};
    OnePlayData run_;
    CoinMode mode_;
    AbilityManager abilities_;
    World world_;
    Main root_;
    UseCases useCases_;
    RewardManager rewards_;
};

TEST_F(RouletteTest, CoinsScaleWithTheRunsAreaAndOtherPrizesAreTheirValue) {
    const RouletteSampleMaster coin = Prize(RouletteSampleType::Normal, 0, 100000000, 3, 1);
    const RouletteSampleMaster gems = Prize(RouletteSampleType::Normal, 1, 101000000, 40, 1);
    struct Case {
        int depth;
        double coins;  // 3 × the area's monster coin
    };
    // Up to depth 5 the level given to CalcCoin is 0, so the prize is 3 × 1000; depths 6 and 7
    // give level 1 and 3 × 2000; depth 300 gives level 99 and 3 × 100000. The gems stay at 40
    // throughout.
    for (const Case c : {Case{0, 3000}, Case{2, 3000}, Case{5, 3000}, Case{6, 6000}, Case{7, 6000},
                         Case{300, 300000}}) {
        run_.dungeon.OnDepthUpdated(c.depth);
        EXPECT_EQ(roulette().CalcValue(coin).Value(), c.coins) << "depth " << c.depth;
        EXPECT_EQ(roulette().CalcValue(gems).Value(), 40) << "depth " << c.depth;
    }
}

TEST_F(RouletteTest, AOnePrizeWheelStaysOnItsCellAndPaysThatPrize) {
    Tiers({Prize(RouletteSampleType::Silver, 0, 101000000, 25, 1)});
    Play(20);
    EXPECT_EQ(wheel_.cells, 1);
    for (int cell : wheel_.highlights) EXPECT_EQ(cell, 0);
    EXPECT_EQ(wheel_.blinks, (std::vector<int>{0, 0, 0, 0}));
    EXPECT_FALSE(wheel_.shown);
    // The three flags are cleared at the end of a round, so the next one does not begin already
    // tapped or stopped.
    EXPECT_FALSE(roulette().isTap || roulette().isOneLap || roulette().isStop);
    // After the restart the amount is read back from the save, so 25 proves that the prize was
    // written and not just added in memory.
    Restart();
    manager().OnGameStart();
    EXPECT_EQ(manager().Get<PlayData>(SaveRecordSlot::play).gem.Value(), 25) << "saved";
}

TEST_F(RouletteTest, TheLapSlowsDownOneStepPerCellAndOneMoreThenWaitsAndBlinksFourTimes) {
    std::vector<RouletteSampleMaster> prizes;
    // The values 10, 20, 30 and 40 differ per cell, so the gems at the end tell which cell was
    // paid.
    for (int i = 0; i < 4; ++i)
        prizes.push_back(Prize(RouletteSampleType::Silver, i, 101000000, 10 * (i + 1), 1));
    Tiers(prizes);
    // Seventeen frames are 170 ms of free spin before the tap.
    Play(17);
    // After the round delayCount still holds the number of slow steps. With four cells the lap
    // takes at least 5, and the search for the prize can add more.
    const int slowSteps = roulette().delayCount;
    ASSERT_GE(slowSteps, 5) << "cells + 1 before the prize search";
    // The free spin, then one highlight per slow step, then the prize once more.
    const int spin = static_cast<int>(wheel_.highlights.size()) - slowSteps - 1;
    ASSERT_GT(spin, 0);
    // The first slow step follows the free spin's last wait; each later one is 50 ms longer.
    for (int k = 1; k < slowSteps; ++k) {
        // Index spin is the first slow step and spin + k the one k later. For k = 1 the gap is 100
        // ms, for k = 4 it is 250 ms; the tolerance is about one and a half frames.
        const double gap = wheel_.times[static_cast<std::size_t>(spin + k)] -
                           wheel_.times[static_cast<std::size_t>(spin + k - 1)];
        EXPECT_NEAR(gap, 0.05 * (k + 1), 0.0151) << "slow step " << k;
    }
    // The last two highlights are the final slow step and the prize. After 5 slow steps the wait
    // between them is 250 ms.
    const double finalWait = wheel_.times.back() - wheel_.times[wheel_.times.size() - 2];
    EXPECT_NEAR(finalWait, 0.05 * slowSteps, 0.0151);
    const int prize = wheel_.highlights.back();
    // Adding 3 modulo 4 steps back one cell without going negative: for prize 0 the cell before is
    // 3.
    EXPECT_EQ(wheel_.highlights[wheel_.highlights.size() - 2], (prize + 3) % 4)
        << "the last slow step came to the cell before the prize";
    // The parentheses matter: this is four copies of the prize, while braces would make the two
    // elements 4 and prize.
    EXPECT_EQ(wheel_.blinks, (std::vector<int>(4, prize)));
    // From the start of the first blink to the start of the fourth there are three waits of 250
    // ms, so the blinks follow each other without a pause.
    EXPECT_NEAR(wheel_.blinkTimes[3] - wheel_.blinkTimes[0], 0.75, 0.0151);
    EXPECT_EQ(manager().Get<PlayData>(SaveRecordSlot::play).gem.Value(), 10 * (prize + 1));
}

}  // namespace
}  // namespace solvane
