// Recruiting in the bar: the commit's counters, flags and party, the pending recruitment that a
// restart replays and pays once, the presentation's choices and the rarity question.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "SoldiersFixture.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/RosterScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/UpgradeScreens.h"
#include "app/usecases/UseCase_Recruit.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/FlagType.h"
#include "save/PlayData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierRecruitingData.h"
#include "server/ServerManager.h"
#include "soldiers/UniqueRecruitLogic.h"

namespace solvane::testing_soldiers {
namespace {

// Takes recruitments from a rolled set of candidates to the employment that commits them, and
// checks the save records on both sides. Pending writes the seed, the price and the pending flag
// and rolls; Employ then pays, moves the counters and clears the pending state, or returns null
// and leaves it. The rolled candidates live in the use case, while everything a restart needs
// lives in the records. Server, toasts and detail screen are replaced by small recorders or
// failures, and Toasts gathers both kinds of message in one list.
struct Toasts : UpgradeToasts {
    void Show(const std::string& message, float) override { shown.push_back(message); }
    void ShowMiddle(const std::string& message, float) override { shown.push_back(message); }
    std::vector<std::string> shown;
};

// Reports no login, the one condition the offline test needs to stop a recruitment before it
// becomes pending.
struct OfflineServer : ServerManager {
    bool isLoggedIn() const override { return false; }
};

// The soldier detail, recording what it was asked to show.
struct DetailScreen : IUniqueSoldierDetailUI {
    void Setup(Callbacks) override {}
    // Keeps the soldier's address and not a copy, so a test can tell that the very candidate in
    // the list was opened.
    void UpdateUI(UniqueSoldierData& soldier, const UniquePlayerParams*, bool employment,
                  const RewardBase*, int32_t) override {
        shownSoldier = &soldier;
        asCandidate = employment;
    }
    void UpdateStatusRow(BattleStatusType) override {}
    void UpdateStatusPoint(int32_t) override {}
    void UpdateAbilityPoint(int32_t) override {}
    void Refresh() override {}
    void SelectTab(int32_t toggleNo) override { tab = toggleNo; }
    // Only counts the registrations; the callback itself is dropped and never runs.
    void AddOnExit(std::function<void()>) override { ++exits; }
    void Show() override { ++shows; }
    void Hide() override {}
    // Shown from the first Show on, as Hide does nothing here.
    bool IsShown() const override { return shows > 0; }
    void OnUpdate() override {}
    UniqueSoldierData* shownSoldier = nullptr;
    bool asCandidate = false;
    int32_t tab = -1;
    int shows = 0;
    int exits = 0;
};

class RecruitFlowTest : public SoldiersTest {
protected:
    void SetUp() override {
        SoldiersTest::SetUp();
        // With the first recruitment marked as done, employments take the ordinary path. The
        // tutorial test switches this off again.
        play().flag.SetOn(FlagType::FirstRecruit);
        // Enough for fourteen draws at the 700 a dia recruitment costs.
        play().dia = BigInteger(10000);
    }
    BarData& bar() { return manager().Get<BarData>(SaveRecordSlot::bar); }
    UniqueSoldierRecruitingData& recruiting() {
        return manager().Get<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting);
    }
    UniqueSoldierIndexData& soldiers() {
        return manager().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    }
    // A pending recruitment of the price, its candidates rolled.
    void Pending(RecruitPriceType price, int32_t seed = 7) {
        // The records are filled before the roll because it reads them: the price and the counters
        // choose the table, and the seed chooses the candidates.
        recruiting().seed = seed;
        recruiting().recruiting = true;
        recruiting().priceType = price;
        recruit_.RollCandidates();
    }
    // Returns the employed soldier, or null when the employment is refused. It takes the first
    // candidate.
    UniqueSoldierData* EmployOne(RecruitPriceType price, int32_t seed = 7) {
        Pending(price, seed);
        return recruit_.Employ(0, price);
    }

