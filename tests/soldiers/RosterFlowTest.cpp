// The roster's rules: the sort orders, who gets a farewell, burial, immortality and the status
// reset landing whole or not at all, status training's limits, party forming and presents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoldiersFixture.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/RosterScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/UpgradeScreens.h"
#include "app/usecases/UseCase_PresentInheritanceItem.h"
#include "app/usecases/UseCase_ViewUniqueRecord.h"
#include "app/usecases/UseCase_ViewUniqueSoldierDetail.h"
#include "app/usecases/UseCase_ViewUniqueSoldierList.h"
#include "app/usecases/UseCase_ViewUniqueSoldierParty.h"
#include "app/usecases/UseCase_ViewUniqueSoldierPartyChange.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Task.h"
#include "engine/Tasks.h"
#include "growth/LevelLogic.h"
#include "items/RewardManager.h"
#include "masterdata/BarLevelTable.h"
#include "masterdata/MasterText.h"
#include "masterdata/MergedRewardList.h"
#include "masterdata/RewardTables.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "platform/SaveFile.h"
#include "save/BarData.h"
#include "save/ConsumeData.h"
#include "save/OnePlayUniqueSoldierData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/UniqueInheritanceLogic.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane::testing_soldiers {
namespace {

// Drives the roster's use cases by calling their click, show and confirm handlers directly, then
// checks the save records, rewards and toasts that result. The fixture adds a few reward and
// bar-level rows, opens the first eight of twelve forming slots and routes toasts into a recording
// list. Tests add soldiers through the index and work on the loaded object, so a change made by a
// use case shows up on both sides. The durability test makes a save fail part-way, restarts and
// reads back what the files hold; soldier pointers have to be loaded again after such a restart.
struct RosterToasts : UpgradeToasts {
    // Both toast positions go into one list, so tests can check the order of messages but not
    // where on the screen they appeared.
    void Show(const std::string& message, float) override { shown.push_back(message); }
    void ShowMiddle(const std::string& message, float) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

// Tests look rewards up by these ids, so they have to match the rows put into the master tables by
// AddRows.
constexpr int32_t kRosterBarExpId = 709000001;
constexpr int32_t kRosterLifeSpanItemId = 305000013;
constexpr int32_t kRosterPotionId = 115000000;

// A burial confirmation that answers only when told.
struct HeldConfirm : IUniqueBuryConfirmUI {
    // The request is counted before the wait starts, so a test can see that it was asked while the
    // answer is still pending. The wait condition captures this object by pointer, which means the
    // object has to outlive the waiting task.
    engine::Task<bool> ConfirmAsync(const MergedRewardList&, std::string) override {
        ++asked;
        co_await engine::Tasks::WaitWhile(std::function<bool()>([this] { return answer < 0; }));
        co_return answer == 1;
    }
    int asked = 0;
    // Negative keeps the caller waiting, 1 confirms, and 0 or a larger number declines.
    int answer = -1;
};

class RosterFlowTest : public SoldiersTest {
protected:
    void AddRows(MasterManager& m) override {
        OtherRewardMaster exp;
        exp.key = "bar_exp";
        exp.rewardId = kRosterBarExpId;
        exp.rewardType = RewardType::BarExp;
        m.otherRewardTable.rows.push_back(exp);
        UniqueSoldierInheritanceStatusMaster life;
        life.key = "life";
        life.rewardId = kRosterLifeSpanItemId;
        life.rewardType = RewardType::UniqueSoldierInheritanceStatus;
        life.type = InheritanceType::LifeSpan;
        m.uniqueSoldierInheritanceStatus.rows.push_back(life);
        OtherRewardMaster potion;
        potion.key = "potion";
        potion.rewardId = kRosterPotionId;
        potion.rewardType = RewardType::ImmortalPotion;
        m.otherRewardTable.rows.push_back(potion);
        // Levels 2 and 3 give one and two potions.
        for (int level = 1; level <= 4; ++level) {
            BarLevelMaster row;
            row.level = level;
            // Thresholds are totals, not steps: 0, 10, 20 and 30 for levels 1 to 4. A bar holding
            // 25 therefore stands at level 3.
            row.requiredExperience = (level - 1) * 10;
            if (level == 2 || level == 3) {
                row.rewardId = {kRosterPotionId};
                row.rewardValue = {level - 1};
            }
            m.barLevelTable.rows.push_back(row);
        }
    }
    void SetUp() override {
        // The base set-up comes first because the lines below reach the bar record through the
        // base fixture's manager.
        SoldiersTest::SetUp();
        rewards_.Setup();
        // Starts from twelve closed slots and then opens 0 to 7, so slots 8 to 11 stay locked
        // unless a test changes them.
        bar().isUnlockForming.assign(12, false);
        for (int s = 0; s < 8; ++s) bar().isUnlockForming[static_cast<std::size_t>(s)] = true;
    }
    // The accessors look the record up on each call instead of keeping a reference, so a test that
    // has restarted the save reads the reloaded record.
    BarData& bar() { return manager().Get<BarData>(SaveRecordSlot::bar); }
    ConsumeData& consume() { return manager().Get<ConsumeData>(SaveRecordSlot::consume); }
    UniqueSoldierIndexData& index() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    // Stores a new soldier and returns the index's loaded object, not the local one, so that edits
    // by a test reach what the use cases see. With the defaults the soldier is 20 with a span of
    // 60; tests pass an age of 70 to put one past its span.
    UniqueSoldierData& Add(int masterIndex, bool immortal = false, int age = 20,
                           int lifeSpan = 60) {
        // The -1 stands in until the index hands out a real id, which is read from the returned
        // soldier.
        UniqueSoldierData soldier(-1);
        soldier.SetMaster(Master(masterIndex));
        soldier.SetIsImmortal(immortal);
        soldier.lifeSpan = lifeSpan;
        soldier.SetAge(BigInteger(age));
        const int32_t id = index().AddUniqueSoldierAndSave(soldier).UniqueId();
        UniqueSoldierData* loaded = nullptr;
        EXPECT_TRUE(index().TryLoadSoldierData(id, loaded));
        return *loaded;
    }
    // The next start after a failed save: the soldier as its file holds it.
    UniqueSoldierData* AfterRestart(int32_t id) {
        // The failing hook goes first; left in place, it could also throw on writes made while
        // starting again.
        platform::SaveFile::SetTestHook(nullptr);
        Restart().OnGameStart();
        UniqueSoldierData* reloaded = nullptr;
        EXPECT_TRUE(index().TryLoadSoldierData(id, reloaded));
        return reloaded;
    }
    // Every save file write after the first fails.
    static void FailAfterFirstFile() {
        // The hook runs long after this function has returned, so the list of names is shared and
        // captured by value rather than living on the stack.
        auto seen = std::make_shared<std::vector<std::string>>();
        platform::SaveFile::SetTestHook(
            [seen](platform::SaveFileStage stage, const std::string& name) {
                // Throwing before the rename leaves the previous file under its real name, as a
                // full disk would.
                if (stage != platform::SaveFileStage::BeforeRename) return;
                // The marker and the backup files neither count as the first file nor fail, so the
                // count covers the remaining save files.
                if (name == SaveManager::kMarkerFile || name.ends_with(".bac")) return;
                // A name is noted once, so writing the first file again still succeeds. For writes
                // A, A, B, A, the first two pass, B makes the list two long and throws, and the
                // last A throws too because the list does not shrink.
                if (std::find(seen->begin(), seen->end(), name) == seen->end())
                    seen->push_back(name);
                if (seen->size() > 1) throw platform::SaveFileError("disk full");
            });
    }

