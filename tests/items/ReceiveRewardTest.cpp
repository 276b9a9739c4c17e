// Receiving a reward: every kind reaches the player's records and the display of its kind, a
// grant without save writes nothing, a grant with save writes the run's records and the consume
// record in one transaction (a process killed anywhere inside it leaves both old or both new),
// and the toast and the single-reward popup show what was received.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/screens/Audio.h"
#include "app/screens/BattleScreens.h"
#include "app/screens/ModeScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/usecases/UseCase_ReceiveReward.h"
#include "battle/World.h"
#include "common/game/RecordingAudio.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "items/RewardManager.h"
#include "masterdata/MasterText.h"
#include "modes/IGameMode.h"
#include "platform/SaveFile.h"
#include "save/ConsumeData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/RecordTablesFixture.h"
#include "screens/dialogs/RewardGetUI.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/ToastManager.h"

namespace solvane {
namespace {

// Hands the fixture's run to the code under test through one(). The cost overrides are stubs
// returning empty costs.
class ReceiptMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
    OnePlayData* one() const override { return run; }
    OnePlayData* run = nullptr;
};

// The header displays as the root UI is asked to show them.
struct HeaderUI : SolvaneUI {
    void Setup(Main*) override {}
    void SetupTalkScreens(Main*) override {}
    void OnUpdate() override {}
    void OnIndicatorLowUpdate() override {}
    void LockStageDisp() override {}
    void ShowLoading() override {}
    // Keeps every request in order with its amount, so a test can tell a missing refresh from a
    // repeated one or one for the wrong currency.
    void UpdateHeaderCurrency(CurrencyType type, const BigInteger& amount) override {
        shown.emplace_back(type, amount.Value());
    }
    std::vector<std::pair<CurrencyType, double>> shown;
};

// Counts the requests to refresh the reward buttons and ignores the rest of the battle display.
struct ChestButtons : BattleHud {
    void PlayCoinGetAnim(MonsterFighter&, const BigInteger&) override {}
    void PlayExpGetAnim(MonsterFighter&, int64_t, bool) override {}
    void OnKillShown(const BigInteger&, int32_t) override {}
    void OnCoinChanged() override {}
    void UpdateRewardButtons() override { ++updates; }
    void HideBossHp() override {}
    void ShowFirstDeadHelp() override {}
    void PlayMonsterTapHelp(Fighter&) override {}
    void PlayWarp(Fighter&) override {}
    void PlaySummonSound(Fighter&) override {}
    void ShowLoneVictoryToast(const std::string&, const std::string&, const std::string&) override {
    }
    int updates = 0;
};

struct MedalHeader : IDefendModeUI {
    void Setup(const CurrencyMaster*) override {}
    void SetShown(bool) override {}
    void ShowFood(const BigInteger&) override {}
    void ShowMedal(const BigInteger& amount) override { medals.push_back(amount.Value()); }
    void SetWaveShown(bool) override {}
    void SetNextWave(int32_t) override {}
    void UpdateNextWave(float) override {}
    void PlayPassWaveEffect(int32_t, int32_t, int32_t) override {}
    std::vector<double> medals;
};

using Sounds = fakes::RecordingAudio;

// A text is its key; a formatted one its key and its arguments, "|"-separated.
struct KeyTexts : IMasterTextSource {
    bool TryGet(std::string_view key, std::string& text) const override {
        text = std::string(key);
        return true;
    }
    // Arguments that are not strings leave no trace in the text. Key "toast-reward-receive-coin"
    // with the string "1.500A" becomes "toast-reward-receive-coin|1.500A".
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string text(key);
        for (const TextArg& a : args)
            if (const auto* s = std::get_if<std::string>(&a)) text += "|" + *s;
        return text;
    }
};