    UseCase_Recruit recruit_;
    Toasts toasts_;
    // Declared after toasts_ and so destroyed before it, which withdraws the service while its
    // object still exists.
    engine::ScopedService<UpgradeToasts> toastSlot_{&toasts_};
};

TEST_F(RecruitFlowTest, TheFiftiethEmploymentDrawsTheCeilingAndResetsItsCounter) {
    // The table is chosen for the employment about to be made. At 48 that is the 49th and still a
    // normal one; at 49 it is the 50th and draws the ceiling.
    bar().currentRecruitCeiling = 48;
    Pending(RecruitPriceType::Dia);
    EXPECT_EQ(recruit_.currentRecruitTableRarity, RecruitTableRarity::Normal);
    ASSERT_NE(recruit_.Employ(0, RecruitPriceType::Dia), nullptr);
    EXPECT_EQ(bar().currentRecruitCeiling, 49);

    // Seed and price are the same as before, so only the counter can have changed the table.
    Pending(RecruitPriceType::Dia);
    EXPECT_EQ(recruit_.currentRecruitTableRarity, RecruitTableRarity::Ceiling);
    ASSERT_NE(recruit_.Employ(0, RecruitPriceType::Dia), nullptr);
    // Reset by the employment and not by the roll, so a candidate has to be taken for the counter
    // to start over.
    EXPECT_EQ(bar().currentRecruitCeiling, 0);
}

TEST_F(RecruitFlowTest, OnlyFreeAndAdDrawsAdvanceTheStorySoldiersCounter) {
    play().flag.SetOn(FlagType::FirstZovovoStory);
    struct Case {
        RecruitPriceType price;
        RecruitTableRarity table;
    };
    for (const Case& c : {Case{RecruitPriceType::FreeDraw, RecruitTableRarity::StorySophia},
                          Case{RecruitPriceType::AdsDraw, RecruitTableRarity::StorySophia},
                          Case{RecruitPriceType::Dia, RecruitTableRarity::Normal}}) {
        // Set to 14 again in each pass, so the three prices start from the same counter. The next
        // free or ad draw is the 15th and gets the story table, while dia leaves the table normal.
        bar().currentRecruitSophie = 14;
        Pending(c.price);
        EXPECT_EQ(recruit_.currentRecruitTableRarity, c.table) << ToInt(c.price);
    }
}

TEST_F(RecruitFlowTest, TheThirdAndNinthFreeOrAdEmploymentsBefriendTheBartender) {
    for (int n = 1; n <= 9; ++n) {
        // Odd numbers are ad draws and even ones free draws, so both kinds have to count towards
        // the same total. The number is also the seed.
        ASSERT_NE(EmployOne(n % 2 ? RecruitPriceType::AdsDraw : RecruitPriceType::FreeDraw, n),
                  nullptr);
        // Checked after each employment, which shows that the flag is off at 2, comes on at 3 and
        // stays on up to 9.
        EXPECT_EQ(play().flag.IsTrue(FlagType::IntimateBartender), n >= 3) << n;
        EXPECT_EQ(play().flag.IsTrue(FlagType::IntimateBartender2), n >= 9) << n;
    }
    ASSERT_NE(EmployOne(RecruitPriceType::Dia), nullptr);
    // The dia draw is in the total of 10 but not in the 9 free and ad draws.
    EXPECT_EQ(bar().sizeOfRecruit, 10);
    EXPECT_EQ(bar().sizeOfAdsRecruit, 9);
}

TEST_F(RecruitFlowTest, TheFirstEmploymentOpensTheBarTutorialAndJoinsNoParty) {
    play().flag.SetOff(FlagType::FirstRecruit);
    // Twelve slots with only the first two open, so the party can hold two soldiers.
    bar().isUnlockForming.assign(12, false);
    bar().isUnlockForming[0] = bar().isUnlockForming[1] = true;
    UniqueSoldierData* first = EmployOne(RecruitPriceType::TutorialDraw);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(play().flag.IsTrue(FlagType::Tutorial_Bar));
    EXPECT_TRUE(play().flag.IsTrue(FlagType::FirstRecruit));
    EXPECT_FALSE(soldiers().GetMainFormingData().IsForming(first->UniqueId()));
    EXPECT_EQ(bar().adsRecruitCoolMsecs, 0) << "the tutorial draw opens the ad recruit";

    // Two open slots, one member, auto forming on: the next one joins.
    UniqueSoldierData* second = EmployOne(RecruitPriceType::Dia);
    ASSERT_NE(second, nullptr);
    // Leaves exactly one member, the first soldier, in the two open slots. With the second still
    // in the party there would be no room and the third could not show that it joins by itself.
    soldiers().GetMainFormingData().RemoveFormingSoldiers(second->UniqueId());
    soldiers().GetMainFormingData().AddFormingSoldiers(first->UniqueId());
    UniqueSoldierData* third = EmployOne(RecruitPriceType::Dia);
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(soldiers().GetMainFormingData().IsForming(third->UniqueId()));
    // The slots are full now; with room but the option off, the soldier only joins the index.
    manager().Get<ConfigData>(SaveRecordSlot::config).enabledAutoUniqueForming = false;
    // The third slot opens, so a full party cannot be the reason the fourth soldier stays out;
    // only the option is.
    bar().isUnlockForming[2] = true;
    UniqueSoldierData* fourth = EmployOne(RecruitPriceType::Dia);
    ASSERT_NE(fourth, nullptr);
    EXPECT_FALSE(soldiers().GetMainFormingData().IsForming(fourth->UniqueId()));
}

TEST_F(RecruitFlowTest, AnEmployedGodLeavesEveryPool) {
    bar().currentRecruitCeiling = 49;  // the ceiling's first candidate is an Illusion or a God
    // Which seeds give a God is not fixed here, so they are tried in order until one does. After
    // 199 without one the test fails instead of passing unchecked.
    for (int32_t seed = 1; seed < 200; ++seed) {
        Pending(RecruitPriceType::Dia, seed);
        const auto& list = recruit_.candidates();
        for (int32_t i = 0; i < static_cast<int32_t>(list.size()); ++i) {
            if (Master(list[static_cast<std::size_t>(i)].MasterIndex()).rarity != RarityType::God)
                continue;
            const int32_t god = list[static_cast<std::size_t>(i)].MasterIndex();
            ASSERT_NE(recruit_.Employ(i, RecruitPriceType::Dia), nullptr);
            // The God is remembered by its master index, and the rolls below must leave that index
            // out.
            EXPECT_TRUE(recruiting().masterIndex2HasCharacter.contains(CryptoInt(god)));
            for (int32_t again = 1; again < 60; ++again) {
                // The employment set the counter back to 0. It is raised to 49 before each roll so
                // that the ceiling table, which can give a God, is drawn from again; a normal
                // table might pass just by rarity.
                bar().currentRecruitCeiling = 49;
                Pending(RecruitPriceType::Dia, again);
                for (const UniqueSoldierData& s : recruit_.candidates())
                    EXPECT_NE(s.MasterIndex(), god) << again;
            }
            return;
        }
        bar().currentRecruitCeiling = 49;
    }
    FAIL() << "no seed drew a God";
}

TEST_F(RecruitFlowTest, APendingDiaRecruitmentShowsTheSameCandidatesAfterARestartAndPaysOnce) {
    // The play record goes to disk too, because the restart reads the records back and the dia
    // must still be there to pay with.
    play().Save(false);
    Pending(RecruitPriceType::Dia, 12345);
    recruiting().Save(false);
    std::vector<int32_t> before;
    for (const UniqueSoldierData& s : recruit_.candidates()) before.push_back(s.MasterIndex());

    Restart().OnGameStart();
    // A new use case holds no candidates, so an equal list can only come from the saved seed and
    // price.
    UseCase_Recruit afterRestart;
    ASSERT_TRUE(recruiting().recruiting);
    afterRestart.RollCandidates();
    std::vector<int32_t> after;
    for (const UniqueSoldierData& s : afterRestart.candidates()) after.push_back(s.MasterIndex());
    EXPECT_EQ(before, after);

    const double dia = play().dia.Value();
    // Pays with the price kept in the record, as the restarted game has no other memory of what
    // was chosen.
    ASSERT_NE(afterRestart.Employ(1, recruiting().priceType), nullptr);
    EXPECT_EQ(play().dia.Value(), dia - 700);
    // The first employment cleared the pending state, so the second is refused before anything is
    // paid and the 700 is taken once.
    EXPECT_EQ(afterRestart.Employ(1, RecruitPriceType::Dia), nullptr) << "nothing pending";
    EXPECT_EQ(play().dia.Value(), dia - 700);
}

TEST_F(RecruitFlowTest, TheChoicesDetailButtonsOpenTheCandidateOnItsFirstOrAbilityTab) {
    Main root;
    UseCases useCases;
    root.useCase = &useCases;
    recruit_.main = &root;
    DetailScreen detail;
    engine::ScopedService<IUniqueSoldierDetailUI> detailSlot{&detail};
    Pending(RecruitPriceType::Dia);
    ASSERT_EQ(recruit_.candidates().size(), 3u);

    struct Case {
        bool ability;
        int32_t index;
        int32_t tab;
    };
    // The plain button opens tab 0 and the ability button tab 2. The index changes from case to
    // case, so a candidate left from the previous click would be noticed.
    for (const Case& c : {Case{false, 1, 0}, Case{true, 2, 2}, Case{false, 0, 0}}) {
        SCOPED_TRACE(c.index);
        if (c.ability)
            recruit_.OnClickSoldierAbilityDetail(c.index);
        else
            recruit_.OnClickSoldierDetail(c.index);
        EXPECT_EQ(detail.shownSoldier, &recruit_.candidates()[static_cast<std::size_t>(c.index)]);
        EXPECT_TRUE(detail.asCandidate);
        EXPECT_EQ(detail.tab, c.tab);
    }
    EXPECT_EQ(detail.shows, 3);
    EXPECT_EQ(detail.exits, 0) << "no exit callback";

    // Cleared so that a click outside the list would show up as a new address and not be hidden by
    // the old one.
    detail.shownSoldier = nullptr;
    // The candidates are 0 to 2, and these are the nearest indexes on either side.
    for (int32_t outside : {-1, 3}) {
        recruit_.OnClickSoldierDetail(outside);
        recruit_.OnClickSoldierAbilityDetail(outside);
    }
    EXPECT_EQ(detail.shownSoldier, nullptr) << "an index outside the candidates opens nothing";
    EXPECT_EQ(detail.shows, 3);
}

TEST_F(RecruitFlowTest, NothingIsEmployedWithoutAPendingRecruitmentOrRoom) {
    EXPECT_EQ(recruit_.Employ(0, RecruitPriceType::Dia), nullptr);
    Pending(RecruitPriceType::Dia);
    // Three candidates are rolled, so 3 is the first index past the end.
    EXPECT_EQ(recruit_.Employ(3, RecruitPriceType::Dia), nullptr);
    // No lodging at all, so the candidate is valid and only the room is lacking.
    bar().lodgingMax = 0;
    EXPECT_EQ(recruit_.Employ(0, RecruitPriceType::Dia), nullptr);
    // A refusal keeps the recruitment pending, so it can still be completed later, and no
    // employment is counted.
    EXPECT_TRUE(recruiting().recruiting);
    EXPECT_EQ(bar().sizeOfRecruit, 0);
}

TEST_F(RecruitFlowTest, OfflineTheRecruitmentStopsWithNothingPending) {
    OfflineServer server;
    Mgr::SetServer(&server);
    // Starts as true, so the false read below shows that the coroutine really ran to its
    // assignment.
    bool pending = true;
    // The lambda captures nothing and takes its references as parameters. Those are kept in the
    // coroutine's frame, whereas captures would belong to the temporary lambda and end with it if
    // the coroutine were suspended.
    [](UseCase_Recruit& r, bool& out) -> engine::Task<> {
        out = co_await r.PreRecruitAsync(RecruitPriceType::Dia);
    }(recruit_, pending)
                                             .Forget();
    // The server is a local and is withdrawn before it goes out of scope.
    Mgr::SetServer(nullptr);
    EXPECT_FALSE(pending);
    EXPECT_FALSE(recruiting().recruiting);
    ASSERT_EQ(toasts_.shown.size(), 1u);
}

// A soldier of the master with every status at the level.
UniqueSoldierData Soldier(const UniquePlayerParamMaster& master, RecruitHumanType type,
                          float level) {
    UniqueSoldierData s;
    s.SetMaster(master);
    s.SetHumanType(type);
    // All statuses get the same level, so a case differs only by rarity, human type and this one
    // number.
    for (int i = 0; i < UniqueStatusData::StatusLength; ++i)
        s.uniqueStatus.SetLevel(static_cast<BattleStatusType>(i), level);
    return s;
}

TEST_F(RecruitFlowTest, ThePresentationFollowsTheBestCandidate) {
    const RecruitHumanType normal = RecruitHumanType::Normal;
    const RecruitHumanType genius = RecruitHumanType::Genius;
    // Masters 2 and 3 are Legends, 4 and 5 Illusions, 6 and 7 Gods, 0 and 1 Rares.
    struct Case {
        std::vector<UniqueSoldierData> list;
        int32_t group;
        int32_t bestRank;
    };
    // The best candidate stands first in each list, as the rank is taken from entry 0. The same
    // Legend gives group 3 and rank 5 at level 80 but 1 and 1 at level 30, so the level counts
    // beside the rarity. A genius Illusion gets rank 9, above the normal God's 8.
    const std::vector<Case> cases = {
        {{Soldier(Master(4), genius, 30), Soldier(Master(0), normal, 30)}, 7, 9},
        {{Soldier(Master(6), normal, 50), Soldier(Master(2), normal, 30)}, 6, 8},
        {{Soldier(Master(2), normal, 80), Soldier(Master(0), normal, 30)}, 3, 5},
        {{Soldier(Master(2), normal, 30), Soldier(Master(0), normal, 30)}, 1, 1},
        {{Soldier(Master(0), normal, 30), Soldier(Master(1), normal, 30)}, 0, 0},
    };
    for (const Case& c : cases) {
        // The list is put in place directly, without a roll, so that the seed plays no part.
        recruit_.currentCandidates = c.list;
        EXPECT_EQ(recruit_.CalculateSoulGroupId(), c.group);
        EXPECT_EQ(UseCase_Recruit::CalculateSoulRankId(c.list[0]), c.bestRank) << c.group;
    }
}

TEST_F(RecruitFlowTest, PassingOverAnIllusionAsksFirst) {
    recruit_.currentCandidates = {Soldier(Master(2), RecruitHumanType::Normal, 30),
                                  Soldier(Master(4), RecruitHumanType::Normal, 30),
                                  Soldier(Master(0), RecruitHumanType::Normal, 30)};
    int32_t chosen = 0;
    int32_t highest = 0;
    // Candidate 0 is a Legend and candidate 1 an Illusion, so taking 0 passes over the higher
    // rarity, and both rarities are handed back for the question.
    EXPECT_TRUE(recruit_.NeedsRarityConfirmation(0, chosen, highest));
    EXPECT_EQ(chosen, ToInt(RarityType::Legend));
    EXPECT_EQ(highest, ToInt(RarityType::Illusion));
    // Choosing the Illusion itself leaves nothing better behind.
    EXPECT_FALSE(recruit_.NeedsRarityConfirmation(1, chosen, highest));
    // With a second Legend in its place the highest rarity equals the chosen one, and no question
    // is asked.
    recruit_.currentCandidates[1] = Soldier(Master(3), RecruitHumanType::Normal, 30);
    EXPECT_FALSE(recruit_.NeedsRarityConfirmation(0, chosen, highest));
}

}  // namespace
}  // namespace solvane::testing_soldiers

