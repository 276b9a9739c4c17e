// Opening chests over the shipped chest data: the re-entry guard of two quick taps, an empty
// group, the stored seed, the extra opening, the material counts, the alternative chain's bound,
// the multiple draw's minimum run, and the ads-or-OK choice every chest screen waits on.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/ChestScreens.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_OpenChest.h"
#include "app/usecases/UseCase_OpenMultipleChest.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "foundation/scene/LocalizationManager.h"
#include "growth/AbilityManager.h"
#include "items/RewardManager.h"
#include "items/RewardSampler.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/types/ChestSampleType.h"
#include "modes/IGameMode.h"
#include "platform/SaveFile.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveTestFixture.h"
#include "screens/dialogs/ArtifactChestScreens.h"
#include "screens/dialogs/ChestUI.h"
#include "screens/menu/SecretBossRewardUI.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "screens/units/ItemDetailUIs.h"
#include "screens/units/LockedChestUI.h"
#include "ui/AdsOrOkChooseFlow.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {
namespace {

// Stands in for the running game mode. Both cost calls return a default LevelCost, one() hands out
// whatever run points at without owning it, and saves counts the SavePlayingData calls. The seed
// test reads that count to see one save for each opening, 2 after two openings.
class ChestMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    void SavePlayingData() override { ++saves; }
    // Null until the fixture's SetUp points it at run_, which has to outlive this mode's use in a
    // test.
    OnePlayData* run = nullptr;
    int saves = 0;
};

// An ability source the tests write to directly. An ability absent from values reads as 0, so
// values.clear() in the middle of a test switches each of them off at once.
struct ChestAbilities : AbilityManager {
    int64_t Get(AbilityType type) const override {
        const auto found = values.find(type);
        return found != values.end() ? found->second : 0;
    }
    std::map<AbilityType, int64_t> values;
};

// A chest screen whose waits the test answers: each wait takes the next queued answer, a frame
// after it was queued.
struct Answers {
    std::deque<ChooseBtnResult> queued;
    // Counted when a wait begins, not when it is answered, so a repeated question shows up as 2
    // while the second wait is still pending.
    int waits = 0;
    // Suspends until an answer is queued, then removes it, so one queued answer serves exactly one
    // wait. The coroutine keeps using this object after it suspends, so the fake that holds it
    // must live as long as the wait does.
    engine::Task<ChooseBtnResult> Next() {
        ++waits;
        // The predicate is a named local so that it lives in the coroutine frame for the whole
        // time the wait is suspended.
        const std::function<bool()> ready = [this] { return !queued.empty(); };
        co_await engine::Tasks::WaitUntil(ready);
        const ChooseBtnResult answer = queued.front();
        queued.pop_front();
        co_return answer;
    }
};

// Records what an opening writes to the material screen. rows holds the lines since the last
// ClearUI as reward id and amount; the third argument of AddLog is dropped. WaitForInputAsync
// hands over to the answer queue, so an opening stops there until the test queues a button.
struct FakeChestUI : IChestUI {
    void Setup() override {}
    void ClearUI() override { rows.clear(); }
    void SetEachChestIcon(const std::string&) override {}
    void AdjustmentHeader() override {}
    void AddLog(const RewardBase& reward, const BigInteger& amount, const BigInteger&) override {
        rows.emplace_back(reward.rewardId, amount.Value());
    }
    void ActiveAdsButton() override { adsActive = true; }
    void InActiveAdsButton() override { adsActive = false; }
    void SetNextBtn(bool show, bool) override { next = show; }
    void Show() override {}
    void Hide() override {}
    engine::Task<ChooseBtnResult> WaitForInputAsync(Main*) override { return answers.Next(); }
    std::vector<std::pair<int32_t, double>> rows;
    bool adsActive = false;
    bool next = false;
    Answers answers;
};

// Keeps the history of the artifact screen: each reveal appends its id to shown and each redraw
// count goes to redraws. Neither list is cleared, so a test can compare the whole sequence of an
// opening, redraws included.
struct FakeArtifactChestUI : IArtifactChestUI {
    void Setup() override {}
    void SetEachChestIcon(const std::string&) override {}
    void AdjustmentHeader() override {}
    void UpdateUI(int32_t id, bool, bool) override { shown.push_back(id); }
    void UpdateRedrawNumText(int32_t num) override { redraws.push_back(num); }
    void SetNextBtn(bool, bool) override {}
    void Show() override {}
    void Hide() override {}
    engine::Task<ChooseBtnResult> WaitForInputAsync(Main*) override { return answers.Next(); }
    std::vector<int32_t> shown;
    std::vector<int32_t> redraws;
    Answers answers;
};

// A reward popup that finishes as soon as it is shown. Both show tasks return without suspending,
// so a bulk opening needs no queued answer to get past it.
struct FakeMultipleRewards : IRewardGetMultipleUI {
    void ClearUI() override { rewards.clear(); }
    void SetHeader(const std::string& text) override { header = text; }
    void AddReward(int32_t id, const BigInteger& amount) override {
        rewards.emplace_back(id, amount.Value());
    }
    engine::Task<> ShowAsync() override { co_return; }
    engine::Task<> ShowAndLevelUpBarAnimationAsync(int32_t, int32_t) override { co_return; }
    std::string header;
    std::vector<std::pair<int32_t, double>> rewards;
};

class ChestOpeningTest : public SaveTest {
protected:
    // The order runs from the data to its users: tables are loaded before Mgr hands them out, the
    // run is in the mode before the world refers to the mode, and root_ has its world and use
    // cases before the chest use cases receive it. The samplers are set up last, once the master
    // data, saves and abilities are in place.
    void SetUp() override {
        SaveTest::SetUp();
        master_.LoadTables();
        master_.Load();
        Mgr::SetMaster(&master_);
        manager().OnGameStart();
        run_.Validate();
        mode_.run = &run_;
        world_.currentMode = &mode_;
        root_.world = &world_;
        root_.useCase = &useCases_;
        rewards_.Setup();
        Mgr::SetAbility(&abilities_);
        open().Setup(&root_);
        useCases_.openMultipleChest.Setup(&root_);
        open().SetupSampler();
    }
    // Mgr holds the addresses of members of this fixture. They are withdrawn here because the
    // members are destroyed after TearDown, and a later reader would otherwise follow a dangling
    // pointer.
    void TearDown() override {
        Mgr::SetAbility(nullptr);
        Mgr::SetMaster(nullptr);
        SaveTest::TearDown();
    }
    // The same object that root_ reaches through useCase, so a test and the code under test see
    // one isOpenning flag.
    UseCase_OpenChest& open() { return useCases_.openChest; }
    // Looks the record up at each call. Tests that call Restart() read through this accessor again
    // afterwards instead of holding a reference from before it.
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    CachedData& cached() { return manager().Get<CachedData>(SaveRecordSlot::cache); }
    // Moves the engine on by n frames of a sixtieth of a second. Suspended waits and timers
    // advance here and not by real time, so Frames(30) is half a second of game time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0f / 60.0f);
    }

    MasterManager master_;
    OnePlayData run_;
    ChestMode mode_;
    World world_;
    Main root_;
    UseCases useCases_;
    RewardManager rewards_;
    ChestAbilities abilities_;
    FakeChestUI chestUI_;
    FakeArtifactChestUI artifactUI_;
    // Registers the fakes as the chest screens for the life of the fixture. The slots are declared
    // after the fakes, and members are destroyed in reverse order, so each slot is released while
    // its fake still exists.
    engine::ScopedService<IChestUI> chestSlot_{&chestUI_};
    engine::ScopedService<IArtifactChestUI> artifactSlot_{&artifactUI_};
};

