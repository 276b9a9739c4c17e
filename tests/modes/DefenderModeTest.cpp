// The defence event over the shipped event 2: the start of a run, the ability curve, the score,
// how waves are built and paid, and the result of a run.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "EventModesFixture.h"
#include "app/screens/ReturnResultUI.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "common/game/NullScreens.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "modes/DefenderGameMode.h"
#include "modes/EventModeSeams.h"
#include "modes/RebirthRewards.h"
#include "save/GameEventData.h"
#include "save/UniqueSoldierData.h"

namespace solvane::testing_modes {
namespace {

// Also the last digits of the event gems' reward id: 105000000 + 2 gives the 105000002 used in the
// result tests.
constexpr int DefenderEvent = 2;

// Keeps every call in one list in call order. Play() and FadeIn() both store just the key, so a
// test sees which track came on but not how.
class FakeMusic : public ModeMusic {
public:
    void Play(const std::string& key) override { played.push_back(key); }
    void FadeIn(const std::string& key, float) override { played.push_back(key); }
    void FadeOut(float) override { played.push_back("fade out"); }
    void Stop() override { played.push_back("stop"); }
    std::vector<std::string> played;
};

class DefenderModeTest : public EventModesTest {
protected:
    void SetUp() override {
        EventModesTest::SetUp();
        engine::Service<ModeMusic>::Set(&music_);
        // A fixed seed makes the draws of waves, medals and chests repeat from run to run.
        engine::Random::InitState(20261230);
    }
    // Brings a mode to the point where a run is under way. The event is chosen before the mode is
    // built, and data is loaded before OnStart(). Abilities that act at the start must be set
    // before this call. EXPECT_TRUE is used because an ASSERT cannot leave a function that returns
    // a value.
    std::unique_ptr<DefenderGameMode> Started() {
        SessionData::Current().ChangeCurrentEvent(DefenderEvent, CampaignType::None);
        auto mode = std::make_unique<DefenderGameMode>(&root_);
        abilities.SetCurrentMode(mode.get());
        mode->OnDataLoad(&root_, false);
        EXPECT_TRUE(mode->OnStart(&root_));
        return mode;
    }

