// Granting rewards: what each kind changes and returns, the ids that do not fit, and the perks
// that count days from the server clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/TimeSpan.h"
#include "items/RewardManager.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "modes/IGameMode.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/ConsumeData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "server/ServerManager.h"

namespace solvane {
namespace {

// A reward id here is a kind followed by a six-digit index: 301000007 is kind 301, index 7. The
// error texts further down read ids the same way, with 600000999 reported as index 999.
constexpr int32_t ArtifactId = 301000007;
constexpr int32_t SoldierAbilityId = 302001004;  // soldier kind 1, ability 4
constexpr int32_t InheritanceId = 305000002;

// Game mode with fixed answers: costs and coin yields are zero, and one() hands out the run whose
// coins and skill timers the tests read. The run is borrowed and stays null until SetUp assigns
// it.
class RunMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    OnePlayData* one() const override { return run; }
    int32_t YouPlayerIndex() const override { return 3; }
    std::vector<UniqueSoldierData*> GetAbilityUniqueSoldier() const override { return {}; }
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t) const override { return val; }
    BigInteger CalcCoin(int32_t) const override { return BigInteger(0); }
    BigInteger CalcQuestReward(double, double, int32_t) const override { return BigInteger(0); }
    BigInteger CalcPowerUpValue(int32_t, int32_t, int32_t, PowerUpType) const override {
        return BigInteger(0);
    }
    OnePlayData* run = nullptr;
};

// Server clock under test control. A fixed now lets the expected end dates be compared for
// equality, and setting fetched to false sends the grants to the device clock.
class FetchedServer : public ServerManager {
public:
    bool hasServerTimeFetched() const override { return fetched; }
    DateTime serverTimeNow() const override { return now; }
    bool fetched = true;
    DateTime now = DateTime(2026, 5, 1, 12, 0, 0);
};

// Each test starts from hand-made master rows, a fresh run and a RewardManager that has gone
// through Setup. Rows go in before Load, and the master data, the run and the server are in place
// before rewards_.Setup() is called; keep new steps in that order.
class RewardManagerTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        MasterManager& m = master();
        m.powerUpTable = LoadTable<PowerUpTable>();
        for (std::size_t i = 0; i < m.questTable.rows.size(); ++i)
            m.questTable.rows[i].questId = static_cast<int32_t>(i);  // one auto shop each
        ArtifactMaster artifact;
        artifact.key = "af7";
        artifact.rewardId = ArtifactId;
        artifact.rewardType = RewardType::Artifact;
        artifact.maxLevel = 5;
        m.artifactTable.rows.push_back(artifact);
        // Makes lists 0 to 3. Id 302001004 leads to list 1, while 302009001, used as an unknown id
        // below, names kind 9, for which no list is made here.
        m.soldierAbilityTable.playerIndex2abilities.resize(4);
        SoldierAbilityMaster ability;
        ability.key = "ab";
        ability.rewardId = SoldierAbilityId;
        ability.rewardType = RewardType::SoldierAbility;
        ability.maxLevel = 10;
        m.soldierAbilityTable.playerIndex2abilities[1].rows.push_back(ability);
        UniqueSoldierInheritanceStatusMaster item;
        item.key = "inh2";
        item.rewardId = InheritanceId;
        item.rewardType = RewardType::UniqueSoldierInheritanceStatus;
        m.uniqueSoldierInheritanceStatus.rows.push_back(item);
        // Potion 0 lasts 60000 and potion 1 lasts 120000, so the returned time tells which row was
        // used. Index 2 is left without a row for the error case.
        for (int i = 0; i < 2; ++i) {
            PotionMaster potion;
            potion.key = "potion" + std::to_string(i);
            potion.rewardId = 501000000 + i;
            potion.rewardType = RewardType::Potion;
            potion.index = i;
            potion.useTime = 60000 * (i + 1);
            m.potionTable.rows.push_back(potion);
        }
        OtherRewardMaster lodging;
        lodging.key = "lodging5";
        lodging.rewardId = 707000005;
        lodging.rewardType = RewardType::ExpandLodging;
        m.otherRewardTable.rows.push_back(lodging);
        m.Load();
        manager().OnGameStart();
        run = std::make_unique<OnePlayData>();
        run->Validate();
        mode_.run = run.get();
        // The server is a member of this fixture and is registered by address, which is why
        // TearDown clears it: the global would otherwise point at a destroyed object once the
        // fixture is gone.
        Mgr::SetServer(&server_);
        rewards_.Setup();
    }
    void TearDown() override {
        Mgr::SetServer(nullptr);
        RecordTest::TearDown();
    }

    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    ConsumeData& consume() { return manager().Get<ConsumeData>(SaveRecordSlot::consume); }
    double Grant(int32_t rewardId, double amount, IGameMode* gameMode = nullptr) {
        return rewards_.AddReward(rewardId, BigInteger(amount), gameMode).Value();
    }

    // Declared before mode_, and so destroyed after it: the mode borrows this pointer and must not
    // outlive the run.
    std::unique_ptr<OnePlayData> run;
    RunMode mode_;
    FetchedServer server_;
    RewardManager rewards_;
};