// Wires a world, a root and recording displays around the receipt use case. They are linked by
// plain pointers to the fixture's own members, so they stay valid for the whole of a test.
class ReceiveRewardTest : public RecordTest {
protected:
    void SetUp() override {
        RecordTest::SetUp();
        manager().OnGameStart();
        run_.Validate();
        // These starting balances are what the tests count from: a grant of 50 coins has to show
        // 1050, and the medal display has to show 40.
        run_.stats.coin = BigInteger(1000);
        run_.stats.medal = BigInteger(40);
        mode_.run = &run_;
        // Tests set this to null to play the part of being outside a run; the run itself keeps its
        // coins and medals meanwhile.
        world_.currentMode = &mode_;
        root_.world = &world_;
        root_.useCase = &useCases_;
        root_.ui = &header_;
        rewards_.Setup();
        receipt_.Setup(&root_);
    }

public:
    // The cases' read-outs reach these.
    PlayData& play() { return manager().Get<PlayData>(SaveRecordSlot::play); }
    // Looked up on each call, not kept as a reference, because tests call Restart() between reads.
    ConsumeData& consume() { return manager().Get<ConsumeData>(SaveRecordSlot::consume); }
    OnePlayData run_;

protected:
    ReceiptMode mode_;
    World world_;
    Main root_;
    UseCases useCases_;
    HeaderUI header_;
    RewardManager rewards_;
    ChestButtons chestButtons_;
    // Declared after the object it registers, so it is destroyed first and the service slot never
    // outlives the buttons.
    engine::ScopedService<BattleHud> hudSlot_{&chestButtons_};
    UseCase_ReceiveReward receipt_;
};

