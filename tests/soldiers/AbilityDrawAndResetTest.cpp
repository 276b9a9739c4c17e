// The random ability draw (rates, the free draw of the day, the dia price, all at maximum), the
// special-ability reset of a soldier type and of a unique soldier, and the ability screen's
// ability-point top-up and free level-up.
#include <gtest/gtest.h>

#include "SoldierMenuFixture.h"
#include "app/screens/PlayerAbilityScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_DrawRandomAbility.h"
#include "app/usecases/UseCase_ResetAbility.h"
#include "app/usecases/UseCase_ViewPlayerAbility.h"
#include "engine/Random.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "save/PlayData.h"
#include "save/SoldierData.h"
#include "save/UniqueSoldierData.h"
#include "story/commands/ShoppingCommands.h"

namespace solvane::testing_soldiers {
namespace {

// Stands in for the reward popup and keeps what it was given. ClearUI empties the rewards but not
// the counter, so IsShown stays true after the first Show and shows counts over the whole test.
struct RewardPopup : IRewardGetUI {
    void ClearUI() override { rewards.clear(); }
    void AddReward(int32_t rewardId, const BigInteger& value) override {
        rewards.emplace_back(rewardId, value.Value());
    }
    void SetRewardMsg(const std::string&) override {}
    void Show() override { ++shows; }
    bool IsShown() const override { return shows > 0; }
    std::vector<std::pair<int32_t, double>> rewards;
    int shows = 0;
};

// Records the rows it is told to hide.
struct AbilityScreen : IPlayerAbilityUI {
    void Setup(PlayerAbilityCallbacks) override {}
    void UpdateUI(const PlayerParamMaster&, SoldierData&, int32_t, bool) override {}
    void UpdateAbilityList(int32_t) override {}
    void Show() override {}
    void Hide() override {}
    // Reports an open screen, so code that asks before updating treats it as visible.
    bool isShown() const override { return true; }
    void PlayLevelUp() override {}
    void UpdateStatusUI(const PlayerParamMaster&) override {}
    void OnItemOrCurrencyChanged(int32_t) override {}
    void Refresh() override {}
    void ReDraw() override { ++redraws; }
    void UpdateRowLevel(const RewardBase&, int32_t) override {}
    void HideRow(const RewardBase& master) override { hidden.push_back(master.rewardId); }
    void UpdateRandomRow(bool, bool) override {}
    std::vector<int32_t> hidden;
    int redraws = 0;
};

// Prepares soldier type 1 with three random abilities of weights 3, 1 and 1, each with two levels,
// and a draw already opened on them. Tests set dia and ability points themselves.
class AbilityTest : public SoldierMenuTest {
protected:
    void SetUp() override {
        // The base fixture comes first, since play() and master() are used right after it.
        SoldierMenuTest::SetUp();
        // A fixed seed makes the draws repeat from run to run.
        engine::Random::InitState(3);
        ASSERT_TRUE(play().TryGetSoldierData(1, data_));
        // Chances are 3/5, 1/5 and 1/5 while all three can be drawn.
        const float weights[3] = {3, 1, 1};
        for (int i = 0; i < 3; ++i) {
            SoldierAbilityMaster row;
            row.key = "random" + std::to_string(i);
            row.rewardId = SoldierAbilityMaster::ToRewardId(1, 10 + i);
            row.weight = weights[i];
            // Three rows of two levels make six the highest Total(); the test for the maximum
            // counts on it.
            row.maxLevel = 2;
            row.baseCostExp = 10;
            rows_.push_back(row);
        }
        draw_.Setup(&root);
        draw_.OnOpenSoldierAbility(master().playerTable.rows[1], rows_, *data_);
        drawRow_.price = 300;
        resetRow_.price = 500;
    }
    // The task is started and let go, yet the tests read its effects on the next line. That holds
    // only as long as the draw completes without waiting in this fixture.
    void Draw() { draw_.DrawRandomAbilityAsync(drawRow_, &mode).Forget(); }
    // Adds up the levels, so a test can count successful draws without knowing which ability came
    // up.
    int Total() {
        int sum = 0;
        for (const auto& row : rows_) sum += data_->GetAbilityLevel(row.rewardId);
        return sum;
    }