    RewardManager rewards_;
    // Declared ahead of the slot that points at it: members are destroyed in reverse order, so the
    // registration ends while the recorder still exists.
    RosterToasts toasts_;
    engine::ScopedService<UpgradeToasts> toastSlot_{&toasts_};
};

using RosterEntry = std::shared_ptr<UniqueSoldierIndexDataIndex>;

// Builds an index entry without a save or a master row, which lets the sort test run without the
// fixture.
RosterEntry MakeRosterEntry(int32_t id, bool favourite, float hp = 0, float atk = 0) {
    auto e = std::make_shared<UniqueSoldierIndexDataIndex>(id);
    e->SetIsFavorite(favourite);
    e->statusLevel[BattleStatusType::Hp] = hp;
    e->statusLevel[BattleStatusType::Atk] = atk;
    return e;
}
std::vector<int32_t> RosterIds(const std::vector<RosterEntry>& entries) {
    std::vector<int32_t> ids;
    for (const RosterEntry& e : entries) ids.push_back(e->UniqueId());
    return ids;
}

TEST(UniqueSoldierSortTest, OrdersAreDescendingStableAndFavouritesComeFirst) {
    std::vector<RosterEntry> list{MakeRosterEntry(3, true), MakeRosterEntry(7, false),
                                  MakeRosterEntry(5, true), MakeRosterEntry(2, false)};
    UniqueSoldierSortTypeExtensions::Sort(UniqueSoldierSortType::Favorite, list);
    // Within the favourites and within the rest, higher ids come first: 5 before 3, then 7 before
    // 2. Keeping the input order would have given 3, 5, 7, 2.
    EXPECT_EQ(RosterIds(list), (std::vector<int32_t>{5, 3, 7, 2}));
    UniqueSoldierSortTypeExtensions::Sort(UniqueSoldierSortType::Id, list);
    EXPECT_EQ(RosterIds(list), (std::vector<int32_t>{7, 5, 3, 2}));

    // Hp first, then Atk: equal Atk keeps the Hp order.
    std::vector<RosterEntry> stats{
        MakeRosterEntry(1, false, 10, 5), MakeRosterEntry(2, false, 30, 5),
        MakeRosterEntry(3, false, 20, 9), MakeRosterEntry(4, false, 40, 5)};
    UniqueSoldierSortTypeExtensions::Sort(UniqueSoldierSortType::Hp, stats);
    EXPECT_EQ(RosterIds(stats), (std::vector<int32_t>{4, 2, 3, 1}));
    UniqueSoldierSortTypeExtensions::Sort(UniqueSoldierSortType::Atk, stats);
    EXPECT_EQ(RosterIds(stats), (std::vector<int32_t>{3, 4, 2, 1}));
    // The change-list test below steps through the sort types by index with a modulo of 6, so a
    // new type means updating that loop as well.
    EXPECT_EQ(UniqueSoldierSortTypeExtensions::All().size(), 6u);
}

TEST_F(RosterFlowTest, TheRunsFallenAndThoseOutOfLifeAreTheFarewellsTargets) {
    struct Case {
        const char* what;
        bool immortal;
        bool alive;
        int age;
        bool target;
    };
    // The rule the rows spell out: a dead soldier is a target whether mortal or not, while age
    // counts against mortals alone. Ages are measured against the default span of 60, so 70 is
    // past it and 20 is within it.
    const Case cases[] = {
        {"battle death, mortal", false, false, 20, true},
        {"mortal past its span", false, true, 70, true},
        {"immortal battle death", true, false, 20, true},
        {"immortal past its span, alive", true, true, 70, false},
        {"alive within its span", false, true, 20, false},
    };
    // Twelve slots for five cases leaves seven empty ones, which must be passed over without
    // producing a target.
    std::vector<std::optional<OnePlayUniqueSoldierData>> slots(12);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        UniqueSoldierData& s = Add(0, cases[i].immortal, cases[i].age);
        s.SetAlive(cases[i].alive);
        slots[i].emplace();
        slots[i]->uniqueId = s.UniqueId();
    }
    UseCase_ViewUniqueRecord record;
    record.Setup(nullptr);
    const auto& targets = record.SetTargetsAndEvaluateRecord(slots);
    std::vector<int32_t> got;
    for (const auto& t : targets) got.push_back(t.soldier->UniqueId());
    std::vector<int32_t> expected;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].target) expected.push_back(slots[i]->uniqueId);
    // Comparing the lists as they stand also fixes the order: targets come out in slot order.
    EXPECT_EQ(got, expected);
}