TEST_F(ChestOpeningTest, ASecondTapWhileOpeningConsumesNothingAndAnEmptyGroupOpensNothing) {
    play().AddChest(0, 2);
    engine::LogCapture log;
    // The group is given with -1 in place of a kind. The chests added as kind 0 are the Normal
    // ones: the count goes from 2 to 1 within this call, before a frame has run.
    open().OpenNextChest(ChestGroupType::Material, -1, false);
    ASSERT_TRUE(open().isOpenning);
    EXPECT_EQ(play().GetChestNumber(ChestSampleType::Normal), 1);
    // The first opening is still waiting for its answer, so this call has to stop before it
    // consumes anything. The count must stay at 1; without the guard it would reach 0.
    open().OpenNextChest(ChestGroupType::Material, -1, false);
    EXPECT_TRUE(log.Contains("Chest is already Opening."));
    EXPECT_EQ(play().GetChestNumber(ChestSampleType::Normal), 1);

    chestUI_.answers.queued.push_back(ChooseBtnResult::Ok0);
    // The queued OK is picked up by the suspended wait on a later frame, and the opening needs a
    // further step to unwind, hence several frames.
    Frames(3);
    EXPECT_FALSE(open().isOpenning);
    // A stored type of -1 means that no opening is pending, so a restart at this point would have
    // nothing to resume.
    EXPECT_EQ(static_cast<int>(cached().openingChest.type), -1);
    EXPECT_FALSE(chestUI_.rows.empty());

    // No artifact chest was added, so the search finds nothing. The flag has to stay false on this
    // path too: left set, it would make later openings fail as the second tap did.
    open().OpenNextChest(ChestGroupType::AF, -1, false);
    EXPECT_TRUE(log.Contains("No chest you can open"));
    EXPECT_FALSE(open().isOpenning);
}

TEST_F(ChestOpeningTest, TheSameSeedDrawsTheSameMaterialsAndTheRecordIsResetWithTheGrant) {
    std::vector<std::vector<std::pair<int32_t, double>>> shown;
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Consuming comes first because it writes the opening record with its seed; the open call
        // below resets that record once the materials are granted.
        open().ConsumeChest(ChestGroupType::Material, 0, 12345);
        EXPECT_EQ(static_cast<int>(cached().openingChest.seed), 12345);
        // A task runs on the caller's stack up to its first suspension, here the wait of the fake
        // screen. That is why the grant and the reset can be checked without stepping a frame.
        open().OpenChestAsync(ChestGroupType::Material, 0, false, 12345).Forget();
        // The materials are granted and the record reset before the screen waits.
        EXPECT_EQ(static_cast<int>(cached().openingChest.type), -1);
        // Copied before the next attempt reuses the screen. The comparison at the end also depends
        // on the rows being cleared between openings: leftover lines would make the second copy
        // longer than the first.
        shown.push_back(chestUI_.rows);
        chestUI_.answers.queued.push_back(ChooseBtnResult::Ok0);
        Frames(3);
    }
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(mode_.saves, 2);
}

TEST_F(ChestOpeningTest, MaterialCountsAdsRemovedAndBulkOpening) {
    // Every chance at 100 and ads removed: 2 + 5 + 1 a chest.
    for (AbilityType type : {AbilityType::AdditionalMaterial1, AbilityType::AdditionalMaterial2,
                             AbilityType::AdditionalMaterial3, AbilityType::AdditionalMaterial4,
                             AbilityType::AdditionalMaterial5})
        abilities_.values[type] = 100;
    engine::RandomGenerator random(7);
    // The base size is 2, and each of the five chances at 100 adds one, which gives 7. With the
    // values cleared below, the same call returns the bare 2.
    const int withoutAdsRemoved = open().CalcMaterialRewardSize(&random);
    EXPECT_EQ(withoutAdsRemoved, 7);
    abilities_.values.clear();
    EXPECT_EQ(open().CalcMaterialRewardSize(&random), 2);

    FakeMultipleRewards popup;
    engine::ScopedService<IRewardGetMultipleUI> popupSlot(&popup);
    // With this setting one OpenNextChest call empties the whole material group. Kind 0 is passed,
    // yet the 3 Uncommon chests go together with the 5 Normal ones.
    manager().Get<ConfigData>(SaveRecordSlot::config).bulkOpenMaterialChest = true;
    play().AddChest(0, 5);
    play().AddChest(1, 3);
    open().OpenNextChest(ChestGroupType::Material, 0, false);
    Frames(2);
    EXPECT_EQ(play().GetChestNumber(ChestSampleType::Normal), 0);
    EXPECT_EQ(play().GetChestNumber(ChestSampleType::Uncommon), 0);
    // Sums the amounts rather than the rows, because one reward id may stand for several
    // materials. Eight chests at 2 each make 16.
    double total = 0;
    for (const auto& [id, count] : popup.rewards) total += count;
    // Two size rolls of 2 each (no chance abilities): 5 x 2 + 3 x 2 materials.
    EXPECT_EQ(total, 16);
    EXPECT_FALSE(open().isOpenning);
}

TEST_F(ChestOpeningTest, AnExtraOpeningGivesTheChestBackAndOpensItWithANewSeed) {
    // A value of 100 makes the extra opening certain, so the test doesn't depend on a lucky roll.
    abilities_.values[AbilityType::AdditionalAF] = 100;
    // An artifact chest of the normal route, drawn until its kind is an artifact.
    play().AddChest(2, 1);
    int seed = 0;
    // Looks for a seed that leads to an artifact by repeating the draw the opening makes first.
    // Each candidate gets a fresh generator, since a draw moves the generator on and the result
    // would no longer belong to that seed.
    for (; seed < 200; ++seed) {
        engine::RandomGenerator probe(static_cast<uint32_t>(seed));
        RewardSampler* sampler = open().GetSampler(ChestSampleType::AFNormal);
        ASSERT_NE(sampler, nullptr);
        if (sampler->SampleRewardType(&probe) == RewardSampler::ChestRewardType::GeneralAF) break;
    }
    open().ConsumeChest(ChestGroupType::AF, 2, seed);
    open().OpenChestAsync(ChestGroupType::AF, 2, false, seed).Forget();
    // The reveal comes before the first wait, so it is already recorded here. The count of 3 on
    // the next line is the number of redraws a new artifact starts with.
    ASSERT_EQ(artifactUI_.shown.size(), 1u);
    EXPECT_EQ(artifactUI_.redraws, std::vector<int32_t>{3});
    // Accepting the artifact ends the paid opening and leads straight into the free one, which is
    // why isOpenning is still true after these frames.
    artifactUI_.answers.queued.push_back(ChooseBtnResult::Ok0);
    Frames(2);
    // Given back and consumed again by the free opening, which now waits on its artifact.
    EXPECT_EQ(play().GetChestNumber(ChestSampleType::AFNormal), 0);
    EXPECT_TRUE(open().isOpenning);
    EXPECT_EQ(static_cast<int>(cached().openingChest.type), 2);
    // The free opening stores a seed of its own. With the old one it would repeat the first draw
    // and hand out the same reward.
    EXPECT_NE(static_cast<int>(cached().openingChest.seed), seed);
    // With the chance back at 0, the waiting opening can end without earning another extra one,
    // and the next OK brings isOpenning down.
    abilities_.values.clear();
    artifactUI_.answers.queued.push_back(ChooseBtnResult::Ok0);
    Frames(3);
    EXPECT_FALSE(open().isOpenning);
}

TEST_F(ChestOpeningTest, ThreeAdRedrawsLeaveNoneAndAMagicKeyKeepsTheCount) {
    int seed = 0;
    RewardSampler* sampler = open().GetSampler(ChestSampleType::AFNormal);
    for (; seed < 200; ++seed) {
        engine::RandomGenerator probe(static_cast<uint32_t>(seed));
        if (sampler->SampleRewardType(&probe) == RewardSampler::ChestRewardType::GeneralAF) break;
    }
    open().ConsumeChest(ChestGroupType::AF, 2, seed);
    open().OpenChestAsync(ChestGroupType::AF, 2, false, seed).Forget();
    // Starting from 3, an ad leaves 2, the magic key leaves it at 2, and two more ads lead to 1
    // and 0. The key is used in second place so that a key that wrongly cost a redraw would shift
    // the rest of the sequence.
    for (ChooseBtnResult answer : {ChooseBtnResult::PlayAds, ChooseBtnResult::PlayAdsUsingMagicKey,
                                   ChooseBtnResult::PlayAds, ChooseBtnResult::PlayAds}) {
        // One answer per round, with frames in between, so each redraw is shown and waiting again
        // before the next answer arrives.
        artifactUI_.answers.queued.push_back(answer);
        Frames(2);
    }
    EXPECT_EQ(artifactUI_.redraws, (std::vector<int32_t>{3, 2, 2, 1, 0}));
    // A redraw never shows the one just shown while another of its rarity can be drawn.
    for (std::size_t i = 1; i < artifactUI_.shown.size(); ++i) {
        const RewardBase* shown = master_.FindRewardById(artifactUI_.shown[i]);
        ASSERT_NE(shown, nullptr);
        // With a single drawable artifact in the rarity a repeat cannot be avoided, so neighbours
        // are compared only when there is a choice.
        if (sampler->GetAfCount(static_cast<int>(shown->rarityType)) > 1) {
            EXPECT_NE(artifactUI_.shown[i], artifactUI_.shown[i - 1]);
        }
    }
    artifactUI_.answers.queued.push_back(ChooseBtnResult::Ok0);
    Frames(3);
    EXPECT_FALSE(open().isOpenning);
}