    FakeMusic music_;
};

TEST_F(DefenderModeTest, ARunStartsWithFoodMedalsAndTheFreeSoldiers) {
    abilities.values[AbilityType::MedalUpStart] = 4;
    auto mode = Started();
    EXPECT_EQ(mode->type(), GameModeType::Defender);
    EXPECT_EQ(mode->EventId(), DefenderEvent);
    ASSERT_NE(mode->eventInfo, nullptr);
    EXPECT_EQ(mode->one()->dungeon.Depth(), 300);
    EXPECT_EQ(mode->one()->stats.food.Value(), 100.0);
    // These are 3 medals to begin with and 4 from MedalUpStart; the wave test, which does not set
    // the ability, reads 3.
    EXPECT_EQ(mode->one()->stats.medal.Value(), 7.0);
    EXPECT_EQ(mode->modeStatus(), GameModeStatus::OnUpdate);
    EXPECT_EQ(music_.played, std::vector<std::string>{"bgm/boss1"});

    const auto& levels = mode->one()->chara.playerLevels;
    // Soldiers that cost no medals to unlock begin at level 1, the others at 0. The level is found
    // by the row's own index, not by its place in the table.
    for (const PlayerParamMaster& row : master_.playerTable.rows)
        EXPECT_EQ(static_cast<int>(levels.at(static_cast<std::size_t>(row.index))),
                  row.unlockMedal == 0 ? 1 : 0)
            << row.key;
    // Three entries per defence monster, weakest first; bosses apart.
    ASSERT_FALSE(mode->monsters.empty());
    // Neighbours may be equal in strength, but the list must not fall.
    for (std::size_t i = 1; i < mode->monsters.size(); ++i)
        EXPECT_LE(mode->monsters[i - 1].strength, mode->monsters[i].strength);
    for (const MonsterCreation& boss : mode->bosses) EXPECT_TRUE(boss.isBoss);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(mode->IsFooterMenuBtnLocked(i), i >= 3 && i <= 6) << i;
}

// The defence mode keeps to the soldier's own immortality: the player-wide switch of the dungeon
// modes does not reach it.
TEST_F(DefenderModeTest, OnlyTheSoldiersOwnImmortalityCounts) {
    auto mode = Started();
    // Switched on so that a mode which did follow it would report the mortal soldier as immortal.
    useCases_.battleUnique.allImmortal = true;
    UniqueSoldierData mortal(-1);
    UniqueSoldierData immortal(-1);
    immortal.SetIsImmortal(true);
    EXPECT_FALSE(mode->IsImmortal(&mortal));
    EXPECT_TRUE(mode->IsImmortal(&immortal));
    EXPECT_FALSE(mode->IsImmortal(nullptr));
}

TEST_F(DefenderModeTest, AbilitiesFollowALogCurve) {
    auto mode = Started();
    // The positive rows fit 10 x log10(1 + value / 10): 90 gives 10 x log10(10) = 10 and 990 gives
    // 10 x log10(100) = 20. The negative rows all give -10, down to a value close to the lowest
    // int64_t, where careless arithmetic would overflow.
    struct Case {
        int64_t value, want;
    } cases[] = {
        {0, 0},
        {90, 10},
        {990, 20},
        {100000000000LL, 100},
        {-10, -10},
        {-9, -10},
        {std::numeric_limits<int64_t>::min() + 20, -10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mode->AffectAbilityValue(c.value), c.want) << c.value;
        EXPECT_EQ(mode->AffectCoinUp(c.value), c.want) << c.value;
    }
    EXPECT_EQ(mode->AffectWalkUp(250), 100);
    EXPECT_EQ(mode->AffectMParamDown(50), 0);
    EXPECT_EQ(mode->AffectQuestTime(900, 0), 700);
    EXPECT_EQ(mode->AffectSkillCoolTime(1000, 0), 600);
    EXPECT_EQ(mode->AffectSkillFxTime(999, 0), 499);
}

TEST_F(DefenderModeTest, TheScoreIsTheWaveAndItsTime) {
    auto mode = Started();
    mode->one()->statistics.UpdateMaxValue(OnePlayStatsCategory::MaxWave, 12);
    mode->defend().totalWaveSecs = 3.456f;
    // The wave counts 10000 and the time is added in hundredths of a second: 12 x 10000 = 120000,
    // and 3.456 s is 345.6, which becomes 346. The empty rewards add nothing.
    EXPECT_EQ(mode->GetFinalEventScoreValue(*mode->eventInfo, RebirthRewards{}), 120346);
}

TEST_F(DefenderModeTest, WavesGrowAndBigWavesBringBossesAndMusic) {
    auto mode = Started();
    mode->OnUpdate();  // the first frame starts wave 1
    EXPECT_EQ(static_cast<int>(mode->defend().wave), 1);
    EXPECT_EQ(mode->currentStrengthTotal, 1580);
    // One more than a tenth of the total: 1580 / 10 + 1 = 159.
    EXPECT_EQ(mode->currentStrengthThreshold, 159);
    EXPECT_EQ(mode->one()->stats.medal.Value(), 3.0);  // no medals before wave 2
    EXPECT_FALSE(mode->creationStacks.empty());
    EXPECT_EQ(static_cast<int>(mode->defend().currentMonsterIndex), 0);  // the first is out

    // The totals fit 1500 + 80 x wave, times a factor on big waves. Wave 7 gives 1500 + 560 =
    // 2060; wave 5 gives 1900 x 5 = 9500; wave 30 gives 3900 x 10 = 39000. Wave 1 above gives 1580
    // in the same way.
    struct Case {
        int wave, total;
        const char* music;
    } cases[] = {{5, 9500, "bgm/boss2"}, {7, 2060, nullptr}, {30, 39000, "bgm/boss3"}};
    for (const Case& c : cases) {
        // Emptied so that the last entry read below was played by this wave.
        music_.played.clear();
        mode->StartNextWave(c.wave);
        EXPECT_EQ(mode->currentStrengthTotal, c.total) << c.wave;
        EXPECT_EQ(mode->isBigWaveBgm, c.music != nullptr) << c.wave;
        if (c.music) {
            EXPECT_EQ(music_.played.back(), c.music);
            bool boss = false;
            for (const MonsterCreation& m : mode->creationStacks) boss = boss || m.isBoss;
            EXPECT_TRUE(boss) << c.wave;
        }
        // Reset by hand, so the flag read in the next case is not one left over from this wave.
        mode->isBigWaveBgm = false;
    }

    // The event's last wave (50) repeats for the three waves after it.
    for (int next : {50, 51, 53}) {
        mode->StartNextWave(next);
        EXPECT_EQ(static_cast<int>(mode->defend().wave), 50) << next;
    }
    // The first number past the repeats is taken as it is, so the wave goes from 50 straight to
    // 54.
    mode->StartNextWave(54);
    EXPECT_EQ(static_cast<int>(mode->defend().wave), 54);
}

TEST_F(DefenderModeTest, MedalsBetweenWaves) {
    auto mode = Started();
    // Starts at -1, a value none of the checks expect, so the first one proves that the call wrote
    // it.
    int effect = -1;
    // The second argument is weighed against the third: 5 of 10 still earns 2 medals, 6 of 10 only
    // 1, and 0 counts as a clean wave and earns 3. The effect is one less than the medals in these
    // three calls.
    EXPECT_EQ(mode->CalcWaveMedals(3, 5, 10, effect), 2);
    EXPECT_EQ(effect, 1);
    EXPECT_EQ(mode->CalcWaveMedals(3, 6, 10, effect), 1);
    EXPECT_EQ(effect, 0);
    EXPECT_EQ(mode->CalcWaveMedals(3, 0, 10, effect), 3);
    EXPECT_EQ(effect, 2);
    abilities.values[AbilityType::MedalUpPerfect] = 100;
    // At 100 the extra medal for a clean wave must come each time, 3 + 1 = 4; the repeats would
    // show up a draw that sometimes misses.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(mode->CalcWaveMedals(3, 0, 10, effect), 4);
    // The bonuses come on top: a boss wave just ended (c = 5) and a tenth wave.
    abilities.values[AbilityType::MedalUpBossPerfect] = 1;
    abilities.values[AbilityType::MedalUpBoss] = 10;
    abilities.values[AbilityType::MedalUp10Wave] = 100;
    // A clean wave gives 4, MedalUpBossPerfect adds 1 and MedalUpBoss adds 10, so 15. The next
    // call has one left over, so it starts from 2 without the clean-wave extras and gets 100 for
    // the tenth wave.
    EXPECT_EQ(mode->CalcWaveMedals(6, 0, 10, effect), 4 + 1 + 10);
    EXPECT_EQ(mode->CalcWaveMedals(10, 1, 10, effect), 2 + 100);

    abilities.values.clear();
    const double before = mode->one()->stats.medal.Value();
    // Medals are paid as the next wave starts. With the abilities cleared a clean wave is worth
    // the plain 3.
    mode->StartNextWave(2);  // wave 1 ended with nothing alive: a clean wave
    EXPECT_EQ(mode->one()->stats.medal.Value(), before + 3);
}

TEST_F(DefenderModeTest, WavesWithoutUsableMonstersAreStillBuilt) {
    auto mode = Started();
    // Strength 0 counts as 1: the budget fills with exactly its size.
    MonsterParamMaster weak;
    weak.strength = 0;
    mode->monsters.assign(1, MonsterCreation(&weak, FighterVariationType::None, false));
    mode->currentMonsterLastIndex = 0;
    mode->StartNextWave(1);
    // One entry for each point of wave 1's total of 1580. If a strength of 0 were added as 0, the
    // sum would never reach the total.
    EXPECT_EQ(mode->creationStacks.size(), 1580u);

    // Nothing to draw from: an error each, and the wave keeps what it has (nothing here).
    mode->monsters.clear();
    mode->bosses.clear();
    mode->currentMonsterLastIndex = 0;
    mode->currentBossLastIndex = 0;
    engine::LogCapture log;
    // Wave 5 is a big wave, so it draws from both the monsters and the bosses; that is why two
    // errors are expected.
    mode->StartNextWave(5);
    EXPECT_TRUE(mode->creationStacks.empty());
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    // With nothing to send out the mode must still move on to waiting, or the run would hang in an
    // empty wave.
    mode->OnUpdate();
    EXPECT_EQ(mode->currentStatus, DefenderGameMode::Status::WaitNextWave);
}

class FakeResultScreen : public IReturnResultUI {
public:
    void SetHeaderText(const std::string& key) override { header = key; }
    // Clearing resets the header as the reward popup does.
    void Clear() override { header = "ui-get-reward"; }
    void ResetRows() override { rows.clear(); }
    void AddRow(int rewardId, const BigInteger&) override { rows.push_back(rewardId); }
    // Ends without waiting for a frame, so the ad test can read the outcome right after Forget().
    // The arguments are stored first for the checks.
    engine::Task<bool> UpdateUIAsync(IGameMode&, bool, Main*, bool ads,
                                     const GameEventMaster* event) override {
        showAds = ads;
        eventMaster = event;
        co_return watched;
    }
    bool hasAdsButton() const override { return true; }
    void SetAdsButtonText(const std::string& key, int multiplier) override {
        adsText = key + " " + std::to_string(multiplier);
    }