TEST_F(RosterFlowTest, BurialGrantsRemovesAndClearsTheStorySoldier) {
    UniqueSoldierData& sophie = Add(2);
    const int32_t id = sophie.UniqueId();
    // Marks this soldier as the story soldier by id; burying that id is what should clear the link
    // and the three flags set below.
    index().sophieUniqueId = id;
    index().GetMainFormingData().AddFormingSoldiers(id);
    play().flag.SetOn(FlagType::MeetSophie);
    play().flag.SetOn(FlagType::SophieDetail);
    play().flag.SetOn(FlagType::BartenderSilent);
    MergedRewardList rewards;
    rewards.Add(master().FindRewardById(kRosterBarExpId), 40);
    UseCase_ViewUniqueRecord record;
    record.BuryUniqueSoldier(id, rewards, {}, 2);

    // The burial is checked after a restart, so the values come from the saved files and not from
    // objects still in memory.
    SaveManager& again = Restart();
    again.OnGameStart();
    auto& idx = again.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    EXPECT_FALSE(idx.ExistsUniqueData(id));
    EXPECT_FALSE(idx.GetMainFormingData().CheckForming(id));
    EXPECT_EQ(idx.sophieUniqueId, -1);
    const auto& flags = again.Get<PlayData>(SaveRecordSlot::play).flag;
    EXPECT_TRUE(flags.IsFalse(FlagType::MeetSophie));
    EXPECT_TRUE(flags.IsFalse(FlagType::SophieDetail));
    EXPECT_TRUE(flags.IsFalse(FlagType::BartenderSilent));
    const auto& b = again.Get<BarData>(SaveRecordSlot::bar);
    EXPECT_EQ(static_cast<int32_t>(b.currentRecruitSophie), 10);
    EXPECT_EQ(static_cast<int32_t>(b.barExp), 40);
    // The expected level equals the last argument given to BuryUniqueSoldier. It is not worked out
    // from the experience here: by the fixture's rows, 40 would already pass the threshold of 30
    // for level 4.
    EXPECT_EQ(static_cast<int32_t>(b.barLevel), 2);
}

