// The artifact list's filter and the lane's treasures.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "actions/ActionsFixture.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/TreasureScreens.h"
#include "app/usecases/UseCase_AdsTreasure.h"
#include "app/usecases/UseCase_ArtifactFilter.h"
#include "battle/WorldObjectPool.h"
#include "engine/Random.h"
#include "masterdata/ArtifactTable.h"
#include "run/TreasureView.h"
#include "screens/dialogs/RewardGetUI.h"

namespace solvane::testing_actions {
namespace {

// A toggle that calls back even when the state does not change (the worst case for loops).
struct Toggle : IArtifactFilterUIToggle {
    void Subscribe(std::function<void(bool)> cb) override { callbacks.push_back(std::move(cb)); }
    // The state is stored before the callbacks run, so a callback that reads the toggle sees the
    // new value. A callback that sets a toggle with useCallBack on comes back in here, which would
    // not end if the filter answered each call that way.
    void ForceSetIsOn(bool on, bool useCallBack) override {
        isOn = on;
        if (useCallBack)
            for (auto& cb : callbacks) cb(on);
    }
    // A player's click.
    void Click(bool on) { ForceSetIsOn(on, true); }
    bool isOn = false;
    std::vector<std::function<void(bool)>> callbacks;
};

struct FilterPanel : IArtifactFilterUI {
    // A toggle is made the first time its name is asked for. The map keeps its elements in place,
    // so a pointer handed out stays valid as more are added. A name the filter did not subscribe
    // to gives a toggle without callbacks, and clicking it changes nothing in the filter.
    IArtifactFilterUIToggle* toggle(const char* name) override { return &toggles[name]; }
    // Clears the states without calling back, so the filter has to clear its own data itself.
    void ResetToggle() override {
        for (auto& [name, t] : toggles) t.isOn = false;
    }
    std::map<std::string, Toggle> toggles;
};

// The maximum level is fixed at 5, which the count toggles' checks rely on: level 4 is still below
// the cap, level 5 is at it.
ArtifactMaster Artifact(RarityType rarity, FighterType target, ArtifactFilterRouteType route) {
    ArtifactMaster m;
    m.maxLevel = 5;
    m.rarityType = rarity;
    m.target = target;
    m.filterRouteType = route;
    return m;
}

TEST(ArtifactFilterTest, GroupsCombineByAndTogglesWithinAGroupByOr) {
    FilterPanel panel;
    UseCase_ArtifactFilter filter;
    filter.ui = &panel;
    filter.Setup(nullptr);
    const ArtifactMaster rareSoldier =
        Artifact(RarityType::Rare, FighterType::Soldier, ArtifactFilterRouteType::Normal);
    const ArtifactMaster trash =
        Artifact(RarityType::Trash, FighterType::ArcherAndSorcerer, ArtifactFilterRouteType::Other);
    EXPECT_TRUE(filter.CanShow(rareSoldier, 0)) << "all off: everything";
    EXPECT_TRUE(filter.CanShow(trash, 7));

    panel.toggles["rair3Toggle"].Click(true);
    EXPECT_TRUE(filter.CanShow(rareSoldier, 0));
    EXPECT_FALSE(filter.CanShow(trash, 0)) << "Trash matches no rarity toggle";
    panel.toggles["rair4Toggle"].Click(true);
    EXPECT_TRUE(filter.CanShow(rareSoldier, 0)) << "or within the group";

    // The rarity group still accepts the artifact, so the count group decides: level 0 passes and
    // level 2 does not.
    panel.toggles["count0Toggle"].Click(true);
    EXPECT_TRUE(filter.CanShow(rareSoldier, 0));
    EXPECT_FALSE(filter.CanShow(rareSoldier, 2)) << "and across groups";
    // With both count toggles on, level 4 passes through the second one. Level 5 equals the
    // maximum and matches neither.
    panel.toggles["countAnyToggle"].Click(true);
    EXPECT_TRUE(filter.CanShow(rareSoldier, 4));
    EXPECT_FALSE(filter.CanShow(rareSoldier, 5)) << "at the level cap: completed, not any";

    panel.toggles["rairOffToggle"].Click(true);
    EXPECT_FALSE(panel.toggles["rair3Toggle"].isOn) << "the all-off toggle clears its group";
    EXPECT_FALSE(filter.filterData.rair4Toggle);
    // Level 0 keeps the count group satisfied, so this result shows that the rarity group no
    // longer filters. The target loop below uses level 0 for the same reason.
    EXPECT_TRUE(filter.CanShow(trash, 0));

    // Target 6 matches no target toggle: shown only while that group is all off.
    for (const char* t : {"targetAllToggle", "targetSoldierToggle", "targetArcherToggle",
                          "targetSorcererToggle", "targetNoneToggle"}) {
        panel.toggles[t].Click(true);
        EXPECT_FALSE(filter.CanShow(trash, 0)) << t;
        EXPECT_FALSE(panel.toggles["targetOffToggle"].isOn) << t;
        panel.toggles[t].Click(false);
        EXPECT_TRUE(panel.toggles["targetOffToggle"].isOn) << "the last one off turns it on";
    }
}

TEST(ArtifactFilterTest, TargetAndRouteTogglesMatchTheirValues) {
    FilterPanel panel;
    UseCase_ArtifactFilter filter;
    filter.ui = &panel;
    filter.Setup(nullptr);
    // One toggle in each of two groups; the rarity and count groups stay off, so God and level 1
    // have no influence here.
    panel.toggles["targetNoneToggle"].Click(true);
    panel.toggles["modeNoneToggle"].Click(true);
    for (FighterType t : {FighterType::None, FighterType::Tap, FighterType::Monster})
        EXPECT_TRUE(filter.CanShow(Artifact(RarityType::God, t, ArtifactFilterRouteType::Other), 1))
            << static_cast<int>(t);
    EXPECT_FALSE(filter.CanShow(
        Artifact(RarityType::God, FighterType::None, ArtifactFilterRouteType::Secret), 1))
        << "Secret is its own toggle, Other is the none toggle's";
    // Archer and Hard match neither of the toggles set above, so the artifact can show only if
    // both groups were really cleared.
    filter.ResetFilter();
    EXPECT_FALSE(panel.toggles["targetNoneToggle"].isOn);
    EXPECT_TRUE(filter.CanShow(
        Artifact(RarityType::God, FighterType::Archer, ArtifactFilterRouteType::Hard), 1));
}

class TreasureTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        // Eight levels at 0, set before the use case's Setup. Index 1 is the portal's level, which
        // the range test writes.
        run->stats.powerUpLevels.assign(8, 0);
        treasure_.Setup(&main_);
    }
    // The first rented view in the pool, or null when the lane has none. Returned views stay in
    // the pool's list, so the rent flag is what tells them apart.
    TreasureView* OnLane() {
        for (battlepool::PoolElement* e : world->treasurePool->elements)
            if (e->isRent) return dynamic_cast<TreasureView*>(e);
        return nullptr;
    }
    UseCase_AdsTreasure treasure_;
};