namespace solvane::testing_soldiers {
namespace {

TEST_F(RecruitFlowTest, ARandomSoldierIsAddedSavedAndTheSameForOneSeed) {
    // The engine's random state is set just before the draw, and again before the second one, so
    // both start from the same point.
    engine::Random::InitState(5);
    soldiers().AddRandomPlayerAndSave();
    ASSERT_EQ(soldiers().CountOfSoldiers(), 1);
    const int32_t id = soldiers().GetIndexes().front()->UniqueId();
    UniqueSoldierData* first = nullptr;
    ASSERT_TRUE(soldiers().TryLoadSoldierData(id, first));
    // Kept as plain numbers, so the comparison does not need the first soldier's pointer after the
    // second has been added.
    const int32_t master = first->MasterIndex();
    const int32_t name = first->NameIndex();
    EXPECT_GE(master, 0);
    EXPECT_TRUE(soldiers().ExistsUniqueData(id));  // its file is written

    engine::Random::InitState(5);
    soldiers().AddRandomPlayerAndSave();
    ASSERT_EQ(soldiers().CountOfSoldiers(), 2);
    UniqueSoldierData* second = nullptr;
    // The newest soldier is the last in the index.
    ASSERT_TRUE(soldiers().TryLoadSoldierData(soldiers().GetIndexes().back()->UniqueId(), second));
    EXPECT_EQ(second->MasterIndex(), master);
    EXPECT_EQ(second->NameIndex(), name);
}

}  // namespace
}  // namespace solvane::testing_soldiers