TEST_F(RosterFlowTest, TheDeletionPreviewIsWhatTheBurialGrants) {
    UniqueSoldierData& s = Add(4, false, 70);
    s.SetAlive(false);
    MergedRewardList preview;
    const RecordData judged = UniqueInheritanceLogic::EvaluateRecordData(s);
    // The random source is made from the soldier itself, so preview and burial can draw the same
    // rewards independently. That holds as long as the soldier is not changed between the two and
    // both consume the draws in the same order.
    auto random = UniqueInheritanceLogic::CreateRandom(s);
    UniqueInheritanceLogic::EvaluateInheritanceStatusRewards(s, judged, random, preview);

    UseCase_ViewUniqueRecord record;
    record.Setup(nullptr);
    record.SetTargetsAndEvaluateRecord(index().GetIndexes());
    engine::LogCapture quiet;
    // Without a record screen each target is buried at once.
    record.ShowUniqueRecordUIAsync(false, false).GetResult();
    // Stops the test when the counts differ, because the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(preview.Count(), record.rewardsCache.Count());
    for (int i = 0; i < preview.Count(); ++i) {
        EXPECT_EQ(preview[i]->reward, record.rewardsCache[i]->reward);
        EXPECT_EQ(preview[i]->size, record.rewardsCache[i]->size);
    }
    EXPECT_FALSE(index().ExistsUniqueData(s.UniqueId()));
}

// The three flows that pay and change a soldier: a save failing after its first file leaves
// both halves as they were at the next start.
TEST_F(RosterFlowTest, APaymentAndWhatItBuysLandTogetherOrNotAtAll) {
    engine::LogCapture quiet;
    UniqueSoldierData& s = Add(0, false, 70);
    s.SetAlive(false);
    const int32_t id = s.UniqueId();
    consume().immortalPotion = 2;
    play().dia = BigInteger(1000);
    // Puts the starting amounts on disk. The checks after the restarts compare with these saved
    // values, so without this step they would have no known baseline.
    manager().SaveAll(false);

    {  // immortality with a potion
        // Installed right before the action, so that saves made while preparing do not use up the
        // one file that may succeed.
        FailAfterFirstFile();
        UseCase_ViewUniqueRecord record;
        const engine::Task<> made = record.MakeImmortalUniqueSoldierAsync(s, BigInteger(100), true);
        // The payment runs as a task, and its failure comes out when the result is asked for.
        EXPECT_ANY_THROW(made.GetResult());
        UniqueSoldierData* after = AfterRestart(id);
        ASSERT_NE(after, nullptr);
        EXPECT_FALSE(after->IsImmortal());
        EXPECT_EQ(static_cast<int32_t>(consume().immortalPotion), 2);
    }
    {  // the status reset for dia
        // The restart above reloaded the save, so the soldier is fetched anew instead of using the
        // reference from the start of the test.
        UniqueSoldierData* reloaded = nullptr;
        ASSERT_TRUE(index().TryLoadSoldierData(id, reloaded));
        reloaded->uniqueStatus.AddLevel(BattleStatusType::Hp, 5);
        // The raised level is saved while no hook is set. It becomes the state the failed reset
        // has to fall back to, along with the full 1000 dia.
        index().SaveSoldier(id, false);
        const float trained = reloaded->uniqueStatus.GetCurrentLevel(BattleStatusType::Hp);
        UseCase_ViewUniqueSoldierDetail detail;
        detail.currentTargetData = reloaded;
        FailAfterFirstFile();
        EXPECT_ANY_THROW(detail.ResetStatus());
        UniqueSoldierData* after = AfterRestart(id);
        ASSERT_NE(after, nullptr);
        EXPECT_FLOAT_EQ(after->uniqueStatus.GetCurrentLevel(BattleStatusType::Hp), trained);
        EXPECT_EQ(play().dia.Value(), 1000);
    }
    {  // a present from the store
        consume().inheritanceItem[CryptoInt(kRosterLifeSpanItemId)] = CryptoInt(5);
        consume().Save(false);
        UniqueSoldierData* reloaded = nullptr;
        ASSERT_TRUE(index().TryLoadSoldierData(id, reloaded));
        // Read before the present is given; afterwards the object in memory may already carry the
        // longer span, while the file must still hold this one.
        const int32_t span = reloaded->lifeSpan;
        UseCase_PresentInheritanceItem present;
        present.currentUniqueSoldierdata = reloaded;
        FailAfterFirstFile();
        EXPECT_ANY_THROW(
            present.PresentInheritanceItem(*master().FindRewardById(kRosterLifeSpanItemId), 3));
        UniqueSoldierData* after = AfterRestart(id);
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->lifeSpan, span);
        EXPECT_EQ(static_cast<int32_t>(consume().inheritanceItem[CryptoInt(kRosterLifeSpanItemId)]),
                  5);
    }
}