TEST_F(ReceiveRewardTest, EveryKindIsGrantedAndRefreshesOnlyItsOwnDisplay) {
    struct Case {
        const char* name;
        int32_t rewardId;
        double amount;
        bool withMode;
        // The header display asked for (None: none) and what it shows.
        CurrencyType header;
        double shows;
        bool chestButtons;
        // What the player's records hold, and how much more of it the grant gave.
        std::function<double(ReceiveRewardTest&)> held;
        // A difference, while the shown amount is a total. For coins in a run the gain is 50 and
        // the display reads 1000 + 50 = 1050; gems start from 0, so both are 5.
        double gained;
    };
    const auto coins = [](ReceiveRewardTest& t) { return t.run_.stats.coin.Value(); };
    const std::vector<Case> cases = {
        {"coin in a run", 100000000, 50, true, CurrencyType::Coin, 1050, false, coins, 50},
        // Coins are the run's: without one the grant has nowhere to go and shows nothing.
        {"coin without a mode", 100000000, 50, false, CurrencyType::None, 0, false, coins, 0},
        {"gem", 101000000, 5, true, CurrencyType::Gem, 5, false,
         [](ReceiveRewardTest& t) { return t.play().gem.Value(); }, 5},
        {"diamond", 102000000, 7, true, CurrencyType::Dia, 7, false,
         [](ReceiveRewardTest& t) { return t.play().dia.Value(); }, 7},
        {"emerald", 107000000, 9, true, CurrencyType::Emerald, 9, false,
         [](ReceiveRewardTest& t) { return t.play().emerald.Value(); }, 9},
        {"immortal potion", 115000000, 2, true, CurrencyType::None, 0, false,
         [](ReceiveRewardTest& t) {
             return double(static_cast<int32_t>(t.consume().immortalPotion));
         },
         2},
        {"chest", 600000009, 1, true, CurrencyType::None, 0, true,
         [](ReceiveRewardTest& t) {
             return double(t.play().GetChestNumber(ChestSampleType::FirstDead));
         },
         1},
        {"magic key", 700000000, 3, true, CurrencyType::None, 0, false,
         [](ReceiveRewardTest& t) { return double(static_cast<int32_t>(t.play().magicKey)); }, 3},
        {"event gems", 105000001, 4, true, CurrencyType::None, 0, false,
         [](ReceiveRewardTest& t) { return t.play().eventId2data.at(1).gem.Value(); }, 4},
        {"event tickets", 106000002, 6, true, CurrencyType::None, 0, false,
         [](ReceiveRewardTest& t) {
             // The end of the reward id picks the event: 106000002 is read back under event 2, as
             // 105000001 is under event 1. The reading is also taken before the grant, so the
             // event's entry has to exist by then.
             return double(static_cast<int32_t>(t.play().eventId2data.at(2).ticket));
         },
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The displays start empty for each case, but the balances carry over. The second coin
        // case begins at 1050 and must leave it there.
        header_.shown.clear();
        chestButtons_.updates = 0;
        world_.currentMode = c.withMode ? &mode_ : nullptr;
        const double before = c.held(*this);
        {
            // The capture lasts for one case. Both coin cases use id 100000000, so a shared log
            // would let the first one's line satisfy the second.
            engine::LogCapture log;
            receipt_.ReceiveReward(c.rewardId, BigInteger(c.amount), false);
            EXPECT_TRUE(log.Contains("rewardId:" + std::to_string(c.rewardId)))
                << "the reward manager was asked";
        }
        EXPECT_EQ(c.held(*this) - before, c.gained);
        if (c.header == CurrencyType::None) {
            EXPECT_TRUE(header_.shown.empty());
        } else {
            // Exactly one request is accepted, so a grant that also refreshed another currency's
            // display fails here.
            ASSERT_EQ(header_.shown.size(), 1u);
            EXPECT_EQ(header_.shown[0].first, c.header);
            EXPECT_EQ(header_.shown[0].second, c.shows);
        }
        EXPECT_EQ(chestButtons_.updates, c.chestButtons ? 1 : 0);
    }
}

TEST_F(ReceiveRewardTest, ACurrencyDisplayShowsWhatIsHeldAndCoinsAndMedalsOnlyInARun) {
    MedalHeader medals;
    engine::ScopedService<IDefendModeUI> medalSlot(&medals);
    // Set directly in the record, with no grant. The notification carries just the currency type,
    // so the 12 shown has to come from the record.
    play().dia = BigInteger(12);
    receipt_.OnCurrencyChanged(CurrencyType::Coin);
    receipt_.OnCurrencyChanged(CurrencyType::Dia);
    receipt_.OnCurrencyChanged(CurrencyType::Medal);
    receipt_.OnCurrencyChanged(CurrencyType::Food);  // no display of its own
    // The medal request is missing here because it goes to the other display, which gets the run's
    // 40.
    const std::vector<std::pair<CurrencyType, double>> inRun = {{CurrencyType::Coin, 1000},
                                                                {CurrencyType::Dia, 12}};
    EXPECT_EQ(header_.shown, inRun);
    EXPECT_EQ(medals.medals, std::vector<double>{40});

    header_.shown.clear();
    world_.currentMode = nullptr;
    receipt_.OnCurrencyChanged(CurrencyType::Coin);
    receipt_.OnCurrencyChanged(CurrencyType::Medal);
    receipt_.OnCurrencyChanged(CurrencyType::Dia);
    const std::vector<std::pair<CurrencyType, double>> outside = {{CurrencyType::Dia, 12}};
    EXPECT_EQ(header_.shown, outside);
    // This list was not cleared, so the one entry is from the run above and the medal call without
    // a mode added nothing.
    EXPECT_EQ(medals.medals.size(), 1u);
}

TEST_F(ReceiveRewardTest, WithoutSaveNothingIsWrittenWithSaveOneTransactionWritesBoth) {
    const auto before = Snapshot();
    // Both grants stay in memory for now. The saving grant further down writes them too: 30 + 30
    // gives the 60 gems read after the restart, and the potion is there although that last grant
    // is for gems.
    receipt_.ReceiveReward(101000000, BigInteger(30), false);
    receipt_.ReceiveReward(115000000, BigInteger(1), false);
    EXPECT_EQ(Snapshot(), before) << "the caller saves";

    std::vector<std::string> writes;
    platform::SaveFile::SetTestHook(
        [&writes](platform::SaveFileStage stage, const std::string& name) {
            if (stage == platform::SaveFileStage::AfterRename) writes.push_back(name);
        });
    receipt_.ReceiveReward(101000000, BigInteger(30), true);
    platform::SaveFile::SetTestHook(nullptr);
    auto at = [&writes](const std::string& name) {
        return std::find(writes.begin(), writes.end(), name) - writes.begin();
    };
    const auto marker = at(SaveManager::kMarkerFile);
    ASSERT_LT(marker, static_cast<long>(writes.size())) << "no transaction";
    // A second marker would mean the grant was split over more than one transaction, and a kill
    // between the two could leave one record new and the other old.
    EXPECT_EQ(std::count(writes.begin(), writes.end(), SaveManager::kMarkerFile), 1);
    for (const char* record : {"play.es3", "cached.es3", "consume.es3"}) {
        // An index equal to the list's size also passes this check, so the next one rules out a
        // record that was never written.
        EXPECT_GT(at(record), marker) << record << " is written inside the transaction";
        EXPECT_LT(at(record), static_cast<long>(writes.size())) << record;
    }
    // Drops what is in memory, so the values below come from the files.
    Restart();
    manager().OnGameStart();
    EXPECT_EQ(play().gem.Value(), 60);
    EXPECT_EQ(static_cast<int32_t>(consume().immortalPotion), 1);
}

// A process killed at each write of a saving grant in turn: the next start finds the gems and
// the consume record's change both, or neither.
TEST_F(ReceiveRewardTest, AKillAnywhereInsideTheSaveLeavesBothRecordsOldOrBothNew) {
    engine::LogCapture quiet;
    // Puts a full set of records on disk as the old state, with no gems and no potions; every
    // round is reset to it.
    manager().SaveAll(false);
    const auto base = Snapshot();
    bool finished = false;
    int kills = 0;
    // With N hook calls in one save, rounds 1 to N die at their call and round N + 1 runs to its
    // end, which stops the loop. The limit of 200 keeps it finite if no round ever finishes.
    for (int killAt = 1; !finished && killAt < 200; ++killAt) {
        // Everything is deleted before the base files are written back, because a killed save may
        // have left files that the base does not contain and the next round would start with them.
        for (const auto& name : Files()) std::filesystem::remove_all(PathOf(name));
        for (const auto& [name, bytes] : base) Write(name, bytes);
        // The child has its own copy of memory but shares the files, so the kill ends the child
        // alone and the parent can inspect what it left on disk.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child loads the restored files; the memory it inherited still holds what the
            // parent read in the round before.
            Restart();
            manager().OnGameStart();
            int calls = 0;
            // Set after the start, so writes made while loading are not counted. Every stage
            // counts here, not just the rename, which puts kills between the steps of a single
            // file's write as well. SIGKILL cannot be caught, so no cleanup runs.
            platform::SaveFile::SetTestHook(
                [&calls, killAt](platform::SaveFileStage, const std::string&) {
                    if (++calls == killAt) ::raise(SIGKILL);
                });
            // Another flow's change to the consume record, not saved yet.
            consume().immortalPotion = 7;
            // The grant adds gems and no potions. The 7 potions reach the disk through the consume
            // record saved with it, which makes them the sign that the second record was written.
            receipt_.ReceiveReward(101000000, BigInteger(100), true);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        // A child that exits with an error or dies of another signal stops the test, so a crash is
        // not mistaken for a planned kill.
        ASSERT_TRUE(finished || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL));
        kills += finished ? 0 : 1;
        Restart();
        // This start meets whatever the kill left behind, so it must cope with a half-done save
        // without throwing.
        ASSERT_NO_THROW(manager().OnGameStart());
        const double gems = play().gem.Value();
        const int32_t potions = consume().immortalPotion;
        // Mixed pairs, such as 100 gems with 0 potions or 0 gems with 7, are the torn states this
        // test is about.
        EXPECT_TRUE((gems == 0 && potions == 0) || (gems == 100 && potions == 7))
            << "killed at write " << killAt << ": " << gems << " gems, " << potions << " potions";
        if (finished) {
            // Old values are acceptable after a kill, but a save that ran to its end must have
            // left the new ones.
            EXPECT_EQ(gems, 100);
        }
    }
    EXPECT_TRUE(finished);
    // Without this the test could pass emptily: if the hook were never called, the first child
    // would finish and no kill would have happened.
    EXPECT_GT(kills, 3) << "the save has several writes to be killed at";
}