// Passing kMaxAlternativeLinks as the link count puts the call at its bound from the start,
// without a table that really forms such a chain. It has to come back as None with ids untouched
// and without suspending; a chain that kept following links might not end.
TEST_F(ChestOpeningTest, AnAlternativeChainStopsAfterItsBound) {
    engine::LogCapture log;
    std::vector<int32_t> ids;
    engine::RandomGenerator random(1);
    auto task = open().ChooseChestAsync(2, ids, random, UseCase_OpenChest::kMaxAlternativeLinks);
    ASSERT_TRUE(task.IsCompleted());
    const UseCase_OpenChest::ChooseResult result = task.GetResult();
    EXPECT_EQ(result.kind, UseCase_OpenChest::RewardKind::None);
    EXPECT_TRUE(log.Contains("open-chest-empty"));
    EXPECT_TRUE(ids.empty());
}

// Takes the one tapped candidate, or all of them (the ad), as the test says.
struct FakeChooseUI : IChooseArtifactChestUI {
    void SetChestIcon(const std::string&) override {}
    // Notes the offer and answers without suspending. The list must not be empty, because the
    // single choice takes its front element. continueOpening keeps its default.
    engine::Task<Choice> WaitForChoose(std::vector<int32_t> candidates, Main*) override {
        offered = candidates;
        Choice choice;
        choice.chosen = takeAll ? candidates : std::vector<int32_t>{candidates.front()};
        co_return choice;
    }
    bool takeAll = false;
    std::vector<int32_t> offered;
};

TEST_F(ChestOpeningTest, AChoiceGrantsTheTappedCandidateOrAllThreeAfterTheAd) {
    FakeChooseUI choose;
    engine::ScopedService<IChooseArtifactChestUI> slot(&choose);
    RewardSampler* sampler = open().GetSampler(static_cast<ChestSampleType>(12));
    ASSERT_NE(sampler, nullptr);
    // A seed whose kind is an artifact of the Trash rarity, where one artifact is drawable: the
    // three candidates are the same one.
    int seed = 0;
    // The probe must draw in the same order as the opening: first the kind, then the rarity, from
    // one generator. The && matters, as the rarity is drawn only after the kind came out as an
    // artifact. The assertion after the loop catches a table in which no seed below 500 fits.
    for (; seed < 500; ++seed) {
        engine::RandomGenerator probe(static_cast<uint32_t>(seed));
        if (sampler->SampleRewardType(&probe) == RewardSampler::ChestRewardType::GeneralAF &&
            sampler->SampleArtifactRarity(&probe) == static_cast<int>(RarityType::Trash))
            break;
    }
    ASSERT_LT(seed, 500);
    for (bool takeAll : {false, true}) {
        SCOPED_TRACE(takeAll ? "all after the ad" : "one tapped");
        choose.takeAll = takeAll;
        // The holdings carry over from the first round to the second, so the difference is
        // compared. If the count starts at 0, the tap brings it to 1 and the second round goes
        // from 1 to 4, a gain of 3.
        const int before = play().GetSize(301000003);
        open().ConsumeChest(ChestGroupType::AFChoose, 12, seed);
        open().OpenChestAsync(ChestGroupType::AFChoose, 12, false, seed).Forget();
        // The parentheses build three copies of one id. Braces would instead make a list of the
        // two numbers 3 and 301000003.
        ASSERT_EQ(choose.offered, (std::vector<int32_t>(3, 301000003)));
        EXPECT_EQ(play().GetSize(301000003) - before, takeAll ? 3 : 1);
        // The grant ended the opening record (a kill on the popup grants nothing twice).
        EXPECT_EQ(static_cast<int>(cached().openingChest.type), -1);
        Frames(2);
        EXPECT_FALSE(open().isOpenning);
    }
}

// shown follows Show and Hide, so a test can tell whether the dialog is up apart from whether it
// is waiting for an answer.
struct FakeLockedChestUI : ILockedChestUI {
    void UpdateUI(int32_t) override {}
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    engine::Task<ChooseBtnResult> WaitForInputAsync(Main*) override { return answers.Next(); }
    bool shown = false;
    Answers answers;
};

TEST_F(ChestOpeningTest, ALockedChestWaitsForAKeyAndAResumedOneDoesNotAskAgain) {
    FakeLockedChestUI dialog;
    engine::ScopedService<ILockedChestUI> slot(&dialog);
    // The normal artifact chest locked for the test with an artifact as its key.
    const int32_t key = 301000001;
    // The row is changed in the fixture's own master_, which is built anew for each test, so the
    // lock does not carry over to the others.
    master_.chestSampleTable.rows[2].keyRewardId = key;
    open().ConsumeChest(ChestGroupType::AF, 2, 5);
    open().OpenChestAsync(ChestGroupType::AF, 2, false, 5).Forget();
    ASSERT_TRUE(dialog.shown);
    dialog.answers.queued.push_back(ChooseBtnResult::Ok0);  // no key held: asked again
    Frames(2);
    EXPECT_TRUE(dialog.shown);
    // The first wait took the OK and found no key; the second is the question asked again and is
    // still open.
    EXPECT_EQ(dialog.answers.waits, 2);
    // One copy of the key is added, and a size of 0 afterwards shows that unlocking used it up.
    play().AddArtifact(key, 1, 10);
    dialog.answers.queued.push_back(ChooseBtnResult::Ok0);
    Frames(2);
    EXPECT_FALSE(dialog.shown);
    EXPECT_EQ(play().GetSize(key), 0);
    // The key and the mark are saved together: a restart now resumes without the dialog.
    Restart();
    manager().OnGameStart();
    // The unlocked mark is what tells a resumed opening that the key was already paid. Without it
    // the player would be asked for a second key.
    EXPECT_TRUE(cached().openingChest.unlocked);
    EXPECT_EQ(play().GetSize(key), 0);
}

// A save that fails after its first file (the play record written, the cached one not): the chest
// is either still there with no opening stored, or consumed with its opening stored to replay;
// never gone without a trace.
TEST_F(ChestOpeningTest, ASaveFailingAfterItsFirstFileNeitherLosesNorDoublesTheChest) {
    engine::LogCapture quiet;
    play().AddChest(2, 1);
    // Puts a complete state on disk first: one chest and no pending opening. The interrupted save
    // below is measured against it after the restart.
    manager().SaveAll(false);
    // The cached record's write fails before it lands; the play record was written before it.
    platform::SaveFile::SetTestHook([](platform::SaveFileStage stage, const std::string& name) {
        if (stage == platform::SaveFileStage::BeforeRename &&
            name.find("cached") != std::string::npos)
            throw std::runtime_error("the disk is full");
    });
    // The test accepts both an exception that gets out of ConsumeChest and one handled inside it.
    // What counts is the state read back from disk afterwards.
    try {
        open().ConsumeChest(ChestGroupType::AF, 2, 77);
    } catch (const std::exception&) {
    }
    // Removed before the restart, so that loading and any later save run without the simulated
    // failure.
    platform::SaveFile::SetTestHook(nullptr);
    Restart();
    manager().OnGameStart();
    const int left = play().GetChestNumber(ChestSampleType::AFNormal);
    const int stored = cached().openingChest.type;
    // Two outcomes are consistent: the chest is still there and nothing is pending, or it is gone
    // and kind 2 is stored for replay. A pair of 0 and -1 would mean a lost chest, and a pair of 1
    // and 2 a chest that opens twice.
    EXPECT_TRUE((left == 1 && stored == -1) || (left == 0 && stored == 2))
        << left << " chests left, opening of kind " << stored << " stored";
}