TEST_F(RosterFlowTest, StatusTrainingStopsAtItsCapAndChecksPointsFirst) {
    UniqueSoldierData& s = Add(0);
    UseCase_ViewUniqueSoldierDetail detail;
    detail.currentTargetData = &s;
    UniqueStatusData& status = s.uniqueStatus;
    // A low current level (the gain reads it) under a high inheritance level: total 99.5.
    status.AddInheritanceLevel(BattleStatusType::Hp,
                               99.5f - status.GetTotalLevel(BattleStatusType::Hp));
    // A precondition for the cap check: from 99.5, a gain of at least 0.4 reaches or passes 99.9,
    // so the result below shows the cap and not merely a small gain.
    ASSERT_GE(UniqueLevelLogic::CalcBasicStatusLevelUp(
                  BattleStatusType::Hp, status.GetInitialLevel(BattleStatusType::Hp),
                  status.GetCurrentLevel(BattleStatusType::Hp)),
              0.4f);
    // Adds the difference, which may be negative, so the soldier has exactly 5 points whatever it
    // started with.
    status.AddPoint(5 - status.GetPoint());
    detail.OnClickStatusReinforce(BattleStatusType::Hp);
    EXPECT_NEAR(status.GetTotalLevel(BattleStatusType::Hp), 99.9f, 1e-4);
    const int32_t points = status.GetPoint();
    detail.OnClickStatusReinforce(BattleStatusType::Hp);
    // One toast after two clicks: the first click trained without a message and the second was
    // turned away at the cap.
    ASSERT_EQ(toasts_.shown.size(), 1u);
    EXPECT_EQ(toasts_.shown.back(), MasterText::Get("toast-max-status-level"));
    EXPECT_EQ(status.GetPoint(), points) << "nothing spent";

    // Now both refusals apply, no points and a status at its cap. The toast that appears shows
    // which check runs first.
    status.ConsumePoint(status.GetPoint());
    detail.OnClickStatusReinforce(BattleStatusType::Hp);
    EXPECT_EQ(toasts_.shown.back(), MasterText::Get("toast-ins-StatusPoint")) << "points first";
}

TEST_F(RosterFlowTest, AFoundAbilityIsLearnedFromZeroAndAFreeRowIsNotTrainedWithAp) {
    UniqueSoldierData& s = Add(0);
    auto& rows = master().uniqueSoldierAbilityTable.rows;
    // These are references into the master table's own rows, so the costs set here are what the
    // use case reads. Adding rows while they are in use could leave them dangling.
    UniqueSoldierAbilityMaster& paid = rows[0];
    UniqueSoldierAbilityMaster& free = rows[1];
    paid.baseCostExp = 3;
    free.baseCostExp = 0;
    auto& levels = s.soldierData.AbilityId2Level();
    levels[CryptoInt(paid.rewardId)] = CryptoInt(-1);  // found, never learned
    levels[CryptoInt(free.rewardId)] = CryptoInt(-1);
    s.soldierData.SetAp(CryptoInt(5));
    // Emptying the status points here means the single point added at the end is the one the badge
    // check sees.
    s.uniqueStatus.ConsumePoint(s.uniqueStatus.GetPoint());
    UseCase_ViewUniqueSoldierDetail detail;
    detail.currentTargetData = &s;
    EXPECT_TRUE(UseCase_ViewUniqueSoldierDetail::CanAbilityLevelUp(paid, s.soldierData));
    EXPECT_FALSE(UseCase_ViewUniqueSoldierDetail::CanAbilityLevelUp(free, s.soldierData));
    detail.OnClickAbilityTrain(paid);
    // Training counts the found state of -1 as level 0, so one click gives level 1 rather than 0.
    // It costs 3 of the 5 AP, leaving 2.
    EXPECT_EQ(s.soldierData.GetAbilityLevel(paid.rewardId), 1);
    EXPECT_EQ(static_cast<int32_t>(s.soldierData.Ap()), 2);
    detail.OnClickAbilityTrain(free);
    // A row with a base cost of 0 is refused instead of being trained for nothing: its level stays
    // at -1 and the player gets the AP message.
    EXPECT_EQ(s.soldierData.GetAbilityLevelInt(free.rewardId), -1);
    ASSERT_FALSE(toasts_.shown.empty());
    EXPECT_EQ(toasts_.shown.back(),
              CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::SoldierAP));
    s.uniqueStatus.AddPoint(1);
    EXPECT_TRUE(detail.GetHasBadge(s)) << "one status point is a badge";
}