TEST_F(ReceiveRewardTest, TheToastNamesTheKindWithTheAmountAndTheGenericOneHasNone) {
    Sounds sounds;
    Mgr::SetAudio(&sounds);
    KeyTexts texts;
    MasterText::SetSource(&texts);
    auto* object = engine::GameObject::Create("Toast");
    object->AddComponent<engine::RectTransform>();
    auto* toast = object->AddComponent<ToastManager>();
    toast->toastMsg = object->AddComponent<engine::Text>();
    Mgr::SetToast(toast);
    // The amount is 1500 throughout and appears as "1.500A". The first five kinds pass it to their
    // text; the last two fall back to the generic key, which has no amount. The kind does not hang
    // on the last digits, as 101000003 still gives the gem text.
    const std::vector<std::pair<int32_t, std::string>> cases = {
        {100000000, "toast-reward-receive-coin|1.500A"},
        {101000003, "toast-reward-receive-gem|1.500A"},
        {102000000, "toast-reward-receive-dia|1.500A"},
        {107000000, "toast-reward-receive-emerald|1.500A"},
        {600000009, "toast-reward-receive-chest|1.500A"},
        {115000000, "toast-reward-receive"},
        {105000001, "toast-reward-receive"},
    };
    for (const auto& [rewardId, text] : cases) {
        receipt_.ShowRewardNotification(rewardId, BigInteger(1500));
        EXPECT_EQ(toast->toastMsg->text(), text) << rewardId;
    }
    // One sound per notification, so seven in all, the generic ones included.
    EXPECT_EQ(sounds.played, std::vector<std::string>(cases.size(), "se/quest-comp"));
    // These globals point at locals of this test and have to be cleared before those go out of
    // scope.
    Mgr::SetToast(nullptr);
    MasterText::SetSource(nullptr);
    Mgr::SetAudio(nullptr);
}