TEST_F(ChestOpeningTest, AMultipleDrawRunGrantsEveryDrawAtItsEndAndRaisesTheBestCount) {
    // Secret-boss chest 32 without its screen: the run draws on without waiting.
    play().playStats.UpdateMaxValue(PlayStatsCategory::SecretChestBestCount, 2);
    engine::LogCapture log;
    open().ConsumeChest(ChestGroupType::AFSecret, 32, 4242);
    // No secret-boss screen is registered in this test, so the whole run completes inside this
    // call and the checks follow without a frame.
    open().OpenChestAsync(ChestGroupType::AFSecret, 32, false, 4242).Forget();
    EXPECT_FALSE(open().isOpenning);
    // A reference to the use case's own list. After the second run further down, the same name
    // reads the rewards of that run.
    const auto& drawn = useCases_.openMultipleChest.chosenRewards;
    const int minimum = UseCase_OpenMultipleChest::MinimumDraws(
        master_.chestSampleTable.rows[32].defaultRetentionRate);
    EXPECT_GT(static_cast<int>(drawn.size()), minimum);
    EXPECT_EQ(play().playStats.GetValue(PlayStatsCategory::SecretChestBestCount),
              static_cast<double>(drawn.size()));
    EXPECT_EQ(static_cast<int>(cached().openingChest.type), -1);
    int owned = 0;
    // Counts the entries that are real rewards; a null entry would make owned smaller than the
    // list.
    for (const RewardBase* reward : drawn) owned += reward ? 1 : 0;
    EXPECT_EQ(owned, static_cast<int>(drawn.size()));

    // A retention of 1 or more would never end: logged, and the run stops after the minimum.
    master_.chestSampleTable.rows[32].defaultRetentionRate = 1.0f;
    open().ConsumeChest(ChestGroupType::AFSecret, 32, 1);
    open().OpenChestAsync(ChestGroupType::AFSecret, 32, false, 1).Forget();
    EXPECT_TRUE(log.Contains("has a retention rate of"));
    // A rate of 1 counts as 0, for which the minimum is 3. The run ends one draw past that
    // minimum, which makes 4.
    EXPECT_EQ(drawn.size(), 4u);
}

TEST_F(ChestOpeningTest, TheSecretBossDrawSkipsByItselfShowsEveryDrawAndCloses) {
    engine::Screen::SetResolution(720, 1280, false);
    engine::GameObject* canvas = engine::GameObject::Create("SolvaneUI");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
    canvas->AddComponent<engine::Canvas>();
    // Building the screen also registers it, so the run below finds it and shows its draws there
    // instead of finishing in one call.
    SecretBossRewardUI* screen = BuildSecretBossRewardUI(canvas->transform());
    ASSERT_EQ(Screens::Find<ISecretBossRewardUI>(), screen);
    open().ConsumeChest(ChestGroupType::AFSecret, 32, 9);
    open().OpenChestAsync(ChestGroupType::AFSecret, 32, false, 9).Forget();
    EXPECT_TRUE(screen->IsShowing());
    EXPECT_TRUE(screen->rewardList.empty());  // the first draw waits too
    // Nobody presses anything, so the screen has to answer by itself. The loop stops as soon as
    // the opening ends, and the bound of four answer periods turns a stuck draw into a failed
    // check instead of an endless test.
    for (int i = 0; i < 4 * UnwatchedAnswer::kAnswerFrames && open().isOpenning; ++i) Frames(1);
    EXPECT_FALSE(open().isOpenning);
    EXPECT_FALSE(screen->IsShowing());
    EXPECT_EQ(screen->rewardList, useCases_.openMultipleChest.chosenRewards);
    // This test does not destroy its canvas, so it withdraws the registration by hand. Other tests
    // rely on finding no secret-boss screen.
    Screens::Clear<ISecretBossRewardUI>(screen);
}

TEST_F(ChestOpeningTest, MaxedMarksFollowTheHoldingsBothWays) {
    const int32_t id = 301000003;  // rusty_nail, the only Trash artifact of the normal route
    // The cast gives null both for an unknown id and for a reward that is not an artifact, so the
    // assertion below covers the two cases.
    const auto* row = dynamic_cast<const ArtifactMaster*>(master_.FindRewardById(id));
    ASSERT_NE(row, nullptr);
    RewardSampler* sampler = open().GetSampler(ChestSampleType::AFNormal);
    // Sampler counts are refreshed lazily. They are brought up to date before each read in this
    // test, since a count read while the sampler is dirty may still describe the earlier holdings.
    sampler->CheckDirty();
    ASSERT_EQ(sampler->GetAfCount(static_cast<int>(RarityType::Trash)), 1);
    play().AddArtifact(id, row->maxLevel, row->maxLevel);
    const std::vector<int32_t> opened = {id};
    // Updates the marks for the ids just opened and merely flags the sampler. The count drops from
    // 1 to 0 when CheckDirty runs.
    open().UpdateSampleArtifactMaxLevel(&opened);
    EXPECT_TRUE(sampler->IsDirty());
    sampler->CheckDirty();
    EXPECT_EQ(sampler->GetAfCount(static_cast<int>(RarityType::Trash)), 0);
    // Holdings below the maximum again (a restored save): the refresh clears the mark.
    play().DecreaseArtifact(id);
    // Takes no list and compares the marks with the current holdings. The incremental call above
    // covers newly opened ids, while this one also undoes a mark that no longer holds.
    open().ReflectArtifact();
    sampler->CheckDirty();
    EXPECT_EQ(sampler->GetAfCount(static_cast<int>(RarityType::Trash)), 1);
}

TEST_F(ChestOpeningTest, ArtifactRevealsFollowOwnershipAndTheSkipOptions) {
    ConfigData& config = manager().Get<ConfigData>(SaveRecordSlot::config);
    const RewardBase* god = master_.FindRewardById(301000004);  // sun_crown, God
    const RewardBase* legend = master_.FindRewardById(301000002);
    ASSERT_TRUE(god && legend);
    EXPECT_FALSE(open().IsSkipChestOpen(*god));  // not owned: always revealed
    play().AddArtifact(god->rewardId, 1, 3);
    // Owning the artifact is not enough. Skipping needs both ownership and the option that matches
    // it.
    EXPECT_FALSE(open().IsSkipChestOpen(*god));
    config.skipGodChest = true;
    EXPECT_TRUE(open().IsSkipChestOpen(*god));
    play().AddArtifact(legend->rewardId, 1, 5);
    // This one is owned as well, but only skipGodChest is on, and that option does not reach other
    // rarities.
    EXPECT_FALSE(open().IsSkipChestOpen(*legend));
}

TEST(MultipleChestTest, TheMinimumRunFollowsTheRetentionRate) {
    // The minimum never falls below 3 in these cases and climbs as the rate nears 1: 0.9 gives 5
    // and 0.95 gives 10. Rates of 1 and 2 fall back to 3, the value for 0.
    const std::vector<std::pair<float, int>> cases = {
        {0.5f, 3},
        {0.9f, 5},
        {0.1f, 3},
        {0.0f, 3},
        {0.95f, 10},
        // A rate of 1 or more would never end a run: it counts as 0.
        {1.0f, 3},
        {2.0f, 3}};
    for (const auto& [rate, minimum] : cases)
        EXPECT_EQ(UseCase_OpenMultipleChest::MinimumDraws(rate), minimum) << rate;
}

// --- the ads-or-OK choice ---

struct AdCall {
    bool rewarded = true;
    bool magicKey = false;
    bool throws = false;
    // Set by the test to end the ad. Until then Play stays suspended and the flow counts as
    // watching.
    bool done = false;
    int calls = 0;
    // Counts the call at once and waits for done before deciding, so rewarded, magicKey and throws
    // can still be changed while the ad runs. The result pair is rewarded first, magic key second.
    // With throws set, the pair is not returned and the exception reaches whoever awaits the task.
    engine::Task<std::pair<bool, bool>> Play() {
        ++calls;
        const std::function<bool()> finished = [this] { return done; };
        co_await engine::Tasks::WaitUntil(finished);
        if (throws) throw std::runtime_error("the ad service failed");
        co_return std::pair<bool, bool>{rewarded, magicKey};
    }
};

class ChooseFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda looks at ad_ when an ad button is pressed, so a test may assign a fresh
        // AdCall between presses without wiring the flow again.
        flow_.watchAd = [this](AdsType) { return ad_.Play(); };
        flow_.anyAdShowing = [] { return false; };
        // The question is opened before the test body starts, so the presses in the tests have a
        // wait to answer.
        wait_ = flow_.WaitAsync(nullptr);
    }
    // Reports None while the wait is open, which spares the tests from asking an unfinished task
    // for its result.
    ChooseBtnResult Result() const {
        return wait_.IsCompleted() ? wait_.GetResult() : ChooseBtnResult::None;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(1.0f / 60.0f);
    }
    AdsOrOkChooseFlow flow_;
    AdCall ad_;
    // Declared last and therefore destroyed first, while the flow and the ad it may still be
    // waiting on exist.
    engine::Task<ChooseBtnResult> wait_;
};