TEST_F(RosterFlowTest, AResetGivesTheLevelsPointsPlusTheStatusPointItems) {
    UniqueSoldierData& s = Add(0);
    s.SetLevel(30);
    s.AddInheritanceItemNum(UseCase_ViewUniqueSoldierDetail::StatusPointItemId, 2, 100);
    s.uniqueStatus.AddLevel(BattleStatusType::Atk, 3);
    play().dia = BigInteger(600);
    UseCase_ViewUniqueSoldierDetail detail;
    detail.currentTargetData = &s;
    detail.ResetStatus();
    int32_t perLevel = 0;
    for (int level = 1; level <= 30; ++level)
        perLevel += LevelLogic::CalcStatusPointOnLevelUp(level);
    // Ten base points, the points for levels 1 to 30 inclusive, and one for each of the two status
    // point items given above.
    EXPECT_EQ(s.uniqueStatus.GetPoint(), 10 + perLevel + 2);
    EXPECT_FLOAT_EQ(s.uniqueStatus.GetCurrentLevel(BattleStatusType::Atk),
                    s.uniqueStatus.GetInitialLevel(BattleStatusType::Atk));
    // 600 less 100 puts the price of a reset at 500 dia.
    EXPECT_EQ(play().dia.Value(), 100);
}

TEST_F(RosterFlowTest, StrongestFillsOpenSlotsByScoreAndAChosenSoldierMoves) {
    UniqueSoldierData& a = Add(0);
    UniqueSoldierData& b = Add(1);
    UniqueSoldierData& c = Add(2);
    // Scores are written straight into the index cache that the strongest fill reads, which makes
    // the ranking independent of the soldiers' real statuses. Two equal scores are there to test
    // the tie.
    a.Index()->TotalStatusLevelCache = 10;
    b.Index()->TotalStatusLevelCache = 30;
    c.Index()->TotalStatusLevelCache = 10;
    bar().isUnlockForming[1] = false;  // a locked slot is skipped
    UseCase_ViewUniqueSoldierParty party;
    party.Setup(nullptr);
    party.Show(-1);
    party.OnSetStrongestForming();
    const auto& ids = party.currentFormingUniqueIds;
    // The 30 goes to slot 0, slot 1 is locked and stays at -1, and the two scores of 10 take slots
    // 2 and 3. Slots 4 to 7 are open but no soldiers remain for them.
    EXPECT_EQ(ids[0], b.UniqueId());
    EXPECT_EQ(ids[1], -1);
    EXPECT_EQ(ids[2], a.UniqueId()) << "equal scores keep the index order";
    EXPECT_EQ(ids[3], c.UniqueId());
    for (std::size_t s = 4; s < 12; ++s) EXPECT_EQ(ids[s], -1);

    // A locked slot that held an id saves -1.
    index().GetMainFormingData().Set(1, a.UniqueId());
    party.OnSaveForming();
    EXPECT_EQ(index().GetMainFormingData()[1], -1);
    EXPECT_EQ(index().GetMainFormingData()[0], b.UniqueId());
}