// The rows are a sequence on one set of records, not independent cases. The second soldier-ability
// grant expects 5 because the first left 2, and the second artifact grant starts from the maximum
// reached by the first, so reordering changes the results.
TEST_F(RewardManagerTest, HoldingsGrowAndTheNewHoldingIsReturned) {
    struct Case {
        const char* what;
        int32_t rewardId;
        double amount;
        double expected;
    };
    // Seeds 3 so that granting 5 would make 8 and has to be cut to the row's maxLevel of 5.
    play().AddArtifact(ArtifactId, 3, 5);
    const Case cases[] = {
        {"artifact 3 + 5 stops at its maximum 5", ArtifactId, 5, 5},
        {"a maxed artifact returns the maximum again", ArtifactId, 2, 5},
        {"first soldier-ability grant stores the amount", SoldierAbilityId, 2, 2},
        {"a second one adds", SoldierAbilityId, 3, 5},
        {"gems", 101000000, 7, 7},
        {"inheritance item from nothing", InheritanceId, 4, 4},
        {"immortal potion", 115000000, 2, 2},
        {"magic key", 700000000, 3, 3},
        {"no holding: roulette", 701000000, 9, 0},
        {"unknown kind", 999000000, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Grant(c.rewardId, c.amount), c.expected) << c.what;
    EXPECT_EQ(play().GetSize(ArtifactId), 5);
    EXPECT_EQ(static_cast<int32_t>(consume().inheritanceItem[CryptoInt(InheritanceId)]), 4);
}

TEST_F(RewardManagerTest, RunBoundKindsNeedAMode) {
    const double coinBefore = run->stats.coin.Value();
    EXPECT_EQ(Grant(100000000, 50), 0) << "coin without a mode changes nothing";
    EXPECT_EQ(run->stats.coin.Value(), coinBefore);
    EXPECT_EQ(Grant(100000000, 50, &mode_), coinBefore + 50);
    EXPECT_EQ(Grant(200000003, 4), 0) << "material without a mode";
    EXPECT_EQ(Grant(200000003, 4, &mode_), 4);
    EXPECT_EQ(Grant(200000003, 0, &mode_), 0) << "an amount of 0 changes nothing";

    // All four timers start at 0, so a changed one stands out. Index 4 is one past the last skill,
    // 3, and must leave them alone.
    run->stats.skillEndTime.assign(4, CryptoInt(0));
    Grant(500000004, 1, &mode_);
    for (const auto& end : run->stats.skillEndTime) EXPECT_EQ(static_cast<int32_t>(end), 0);
    Grant(500000099, 1, &mode_);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(static_cast<int32_t>(run->stats.skillEndTime[static_cast<std::size_t>(i)]),
                  1000 * (i + 1))
            << "index 99 readies all four skills at their cool times";
}

// The amount does not multiply the time: granting 3 of potion 1 returns its useTime of 120000
// once, not 360000. An index without a row returns 0, logs a message and raises no event.
TEST_F(RewardManagerTest, APotionAddsItsUseTimeOnceAndTellsTheListeners) {
    consume().potionLeftMillisecs.assign(2, CryptoInt(0));
    std::vector<int32_t> raised;
    // The callback holds a reference to the local vector while rewards_ lives on in the fixture,
    // so it is unsubscribed before the body ends.
    auto token = rewards_.onPotionAdded.Subscribe(
        [&](const PotionMaster& potion) { raised.push_back(potion.index); });
    EXPECT_EQ(Grant(501000001, 3), 120000);
    EXPECT_EQ(raised, std::vector<int32_t>{1});
    engine::LogCapture log;
    EXPECT_EQ(Grant(501000002, 1), 0);
    EXPECT_TRUE(log.Contains("RewardManager Unknown Potion rewardIndex: 2"));
    EXPECT_EQ(raised.size(), 1u);
    rewards_.onPotionAdded.Unsubscribe(token);
}

// Each case names an entry that does not exist. A refusal shows in the returned 0 and in the error
// line; the success line is written for these ids too, so it does not tell a refusal from a real
// grant.
TEST_F(RewardManagerTest, IdsThatDoNotFitAreLoggedAndStillReported) {
    struct Case {
        int32_t rewardId;
        const char* error;
    };
    const Case cases[] = {
        {600000999, "RewardManager(Chest) Unknown rewardIndex: 999"},
        {301000099, "RewardManager Unknown rewardId: 301000099"},
        {302009001, "RewardManager Unknown rewardId: 302009001"},
        {108000042, "RewardManager Unknown SoldierIndex: 108000042"},
        {400000999, "RewardManager Unknown questId: 999"},
        {704000042, "RewardManager(ModeChange) Unknown rewardIndex: 42"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(Grant(c.rewardId, 1), 0) << c.rewardId;
        EXPECT_TRUE(log.Contains(c.error)) << c.rewardId;
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines().back().type, engine::LogType::Log);
        EXPECT_NE(log.Lines().back().text.find("リワード付与成功."), std::string::npos)
            << "the success line follows all the same";
    }
}

// The gain comes from the index, so 707000005 adds 5 although the amount is 100. The call itself
// returns 0, so the growth has to be read from the record.
TEST_F(RewardManagerTest, LodgingGrowsByTheIdsIndexWhateverTheAmount) {
    BarData& bar = manager().Get<BarData>(SaveRecordSlot::bar);
    const int32_t before = bar.lodgingMax;
    EXPECT_EQ(Grant(707000005, 100), 0);
    EXPECT_EQ(static_cast<int32_t>(bar.lodgingMax), before + 5);
}

// The index is the number of days. Index 1 also sets the one-day flag, which a longer grant
// clears, and index 0 removes ads without limit and leaves the stored end date as it was.
TEST_F(RewardManagerTest, RemovingAdsCountsDaysFromTheServerTime) {
    FlagData& flag = play().flag;
    flag.SetOn(FlagType::ShopRemoveAdsOneDay);
    Grant(702000030, 1);
    EXPECT_TRUE(flag.IsTrue(FlagType::ShopRemoveAds));
    EXPECT_FALSE(flag.IsTrue(FlagType::ShopRemoveAdsOneDay));
    EXPECT_EQ(play().endRemoveAdsDate, server_.now.Add(TimeSpan::FromDays(30)));

    Grant(702000001, 1);
    EXPECT_TRUE(flag.IsTrue(FlagType::ShopRemoveAdsOneDay));
    // The new end replaces the old one instead of extending it: noon on 31 May goes back to noon
    // on 2 May.
    EXPECT_EQ(play().endRemoveAdsDate, server_.now.Add(TimeSpan::FromDays(1)));

    Grant(702000000, 1);
    EXPECT_TRUE(flag.IsTrue(FlagType::NoLimitAdsRemoved));
    EXPECT_EQ(play().endRemoveAdsDate, server_.now.Add(TimeSpan::FromDays(1)));
}

TEST_F(RewardManagerTest, BeforeTheServerTimeIsKnownTheDeviceClockStandsIn) {
    server_.fetched = false;
    engine::LogCapture log;
    // Taken before the grants, so it is a lower bound; the device clock moves on while they run,
    // which rules out a check for equality.
    const DateTime before = DateTime::Now();
    Grant(705000003, 1);
    Grant(702000007, 1);
    EXPECT_EQ(log.Warnings(), 2);
    EXPECT_TRUE(play().flag.IsTrue(FlagType::GameSpeedUpOneDay));
    EXPECT_GE(play().endGameSpeedUpDate, before.Add(TimeSpan::FromDays(3)));
    EXPECT_GE(play().endRemoveAdsDate, before.Add(TimeSpan::FromDays(7)));
}

// Gems and potions are read from the save records and work with a null mode; coins belong to the
// run, so that call passes one. Medals yield 0 plus a message.
TEST_F(RewardManagerTest, CurrencyValuesReadTheirHoldings) {
    play().gem = BigInteger(12);
    consume().immortalPotion = 3;
    CurrencyMaster gem;
    gem.rewardId = 101000000;
    gem.rewardType = RewardType::Gem;
    CurrencyMaster potion;
    potion.rewardId = 115000000;
    potion.rewardType = RewardType::ImmortalPotion;
    CurrencyMaster coin;
    coin.rewardId = 100000000;
    coin.rewardType = RewardType::Coin;
    CurrencyMaster medal;
    medal.rewardId = 110000000;
    medal.rewardType = RewardType::Medal;
    EXPECT_EQ(rewards_.GetCurrencyValue(gem, nullptr).Value(), 12);
    EXPECT_EQ(rewards_.GetCurrencyValue(potion, nullptr).Value(), 3);
    EXPECT_EQ(rewards_.GetCurrencyValue(coin, &mode_).Value(), run->stats.coin.Value());
    engine::LogCapture log;
    EXPECT_EQ(rewards_.GetCurrencyValue(medal, nullptr).Value(), 0);
    EXPECT_TRUE(log.Contains("CurrencyType.Medalの個数取得は未実装です。"));
}

// SetUp has already run, so the global accessor must return this fixture's own object, compared by
// address.
TEST_F(RewardManagerTest, RegistersAsTheRewardManager) {
    EXPECT_EQ(&Mgr::Reward(), &rewards_);
}

}  // namespace
}  // namespace solvane