TEST_F(ChooseFlowTest, PressesDecideUnlessAnAdPlays) {
    // The ad starts here and stays unfinished. The OK, the exit and the second ad press that
    // follow must all be dropped, so that the ad's outcome alone decides.
    flow_.OnAdsPlay(nullptr);
    flow_.OnOk(1);
    flow_.OnExit();
    flow_.OnAdsPlay(nullptr);  // a second press starts no second ad
    Frames(2);
    EXPECT_EQ(ad_.calls, 1);
    EXPECT_EQ(Result(), ChooseBtnResult::None);
    ad_.done = true;
    Frames(3);
    EXPECT_EQ(Result(), ChooseBtnResult::PlayAds);
}

TEST_F(ChooseFlowTest, AnUnrewardedOrFailedAdLeavesTheChoiceOpen) {
    for (bool throws : {false, true}) {
        SCOPED_TRACE(throws ? "throws" : "not rewarded");
        // A fresh record also sets the call count back. The wait from SetUp is not renewed, so
        // both rounds try to answer the same open question.
        ad_ = AdCall{};
        ad_.rewarded = false;
        ad_.throws = throws;
        // Set before the press, so the ad ends as soon as it starts.
        ad_.done = true;
        engine::LogCapture log;
        flow_.OnAdsPlay(nullptr);
        Frames(2);
        EXPECT_FALSE(flow_.watchingAds());
        EXPECT_EQ(Result(), ChooseBtnResult::None);
        // An ad without reward is an ordinary outcome and leaves no message; only the thrown
        // failure is logged.
        EXPECT_EQ(log.Contains("the ad failed"), throws);
    }
    // An accepted exit shows that the flow was not left locked by either of the two ads.
    flow_.OnExit();
    Frames(2);
    EXPECT_EQ(Result(), ChooseBtnResult::Exit);
}