TEST_F(TreasureTest, IntervalsAndPositionsStayInTheirRanges) {
    for (int i = 0; i < 200; ++i) {
        // The interval is drawn at random, so many draws are checked against the bounds of 300
        // seconds give or take 90.
        treasure_.CalcTreasureIntervalTime();
        ASSERT_GE(treasure_.treasureIntervalTime, 210.0f);
        ASSERT_LE(treasure_.treasureIntervalTime, 390.0f);
    }
    // Portal 2 at depth 10 gives 2 to 8, so 2.5 to 8.5. Portal 5 at depth 6 would end at 4, below
    // its start, so the treasure stands at 5.5; portal 7 at depth 3 likewise at 7.5.
    struct Case {
        int portal, depth;
        float lo, hi;
    };
    // From the portal level to depth - 2, plus 0.5; no room left: at the portal.
    for (const Case c : {Case{2, 10, 2.5f, 8.5f}, Case{5, 6, 5.5f, 5.5f}, Case{7, 3, 7.5f, 7.5f}}) {
        run->stats.powerUpLevels[1] = c.portal;
        run->dungeon.SetInitialDepth(c.depth);
        for (int i = 0; i < 40; ++i) {
            // The lane is emptied first, so that OnLane finds the new treasure and not the one
            // from the last round.
            treasure_.ReturnAll();
            treasure_.PopTreasure();
            TreasureView* view = OnLane();
            ASSERT_NE(view, nullptr);
            const float x = view->transform()->position().x;
            ASSERT_GE(x, c.lo) << c.portal << "/" << c.depth;
            ASSERT_LE(x, c.hi) << c.portal << "/" << c.depth;
        }
    }
}

