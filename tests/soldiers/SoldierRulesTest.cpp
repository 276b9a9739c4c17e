/*
 * Checks the rules for soldiers' abilities and level limits and for the bar's recruit charge and
 * level rewards, at the values where an answer flips. The ability tests pass hand-built rows and
 * soldiers to SoldierAbilityLogic and read the effect from the soldier, the play record and the
 * currencies the mode was told of. The bar tests write the charge or unlock flags into the saved
 * bar record, then call BarLogic, which takes its state from there and not from arguments. Both
 * fixtures start the save manager's game before touching a record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "modes/IGameMode.h"
#include "platform/VendorManagers.h"
#include "save/BarData.h"
#include "save/FakeServer.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "save/SaveManager.h"
#include "soldiers/BarLogic.h"
#include "soldiers/SoldierAbilityLogic.h"

namespace solvane {
namespace {

// Its use is the list of currency changes, kept in call order with repeats, so a test can prove
// both that a payment was announced and that a refusal was not.
class RecordingMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    void OnCurrencyChanged(CurrencyType currency) override { changed.push_back(currency); }

    OnePlayData* run = nullptr;
    std::vector<CurrencyType> changed;
};

class SoldierAbilityLogicTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        run.Validate();
        mode_.run = &run;
        // The kind's index must match the 4 in the row's reward id below, which ties the ability
        // row to this kind.
        kind_.index = 4;
        soldier_.level = 1;
        row_.rewardId = SoldierAbilityMaster::ToRewardId(4, 0);
        row_.maxLevel = 5;
    }

    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }

    OnePlayData run;
    RecordingMode mode_;
    PlayerParamMaster kind_;
    SoldierData soldier_;
    SoldierAbilityMaster row_;
};

// The stored level doubles as a state: 0 is nothing recorded, -2 shown but not found, -1 found but
// not learnt, and above 0 learnt. CheckFound takes the current level as its last argument and
// writes the new state to the soldier.
TEST_F(SoldierAbilityLogicTest, ARowMovesFromHiddenThroughShownToFound) {
    row_.hiddenCondType = AbilityFoundCondType::None;
    row_.foundCondType = AbilityFoundCondType::Lv;
    row_.foundCondValue = 10;
    // The hidden condition is None and holds, but level 1 is below 10, so the row stops at shown
    // and -2 is stored.
    EXPECT_EQ(SoldierAbilityLogic::CheckFound(row_, kind_, soldier_, 0),
              AbilityStatusType::NotFound);
    EXPECT_EQ(soldier_.GetAbilityLevelInt(row_.rewardId), -2);
    soldier_.level = 10;
    // Level 10 equals the required value, which is enough: the state moves from -2 to -1.
    EXPECT_EQ(SoldierAbilityLogic::CheckFound(row_, kind_, soldier_, -2),
              AbilityStatusType::CanLevelUp);
    EXPECT_EQ(soldier_.GetAbilityLevelInt(row_.rewardId), -1);

    // A hidden condition that does not hold keeps the row hidden and unwritten.
    SoldierAbilityMaster hidden = row_;
    // Another ability index gives another reward id, so what was stored for the first row cannot
    // affect this check.
    hidden.rewardId = SoldierAbilityMaster::ToRewardId(4, 1);
    hidden.hiddenCondType = AbilityFoundCondType::OnlyDefeatBoss;
    hidden.hiddenCondValue = 2;
    EXPECT_EQ(SoldierAbilityLogic::CheckFound(hidden, kind_, soldier_, 0),
              AbilityStatusType::Hidden);
    EXPECT_EQ(soldier_.GetAbilityLevelInt(hidden.rewardId), 0);
    // At its maximum level a row says so whatever its conditions.
    EXPECT_EQ(SoldierAbilityLogic::CheckFound(hidden, kind_, soldier_, 5),
              AbilityStatusType::MaxLevel);
    // A learnt row can go on.
    EXPECT_EQ(SoldierAbilityLogic::CheckFound(hidden, kind_, soldier_, 3),
              AbilityStatusType::CanLevelUp);
}

TEST_F(SoldierAbilityLogicTest, ConditionsCompareTheSoldiersProgress) {
    using C = AbilityFoundCondType;
    soldier_.level = 20;
    soldier_.soloReachBossIndex = 3;
    // Below index 0, so even the requirement for boss 0 in the table is not met.
    soldier_.onlyDefeatBossIndex = -1;
    soldier_.AddAbility(SoldierAbilityMaster::ToRewardId(4, 3), 5, 10);
    UniquePlayerParamMaster uniqueKind;
    SoldierData uniqueSoldier;
    uniqueSoldier.AddAbility(UniqueSoldierAbilityMaster::ToRewardId(3), 4, 10);
    // Artifacts are looked up in the play record, unlike the other progress here, which sits on
    // the soldier.
    play().AddArtifact(301100002, 1, 10);
    struct Row {
        C type;
        int64_t value;
        bool met;
    };
    // Levels and boss indices are met at equality and fail one above. An ability value packs index
    // times 10000 plus level: 30005 asks for level 5 of ability 3, which the soldier has, and
    // 30006 for level 6. The three Total conditions are false even for 0, which a plain "at least"
    // comparison would accept.
    const std::vector<Row> rows = {
        {C::None, 0, true},
        {C::Lv, 20, true},
        {C::Lv, 21, false},
        {C::SoloReachBoss, 3, true},
        {C::OnlyDefeatBoss, 0, false},
        {C::AbilityIdxAndLv, 30005, true},
        {C::AbilityIdxAndLv, 30006, false},
        {C::HasArtifact, 301100002, true},
        {C::HasArtifact, 301100003, false},
        {C::TotalDefeatMonster, 0, false},
        {C::TotalDeath, 0, false},
        {C::TotalWalk, 0, false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SoldierAbilityLogic::CheckCondition(r.type, r.value, kind_, soldier_), r.met)
            << EnumName(r.type) << " " << r.value;
    // A unique soldier's ability index names its own ability table.
    EXPECT_TRUE(
        SoldierAbilityLogic::CheckCondition(C::AbilityIdxAndLv, 30004, uniqueKind, uniqueSoldier));
    // The unique soldier has ability 3 at level 4, so 30004 holds and 30005 does not, though the
    // ordinary soldier meets it.
    EXPECT_FALSE(
        SoldierAbilityLogic::CheckCondition(C::AbilityIdxAndLv, 30005, uniqueKind, uniqueSoldier));
}

TEST_F(SoldierAbilityLogicTest, LevellingUpSpendsPointsUntilTheMaximum) {
    soldier_.ap = 10;
    // The arguments after the row are the cost, the current level and the new level: 10 points
    // less 3 leave 7.
    EXPECT_TRUE(SoldierAbilityLogic::TryLevelUp(row_, 3, 0, 1, soldier_));
    EXPECT_EQ(static_cast<int32_t>(soldier_.ap), 7);
    EXPECT_EQ(soldier_.GetAbilityLevel(row_.rewardId), 1);
    // The level passed in decides, not the stored one: the soldier still has level 1, but 5 is the
    // row's maximum, so the call is refused before any points are taken.
    EXPECT_FALSE(SoldierAbilityLogic::TryLevelUp(row_, 3, 5, 6, soldier_));
    EXPECT_EQ(static_cast<int32_t>(soldier_.ap), 7) << "nothing spent at the maximum";
    EXPECT_EQ(soldier_.GetAbilityLevel(row_.rewardId), 1);
}

TEST_F(SoldierAbilityLogicTest, ALimitBreakIsPaidInItsOwnCurrency) {
    // The second argument is the step, counted from 0; it has to match the soldier's
    // LevelLimitIndex, which moves to 1 once this step is paid.
    SoldierLvLimitBreakMaster limit(kind_, 0);
    limit.foundCondType = AbilityFoundCondType::Lv;
    limit.foundCondValue = 99;
    limit.priceType = CurrencyType::Gem;
    limit.price = 100;
    play().gem = BigInteger(150);
    soldier_.level = 99;

    // Level 99 meets the condition exactly and 150 gems cover the price of 100, leaving 50. The
    // mode is told once, for the currency of the row.
    ASSERT_TRUE(SoldierAbilityLogic::TryBreakLevelLimit(&mode_, limit, kind_, soldier_));
    EXPECT_EQ(soldier_.LevelLimitIndex(), 1);
    EXPECT_EQ(static_cast<int32_t>(soldier_.MaxLevel()), 199);
    EXPECT_DOUBLE_EQ(play().gem.Value(), 50.0);
    EXPECT_EQ(mode_.changed, std::vector<CurrencyType>{CurrencyType::Gem});

    // Done already: refused with the error, nothing paid.
    engine::LogCapture log;
    EXPECT_FALSE(SoldierAbilityLogic::TryBreakLevelLimit(&mode_, limit, kind_, soldier_));
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back().text, "未発見アビリティは習得できない.");
    EXPECT_DOUBLE_EQ(play().gem.Value(), 50.0);

    // The next step: unaffordable, then free of charge; both refused.
    SoldierLvLimitBreakMaster next(kind_, 1);
    next.foundCondType = AbilityFoundCondType::None;
    next.priceType = CurrencyType::Gem;
    next.price = 100;
    EXPECT_FALSE(SoldierAbilityLogic::TryBreakLevelLimit(&mode_, next, kind_, soldier_));
    next.price = 0;
    EXPECT_FALSE(SoldierAbilityLogic::TryBreakLevelLimit(&mode_, next, kind_, soldier_));
    EXPECT_EQ(soldier_.LevelLimitIndex(), 1);
    // Still the one entry from the successful break, so none of the refusals announced a change.
    EXPECT_EQ(mode_.changed.size(), 1u);
}

// --- bar -----------------------------------------------------------------------------------------

class BarLogicTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        Mgr::SetNotification(&notifications_);
    }
    // The notification manager is a member, so the global pointer is cleared before it goes.
    void TearDown() override {
        Mgr::SetNotification(nullptr);
        RecordTest::TearDown();
    }
    BarData& bar() { return manager().Get<BarData>(SaveRecordSlot::bar); }

    platform::NotificationManager notifications_;
    // Its fetched flag stands for whether the server time is known, which scheduling a notice
    // depends on.
    FakeServer server_;
};

TEST_F(BarLogicTest, TheAdvertChargeIsReadyAtTheGoalAndSatisfiedPastIt) {
    // In milliseconds, like the charge; 12 hours is 43200000 and fits 32 bits.
    constexpr int32_t hour = 3600000;
    struct Row {
        int32_t charge;
        bool can;
        bool satisfied;
        RecruitPriceType price;
    };
    // The goal is eight hours. Recruiting is allowed from exactly that charge, while "satisfied"
    // needs one millisecond more, so the two checks differ in the third row. A charge of -1 gives
    // neither, and dia is the price.
    const std::vector<Row> rows = {
        {-1, false, false, RecruitPriceType::Dia},
        {8 * hour - 1, false, false, RecruitPriceType::Dia},
        {8 * hour, true, false, RecruitPriceType::AdsDraw},
        {8 * hour + 1, true, true, RecruitPriceType::AdsDraw},
    };
    for (const Row& r : rows) {
        bar().adsRecruitCoolMsecs = r.charge;
        EXPECT_EQ(BarLogic::CanAdsRecruit(), r.can) << r.charge;
        EXPECT_EQ(BarLogic::IsSatisfiedAdsRecruitCoolTime(), r.satisfied) << r.charge;
        EXPECT_EQ(BarLogic::CheckRecruitPrice(false), r.price) << r.charge;
        // The tutorial draw takes precedence at any charge, ready or not.
        EXPECT_EQ(BarLogic::CheckRecruitPrice(true), RecruitPriceType::TutorialDraw);
    }
    bar().adsRecruitCoolMsecs = 12 * hour;
    // Using the charge subtracts the goal and does not reset to zero: 12 hours leave 4 towards the
    // next recruit.
    BarLogic::UseAdsRecruitCoolTime();
    EXPECT_EQ(static_cast<int32_t>(bar().adsRecruitCoolMsecs), 4 * hour);
}

TEST_F(BarLogicTest, TheFreeRecruitNoticeIsScheduledForAFullCharge) {
    server_.fetched = true;
    // Ten seconds short of the goal, so the notice is due in 10.0 seconds; milliseconds become
    // seconds on the way.
    bar().adsRecruitCoolMsecs = BarLogic::GoalAdsRecruitCoolMsecs - 10000;
    // Has the recruit notice's own id, so it must be replaced; the notice with id 1000 must
    // survive.
    notifications_.Schedule({1001, "old", "old", 999});
    notifications_.Schedule({1000, "return", "bonus", 5});
    BarLogic::SetAdsRecruitNotification();
    ASSERT_EQ(notifications_.scheduled.size(), 2u);
    EXPECT_EQ(notifications_.scheduled[0].id, 1000);
    EXPECT_EQ(notifications_.scheduled[1].id, 1001);
    EXPECT_DOUBLE_EQ(notifications_.scheduled[1].fireInSeconds, 10.0);

    // Nothing while closed, charged, or without the server time.
    notifications_.scheduled.clear();
    for (int32_t charge : {-1, BarLogic::GoalAdsRecruitCoolMsecs}) {
        bar().adsRecruitCoolMsecs = charge;
        BarLogic::SetAdsRecruitNotification();
    }
    // A charge of 0 would be scheduled if the time were known, which leaves the missing server
    // time as the sole reason for nothing.
    bar().adsRecruitCoolMsecs = 0;
    server_.fetched = false;
    BarLogic::SetAdsRecruitNotification();
    EXPECT_TRUE(notifications_.scheduled.empty());
}

TEST_F(BarLogicTest, LevelRewardsSumTheLevelsGainedAndTheSlotsTheyOpen) {
    // Each level pays ten times its number of the first reward and one of the second, so a sum
    // shows which levels went into it.
    for (int32_t level = 1; level <= 5; ++level)
        master().barLevelTable.rows.push_back(
            {level, level * 100, {101000000, 102000000}, {level * 10, 1}});
    auto slot = [](int32_t index, LockFormingType type, int32_t value) {
        UnlockFormingMaster row;
        // The slot's index ends the id, so a key in the result names the slot opened.
        row.rewardId = 708000000 + index;
        row.unlockType = type;
        row.unlockValue = value;
        return row;
    };
    master().unlockFormingTable.rows = {
        slot(0, LockFormingType::Unlock, 0),
        slot(1, LockFormingType::LockedByBarLevel, 2),  // opened below the old level, not granted
        slot(2, LockFormingType::LockedByBarLevel, 5),
        slot(3, LockFormingType::LockedByBarLevel, 6),
        slot(4, LockFormingType::LockedByDia, 1),
    };
    // One flag for each of the five slots, by index; slot 0 is open already and must not be
    // granted again.
    bar().isUnlockForming.assign(5, false);
    bar().isUnlockForming[0] = true;

    // The old level is excluded and the new one included: 40 + 50 gives 90 and 1 + 1 gives 2. Slot
    // 1 needs just level 2 but is still closed, so it is granted late, and slot 2 opens at 5. Slot
    // 3 needs 6 and slot 4 costs dia, so neither appears.
    const auto rewards = BarLogic::CalcBarLevelRewards(3, 5);
    ASSERT_EQ(rewards.size(), 4u);
    EXPECT_EQ(rewards.at(CryptoInt(101000000)), 90);  // levels 4 and 5
    EXPECT_EQ(rewards.at(CryptoInt(102000000)), 2);
    EXPECT_EQ(rewards.at(CryptoInt(708000001)), 1);
    EXPECT_EQ(rewards.at(CryptoInt(708000002)), 1);
    // Keeps slot 1 out of the last count below. The next check is empty for another reason: no
    // level was gained, and slot 2 is left out although it is still closed at level 5.
    bar().isUnlockForming[1] = true;
    EXPECT_TRUE(BarLogic::CalcBarLevelRewards(5, 5).empty());
    // A level without a row is a data fault that pays nothing for it.
    engine::LogCapture log;
    // Levels 6 and 7 have no rows, so each logs one line and adds no items, yet slots are still
    // judged against level 7.
    const auto beyond = BarLogic::CalcBarLevelRewards(5, 7);
    EXPECT_EQ(beyond.size(), 2u);  // slots 2 and 3
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace solvane