TEST_F(ChooseFlowTest, AMagicKeyAnswersItsOwnResultAndOkAnswersItsIndex) {
    ad_.magicKey = true;
    ad_.done = true;
    flow_.OnAdsPlay(nullptr);
    Frames(3);
    EXPECT_EQ(Result(), ChooseBtnResult::PlayAdsUsingMagicKey);

    // This flow has no watchAd set, because only its OK buttons are pressed.
    AdsOrOkChooseFlow other;
    auto answered = other.WaitAsync(nullptr);
    // The index picks the result, so 1 gives Ok1. The first press settles the question, and the
    // later press of 0 must not replace it.
    other.OnOk(1);
    other.OnOk(0);  // an answer already exists
    Frames(2);
    ASSERT_TRUE(answered.IsCompleted());
    EXPECT_EQ(answered.GetResult(), ChooseBtnResult::Ok1);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The real key dialog over the shipped epic chest: the keys held, a press without a key leaves
// the dialog up and asks again, a held key opens the chest and closes it.
TEST_F(ChestOpeningTest, TheKeyDialogStaysUpUntilAKeyIsHeldAndThenUsesIt) {
    engine::Screen::SetResolution(720, 1280, false);
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    engine::GameObject* canvas = engine::GameObject::Create("SolvaneUI");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
    canvas->AddComponent<engine::Canvas>();
    LockedChestUI* dialog = BuildLockedChestUI(canvas->transform());
    ASSERT_EQ(Screens::Find<ILockedChestUI>(), dialog);
    ScriptButtons buttons;
    // While this service is registered, the screens offer their buttons by name. Press returns
    // false when no button of that name is on offer, so each Press also checks that the button can
    // be used.
    engine::ScopedService<ScriptButtons> scripted{&buttons};
    const int32_t key = master_.chestSampleTable.Get(ChestSampleType::AFEpic).keyRewardId;
    ASSERT_NE(key, -1) << "the epic chest is locked";
    engine::LogCapture log;
    const int type = static_cast<int>(ChestSampleType::AFEpic);
    open().ConsumeChest(ChestGroupType::AF, type, 5);
    open().OpenChestAsync(ChestGroupType::AF, type, false, 5).Forget();
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->master, &master_.chestSampleTable.Get(ChestSampleType::AFEpic));
    EXPECT_EQ(dialog->HeldKeys(), 0);
    EXPECT_EQ(dialog->openTextUI->text(), MasterText::Format("epic-chest-open", {int64_t{0}}));
    // Counts the log lines the dialog writes for each question. This tells a dialog that asked
    // again from one that merely stayed on the screen.
    const auto asked = [&] {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.text.find("LockedChestUI: chest") != std::string::npos ? 1 : 0;
        return n;
    };
    EXPECT_EQ(asked(), 1);
    // No key is held, so the press uses up the first question and leads to a second one: asked()
    // goes from 1 to 2 while the dialog stays up.
    ASSERT_TRUE(buttons.Press("locked_chest_key"));
    Frames(3);
    EXPECT_TRUE(dialog->IsShown()) << "no key: the dialog stays";
    EXPECT_EQ(asked(), 2);
    play().AddArtifact(key, 1, 10);
    Frames(1);
    ASSERT_TRUE(buttons.Press("locked_chest_key"));
    // Forty frames are about two thirds of a second, which leaves time for the key to be used and
    // for the dialog to close.
    Frames(40);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(play().GetSize(key), 0);
    EXPECT_TRUE(log.Contains("chest: key " + std::to_string(key) + " used"));
    // Destroying the canvas takes the dialog and its registration with it, so the next test does
    // not find a dead screen.
    engine::Object::DestroyImmediate(canvas);
    EXPECT_EQ(Screens::Find<ILockedChestUI>(), nullptr);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The chest detail writes every rarity's chance from the chest's own sampler, 0 for a rarity it
// never gives.
TEST_F(ChestOpeningTest, TheChestDetailWritesEveryRarityFromTheChestsSampler) {
    engine::GameObject* canvas = engine::GameObject::Create("SolvaneUI");
    canvas->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
    canvas->AddComponent<engine::Canvas>();
    ItemChestDetailUI* detail = BuildItemChestDetailUI(canvas->transform(), &root_);
    ASSERT_EQ(Screens::Find<IItemChestDetailUI>(), detail);
    const ChestSampleMaster& chest = master_.chestSampleTable.Get(ChestSampleType::AFNormal);
    RewardSampler* sampler = open().GetSampler(ChestSampleType::AFNormal);
    ASSERT_NE(sampler, nullptr);
    // Shares that add up to 1. A share of 0.125 has to appear in its row as 12.5.
    const std::vector<float> expected = sampler->ToPercentProbabilities();
    detail->UpdateUI(chest.rewardId);
    ASSERT_EQ(detail->artifactRateRowUI.size(),
              static_cast<std::size_t>(SolvaneConst::RarityNumber));
    // The sampler gives each rarity's share of 1; the rows show percentages, all 100 together.
    bool anyZero = false;
    float total = 0;
    for (std::size_t r = 0; r < detail->artifactRateRowUI.size(); ++r) {
        SCOPED_TRACE(r);
        // The sampler's list may be shorter than the number of rarities. Rows beyond its end are
        // expected to show 0 rather than keep an old value.
        const float want = r < expected.size() ? expected[r] * 100.0f : 0.0f;
        EXPECT_FLOAT_EQ(detail->artifactRateRowUI[r]->shownPercent, want);
        total += detail->artifactRateRowUI[r]->shownPercent;
        anyZero = anyZero || want == 0.0f;
    }
    // The sum is compared with a tolerance because each row is a rounded float.
    EXPECT_NEAR(total, 100.0f, 0.01f);
    EXPECT_TRUE(anyZero) << "the normal artifact chest gives no God artifact";
    EXPECT_EQ(detail->artifactRateRowUI.back()->rateText->text(), "0%");
    EXPECT_EQ(detail->nameText->text(), chest.name());
    struct Case {
        float percent;
        const char* text;
    };
    // The text keeps one decimal and drops it when it is zero: 33.333 becomes 33.3%, 60 stays 60%,
    // and 0.04 rounds down to 0%.
    for (const Case& c :
         {Case{12.5f, "12.5%"}, Case{60.0f, "60%"}, Case{0.04f, "0%"}, Case{33.333f, "33.3%"}})
        EXPECT_EQ(ArtifactRateRowUI::PercentText(c.percent), c.text) << c.percent;
    engine::Object::DestroyImmediate(canvas);
    EXPECT_EQ(Screens::Find<IItemChestDetailUI>(), nullptr);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The real material chest screen over the shipped tables, driven by its script buttons.
class MaterialChestScreenTest : public ChestOpeningTest {
protected:
    // The base fixture has already registered its fake as the chest screen. The real screen is
    // built afterwards so that it takes the place of the fake, which the first test here asserts
    // before it relies on it.
    void SetUp() override {
        ChestOpeningTest::SetUp();
        engine::Screen::SetResolution(720, 1280, false);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::GameObject::Create("SolvaneUI");
        canvas_->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvas_->AddComponent<engine::Canvas>();
        screen_ = BuildChestUI(canvas_->transform());
    }
    // The screen goes first, while the master data and abilities it may use are still set; the
    // base then withdraws them.
    void TearDown() override {
        engine::Object::DestroyImmediate(canvas_);
        ChestOpeningTest::TearDown();
    }
    static float X(engine::Behaviour* part) {
        return part->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    engine::GameObject* canvas_ = nullptr;
    ChestUI* screen_ = nullptr;
};

// With ads removed the ad button is spent from the start; OK alone ends the opening, and with
// chests of the group left next is offered and OK moves aside.
TEST_F(MaterialChestScreenTest, TheAdButtonAndNextFollowTheAdsAndTheChestsLeft) {
    ASSERT_EQ(Screens::Find<IChestUI>(), screen_);
    ScriptButtons buttons;
    engine::ScopedService<ScriptButtons> scripted{&buttons};
    engine::LogCapture log;
    // Has to be set before the opening, since the state of the ad button is decided when the
    // screen is shown.
    play().flag.SetOn(FlagType::ShopRemoveAds);
    play().AddChest(0, 1);
    open().OpenNextChest(ChestGroupType::Material, 0, false);
    Frames(2);
    ASSERT_TRUE(screen_->IsShown());
    EXPECT_FALSE(screen_->adsButton->interactable());
    EXPECT_EQ(screen_->adsButton->receiveTextUI->text(),
              hud::Localized("chest-add-material-added"));
    EXPECT_FALSE(screen_->nextBtn->gameObject()->activeSelf());
    // The only chest has been consumed, so next is hidden and OK sits in the centre at 0.
    EXPECT_EQ(X(screen_->okBtn), 0);
    EXPECT_GT(screen_->shownLogLines(), 0);
    EXPECT_EQ(screen_->shownLogLines(), screen_->currentIndex);
    EXPECT_TRUE(log.Contains("ChestUI: shown, next no, ad no"));
    ASSERT_TRUE(buttons.Press("chest_ok"));
    Frames(3);
    EXPECT_FALSE(open().isOpenning);
    // Nothing is waiting any more, so the name is no longer on offer and Press reports false.
    EXPECT_FALSE(buttons.Press("chest_ok")) << "the buttons leave with the question";

    play().flag.SetOff(FlagType::ShopRemoveAds);
    // One of the 11 is consumed by the opening itself. That leaves 10, the smallest number at
    // which the hold note appears; the next chest brings it to 9 and the note goes away.
    play().AddChest(0, 11);
    open().OpenNextChest(ChestGroupType::Material, 0, false);
    Frames(2);
    EXPECT_TRUE(screen_->adsButton->interactable());
    EXPECT_EQ(screen_->adsButton->receiveTextUI->text(), hud::Localized("chest-add-material"));
    EXPECT_TRUE(screen_->nextBtn->gameObject()->activeSelf());
    EXPECT_TRUE(screen_->nextBtnLongTapAnnotation->activeSelf()) << "ten left";
    EXPECT_EQ(X(screen_->okBtn), -120);
    ASSERT_TRUE(buttons.Press("chest_next"));
    Frames(3);
    EXPECT_TRUE(open().isOpenning) << "the next chest opens";
    EXPECT_EQ(play().GetChestNumber(ChestSampleType::Normal), 9);
    EXPECT_FALSE(screen_->nextBtnLongTapAnnotation->activeSelf()) << "nine left";
    ASSERT_TRUE(buttons.Press("chest_ok"));
    Frames(3);
    EXPECT_FALSE(open().isOpenning);
    EXPECT_EQ(log.Errors(), 0);
}

// A line past the last one is logged and dropped; clearing starts from the first line again.
TEST_F(MaterialChestScreenTest, ALogPastTheLastLineIsDropped) {
    engine::RandomGenerator random(1);
    RewardSampler* sampler = open().GetSampler(ChestSampleType::Normal);
    ASSERT_NE(sampler, nullptr);
    const RewardBase* material = sampler->SampleMaterial(&random);
    ASSERT_NE(material, nullptr);
    engine::LogCapture log;
    screen_->ClearUI();
    // The bound is inclusive, so there is one call more than there are lines. The last call must
    // leave the index and the texts as they are and log one error.
    for (std::size_t i = 0; i <= ChestUI::kLogLines; ++i)
        screen_->AddLog(*material, BigInteger(1), BigInteger(static_cast<double>(i + 1)));
    EXPECT_EQ(screen_->shownLogLines(), static_cast<int>(ChestUI::kLogLines));
    EXPECT_EQ(screen_->currentIndex, static_cast<int>(ChestUI::kLogLines));
    EXPECT_EQ(log.Errors(), 1);
    // The total in the last line is 12, the number of the last line that fits. The thirteenth call
    // carried 13 and would show here if it had overwritten the line.
    EXPECT_EQ(screen_->chestLogs.back()->contentText->text(),
              MasterText::Format("chest-log-content", {hud::Localized(material->nameKey()),
                                                       std::string("1"), std::string("12")}));
    screen_->ClearUI();
    EXPECT_EQ(screen_->shownLogLines(), 0);
    EXPECT_EQ(screen_->currentIndex, 0);
}

// The title sits a quarter icon right of centre and the icon in front of it: a short title
// brings the icon closer to the centre than a long one.
TEST_F(MaterialChestScreenTest, TheHeaderPutsTheIconInFrontOfTheTitle) {
    ChestHeaderUI* header = screen_->chestHeaderUI;
    auto* icon = header->eachChestIcon->gameObject()->GetComponent<engine::RectTransform>();
    // A fixed size makes the offsets predictable: a quarter of 100 places the title at 25.
    icon->SetSizeDelta({100, 100});
    std::vector<float> iconX;
    for (const char* title : {"Box", "A much longer chest title"}) {
        SCOPED_TRACE(title);
        header->headerText->SetText(title);
        header->AdjustmentHeader();
        const float width = header->headerText->preferredWidth();
        EXPECT_FLOAT_EQ(X(header->headerText), 25);
        // The icon stands half the title's width and a further 30 to the left of the title's
        // centre. A title 200 wide would put it at 25 - 100 - 30 = -105.
        EXPECT_FLOAT_EQ(X(header->eachChestIcon), 25 - width * 0.5f - 30);
        iconX.push_back(X(header->eachChestIcon));
    }
    EXPECT_GT(iconX[0], iconX[1]);
}

}  // namespace
}  // namespace solvane

namespace solvane {
namespace {

// The real artifact reveals and the choice chest over the shipped tables.
class ArtifactChestScreenTest : public ChestOpeningTest {
protected:
    static constexpr int32_t kFrostCharm = 301000001;  // Rare
    static constexpr int32_t kVoidRelic = 301500000;   // Illusion
    static constexpr int32_t kSunCrown = 301000004;    // God

    void SetUp() override {
        ChestOpeningTest::SetUp();
        engine::Screen::SetResolution(720, 1280, false);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas_ = engine::GameObject::Create("SolvaneUI");
        canvas_->AddComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        canvas_->AddComponent<engine::Canvas>();
        // The choice rows read their texts from the localization.
        local_ = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
        local_->SetLanguage("en");
        Mgr::SetLocal(local_);
        screens_ = BuildArtifactChestScreens(canvas_->transform(), &root_);
        screens_.epic->answerWhenNobodyCan = false;
        screens_.choose->answerWhenNobodyCan = false;
    }
    // The screens go before the localization, and Mgr drops its pointer before the object behind
    // it is destroyed. In another order a screen or Mgr could reach an object that is gone.
    void TearDown() override {
        engine::Object::DestroyImmediate(canvas_);
        Mgr::SetLocal(nullptr);
        engine::Object::DestroyImmediate(local_->gameObject());
        ChestOpeningTest::TearDown();
    }
    static float X(engine::Component* part) {
        return part->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x;
    }
    ConfigData& config() { return manager().Get<ConfigData>(SaveRecordSlot::config); }
    // A seed whose drawn kind is an artifact of a rarity below Illusion (the quick reveal).
    int QuickRevealSeed() {
        RewardSampler* sampler = open().GetSampler(ChestSampleType::AFNormal);
        for (int seed = 0; seed < 500; ++seed) {
            engine::RandomGenerator probe(static_cast<uint32_t>(seed));
            if (sampler->SampleRewardType(&probe) == RewardSampler::ChestRewardType::GeneralAF &&
                sampler->SampleArtifactRarity(&probe) < static_cast<int>(RarityType::Illusion))
                return seed;
        }
        return -1;
    }
    engine::GameObject* canvas_ = nullptr;
    LocalizationManager* local_ = nullptr;
    ArtifactChestScreens screens_;
};

// OK moves aside for next when chests of the group are left; the hold note from ten on.
TEST_F(ArtifactChestScreenTest, NextAndTheHoldNoteFollowTheChestsLeft) {
    struct Case {
        int left;
        float okX;
        bool note;
    };
    for (const Case& c : {Case{0, 0, false}, Case{5, -120, false}, Case{10, -120, true}}) {
        SCOPED_TRACE(c.left);
        ArtifactChestUI* chest = screens_.chest;
        // The second argument asks for the hold note, and 10 is the first count above 9. The case
        // of 5 shows that next can be offered without the note.
        chest->SetNextBtn(c.left > 0, c.left > 9);
        EXPECT_EQ(chest->nextBtn->gameObject()->activeSelf(), c.left > 0);
        EXPECT_EQ(X(chest->okBtn), c.okX);
        EXPECT_EQ(chest->nextBtnLongTapAnnotation->activeSelf(), c.note);
    }
}

// The redraw count says nothing while a held magic key pays (unless ads are removed); with no
// redraw left the ad cannot be pressed.
TEST_F(ArtifactChestScreenTest, TheRedrawCountAndTheAdButton) {
    ArtifactChestUI* chest = screens_.chest;
    chest->UpdateUI(kFrostCharm, true, false);
    EXPECT_TRUE(chest->adsButton->gameObject()->activeSelf());
    struct Case {
        int magicKeys;
        bool adsRemoved;
        int redraws;
        bool countShown;
        bool adPressable;
    };
    // A held key hides the count, since redraws are not what pays then. With ads removed the key
    // no longer matters: the count of 0 is shown and the button is blocked even though a key is
    // held.
    for (const Case& c : {Case{0, false, 2, true, true}, Case{0, false, 0, true, false},
                          Case{1, false, 2, false, true}, Case{1, true, 0, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.magicKeys << " keys, " << c.redraws << " redraws");
        play().magicKey = c.magicKeys;
        if (c.adsRemoved)
            play().flag.SetOn(FlagType::ShopRemoveAds);
        else
            play().flag.SetOff(FlagType::ShopRemoveAds);
        // The second case leaves the button blocked. It is enabled again before each case so that
        // the result comes from this case's count alone.
        chest->adsButton->SetInteractable(true);
        chest->UpdateRedrawNumText(c.redraws);
        EXPECT_EQ(chest->redrawNumTextUI->gameObject()->activeSelf(), c.countShown);
        if (c.countShown) {
            EXPECT_EQ(chest->redrawNumTextUI->text(),
                      hud::LocalizedFormat("redraw-rest-num", {int64_t{c.redraws}}));
        }
        EXPECT_EQ(chest->adsButton->interactable(), c.adPressable);
    }
    chest->UpdateUI(kFrostCharm, false, false);
    EXPECT_FALSE(chest->adsButton->gameObject()->activeSelf()) << "no redraw: no ad";
}

// The note on extra artifacts: none without the ability, else the count, naming the next chest
// when one follows; the same on both reveals.
TEST_F(ArtifactChestScreenTest, TheExtraArtifactNoteFollowsTheAbility) {
    // Both reveals are driven through their common base, so the wording is checked once for the
    // two of them.
    for (BaseAFChestUI* screen : {static_cast<BaseAFChestUI*>(screens_.chest),
                                  static_cast<BaseAFChestUI*>(screens_.epic)}) {
        SCOPED_TRACE(screen->ScreenName());
        abilities_.values[AbilityType::AdditionalAF] = 0;
        screen->UpdateUI(kFrostCharm, false, true);
        EXPECT_FALSE(screen->pandoraDesc->gameObject()->activeSelf());
        abilities_.values[AbilityType::AdditionalAF] = 2;
        screen->UpdateUI(kFrostCharm, false, true);
        // The staged reveal shows the note once its reveal has ended.
        if (screen == screens_.chest) {
            EXPECT_TRUE(screen->pandoraDesc->gameObject()->activeSelf());
        }
        // The text is already written while the staged reveal still hides the note, so it can be
        // compared on both screens.
        EXPECT_EQ(screen->pandoraDesc->text(),
                  hud::LocalizedFormat("chest-artifact-pandora-annotation-next", {int64_t{2}}));
        screen->UpdateUI(kFrostCharm, false, false);
        EXPECT_EQ(screen->pandoraDesc->text(),
                  hud::LocalizedFormat("chest-artifact-pandora-annotation", {int64_t{2}}));
    }
}

// The quick reveal names the level the artifact reaches and blinks only with the flash setting.
TEST_F(ArtifactChestScreenTest, TheQuickRevealNamesTheNextLevelAndFlashesByTheSetting) {
    ArtifactChestUI* chest = screens_.chest;
    const RewardBase* frost = master_.FindRewardById(kFrostCharm);
    ASSERT_NE(frost, nullptr);
    for (bool flash : {true, false}) {
        SCOPED_TRACE(flash ? "flash" : "no flash");
        // Written before UpdateUI and Show, which have to pick the setting up for this round.
        config().showFlash = flash;
        chest->UpdateUI(kFrostCharm, false, false);
        chest->Show();
        EXPECT_EQ(chest->chestParticleFlash->activeSelf(), flash);
        EXPECT_NEAR(chest->sequence.Duration(), flash ? 0.114f : 0.03f, 1e-4f);
        chest->Hide();
        // Half a second for the closing to finish before the next round shows the same screen
        // again.
        Frames(30);
    }
    EXPECT_EQ(chest->nameTextUI->text(),
              hud::Localized(frost->nameKey()) + " " + hud::Localized("lv") + "1");
    // The text names the level the drawn copy leads to. With none owned it is 1; with one copy
    // owned it is 2.
    play().AddArtifact(kFrostCharm, 1, 10);
    chest->UpdateUI(kFrostCharm, false, false);
    EXPECT_EQ(chest->nameTextUI->text(),
              hud::Localized(frost->nameKey()) + " " + hud::Localized("lv") + "2");
}

// Through an opening: the real screen shows the drawn artifact and its buttons end the opening
// or go on to the next chest.
TEST_F(ArtifactChestScreenTest, AnOpeningWaitsOnTheQuickRevealsButtons) {
    ScriptButtons buttons;
    engine::ScopedService<ScriptButtons> scripted{&buttons};
    engine::LogCapture log;
    // A rarity below Illusion is needed here because higher ones open on the staged screen, whose
    // buttons this test does not drive.
    const int seed = QuickRevealSeed();
    ASSERT_GE(seed, 0);
    play().AddChest(2, 2);
    open().ConsumeChest(ChestGroupType::AF, 2, seed);
    open().OpenChestAsync(ChestGroupType::AF, 2, false, seed).Forget();
    Frames(2);
    ASSERT_TRUE(screens_.chest->IsShown());
    EXPECT_NE(master_.FindRewardById(screens_.chest->rewardId()), nullptr);
    EXPECT_TRUE(screens_.chest->nextBtn->gameObject()->activeSelf()) << "one chest left";
    EXPECT_TRUE(buttons.IsOffered("chest_next"));
    // The second chest opens with a seed of its own, so its reward is not known in advance. The
    // checks after it hold for either reveal screen.
    ASSERT_TRUE(buttons.Press("chest_next"));
    Frames(3);
    EXPECT_TRUE(open().isOpenning) << "the next chest opens";
    EXPECT_EQ(play().GetChestNumber(ChestSampleType::AFNormal), 0);
    // The next chest may reveal on either screen; OK ends it.
    ASSERT_TRUE(buttons.Press("chest_ok"));
    Frames(3);
    if (open().isOpenning && buttons.Press("chest_ok")) Frames(3);
    EXPECT_FALSE(open().isOpenning);
    EXPECT_FALSE(screens_.chest->IsShown());
    EXPECT_EQ(log.Errors(), 0);
}

struct EpicRun {
    int jingles = 0;
    // -1 stands for no jingle yet, so the first one can be told from a repeat.
    float jingleAt = -1;
};

// The staged reveal: the very first one cannot be skipped and sets the flag; the jingle comes
// 1.314 s in with the flash and 1.23 s without; a skip half a second in plays the jingle once
// and shows OK, and OK answers Ok0.
TEST_F(ArtifactChestScreenTest, TheStagedRevealsFirstTimeJingleAndSkip) {
    EpicUI* epic = screens_.epic;
    EpicRun run;
    float now = 0;
    // Only the first jingle sets the time. A repeated one shows in the count and leaves the
    // measured moment alone.
    epic->playJingle = [&] {
        ++run.jingles;
        if (run.jingleAt < 0) run.jingleAt = now;
    };
    struct Case {
        bool flash;
        float jingle;
    };
    for (const Case& c :
         {Case{true, EpicUI::kJingleWithFlash}, Case{false, EpicUI::kJingleWithoutFlash}}) {
        SCOPED_TRACE(c.flash ? "flash" : "no flash");
        // Read before UpdateUI, which sets the flag. It is true in the first round at most, so the
        // second round already finds the skip button.
        const bool first = !play().flag.IsTrue(FlagType::FirstEpicChest);
        config().showFlash = c.flash;
        run = EpicRun{};
        now = 0;
        epic->UpdateUI(kSunCrown, false, false);
        EXPECT_EQ(epic->headerTextUI->text(), hud::Localized("epic-chest-god"));
        EXPECT_EQ(epic->skipBtn->gameObject()->activeSelf(), !first);
        EXPECT_TRUE(play().flag.IsTrue(FlagType::FirstEpicChest));
        epic->Show();
        auto wait = epic->WaitForInputAsync(kSunCrown, &root_);
        EXPECT_FALSE(epic->okBtn->gameObject()->activeSelf());
        // Steps one frame at a time to find the moment of the jingle. The jingle sounds inside the
        // step, before now is advanced, so the measured time can lag by a frame; the tolerance of
        // one and a half frames covers that. The limit is 150 frames, 2.5 seconds.
        for (int frame = 0; frame < 150 && run.jingles == 0; ++frame) {
            Frames(1);
            now += 1.0f / 60.0f;
        }
        EXPECT_NEAR(run.jingleAt, c.jingle, 1.5f / 60.0f);
        EXPECT_FALSE(epic->okBtn->gameObject()->activeSelf()) << "the reveal goes on";
        // Waits up to ten seconds of game time for the reveal to end by itself. The count checked
        // afterwards shows that the jingle did not repeat on the way.
        for (int frame = 0; frame < 600 && !epic->okBtn->gameObject()->activeSelf(); ++frame)
            Frames(1);
        EXPECT_EQ(run.jingles, 1);
        ASSERT_TRUE(epic->okBtn->gameObject()->activeSelf());
        EXPECT_FALSE(wait.IsCompleted());
        PressIfShown(epic->okBtn);
        Frames(2);
        ASSERT_TRUE(wait.IsCompleted());
        EXPECT_EQ(wait.GetResult(), ChooseBtnResult::Ok0);
        EXPECT_FALSE(epic->IsShown());
    }

    // A skip half a second in: the jingle once, OK at once.
    run = EpicRun{};
    epic->UpdateUI(kVoidRelic, false, false);
    EXPECT_EQ(epic->headerTextUI->text(), hud::Localized("epic-chest-illusion"));
    ASSERT_TRUE(epic->skipBtn->gameObject()->activeSelf());
    epic->Show();
    auto wait = epic->WaitForInputAsync(kVoidRelic, &root_);
    // Thirty frames are half a second, well before either jingle time. The single jingle counted
    // below must therefore come from the skip.
    Frames(30);
    PressIfShown(epic->skipBtn);
    Frames(2);
    EXPECT_EQ(run.jingles, 1);
    EXPECT_TRUE(epic->okBtn->gameObject()->activeSelf());
    EXPECT_FALSE(epic->skipBtn->gameObject()->activeSelf());
    PressIfShown(epic->okBtn);
    Frames(2);
    EXPECT_TRUE(wait.IsCompleted());
}

// The choice of three: a press in the first 300 ms chooses nothing, the second button gives the
// second id with the toggle's state; the ad gives all three even when a button was pressed
// while it ran; a second choice while one is open is refused.
TEST_F(ArtifactChestScreenTest, TheChoiceTakesOneOrAllAfterTheAd) {
    ChooseArtifactChestUI* choose = screens_.choose;
    // Three different ids, so the returned id tells which button was taken.
    const std::vector<int32_t> offered = {kFrostCharm, 301000002, 301000000};
    engine::LogCapture log;

    auto first = choose->WaitForChoose(offered, &root_);
    // Two frames are about 33 ms, well inside the 300 ms during which presses are refused.
    Frames(2);
    ASSERT_TRUE(choose->IsShown());
    PressIfShown(choose->buttons[0]);
    Frames(2);
    EXPECT_FALSE(first.IsCompleted()) << "refused in the first 300 ms";
    // The screen serves one choice at a time. The second request completes at once with an empty
    // result, so its caller is not left waiting, and the first choice stays open.
    auto second = choose->WaitForChoose(offered, &root_);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.GetResult().continueOpening);
    EXPECT_TRUE(second.GetResult().chosen.empty());
    EXPECT_TRUE(log.Contains("すでに選択UIを表示中です."));
    Frames(30);
    // The toggle comes before the button because the press ends the choice, and the toggle's state
    // goes into that result.
    PressIfShown(choose->continuationToggle);
    PressIfShown(choose->buttons[1]);
    Frames(2);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.GetResult().continueOpening);
    EXPECT_EQ(first.GetResult().chosen, std::vector<int32_t>{301000002});
    EXPECT_FALSE(choose->isChoosing);
    Frames(30);
    EXPECT_FALSE(choose->IsShown());

    bool adEnds = false;
    choose->anyAdShowing = [] { return false; };
    // A coroutine lambda reads its captures from the closure, which lives in choose->watchAd. That
    // member must not be replaced while an ad is running, and adEnds must outlive the ad.
    choose->watchAd = [&adEnds]() -> engine::Task<std::pair<bool, bool>> {
        const std::function<bool()> playing = [&adEnds] { return !adEnds; };
        co_await engine::Tasks::WaitWhile(playing);
        co_return std::pair<bool, bool>{true, true};
    };
    auto all = choose->WaitForChoose(offered, &root_);
    // The refusal period starts anew with each choice, so half a second has to pass before the ad
    // button is accepted.
    Frames(30);
    PressIfShown(choose->adsButton->btn);
    Frames(2);
    EXPECT_TRUE(choose->watchingAds);
    PressIfShown(choose->buttons[2]);
    Frames(2);
    EXPECT_FALSE(all.IsCompleted()) << "a press during the ad is ignored";
    adEnds = true;
    Frames(3);
    ASSERT_TRUE(all.IsCompleted());
    // The ad gives the full offer in its original order; the third button pressed during the ad
    // has left no trace in the result.
    EXPECT_EQ(all.GetResult().chosen, offered);
    // The one error is the refused second choice. Neither the early press nor the press during the
    // ad is logged as an error.
    EXPECT_EQ(log.Errors(), 1);
}

// An offer that is no artifact is logged and its row left as it was.
TEST_F(ArtifactChestScreenTest, AChoiceOfferThatIsNoArtifactIsLogged) {
    engine::LogCapture log;
    // The first id is a proper artifact, so the single error belongs to the second entry and the
    // row before it is filled without complaint.
    screens_.choose->UpdateUI({kFrostCharm, 200000000});
    EXPECT_TRUE(log.Contains("想定外の reward です: 200000000"));
    EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
}  // namespace solvane
