// The soldier gacha's draws, weights and decision, and cooking's price, bonus dishes, material
// payment and refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "SoldierMenuFixture.h"
#include "app/screens/SoldierMenuScreens.h"
#include "app/screens/UniqueSoldierScreens.h"
#include "app/usecases/UseCase_Cooking.h"
#include "app/usecases/UseCase_DrawGacha.h"
#include "engine/Random.h"
#include "engine/TaskScheduler.h"
#include "masterdata/MasterManager.h"
#include "save/PlayData.h"

namespace solvane::testing_soldiers {
namespace {

// Runs the gacha and cooking use cases against the menu fixture's run and save, without real
// screens. A recording screen keeps what the gacha last showed and the callbacks it was given, so
// a test can press redraw or decide by calling them. Results are read from the run's coins, items,
// levels and statistics, and refusals from the recorded toasts. Abilities are set as plain totals
// in percent or levels before the call that should feel them.
class GachaTest : public SoldierMenuTest {
protected:
    void SetUp() override {
        SoldierMenuTest::SetUp();
        // Seeded so that the draws repeat from run to run.
        engine::Random::InitState(7);
        // One level for each of the four kinds, indexed like the weights. At 0 a kind has had no
        // soldier yet, which is what lets a decision give it its starting level.
        run->chara.playerLevels.assign(4, CryptoInt(0));
        gacha_.Setup(&root);
        gacha_.gachaUI = &screen_;
        gacha_.SetupNewMode(&world);
    }
    UseCase_DrawGacha gacha_;
    RecordingGacha screen_;
};

TEST_F(GachaTest, BeforeTheTutorialEveryDrawIsTheFirstSoldier) {
    for (int i = 0; i < 5; ++i) {
        // The second argument is the kind to leave out, with -1 for none, and the third is the
        // lowest rarity allowed.
        gacha_.OnDrawGacha(-1, -1, RarityType::Trash);
        EXPECT_EQ(screen_.shownIndex, 1);
        EXPECT_FALSE(screen_.reroll);
    }
    // Drawing alone hires nobody, so the number is still 1 after five draws.
    EXPECT_EQ(screen_.shownNumber, 1);
}

TEST_F(GachaTest, UnlockedKindsComeFirstLastInFirstOut) {
    play().flag.SetOn(FlagType::Tutorial1);
    // Taken from the back of the list, 2 and then 1. Each draw removes the entry it shows, so the
    // list is empty after two.
    cached().unlockedCharacterGachaList = {CryptoInt(1), CryptoInt(2)};
    gacha_.OnDrawGacha(-1, -1, RarityType::Trash);
    EXPECT_EQ(screen_.shownIndex, 2);
    EXPECT_TRUE(screen_.reroll);
    gacha_.OnDrawGacha(-1, -1, RarityType::Trash);
    EXPECT_EQ(screen_.shownIndex, 1);
    EXPECT_TRUE(cached().unlockedCharacterGachaList.empty());
}

TEST_F(GachaTest, ARedrawExcludesThePreviousKindAndLowerRarities) {
    play().flag.SetOn(FlagType::Tutorial1);
    // Repeated because draws are random. Only kinds 1 and 2 can come out, and each call rules one
    // of them out: by exclusion in the first two, by rarity in the third.
    for (int i = 0; i < 30; ++i) {
        gacha_.OnDrawGacha(-1, 2, RarityType::Rare);
        EXPECT_EQ(screen_.shownIndex, 1);
        gacha_.OnDrawGacha(-1, 1, RarityType::Trash);
        EXPECT_EQ(screen_.shownIndex, 2);
        gacha_.OnDrawGacha(-1, -1, RarityType::Legend);
        EXPECT_EQ(screen_.shownIndex, 2);
    }
    // Nothing left to draw: a redraw keeps the previous kind, a fresh draw shows nothing.
    gacha_.OnDrawGacha(-1, 1, RarityType::God);
    EXPECT_EQ(screen_.shownIndex, 1);
    const int shows = screen_.shows;
    gacha_.OnDrawGacha(-1, -1, RarityType::God);
    EXPECT_EQ(screen_.shows, shows);
}

// Two ad redraws use up the hire's redraws (the next draw offers none), a magic key pays a redraw
// without counting, and a decision gives both back.
TEST_F(GachaTest, AdRedrawsRunOutKeysDoNotCountAndADecisionGivesThemBack) {
    play().flag.SetOn(FlagType::Tutorial1);
    // Presses the ad button and then runs a few frames by hand, since the redraw comes only after
    // the ad flow has gone on. Time is advanced before the phase runs in each of them.
    const auto redraw = [this] {
        screen_.callbacks.onAds();
        // The ad flow ends a frame after the ad.
        for (int i = 0; i < 3; ++i) {
            engine::TaskScheduler::AdvanceTime(1.0 / 60, 1.0 / 60);
            engine::TaskScheduler::RunPhase(engine::FramePhase::BeforeUpdate);
        }
    };
    gacha_.OnDrawGacha(-1, -1, RarityType::Trash);
    ASSERT_TRUE(screen_.reroll);
    // Ads removed without limit: an ad counts as watched at once.
    play().flag.SetOn(FlagType::NoLimitAdsRemoved);
    redraw();
    // A hire starts with two redraws, so the count goes 2, 1, 0, and the draw that brings it to 0
    // is shown without the button.
    EXPECT_EQ(screen_.redrawsLeft, 1);
    EXPECT_TRUE(screen_.reroll);
    redraw();
    EXPECT_EQ(screen_.redrawsLeft, 0);
    EXPECT_EQ(gacha_.redrawNum, 0);
    EXPECT_FALSE(screen_.reroll) << "the ad button goes off";

    // Ad removal is switched off again so that the key has to pay for the next redraw. The count
    // is already 0, which shows that a key works without any redraws left.
    play().flag.SetOff(FlagType::NoLimitAdsRemoved);
    mode.magicKeys = true;
    play().magicKey = 2;
    const int shows = screen_.shows;
    redraw();
    EXPECT_EQ(static_cast<int32_t>(play().magicKey), 1);
    EXPECT_EQ(gacha_.redrawNum, 0) << "a key does not count";
    EXPECT_EQ(screen_.shows, shows + 1) << "the key still redraws";

    screen_.callbacks.onDecide();
    EXPECT_EQ(gacha_.redrawNum, 2);
    gacha_.OnDrawGacha(-1, -1, RarityType::Trash);
    EXPECT_TRUE(screen_.reroll);
}

TEST_F(GachaTest, TheLegendWeightUpDoublesLegendKinds) {
    // Taken before the ability is set. The weights are computed afresh on each call, so the second
    // vector differs from this one only by the weight-up.
    const std::vector<float> base = gacha_.CreateWeights(-1, RarityType::Trash);
    abilities.totals[AbilityType::LegendSolderUp] = 100;
    const std::vector<float> up = gacha_.CreateWeights(-1, RarityType::Trash);
    ASSERT_EQ(up.size(), 4u);
    EXPECT_EQ(up[0], 0.0f) << "not drawable";
    EXPECT_FLOAT_EQ(up[1], base[1]) << "Rare";
    EXPECT_FLOAT_EQ(base[2], 2.5f);
    EXPECT_FLOAT_EQ(up[2], base[2] * 2) << "Legend";
    // The ability is still active here, yet the base weights equal those from before it: the
    // weight-up is applied on top and never enters them.
    EXPECT_EQ(gacha_.CreateBaseWeights(mode, -1, RarityType::Trash), base);
}

// The rate screen's table: per rarity the drawable kinds' summed weight, the weight-up of the
// abilities, the weight with it and its share; its icon on the gacha button shows it.
TEST_F(GachaTest, TheRateTableSumsKindsByRarityWithTheirWeightUp) {
    abilities.totals[AbilityType::LegendSolderUp] = 100;
    // Keeps the function from Setup and calls it only when shown, so the rows are worked out at
    // the moment the screen opens.
    struct RateScreen : IGachaRateUI {
        void Setup(std::function<std::vector<GachaRateRow>()> r) override { rates = std::move(r); }
        void UpdateUI() override {}
        void Show() override { shown = rates(); }
        std::function<std::vector<GachaRateRow>()> rates;
        std::vector<GachaRateRow> shown;
    } screen;
    struct IconList : RecordingList {
        void SetOnGachaIconClick(std::function<void()> onClick) override {
            icon = std::move(onClick);
        }
        std::function<void()> icon;
    } list;
    // Both services must be in place before the new use case is set up, because it passes its icon
    // handler to the list at that point. The fixture's own gacha was set up earlier, so it is not
    // used here. The slots are released at the end of the test.
    engine::ScopedService<IGachaRateUI> rateSlot{&screen};
    engine::ScopedService<IPlayerListUI> listSlot{&list};
    UseCase_DrawGacha gacha;
    gacha.Setup(&root);
    gacha.SetupNewMode(&world);
    // Checked first, because calling an empty std::function throws.
    ASSERT_TRUE(list.icon);
    list.icon();
    const std::vector<GachaRateRow>& rows = screen.shown;
    // One row for each rarity, found by the enum's value. A rarity without drawable kinds keeps
    // its row with weight 0, so the positions stay fixed.
    ASSERT_EQ(rows.size(), 6u);
    const auto at = [&rows](RarityType r) { return rows[static_cast<std::size_t>(r)]; };
    EXPECT_FLOAT_EQ(at(RarityType::Trash).weight, 0) << "kind 0 cannot be drawn";
    EXPECT_FLOAT_EQ(at(RarityType::Rare).weight, 9);
    EXPECT_FLOAT_EQ(at(RarityType::Rare).result, 9);
    EXPECT_FLOAT_EQ(at(RarityType::Legend).weight, 2.5f);
    EXPECT_FLOAT_EQ(at(RarityType::Legend).up, 100);
    // The 100 percent weight-up turns 2.5 into 2.5 x 2 = 5, while Rare keeps its 9.
    EXPECT_FLOAT_EQ(at(RarityType::Legend).result, 5);
    float shares = 0;
    for (const GachaRateRow& row : rows) shares += row.share;
    EXPECT_NEAR(shares, 1.0f, 1e-6f);
    // The ratio of two shares equals that of their resulting weights, 5 to 9, so the total need
    // not be known.
    EXPECT_FLOAT_EQ(at(RarityType::Legend).share / at(RarityType::Rare).share, 5.0f / 9.0f);
}

TEST_F(GachaTest, TheFirstSoldierOfAKindStartsAtItsAbilityLevelAndPays) {
    abilities.totals[AbilityType::SolderLevel] = 4;
    // Set to 0 so that the return to the full number after the decision can be seen.
    gacha_.redrawNum = 0;
    gacha_.OnDrawGacha(-1, -1, RarityType::Trash);
    ASSERT_TRUE(screen_.callbacks.onDecide);
    screen_.callbacks.onDecide();
    // The starting level is 1 plus the ability's 4.
    EXPECT_EQ(Level(1), 5);
    EXPECT_EQ(Level(2), 5) << "its summon too";
    EXPECT_EQ(static_cast<int32_t>(run->chara.totalNumber), 1);
    EXPECT_EQ(run->chara.GetPlayerSize(1), 1);
    EXPECT_DOUBLE_EQ(run->stats.coin.Value(), 100000 - 500);
    EXPECT_EQ(gacha_.redrawNum, UseCase_DrawGacha::GachaRedrawNum);
    EXPECT_EQ(run->statistics.GetValue(OnePlayStatsCategory::SolderNum), 1);
    // A second one keeps the level it has.
    run->chara.playerLevels[1] = 9;
    // The kind is at 9 and has been hired before, so a further hire must not set it back to the
    // starting level of 5.
    gacha_.OnClickDecide(1);
    EXPECT_EQ(Level(1), 9);
}

TEST_F(GachaTest, AShortageToastsAndShowsNothing) {
    // One coin short of the price of 500. The draw is refused before anything reaches the screen,
    // not at the decision.
    run->stats.coin = BigInteger(499);
    gacha_.OnDrawGacha(-1, -1, RarityType::Trash);
    EXPECT_EQ(screen_.shows, 0);
    ASSERT_EQ(toasts.shown.size(), 1u);
    EXPECT_EQ(toasts.shown[0], "toast-ins-coin");
}

// Two dishes, each with its own count and running flag, and ten of each material. Dish 0 uses
// material 200000000 and yields 200000010; dish 1 uses 200000001 and yields 200000011.
class CookingTest : public SoldierMenuTest {
protected:
    void SetUp() override {
        SoldierMenuTest::SetUp();
        engine::Random::InitState(7);
        run->cooking.cookingIndex2total.assign(2, CryptoInt(0));
        run->cooking.cookingIndex2running.assign(2, false);
        run->item.AddItem(200000000, 10);
        run->item.AddItem(200000001, 10);
        cooking_.Setup(&root);
        cooking_.SetupNewMode(&world);
    }
    double coins() const { return run->stats.coin.Value(); }
    UseCase_Cooking cooking_;
};

TEST_F(CookingTest, ThePriceGrowsWithEveryDishAndOnlyUsedSlotsArePaid) {
    cooking_.OnClick(0);
    EXPECT_DOUBLE_EQ(coins(), 100000 - 100);
    // Two of the ten are used for one dish.
    EXPECT_EQ(run->item.GetSize(200000000), 8);
    EXPECT_EQ(run->item.GetSize(200000010), 1);
    run->cooking.cookingIndex2total[0] = 3;
    const double before = coins();
    cooking_.OnClick(0);
    // Three dishes made before give 100 x 1.2^3, about 172.8. The tolerance is there because 1.2f
    // is not exact.
    EXPECT_NEAR(before - coins(), 100 * std::pow(1.2f, 3), 1e-3);
    EXPECT_EQ(run->statistics.GetValue(OnePlayStatsCategory::CookingNum), 2);
    EXPECT_EQ(static_cast<int32_t>(cached().dailyMission.cooking), 2);
}

TEST_F(CookingTest, AFullBonusAbilityAddsADishEveryCook) {
    // At 100 percent the extra dish comes with every cook, so the test does not depend on chance.
    abilities.totals[AbilityType::AdditionalFoods] = 100;
    cooking_.OnClick(1);
    EXPECT_EQ(run->item.GetSize(200000011), 2);
    // Counts dishes and not cooks, so the bonus raises it too, and with it the next price. The
    // material is paid for once only.
    EXPECT_EQ(static_cast<int32_t>(run->cooking.cookingIndex2total[1]), 2);
    EXPECT_EQ(run->item.GetSize(200000001), 9);
    // One below the maximum with a bonus: the count goes past it, then cooking is refused.
    cooking_.OnClick(1);
    // Two were held, below the maximum of 3, so the cook goes ahead and its two dishes bring the
    // count to 4. The limit is tested before cooking and does not cut the result.
    EXPECT_EQ(run->item.GetSize(200000011), 4);
    const double before = coins();
    cooking_.OnClick(1);
    EXPECT_DOUBLE_EQ(coins(), before);
    ASSERT_FALSE(toasts.shown.empty());
    // Only the start is compared, because the toast may carry more text after its key.
    EXPECT_EQ(toasts.shown.back().rfind("toast-ins-maxlevel", 0), 0u);
}

TEST_F(CookingTest, RefusalsComeInOrderAndChangeNothing) {
    struct Case {
        int held, coins, material;
        const char* toast;
    };
    // Each row removes just the obstacle reported before it. The first lacks coins and material as
    // well, yet only the maximum is named; the second still lacks material, yet only coins are.
    const Case cases[] = {
        {3, 0, 0, "toast-ins-maxlevel"},
        {0, 0, 0, "toast-ins-coin"},
        {0, 100000, 0, "toast-ins-material"},
    };
    for (const Case& c : cases) {
        // Adds the difference, which may be negative, to bring the item to exactly the wanted
        // size: after the first row's 3, the second adds -3.
        run->item.AddItem(200000010, c.held - run->item.GetSize(200000010));
        run->item.AddItem(200000000, c.material - run->item.GetSize(200000000));
        run->stats.coin = BigInteger(c.coins);
        // Emptied for each case, so that a single entry afterwards means one refusal gives one
        // toast.
        toasts.shown.clear();
        cooking_.OnClick(0);
        ASSERT_EQ(toasts.shown.size(), 1u) << c.toast;
        EXPECT_EQ(toasts.shown[0].rfind(c.toast, 0), 0u) << toasts.shown[0];
        EXPECT_DOUBLE_EQ(coins(), c.coins);
        // A refused cook must not count as a dish either, or the next price would rise for
        // nothing.
        EXPECT_EQ(static_cast<int32_t>(run->cooking.cookingIndex2total[0]), 0);
    }
}

}  // namespace
}  // namespace solvane::testing_soldiers
