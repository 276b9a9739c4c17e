// The limited boss's page: its depths (30 a stage, the hard route marked), its period ("---"
// without a date), the rare drops of its chest (none for -1 or without a chest) and the mission
// row the receive button answers through. The secret chest's draw: the hold's clock with the
// pauses after rare rewards, the grid's second row, the rare drops' rates and the result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "foundation/LocalizationTable.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "items/RewardSampler.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/NormalMissionTable.h"
#include "save/PlayData.h"
#include "screens/menu/LimitedBossInfoUI.h"
#include "screens/menu/MissionPanelUI.h"
#include "screens/menu/SecretBossRewardUI.h"
#include "server/TitleData.h"
#include "ui/FillBars.h"
#include "ui/HudActions.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {
namespace {

// A language table with the few texts a test reads, English in use.
class BossScreensTest : public uitest::UiTest {
protected:
    // Puts the loaded master tables and a small English text table in place before any screen is
    // built. The scene is loaded here, so a derived fixture has to call this before it creates
    // objects of its own.
    void SetUp() override {
        master_.LoadTables();
        master_.Load();
        Mgr::SetMaster(&master_);
        auto texts = std::make_shared<LocalizationTable>();
        for (auto [key, en] :
             {std::pair{"depth-unit", "D{0}"}, std::pair{"limited-period", "Period"},
              std::pair{"limited-depth", "Depth"}, std::pair{"hard-mode-label", "HARD"},
              std::pair{"drop-rate", "Rate"}, std::pair{"acquired", "Got"},
              std::pair{"best-count", "Best {0}"}}) {
            LocalizationData row;
            row.key = key;
            row.en = en;
            texts->rows.push_back(row);
        }
        engine::SceneManager::RegisterScene("Boot", [&] {
            // The scene object owns this manager and the fixture keeps only a pointer, so TearDown
            // clears Mgr's pointer and deletes nothing.
            local_ = engine::GameObject::Create("Local")->AddComponent<LocalizationManager>();
            local_->tables = {texts};
        });
        engine::SceneManager::LoadScene("Boot");
        // The frame runs before local_ is used, because the scene's builder is what sets it.
        Frame();
        local_->SetLanguage("en");
        Mgr::SetLocal(local_);
    }
    void TearDown() override {
        // Mgr would otherwise keep pointing at master_, which dies with the fixture.
        Mgr::SetLocal(nullptr);
        Mgr::SetMaster(nullptr);
    }

    // Makes one boss entry for each stage, all in the same dungeon. The key "frost" is what the
    // receive handler is later expected to report.
    static OneLimitedSecretBossTitleData Boss(std::vector<int32_t> stages, int32_t dungeon) {
        OneLimitedSecretBossTitleData row;
        row.key = "frost";
        row.startDate = "2027-01-01 00:00:00";
        row.endDate = "2027-01-20 23:59:59";
        for (int32_t stage : stages) {
            LimitedStageBossMaster boss;
            boss.stageIndex = stage;
            boss.dungeonId = dungeon;
            row.masters.push_back(boss);
        }
        return row;
    }