TEST_F(ReceiveRewardTest, TheSingleRewardPopupHoldsOnlyTheOneRewardAndClosesItselfHeadless) {
    RewardGetUI& popup = *BuildRewardGetUI(nullptr);
    engine::ScopedService<IRewardGetUI> slot(&popup);
    // Leftovers from an earlier use: the call below has to drop both this reward and the message.
    // If it merely added its own, the list would hold two entries.
    popup.AddReward(101000000, BigInteger(3));
    popup.SetRewardMsg("an earlier message");
    engine::LogCapture log;
    receipt_.ShowSingleRewardGetUI(100000000, BigInteger(12345));
    ASSERT_EQ(popup.shownRewards.size(), 1u);
    EXPECT_EQ(popup.shownRewards[0].first, 100000000);
    EXPECT_EQ(popup.shownRewards[0].second.Value(), 12345);
    EXPECT_FALSE(popup.rewardMsgText->gameObject()->activeSelf());
    EXPECT_TRUE(popup.IsShown());
    EXPECT_TRUE(log.Contains("RewardGetUI: 100000000 x 12345"));
    // Steps frame by frame until the popup closes itself, with two frames to spare. The limit
    // makes a popup that stays open fail the check below instead of hanging the test.
    for (int i = 0; i < UnwatchedAnswer::kAnswerFrames + 2 && popup.IsShown(); ++i)
        engine::Runtime::Step(1.0f / 60.0f);
    EXPECT_FALSE(popup.IsShown());
}

}  // namespace
}  // namespace solvane