    // Points to the record inside the play data and is not owned here.
    SoldierData* data_ = nullptr;
    std::vector<SoldierAbilityMaster> rows_;
    UseCase_DrawRandomAbility draw_;
    RandomAbilityMaster drawRow_;
    ResetAbilityMaster resetRow_;
};

TEST_F(AbilityTest, ARandomAbilityAtItsMaximumLeavesTheDraw) {
    data_->AddAbility(rows_[0].rewardId, 2, 2);
    // The level was changed directly on the record, not by a draw, so the weights have to be built
    // again before the rates are read.
    draw_.SetupWAM();
    EXPECT_FLOAT_EQ(draw_.GetDropRate(rows_[0]), 0);
    // With the row of weight 3 gone, 1 / (1 + 1) = 0.5; before it was 1/5.
    EXPECT_FLOAT_EQ(draw_.GetDropRate(rows_[1]), 0.5f);
    EXPECT_FLOAT_EQ(draw_.GetDropRate(rows_[2]), 0.5f);
    EXPECT_EQ(draw_.GetTotalCount(), 2);
    for (int i = 0; i < 20; ++i) ASSERT_NE(draw_.ChooseRandomAbility(), &rows_[0]);
}

TEST_F(AbilityTest, TheDaysFirstDrawIsFreeThenDiaArePaid) {
    play().dia = 0;
    Draw();
    EXPECT_EQ(Total(), 1) << "free even with no dia";
    // The free draw is remembered in the daily data. With this set the second draw must pay, and
    // with 0 dia it is refused and Total() stays at 1.
    EXPECT_TRUE(cached().dailyData.drawnFreeAbility);
    // Zero depth means the draw closed each transaction it opened.
    EXPECT_EQ(manager().transactionDepth(), 0);
    Draw();
    EXPECT_EQ(Total(), 1);
    ASSERT_EQ(toasts.shown.size(), 1u);
    EXPECT_EQ(toasts.shown[0], "toast-ins-dia");
    play().dia = 300;
    Draw();
    EXPECT_EQ(Total(), 2);
    EXPECT_DOUBLE_EQ(play().dia.Value(), 0) << "the exact price";
}

TEST_F(AbilityTest, WhenEverythingIsAtItsMaximumNothingIsSpent) {
    play().dia = 10000;
    // One free draw and five at 300 cost 1500 of the 10,000, so a shortage of dia cannot be what
    // stops the later draw.
    for (int i = 0; i < 6; ++i) Draw();
    EXPECT_EQ(Total(), 6) << "three abilities of two levels";
    EXPECT_EQ(draw_.GetTotalCount(), 0);
    // Taken after the six draws, so the comparison does not depend on how many of them were free.
    const double dia = play().dia.Value();
    Draw();
    EXPECT_DOUBLE_EQ(play().dia.Value(), dia);
    ASSERT_FALSE(toasts.middle.empty());
    EXPECT_EQ(toasts.middle.back(), "toast-special_ability_all_max");
}

TEST_F(AbilityTest, AResetHandsBackTheLevelPointsAndTheBonus) {
    UseCase_ResetAbility reset;
    reset.Setup(&root);
    // A reset for a soldier type works on what was opened here; the null passed to ResetAbility
    // below means that no unique soldier is meant.
    reset.OnOpenSoldierAbility(rows_, *data_, 1);
    data_->level = 1;
    data_->AddAbility(rows_[1].rewardId, 2, 2);
    data_->SetAp(0);
    abilities.totals[AbilityType::SoldierApUp] = 3;
    // One dia short of the price of 500: the level must survive and the player gets a toast. With
    // exactly 500 the reset goes through and leaves 0.
    play().dia = 499;
    reset.ResetAbility(resetRow_, &mode, nullptr);
    EXPECT_EQ(data_->GetAbilityLevel(rows_[1].rewardId), 2) << "too little dia";
    ASSERT_EQ(toasts.shown.size(), 1u);
    EXPECT_EQ(toasts.shown[0], "toast-ins-dia");
    play().dia = 500;
    reset.ResetAbility(resetRow_, &mode, nullptr);
    EXPECT_DOUBLE_EQ(play().dia.Value(), 0);
    EXPECT_EQ(Total(), 0);
    // The points are worked out anew: 1 for the level and 3 from the SoldierApUp total. They were
    // set to 0 before, so nothing old is in the sum.
    EXPECT_EQ(static_cast<int32_t>(data_->Ap()), 1 + 3);
    EXPECT_EQ(toasts.shown.back(), "toast-reset-special-ability");
}

TEST_F(AbilityTest, AUniqueResetKeepsTheItemPointsAndTheAbilities) {
    UseCase_ResetAbility reset;
    reset.Setup(&root);
    UniqueSoldierData& soldier = Form(0);
    const UniqueSoldierAbilityMaster& ability = master().uniqueSoldierAbilityTable.rows[2];
    soldier.acquiredAbilityIds.push_back(CryptoInt(ability.rewardId));
    // Raised to 4 so that the fall to the ability's initial level can be seen. The acquired id
    // stays in its list: a unique soldier keeps the ability and loses only the levels.
    soldier.AbilityId2Level()[CryptoInt(ability.rewardId)] = CryptoInt(4);
    soldier.receivedItemSize[CryptoInt(UseCase_ResetAbility::ApItemRewardId)] = CryptoInt(5);
    soldier.soldierData.level = 3;
    play().dia = 500;
    reset.ResetAbility(resetRow_, &mode, &soldier);
    // 3 for the level plus 5 for the received items. Points from items must be counted again, or a
    // reset would cost the player what the items gave.
    EXPECT_EQ(static_cast<int32_t>(soldier.soldierData.Ap()), 3 + 5);
    EXPECT_EQ(soldier.GetAbilityLevel(ability.rewardId), ability.initialLevel);
    EXPECT_EQ(soldier.acquiredAbilityIds.size(), 1u);
    EXPECT_EQ(manager().transactionDepth(), 0);
}

TEST_F(AbilityTest, ShowingATypeAddsTheNewAbilityPointsOnce) {
    UseCase_ViewPlayerAbility screen;
    screen.Setup(&root);
    data_->SetAp(2);
    abilities.totals[AbilityType::SoldierApUp] = 5;
    // 2 + 5 = 7 on the first opening. The second finds the same total of 5, with nothing new in
    // it, and adds 0; adding the total each time would give 12.
    screen.OpenPlayerAbility(1);
    EXPECT_EQ(static_cast<int32_t>(data_->Ap()), 7);
    screen.OpenPlayerAbility(1);
    EXPECT_EQ(static_cast<int32_t>(data_->Ap()), 7);
    EXPECT_EQ(screen.soldierData, data_);
    screen.OpenPlayerAbility(99);
    EXPECT_EQ(screen.soldierData, data_) << "a type without a record opens nothing";
}

TEST_F(AbilityTest, TheFreeFlagPaysOneLearnOnly) {
    UseCase_ViewPlayerAbility screen;
    screen.Setup(&root);
    screen.OpenPlayerAbility(1);
    const SoldierAbilityMaster& row = rows_[0];
    data_->SetFound(row.rewardId);  // found, not learnt
    // Exactly the price of one level, baseCostExp 10. The free click leaves all 10 and lowers the
    // flag, and the next click takes them.
    data_->SetAp(10);
    screen.isFreeNextLevelUp = true;
    screen.OnClick(row);
    EXPECT_EQ(data_->GetAbilityLevel(row.rewardId), 1);
    EXPECT_EQ(static_cast<int32_t>(data_->Ap()), 10);
    EXPECT_FALSE(screen.isFreeNextLevelUp);
    screen.OnClick(row);
    EXPECT_EQ(data_->GetAbilityLevel(row.rewardId), 2);
    EXPECT_EQ(static_cast<int32_t>(data_->Ap()), 0);
    // Refilled so that the refusal can only come from the maximum level, not from a lack of
    // points.
    data_->SetAp(10);
    screen.OnClick(row);
    EXPECT_EQ(data_->GetAbilityLevel(row.rewardId), 2) << "at its maximum";
    EXPECT_EQ(static_cast<int32_t>(data_->Ap()), 10);
}

TEST_F(AbilityTest, ALimitBreakIsPaidOnceHidesItsRowAndShowsItself) {
    UseCase_ViewPlayerAbility screen;
    screen.Setup(&root);
    screen.OpenPlayerAbility(1);
    AbilityScreen rows;  // after the opening: this screen does not call back what it shows
    screen.playerAbilityUI = &rows;
    RewardPopup popup;
    // The registry is given a pointer to a local object, so the test takes it out again at the
    // end, before the popup is destroyed.
    Screens::Set<IRewardGetUI>(&popup);
    // Built for the first break, index 0, which matches the record's LevelLimitIndex of 0. Buying
    // it moves the index to 1, and that marks this break as made.
    SoldierLvLimitBreakMaster limit(master().playerTable.rows[1], 0);
    limit.priceType = CurrencyType::Dia;
    limit.price = 200;
    play().dia = 199;
    screen.OnClick(limit);
    EXPECT_EQ(data_->LevelLimitIndex(), 0) << "too little dia";
    EXPECT_EQ(popup.shows, 0);
    // 300 - 200 leaves 100, and the popup shows the break itself as one reward with the value 1.
    play().dia = 300;
    screen.OnClick(limit);
    EXPECT_EQ(data_->LevelLimitIndex(), 1);
    EXPECT_DOUBLE_EQ(play().dia.Value(), 100);
    EXPECT_EQ(rows.hidden, std::vector<int32_t>{limit.rewardId});
    ASSERT_EQ(popup.rewards.size(), 1u);
    EXPECT_EQ(popup.rewards[0], std::make_pair(limit.rewardId, 1.0));
    EXPECT_EQ(popup.shows, 1);
    screen.OnClick(limit);
    EXPECT_DOUBLE_EQ(play().dia.Value(), 100) << "a break already made is not sold again";
    EXPECT_EQ(popup.shows, 1);
    Screens::Clear<IRewardGetUI>(&popup);
}

// Battle immortality follows what the unique abilities give after the reset.
TEST_F(AbilityTest, AUniqueResetTakesAwayImmortalityTheAbilitiesNoLongerGive) {
    UseCase_ResetAbility reset;
    reset.Setup(&root);
    UniqueSoldierData& soldier = Form(0);
    const struct {
        int64_t avoidDeathAfter;
        bool immortal;
    } cases[] = {{0, false}, {1, true}};
    for (const auto& c : cases) {
        // Starts from the opposite of the expected value, so the reset has to write the flag in
        // both cases: a total of 0 must clear it, a total of 1 must set it.
        useCases.battleUnique.allImmortal = !c.immortal;
        abilities.totals[AbilityType::AvoidBattleDeath] = c.avoidDeathAfter;
        // Each reset costs the full 500, so the dia are refilled for every case.
        play().dia = 500;
        reset.ResetAbility(resetRow_, &mode, &soldier);
        EXPECT_EQ(useCases.battleUnique.allImmortal, c.immortal) << c.avoidDeathAfter;
    }
}

// The story's free purchase: given once under its guard flag, every time without one.
TEST_F(AbilityTest, TheStorysFreePurchaseHonoursItsGuardFlag) {
    // Runs the command in a new runner each time, so what carries over between calls is only the
    // play data and the use cases behind root.
    const auto give = [this](events::EvFreeNextShopping::ShopType shop, FlagType guard) {
        events::EvFreeNextShopping command;
        command.shopType = shop;
        command.flagType = guard;
        EvEnvironment env;
        env.main = &root;
        auto runner = std::make_shared<events::EvRunner>(nullptr, env);
        command.ExecuteAsync(*runner, {}).Forget();
    };
    using Shop = events::EvFreeNextShopping::ShopType;
    // The shared screen rather than a local one, because the command finds its target through the
    // environment's root.
    UseCase_ViewPlayerAbility& screen = useCases.viewPlayerAbility;
    give(Shop::Ability, FlagType::Tutorial_LevelUp);
    EXPECT_TRUE(screen.isFreeNextLevelUp);
    EXPECT_TRUE(play().flag.IsTrue(FlagType::Tutorial_LevelUp));
    // Lowered by hand, as a used free purchase would do, so that a second gift would show.
    screen.isFreeNextLevelUp = false;
    give(Shop::Ability, FlagType::Tutorial_LevelUp);
    EXPECT_FALSE(screen.isFreeNextLevelUp) << "the guard is on";
    for (int i = 0; i < 2; ++i) {
        screen.isFreeNextLevelUp = false;
        // With FlagType::None there is no guard to remember the gift, so both rounds raise the
        // flag again.
        give(Shop::Ability, FlagType::None);
        EXPECT_TRUE(screen.isFreeNextLevelUp) << i;
    }
    EXPECT_FALSE(useCases.recruit.IsNextTutorialDraw());
    // The shop type selects the receiver: Bar prepares the next recruit draw where Ability raised
    // the flag on the ability screen.
    give(Shop::Bar, FlagType::None);
    EXPECT_TRUE(useCases.recruit.IsNextTutorialDraw());
}

}  // namespace
}  // namespace solvane::testing_soldiers