    MasterManager master_;
    LocalizationManager* local_ = nullptr;
};

TEST_F(BossScreensTest, TheDepthsAndThePeriodReadFromTheBossRows) {
    struct Case {
        std::vector<int32_t> stages;
        int32_t dungeon;
        const char* startDate;
        const char* depth;
        const char* period;
    };
    // A depth is the stage index plus one, times 30: stages 0 and 2 give D30 and D90, and stage 4
    // gives D150. The hard mark is read from the boss entries, so the last case has none although
    // it names the hard dungeon: with no stages there is no entry to carry it. Dates lose their
    // time of day and are put month first.
    const Case cases[] = {
        {{0, 2},
         1,
         "2027-01-01 00:00:00",
         "Depth\n<color=yellow>D30 D90 ",
         "Period\n<color=yellow>01/01/2027～01/20/2027</color>"},
        {{4},
         LimitedBossInfoUI::kHardModeDungeonId,
         "2027-01-01 00:00:00",
         "Depth (HARD)\n<color=yellow>D150 ",
         "Period\n<color=yellow>01/01/2027～01/20/2027</color>"},
        {{},
         LimitedBossInfoUI::kHardModeDungeonId,
         "",
         "Depth\n<color=yellow>",
         "Period\n<color=yellow>---</color>"},
    };
    for (const Case& c : cases) {
        OneLimitedSecretBossTitleData row = Boss(c.stages, c.dungeon);
        // The end date set by Boss() stays in place, so an empty start date alone is enough to
        // turn the period into "---".
        row.startDate = c.startDate;
        EXPECT_EQ(LimitedBossInfoUI::DepthText(row), c.depth) << c.stages.size();
        EXPECT_EQ(LimitedBossInfoUI::PeriodText(row), c.period) << c.startDate;
    }
}

TEST_F(BossScreensTest, TheRareDropsFollowTheChestAndTheReceiveButtonNamesTheBoss) {
    LimitedBossInfoUI* page = BuildLimitedBossInfoUI(MakeCanvas("root")->transform());
    ASSERT_EQ(page->rareDropIcons.size(), 2u);
    // Takes a rare id from the first chest when that row has any, and a fixed one when it does
    // not, so the test does not depend on the contents of that row.
    const int32_t rare = master_.chestSampleTable.rows.at(0).otherIds.empty()
                             ? 101000000
                             : master_.chestSampleTable.rows.at(0).otherIds.at(0);
    // A copy, so the ids changed below do not reach the master tables.
    ChestSampleMaster chest = master_.chestSampleTable.rows.at(0);
    // The pool and the material lists stay empty, as this test looks at the rare drops and draws
    // nothing.
    Rarity2ArtifactSet pool;
    const RewardSampler::MaterialLists materials;
    struct Case {
        std::vector<int32_t> otherIds;
        bool first, second;
    };
    // The position in otherIds picks the icon. A -1 in front leaves the first icon hidden and does
    // not move the second id forward, and a list of one hides the second icon.
    for (const Case& c : {Case{{rare, -1}, true, false}, Case{{-1, rare}, false, true},
                          Case{{rare}, true, false}}) {
        chest.otherIds = c.otherIds;
        RewardSampler sampler(chest, pool, materials);
        page->UpdateRewardInfo(&sampler);
        EXPECT_EQ(page->rareDropIcons[0]->gameObject()->activeSelf(), c.first);
        EXPECT_EQ(page->rareDropIcons[1]->gameObject()->activeSelf(), c.second);
    }
    page->UpdateRewardInfo(nullptr);  // a boss without a chest
    EXPECT_FALSE(page->rareDropIcons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(page->rareDropIcons[1]->gameObject()->activeSelf());

    const OneLimitedSecretBossTitleData row = Boss({0}, 1);
    std::vector<std::string> pressed;
    // The page hands back the row it was last given through UpdateUI, and its key tells which boss
    // was pressed.
    page->SetReceiveHandler(
        [&](const OneLimitedSecretBossTitleData& shown) { pressed.push_back(shown.key); });
    page->UpdateUI(row);
    NormalMissionMaster mission;
    mission.category = MissionCategory::LimitedDefeatBoss;
    mission.missionType = MissionType::Normal;
    mission.value = 3;
    mission.rewardId = 101000000;
    mission.rewardValue = 30;
    // The mission asks for 3, so a progress of 1 goes with NotCompleted here and 3 with Completed
    // below.
    page->UpdateMissionRow(&mission, 1, static_cast<int32_t>(MissionStatusType::NotCompleted));
    page->ShowInstantly();
    Frame();
    PressIfShown(page->missionRow->rewardBtn);  // not completed: the button is off
    page->UpdateMissionRow(&mission, 3, static_cast<int32_t>(MissionStatusType::Completed));
    PressIfShown(page->missionRow->rewardBtn);
    // Two presses were tried and one entry is expected, so the press made before completion must
    // have had no effect.
    EXPECT_EQ(pressed, std::vector<std::string>{"frost"});
    // Without a mission both sides of the bar's text become dashes, and the mission shown before
    // does not linger.
    page->UpdateMissionRow(nullptr, 0, static_cast<int32_t>(MissionStatusType::NotCompleted));
    EXPECT_EQ(page->missionRow->fillBarUI->textUI->text(), "---/---");
}

// --- the secret chest's draw ---

class SecretChestDrawTest : public BossScreensTest {
protected:
    // The base comes first because it loads the scene; the event system and the canvas are made in
    // the scene that results.
    void SetUp() override {
        BossScreensTest::SetUp();
        engine::Screen::SetDeviceSize(720, 1280);
        MakeEventSystem();
        engine::Canvas* canvas = MakeCanvas("root");
        canvas->GetComponent<engine::RectTransform>()->SetSizeDelta({720, 1280});
        screen_ = BuildSecretBossRewardUI(canvas->transform());
        // The callbacks only count. No reward comes back by itself, so a test must call
        // PlayAddArtifact to let the screen go on after a draw.
        screen_->SetCallbacks([this] { ++nexts_; }, [this] { ++skips_; });
        // Kept as a member because PlayAddArtifact takes its address, and the screen holds on to
        // the rewards it shows.
        legend_ = Artifact(RarityType::Legend, ArtifactGetViewType::Default);
    }

    // A shipped artifact of that rarity, its rarity and look changed as a case needs.
    ArtifactMaster Artifact(RarityType rarity, ArtifactGetViewType view) const {
        ArtifactMaster row = master_.artifactTable.rows.at(0);
        row.rarityType = rarity;
        row.viewType = view;
        return row;
    }

    SecretBossRewardUI* screen_ = nullptr;
    ArtifactMaster legend_;
    int nexts_ = 0;
    int skips_ = 0;
};

TEST_F(SecretChestDrawTest, HoldingDrawsOnAClockThatPausesAfterRareRewards) {
    const ArtifactMaster god = Artifact(RarityType::God, ArtifactGetViewType::Default);
    const ArtifactMaster illusion = Artifact(RarityType::Illusion, ArtifactGetViewType::Default);
    const ArtifactMaster secret = Artifact(RarityType::Legend, ArtifactGetViewType::Secret);
    // What each draw gives, and the wait before the draw after it.
    struct Draw {
        const ArtifactMaster* reward;
        float waitAfter;
    };
    // An ordinary reward is followed by 0.15 s. God and Illusion add 0.6 s to that, and the Secret
    // look adds a full second although the row's rarity is Legend. The closing legend_ is there to
    // measure the pause after the secret one.
    const Draw draws[] = {
        {&legend_, 0.15f}, {&god, 0.75f}, {&illusion, 0.75f}, {&secret, 1.15f}, {&legend_, 0.15f}};
    screen_->StartDrawFlow();
    screen_->ChargePointerDown();
    ASSERT_EQ(screen_->state, SecretBossRewardUI::State::Charging);
    // No Frame runs in this test, so these calls to Step are what moves the clock.
    constexpr float dt = 0.01f;
    float clock = 0;
    float expected = SecretBossRewardUI::kFirstDrawSecs;
    for (const Draw& draw : draws) {
        const int before = nexts_;
        // The limit of 10 seconds ends the loop if a draw fails to come, and the check below then
        // fails instead of the test hanging.
        while (nexts_ == before && clock < 10) {
            screen_->Step(dt);
            clock += dt;
        }
        // A draw lands on the step that crosses its wait, hence a tolerance of one and a half
        // steps. With a first wait of 0.3 s the draws come near 0.3, 0.45, 1.2, 1.95 and 3.1 s.
        EXPECT_NEAR(clock, expected, 1.5f * dt) << "draw " << before + 1;
        EXPECT_EQ(screen_->state, SecretBossRewardUI::State::WaitForAddArtifact);
        screen_->PlayAddArtifact(draw.reward);  // the flow answers with the sampled reward
        // The finger is still down, so the answer leads back to Charging and the next wait begins
        // without a new press.
        EXPECT_EQ(screen_->state, SecretBossRewardUI::State::Charging);
        // Counted from the measured time and not from the ideal one, so the rounding of one draw
        // does not add to the next.
        expected = clock + draw.waitAfter;
    }
    // Letting go stops the clock and starts the next hold from the first wait.
    screen_->ChargePointerUp();
    EXPECT_EQ(screen_->state, SecretBossRewardUI::State::Started);
    EXPECT_FLOAT_EQ(screen_->chargeCount, SecretBossRewardUI::kFirstDrawSecs);
    const int held = nexts_;
    // A whole second of steps, longer than either the first wait or the ordinary one, so a clock
    // left running would show up as a draw.
    for (int i = 0; i < 100; ++i) screen_->Step(dt);
    EXPECT_EQ(nexts_, held);
}

TEST_F(SecretChestDrawTest, ATapDrawsOnceAndSkipLetsTheRestDrawByThemselves) {
    screen_->StartDrawFlow();
    screen_->ChargeOnClick();
    screen_->ChargeOnClick();  // the draw is not back yet
    EXPECT_EQ(nexts_, 1);
    screen_->SkipOnClick();  // nor can the run be skipped meanwhile
    EXPECT_EQ(skips_, 0);
    screen_->PlayAddArtifact(&legend_);
    // A tapped draw goes back to Started and not to Charging, so nothing more is drawn until the
    // next tap, hold or skip.
    EXPECT_EQ(screen_->state, SecretBossRewardUI::State::Started);
    screen_->SkipOnClick();
    // The skip asks for a draw itself as well as reporting the skip, so both counters go up by
    // one.
    EXPECT_EQ(nexts_, 2);
    EXPECT_EQ(skips_, 1);
}

TEST_F(SecretChestDrawTest, TheSixthRewardOpensASecondRowAndTheLastShowsTheTotal) {
    screen_->StartDrawFlow();
    screen_->ShowInstantly();
    Frame();
    // Filled before the first address is taken: the screen keeps these pointers, and growing the
    // vector could move the rows.
    std::vector<ArtifactMaster> rewards;
    for (int i = 0; i < 7; ++i)
        rewards.push_back(master_.artifactTable.rows.at(static_cast<std::size_t>(i)));
    // The rewards are handed over without any draw being asked for, which is why nexts_ is still 0
    // at the end.
    for (int i = 0; i < 5; ++i) screen_->PlayAddArtifact(&rewards[static_cast<std::size_t>(i)]);
    Frame();
    // A row holds five rewards, so five of them fit in one row and the second does not exist yet.
    EXPECT_EQ(screen_->loopScrollRect->totalCount, 1);
    EXPECT_EQ(screen_->FindRow(1), nullptr);
    screen_->PlayAddArtifact(&rewards[5]);
    Frame();
    EXPECT_EQ(screen_->loopScrollRect->totalCount, 2);
    SecretBossRewardRowUI* second = screen_->FindRow(1);
    ASSERT_NE(second, nullptr);
    // The sixth reward, index 5, opens row 1 at slot 0; the fifth, index 4, stays in row 0 at slot
    // 4.
    EXPECT_EQ(second->Masters()[0], &rewards[5]);
    EXPECT_TRUE(second->Icons()[0]->gameObject()->activeSelf());
    // The slot after the sixth reward is still empty and its icon must be off.
    EXPECT_FALSE(second->Icons()[1]->gameObject()->activeSelf());
    ASSERT_NE(screen_->FindRow(0), nullptr);
    EXPECT_EQ(screen_->FindRow(0)->Masters()[4], &rewards[4]);

    screen_->PlayLastArtifact(&rewards[6]);
    EXPECT_EQ(screen_->state, SecretBossRewardUI::State::Finished);
    EXPECT_FALSE(screen_->skipBtn->gameObject()->activeSelf());
    // The last reward counts too: five, one and one make 7.
    EXPECT_EQ(screen_->totalGetText[1]->text(), "7");
    EXPECT_FALSE(screen_->okBtn->gameObject()->activeSelf());
    // The total appears some frames after the last reward, so the loop waits for it, but for no
    // more than 60 frames.
    for (int i = 0; i < 60 && !screen_->totalGetObj->activeSelf(); ++i) Frame();
    EXPECT_TRUE(screen_->totalGetObj->activeSelf());
    // Thirty frames fall short of the second the button waits, and the 60 that follow take it
    // past.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(screen_->okBtn->gameObject()->activeSelf());  // a second after the total
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_TRUE(screen_->okBtn->gameObject()->activeSelf());
    // After the last draw the chest takes no more taps.
    screen_->ChargeOnClick();
    EXPECT_EQ(nexts_, 0);
}

TEST_F(SecretChestDrawTest, TheRareDropsShowTheirShareOfTheOtherRewards) {
    ChestSampleMaster chest = master_.chestSampleTable.rows.at(0);
    // The three weights add up to 100, so the other rewards together take 10 percent of the draws.
    chest.artifactWeight = 60;
    chest.materialWeight = 30;
    chest.otherWeight = 10;
    const int32_t first = master_.artifactTable.rows.at(0).rewardId;
    const int32_t second = master_.artifactTable.rows.at(1).rewardId;
    struct Case {
        std::vector<int32_t> ids;
        std::vector<float> weights;
        double rate0, rate1;
    };
    // An id's rate is its part of that 10 percent: weights 3 and 1 give 3/4 and 1/4 of it, 7.5 and
    // 2.5. An index past the end of the list, as in the last case, gives 0.
    const Case cases[] = {
        {{first, second}, {3, 1}, 7.5, 2.5},
        {{first, second}, {0, 0}, 0, 0},  // no weight among the others: no rate, no division
        {{first}, {1}, 10, 0},
    };
    for (const Case& c : cases) {
        chest.otherIds = c.ids;
        chest.otherW = c.weights;
        EXPECT_DOUBLE_EQ(SecretBossRewardUI::RareDropRate(chest, 0), c.rate0);
        EXPECT_DOUBLE_EQ(SecretBossRewardUI::RareDropRate(chest, 1), c.rate1);
    }
    chest.otherIds = {first, second};
    chest.otherW = {3, 1};
    PlayData play;
    const ArtifactMaster& owned = master_.artifactTable.rows.at(1);
    // Owned at its maximum level, so its text becomes "Got" in place of a rate, while the other
    // id, which this record does not hold, still shows 7.5%.
    play.AddArtifact(owned.rewardId, owned.maxLevel, owned.maxLevel);
    EXPECT_EQ(SecretBossRewardUI::RareDropRateText(chest, 0, &play), "Rate\n7.5%");
    EXPECT_EQ(SecretBossRewardUI::RareDropRateText(chest, 1, &play), "Got");

    // On the screen: -1 hides the icon and its rate.
    Rarity2ArtifactSet pool;
    const RewardSampler::MaterialLists materials;
    // The weights are still 3 and 1. The -1 hides its icon but keeps its weight, so the second id
    // stays at 2.5% and does not rise to the full 10.
    chest.otherIds = {-1, second};
    chest.defaultRetentionRate = 0.875f;
    RewardSampler sampler(chest, pool, materials);
    screen_->UpdateUI(sampler);
    EXPECT_FALSE(screen_->rareDropIcons[0]->gameObject()->activeSelf());
    EXPECT_FALSE(screen_->rareDropRateTexts[0]->gameObject()->activeSelf());
    EXPECT_TRUE(screen_->rareDropIcons[1]->gameObject()->activeSelf());
    // The local play record is not passed to UpdateUI, so the id that read "Got" above shows its
    // rate here.
    EXPECT_EQ(screen_->rareDropRateTexts[1]->text(), "Rate\n2.5%");
    EXPECT_EQ(screen_->retentionRateTextUI->text(), "87.5%");
}

TEST_F(SecretChestDrawTest, AFingerHeldOnTheChestDrawsAndLiftingItStops) {
    screen_->StartDrawFlow();
    screen_->ShowInstantly();
    Frame();
    engine::GameObject* chest = engine::GameObject::Find("SecretBossRewardChest");
    ASSERT_NE(chest, nullptr);
    // The flow answers every draw the next frame, as the multiple-chest run does.
    bool pending = false;
    // Replaces the counting callbacks of SetUp. This one only notes that a draw is waiting, and
    // the frame loop below gives the answer.
    screen_->SetCallbacks(
        [&] {
            pending = true;
            ++nexts_;
        },
        [] {});
    HoldShownObject(chest, "SecretBossRewardChest", 30);
    // Forty frames cover the 30 of the hold and the lift after it, with the draws answered along
    // the way.
    for (int i = 0; i < 40; ++i) {
        Frame();
        // The state is checked as well as the flag, so a reward is handed over only while the
        // screen is waiting for one.
        if (pending && screen_->state == SecretBossRewardUI::State::WaitForAddArtifact) {
            pending = false;
            screen_->PlayAddArtifact(&legend_);
        }
    }
    // Half a second held: the draw at 0.3 s and the one 0.15 s later.
    EXPECT_GE(nexts_, 2);
    EXPECT_FALSE(screen_->isLongTapping);
    const int afterLift = nexts_;
    for (int i = 0; i < 60; ++i) Frame();
    // No draw may come in the 60 frames after the lift, several times the ordinary wait.
    EXPECT_EQ(nexts_, afterLift);
}

}  // namespace
}  // namespace solvane