TEST_F(TreasureTest, CountingGoesOnWhileTheWorldIsStoppedAndAVanishClearsBothFlags) {
    treasure_.treasureIntervalTime = 1.0f;
    world->Stop();
    // One second is 60 frames of 1/60; the limit of 70 leaves room for rounding while still ending
    // the loop if no treasure comes.
    for (int i = 0; i < 70 && !treasure_.isPopTreasure; ++i) {
        Frame();
        treasure_.OnUpdate();
    }
    EXPECT_TRUE(treasure_.isPopTreasure);
    TreasureView* view = OnLane();
    ASSERT_NE(view, nullptr);
    treasure_.ShowUI(view);
    EXPECT_EQ(feedback_.sounds.back(), "se/chest-open");
    // 0.05 seconds is three frames, and five are stepped. The use case's OnUpdate is not called
    // here, so the vanish has to come from the stepped runtime.
    view->vanishTime = 0.05f;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(treasure_.isPopTreasure) << "the vanish timer runs under the open popup";
    EXPECT_FALSE(treasure_.isShowUI);
    EXPECT_EQ(OnLane(), nullptr);
}

TEST_F(TreasureTest, ATakeAfterAVanishPaysOnceAndLeavesTheNextTreasureAlone) {
    RewardGetUI& rewards = *BuildRewardGetUI(nullptr);
    engine::ScopedService<IRewardGetUI> slot(&rewards);
    treasure_.PopTreasure();
    TreasureView* first = OnLane();
    ASSERT_NE(first, nullptr);
    treasure_.ShowUI(first);
    // Copied before the vanish, because the pooled view will carry another reward when it is
    // rented again.
    const int32_t id = first->rewardId;
    const BigInteger value = first->rewardValue;
    treasure_.VanishTreasure(first);

    // The same object comes back as the next treasure before the late take.
    world->treasurePool->currentIndex = -1;
    // Rewinding the pool's index lets the first object be rented again; up to three tries are made
    // until the lane holds that same object.
    for (int i = 0; i < 3 && OnLane() != first; ++i) {
        treasure_.ReturnAll();
        treasure_.PopTreasure();
    }
    ASSERT_EQ(OnLane(), first);
    const float interval = treasure_.treasureIntervalTime;
    // The view passed in is now also the newer treasure, so its address alone cannot show that
    // this take belongs to the older one. The older reward must be paid without returning the view
    // or drawing a new interval.
    treasure_.GetReward(first, id, value);
    ASSERT_EQ(rewards.showCount, 1);
    ASSERT_EQ(rewards.shownRewards.size(), 1u);
    EXPECT_EQ(rewards.shownRewards[0].first, id);
    EXPECT_EQ(rewards.shownRewards[0].second.Value(), value.Value());
    EXPECT_TRUE(treasure_.isPopTreasure) << "the newer treasure keeps its place";
    EXPECT_EQ(OnLane(), first);
    EXPECT_EQ(treasure_.treasureIntervalTime, interval);
    treasure_.GetReward(first, id, value);
    EXPECT_EQ(rewards.showCount, 1) << "a second take returns nothing";
}