    std::string header, adsText;
    bool showAds = false;
    const GameEventMaster* eventMaster = nullptr;
    std::vector<int> rows;
    bool watched = false;
};

TEST_F(DefenderModeTest, TheResultPaysGemsAndChestsByTheWavesHeld) {
    auto mode = Started();
    event(DefenderEvent).ticket = 1;
    mode->defend().wave = 7;
    mode->one()->statistics.UpdateValue(OnePlayStatsCategory::MonsterKill, 100);
    mode->one()->statistics.UpdateValue(OnePlayStatsCategory::BossKill, 2);
    RebirthRewards rewards = mode->CalculateResultRewards(0, false);
    EXPECT_EQ(rewards.rewardIds[105000000 + DefenderEvent].Value(), 1700.0);
    // The draws decide how many chests come and of which kind, so the test sets bounds instead of
    // exact counts: at least one of id 600000002, and no more than two over both ids.
    const double normal = rewards.rewardIds[600000002].Value();
    EXPECT_GE(normal, 1.0);  // the extra chest, and perhaps the fifth wave's
    EXPECT_LE(normal + rewards.rewardIds[600000003].Value(), 2.0);

    abilities.values[AbilityType::EventGemUp] = 50;
    mode->defend().wave = 4;
    RebirthRewards short_ = mode->CalculateResultRewards(0, false);
    // The kills are the same but three waves fewer were held, so the base is 1400 instead of 1700;
    // EventGemUp at 50 adds half, which gives 2100. The ticket still stands at 1, so calculating
    // rewards does not use it up.
    EXPECT_EQ(short_.rewardIds[105000000 + DefenderEvent].Value(), (200 + 1000 + 200) * 1.5);
    for (int type = 2; type <= 4; ++type)
        EXPECT_EQ(short_.rewardIds[600000000 + type].Value(), 0.0) << type;

    event(DefenderEvent).ticket = 0;
    EXPECT_TRUE(mode->CalculateResultRewards(0, false).rewardIds.empty());
    // Finishing with no ticket must leave the count at 0, not take it to -1.
    mode->OnFinish(&root_);
    EXPECT_EQ(static_cast<int>(event(DefenderEvent).ticket), 0);
    EXPECT_EQ(mode->currentStatus, DefenderGameMode::Status::Finish);
}

struct GachaButtonList : fakes::NullPlayerListUI {
    void SetGachaButtonActive(bool active) override { shown.push_back(active); }
    std::vector<bool> shown;
};

TEST_F(DefenderModeTest, NoSoldierIsDrawnWhileTheRunLasts) {
    GachaButtonList list;
    // Registered before the run starts, because starting is what hides the button. OnFinish() then
    // shows it again, which gives the second entry.
    Screens::Set<IPlayerListUI>(&list);
    auto mode = Started();
    EXPECT_EQ(list.shown, std::vector<bool>{false});
    mode->OnFinish(&root_);
    EXPECT_EQ(list.shown, (std::vector<bool>{false, true}));
    // The list is a local object, so it is taken out of the slot before it goes away.
    Screens::Clear<IPlayerListUI>(&list);
}

// The reward popup shown again after a watched ad: what it was given.
struct FakeRewardPopup : IRewardGetUI {
    void ClearUI() override { rewards.clear(); }
    void AddReward(int32_t rewardId, const BigInteger& value) override {
        rewards.emplace_back(rewardId, value.Value());
    }
    void SetRewardMsg(const std::string&) override {}
    void Show() override { shown = true; }
    bool IsShown() const override { return shown; }
    std::vector<std::pair<int32_t, double>> rewards;
    bool shown = false;
};

TEST_F(DefenderModeTest, AWatchedResultAdMultipliesOnlyTheEventGems) {
    FakeResultScreen screen;
    engine::Service<IReturnResultUI>::Set(&screen);
    FakeRewardPopup popup;
    engine::ScopedService<IRewardGetUI> popupSlot(&popup);
    auto mode = Started();
    RebirthRewards rewards;
    rewards.rewardIds[105000002] = BigInteger(100);
    rewards.rewardIds[600000002] = BigInteger(2);
    screen.watched = true;
    // The rewards are changed in place: the checks below read the multiplied gems from this same
    // object, so it has to stay alive while the result is shown.
    mode->ShowResultAsync(rewards).Forget();
    // The multiplier is drawn, so the test accepts the four possible values and works out the rest
    // from it. With 3, for example, 100 gems become 300 while the 2 chests stay 2.
    const int mult = mode->lastResultMultiplier;
    EXPECT_TRUE(mult == 2 || mult == 3 || mult == 5 || mult == 10) << mult;
    EXPECT_EQ(screen.adsText, "ads_receive " + std::to_string(mult));
    // Clear() puts another text in the header, so this holds only if the header is set after any
    // clearing.
    EXPECT_EQ(screen.header, "event-result-header-2");
    // The ad is offered with rewards, and the event names its ticket to a run without rewards.
    EXPECT_TRUE(screen.showAds);
    EXPECT_NE(screen.eventMaster, nullptr);
    EXPECT_EQ(rewards.rewardIds[105000002].Value(), 100.0 * mult);
    EXPECT_EQ(rewards.rewardIds[600000002].Value(), 2.0);
    EXPECT_EQ(mode->currentStatus, DefenderGameMode::Status::ShowResult);
    // The popup shows the multiplied event gems again, and nothing else.
    EXPECT_TRUE(popup.shown);
    ASSERT_EQ(popup.rewards.size(), 1u);
    EXPECT_EQ(popup.rewards[0], std::make_pair(105000002, 100.0 * mult));
    popup.shown = false;

    // No reward: the multiplier stays 1 and the button text is left alone.
    screen.adsText.clear();
    RebirthRewards empty;
    mode->ShowResultAsync(empty).Forget();
    // The call before left at least 2 here, so the value is set anew for each result.
    EXPECT_EQ(mode->lastResultMultiplier, 1);
    EXPECT_TRUE(screen.adsText.empty());
    EXPECT_TRUE(screen.rows.empty());
    // This was true after the first result, so false must come from the second call.
    EXPECT_FALSE(screen.showAds);
}

}  // namespace
}  // namespace solvane::testing_modes