namespace solvane::testing_soldiers {
namespace {

// Fails the employment at its very end, once every record's save is requested.
struct ThrowingTimeServer : ServerManager {
    // Logged in, so the failure comes from the clock below and not from the login.
    bool isLoggedIn() const override { return true; }
    bool hasServerTimeFetched() const override { throw std::runtime_error("no clock"); }
};

// Maps file names to their whole contents, read as bytes. Comparing two such maps notices an
// added, a removed and a changed file alike. Subfolders are not entered.
std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

TEST_F(RecruitFlowTest, AThrowInsideTheEmploymentChangesNoFile) {
    bar().adsRecruitCoolMsecs = 0;  // the ad recruit's notice is planned at the commit
    Pending(RecruitPriceType::Dia);
    // The pending recruitment is on disk before the first snapshot, so the files hold the state
    // that the failure has to leave alone.
    recruiting().Save(false);
    const auto before = FolderFiles(folder());
    SaveManager& save = Mgr::Save();
    const std::vector<SavableBase*> records = {
        &recruiting(), &bar(), &save.Get<PlayData>(SaveRecordSlot::play),
        &save.Get<CachedData>(SaveRecordSlot::cache),
        &save.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)};
    // The same records are also kept as Json, since unchanged files alone would not show a change
    // left in memory.
    std::vector<Json> fields;
    for (SavableBase* record : records) fields.push_back(record->ToJson());
    // This local hides the fixture's method of the same name, which is why the index is fetched
    // through the save manager here and below.
    const int32_t soldiers =
        save.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex).CountOfSoldiers();
    ThrowingTimeServer server;
    Mgr::SetServer(&server);
    EXPECT_THROW(recruit_.Employ(0, RecruitPriceType::Dia), std::runtime_error);
    // Withdrawn before the second attempt, which would otherwise throw at the same place.
    Mgr::SetServer(nullptr);
    EXPECT_EQ(FolderFiles(folder()), before);
    // The records in memory are as they were: still pending, nothing paid, no soldier added.
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(records[i]->ToJson(), fields[i]) << records[i]->Key();
    EXPECT_TRUE(recruiting().recruiting);
    // So the same employment can be made again, once.
    UniqueSoldierData* employed = recruit_.Employ(0, RecruitPriceType::Dia);
    // The use case still holds its candidates after the throw, so the same index works without
    // another roll, and the count rises by exactly one over both attempts.
    ASSERT_NE(employed, nullptr);
    EXPECT_EQ(
        save.Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex).CountOfSoldiers(),
        soldiers + 1);
}

}  // namespace
}  // namespace solvane::testing_soldiers