TEST_F(TreasureTest, ACoinTreasureScalesWithTheAreaBeforeTheCurrentOne) {
    // Each area's coins are ten times its number plus one, so the area shows in the amount.
    struct CoinMode : testing_modes::RunMode {
        BigInteger CalcCoin(int32_t area) const override { return BigInteger(10.0 * (area + 1)); }
    } coinMode;
    coinMode.run = run.get();
    world->currentMode = &coinMode;
    // The world and the abilities each hold a pointer to the mode, so both are switched. coinMode
    // is local to this test, so both are set back before it ends.
    abilities_.SetCurrentMode(&coinMode);
    struct Case {
        int depth, area;
    };
    // Depth 13 pays by area 3, 10 * (3 + 1) = 40 for each unit of the row's amount. Depths 2 and 0
    // both pay by area 0, 10 a unit, so the area does not go below zero.
    for (const Case c : {Case{13, 3}, Case{2, 0}, Case{0, 0}}) {
        run->dungeon.SetInitialDepth(c.depth);
        const double perArea = 10.0 * (c.area + 1);
        bool seen = false;
        // The reward is drawn at random, so treasures are popped until a coin one comes, at most
        // 200 times.
        for (int i = 0; i < 200 && !seen; ++i) {
            treasure_.ReturnAll();
            treasure_.PopTreasure();
            TreasureView* view = OnLane();
            // The id's leading part is its kind: 100 for coins, while the gem id 101000000 used
            // further down gives 101.
            if (!view || view->rewardId / 1000000 != 100) continue;
            seen = true;
            // The row's amount is drawn too, so any value of the matching row may be the one paid;
            // an amount of 5 in area 3 would make 200.
            bool fromRow = false;
            for (const auto& row : master_.adsTreasureTable.rows)
                if (row.rewardId == view->rewardId)
                    for (int32_t amount : row.values)
                        fromRow = fromRow || view->rewardValue.Value() == amount * perArea;
            EXPECT_TRUE(fromRow) << "depth " << c.depth << ": " << view->rewardValue.Value();
        }
        // Without this check the test would pass untested if no coin treasure came up.
        EXPECT_TRUE(seen) << c.depth;
    }
    world->currentMode = &mode_;
    abilities_.SetCurrentMode(&mode_);
}

}  // namespace
}  // namespace solvane::testing_actions

namespace solvane::testing_actions {
namespace {

TEST_F(TreasureTest, AWatchedAdPaysTheRewardTimesTheRateAndTakesTheTreasure) {
    RewardGetUI& rewards = *BuildRewardGetUI(nullptr);
    engine::ScopedService<IRewardGetUI> slot(&rewards);
    // A magic key stands in for the ad, so the ad's answer comes at once.
    struct KeyMode : testing_modes::RunMode {
        bool CanUseMagicKey() const override { return true; }
    } keyMode;
    keyMode.run = run.get();
    world->currentMode = &keyMode;
    // A single key, so the first ad has one to use and the second attempt below has none.
    play().magicKey = 1;

    treasure_.PopTreasure();
    TreasureView* view = OnLane();
    ASSERT_NE(view, nullptr);
    // 40 times the rate of 3 is the 120 passed to PlayAdsAsync below. The id passed there is the
    // gem id, whatever reward the view drew.
    view->rewardValue = BigInteger(40);
    view->adsRate = BigInteger(3);
    treasure_.ShowUI(view);
    // Paid in gems, so the grant shows in the player's record.
    const double gems = play().gem.Value();
    treasure_.PlayAdsAsync(view, 101000000, BigInteger(120)).Forget();
    // The task was let go with Forget, so a frame is stepped before its results are read.
    Frame();
    ASSERT_EQ(rewards.showCount, 1);
    ASSERT_EQ(rewards.shownRewards.size(), 1u);
    EXPECT_EQ(rewards.shownRewards[0].second.Value(), 120.0);
    EXPECT_EQ(play().gem.Value(), gems + 120) << "the reward reached the player";
    EXPECT_FALSE(treasure_.isPopTreasure);
    EXPECT_EQ(OnLane(), nullptr);

    // Without a key and without an ad the popup stays and nothing is paid.
    treasure_.PopTreasure();
    TreasureView* next = OnLane();
    ASSERT_NE(next, nullptr);
    treasure_.ShowUI(next);
    treasure_.PlayAdsAsync(next, next->rewardId, BigInteger(5)).Forget();
    for (int i = 0; i < 3; ++i) Frame();
    // The show count covers a reward of any kind, as the second treasure's drawn reward need not
    // be gems.
    EXPECT_EQ(rewards.showCount, 1);
    EXPECT_EQ(play().gem.Value(), gems + 120);
    EXPECT_TRUE(treasure_.isShowUI);
    EXPECT_EQ(OnLane(), next);
    // keyMode is local to this test, so the world must not keep pointing at it.
    world->currentMode = &mode_;
}

}  // namespace
}  // namespace solvane::testing_actions