TEST_F(RosterFlowTest, PresentsChangeTheSoldierAndSpendFromTheStore) {
    UniqueSoldierData& s = Add(0);
    consume().inheritanceItem[CryptoInt(kRosterLifeSpanItemId)] = CryptoInt(5);
    consume().immortalPotion = 2;
    UseCase_PresentInheritanceItem present;
    present.currentUniqueSoldierdata = &s;
    const int32_t span = s.lifeSpan;
    present.PresentInheritanceItem(*master().FindRewardById(kRosterLifeSpanItemId), 3);
    // Three items for 30 years makes ten years per item, and the store drops from 5 to 2.
    EXPECT_EQ(s.lifeSpan, span + 30);
    EXPECT_EQ(static_cast<int32_t>(consume().inheritanceItem[CryptoInt(kRosterLifeSpanItemId)]), 2);

    OtherRewardMaster potion;
    potion.rewardId = UseCase_PresentInheritanceItem::ImmortalPotionId;
    potion.rewardType = RewardType::ImmortalPotion;
    // Asks for five with two in store. Immortality needs one potion, so the amount is neither
    // refused nor multiplied.
    present.PresentInheritanceItem(potion, 5);
    EXPECT_TRUE(s.IsImmortal());
    EXPECT_EQ(static_cast<int32_t>(consume().immortalPotion), 1) << "one, whatever was chosen";
    // A second potion on an immortal soldier has no effect to buy, so it must leave the store at 1
    // and explain itself with a toast.
    present.PresentInheritanceItem(potion, 1);
    EXPECT_EQ(static_cast<int32_t>(consume().immortalPotion), 1);
    ASSERT_FALSE(toasts_.shown.empty());
    EXPECT_EQ(toasts_.shown.back(), MasterText::Format("toast-already-immortal", {s.Name()}));
    present.PresentInheritanceItem(*master().FindRewardById(kRosterLifeSpanItemId), 1);
    EXPECT_EQ(static_cast<int32_t>(consume().inheritanceItem[CryptoInt(kRosterLifeSpanItemId)]), 2)
        << "an immortal takes no life span";
}

}  // namespace
}  // namespace solvane::testing_soldiers

namespace solvane::testing_soldiers {
namespace {

TEST_F(RosterFlowTest, ABurialOverTwoBarLevelsGrantsBothLevelsOnceAndTwoTapsBuryOnce) {
    UniqueSoldierData& s = Add(0);
    s.SetAlive(false);
    const int32_t id = s.UniqueId();
    bar().barLevel = 1;
    bar().barExp = 5;
    HeldConfirm confirm;
    engine::ScopedService<IUniqueBuryConfirmUI> confirmSlot{&confirm};
    UseCase_ViewUniqueRecord record;
    record.Setup(nullptr);
    // Starting from 5, these 20 make 25, which passes the thresholds of 10 and 20 in one burial.
    // Both level rewards are due, 1 + 2 = 3 potions.
    record.rewardsCache.Add(master().FindRewardById(kRosterBarExpId), 20);  // 25: level 3
    const RecordData judged;
    // The call returns while the confirmation is still waiting, which is what allows the second
    // call to arrive in the middle of the first.
    record.ConfirmBuryUniqueSoldier(s, judged, true);
    record.ConfirmBuryUniqueSoldier(s, judged, true);
    EXPECT_EQ(confirm.asked, 1) << "the second tap is ignored while the first is under way";
    confirm.answer = 1;
    // The waiting confirmation resumes when the runtime is stepped, so the answer has no effect
    // until frames pass.
    for (int frame = 0; frame < 3; ++frame) engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_FALSE(record.isConfirmingBury);
    EXPECT_FALSE(index().ExistsUniqueData(id));
    EXPECT_EQ(static_cast<int32_t>(bar().barLevel), 3);
    EXPECT_EQ(static_cast<int32_t>(bar().barExp), 25);
    EXPECT_EQ(static_cast<int32_t>(consume().immortalPotion), 3) << "levels 2 and 3, once each";
}

TEST_F(RosterFlowTest, AChosenSoldierMovesBetweenSlotsAndACancelKeepsTheSlot) {
    // The party screen reaches the change screen through the root, so this test needs a real root
    // and use-case set where others pass null.
    Main root;
    UseCases useCases;
    root.useCase = &useCases;
    UniqueSoldierData& a = Add(0);
    UniqueSoldierData& b = Add(1);
    index().GetMainFormingData().Set(5, a.UniqueId());
    index().GetMainFormingData().Set(2, b.UniqueId());
    UseCase_ViewUniqueSoldierParty& party = useCases.viewUniqueSoldierParty;
    party.Setup(&root);
    party.Show(-1);
    party.OnUniqueSoldierChanged(2);
    // Stands in for the change screen closing. The first argument says whether a choice was made,
    // the second is the chosen soldier; on a cancel the slot must keep its occupant.
    useCases.viewUniqueSoldierPartyChange.onHide(false, nullptr);
    EXPECT_EQ(party.currentFormingUniqueIds[2], b.UniqueId()) << "cancelled";
    party.OnUniqueSoldierChanged(2);
    useCases.viewUniqueSoldierPartyChange.onHide(true, &a);
    EXPECT_EQ(party.currentFormingUniqueIds[2], a.UniqueId());
    // Choosing a soldier who already stands in slot 5 for slot 2 is a move: slot 5 is emptied and
    // the previous holder of slot 2 is replaced.
    EXPECT_EQ(party.currentFormingUniqueIds[5], -1) << "a soldier is never in two slots";
    engine::LogCapture log;
    // Index 40 lies outside the twelve slots; it has to be logged and ignored rather than used to
    // index the array.
    party.OnUniqueSoldierChanged(40);
    EXPECT_TRUE(log.Contains("OnUniqueSoldierChangedで不正なindexを検知: 40"));
}

TEST_F(RosterFlowTest, MovesAndSelectionsAreRefusedWithTheirOwnToastsInOrder) {
    UniqueSoldierData& inParty = Add(6);  // a God soldier, favourite, in the party
    UniqueSoldierData& god = Add(7);
    UniqueSoldierData& loved = Add(0);
    UniqueSoldierData& plain = Add(1);
    inParty.SetIsFavorite(true);
    god.SetIsFavorite(true);
    loved.SetIsFavorite(true);
    index().GetMainFormingData().AddFormingSoldiers(inParty.UniqueId());
    bar().isUnlockForming.assign(12, false);
    bar().isUnlockForming[0] = true;  // one open slot: the bar is full
    bar().lodgingMax = 4;             // and so is the lodging

    UseCase_ViewUniqueSoldierList list;
    list.Setup(nullptr);
    list.ShowUniqueSoldierListUI();
    // The list's click handler takes index entries, not soldiers, so this looks up the entry the
    // index holds for a soldier.
    const auto entry = [&](const UniqueSoldierData& s) {
        UniqueSoldierIndexData::Entry e;
        EXPECT_TRUE(index().TryGetUniqueSoldierIndexDataIndex(s.UniqueId(), e));
        return e;
    };
    list.ChangePlaceModeStart();
    // In move mode a tap sends the soldier to the other side: this one from the lodging to the
    // bar, the next one from the party to the lodging. With both full, each tap gives the message
    // of its destination.
    list.OnClickItem(entry(plain));
    list.OnClickItem(entry(inParty));
    list.ChangePlaceModeEnd();
    EXPECT_EQ(toasts_.shown, (std::vector<std::string>{MasterText::Get("move-bar-max-msg"),
                                                       MasterText::Get("move-lodging-max-msg")}));
    EXPECT_TRUE(index().GetMainFormingData().CheckForming(inParty.UniqueId())) << "nothing moved";

    toasts_.shown.clear();
    list.DeleteModeStart();
    // The soldiers carry overlapping reasons, so the toasts reveal the precedence. The first is in
    // the party, a God soldier and a favourite, and party wins; the second is a God soldier and a
    // favourite, and God wins; the third is a favourite alone.
    for (const UniqueSoldierData* s : {&inParty, &god, &loved}) list.OnClickItem(entry(*s));
    EXPECT_EQ(toasts_.shown,
              (std::vector<std::string>{MasterText::Get("unique-select-refused-party"),
                                        MasterText::Get("unique-select-refused-god"),
                                        MasterText::Get("unique-select-refused-favorite")}));
    EXPECT_TRUE(list.selectedIndexData.empty());
    list.OnClickItem(entry(plain));
    ASSERT_EQ(list.selectedIndexData.size(), 1u);
    list.OnClickItem(entry(plain));
    EXPECT_TRUE(list.selectedIndexData.empty()) << "a second tap deselects";
}

TEST_F(RosterFlowTest, TheChangeListPutsThePartyLastInSlotOrder) {
    std::vector<int32_t> ids;
    for (int m = 0; m < 5; ++m) ids.push_back(Add(m).UniqueId());
    UseCase_ViewUniqueSoldierPartyChange change;
    change.formingUniqueIds.fill(-1);
    // Slots 1 and 4 are filled with gaps between them, so the last two candidates must follow slot
    // number: ids[3] from slot 1, then ids[0] from slot 4.
    change.formingUniqueIds[1] = ids[3];
    change.formingUniqueIds[4] = ids[0];
    for (int sort = 0; sort < 6; ++sort) {
        const auto ordered = change.OrderedCandidates();
        ASSERT_EQ(ordered.size(), 5u);
        EXPECT_EQ(ordered[3]->UniqueId(), ids[3]) << "sort " << sort;
        EXPECT_EQ(ordered[4]->UniqueId(), ids[0]) << "sort " << sort;
        // Moves on after the checks, so the pass starts from the default sort type and wraps back
        // to index 0 at the end.
        change.currentUniqueSoldierSortTypeIndex = (sort + 1) % 6;
    }
    change.currentUniqueSoldierSortTypeIndex = 0;  // Id: the newest outsider first
    EXPECT_EQ(change.OrderedCandidates()[0]->UniqueId(), ids[4]);
}

}  // namespace
}  // namespace solvane::testing_soldiers
