// The catalogue: which story a moment chooses (trigger, flags, route, conditional value, event,
// priority with random ties), playing by key, the marking after a play, and the shipped
// tutorial story.
#include <map>
#include <string>

#include "StoryTestSupport.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "modes/IGameMode.h"
#include "save/SessionData.h"
#include "story/StoryReader.h"

namespace solvane::storytest {
namespace {

using events::IStoryAssets;

struct RouteMode : IGameMode {
    AcquisitionRouteType route = AcquisitionRouteType::Normal;
    AcquisitionRouteType routeType() const override { return route; }
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t) const override { return {}; }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t) const override { return {}; }
};

// Fixture for choosing and playing stories. Tests load a small set of stories from inline JSON,
// ask the catalogue what a moment would choose, and then start plays through it.
class StoryCatalogueTest : public StoryTest {
protected:
    // Turns the catalogue's choice into text, so that a null result compares as "none" like any
    // other key. The index is the number the moment carries, such as the day of a daily bonus or
    // the place entered. Choosing alone does not mark the story, so it can be asked repeatedly.
    std::string Chosen(EvTriggerType trigger, int32_t index = 0) {
        StoryAsset* s = catalogue_->ChooseWithPriority(trigger, index);
        return s ? s->key() : "none";
    }
};

TEST_F(StoryCatalogueTest, TiesAreDrawnEvenlyAndALowerPriorityNeverWins) {
    Load(R"({"stories": [
        {"storyKey": "a", "trigger": 1, "priority": 5, "hasFlag": false},
        {"storyKey": "b", "trigger": 1, "priority": 5, "hasFlag": false},
        {"storyKey": "c", "trigger": 1, "priority": 3, "hasFlag": false}]})");
    // A fixed seed repeats the same draws on each run, so the bounds below cannot fail now and
    // then by chance.
    engine::Random::InitState(7);
    std::map<std::string, int> count;
    for (int i = 0; i < 2000; ++i) ++count[Chosen(EvTriggerType::BossDefeat, -5)];
    // Reading a key that was never drawn inserts it with 0, so this holds when "c" was not chosen
    // once in 2000 draws.
    EXPECT_EQ(count["c"], 0);
    // An even draw gives about 1000 each with a standard deviation of about 22 (the root of 2000 *
    // 0.5 * 0.5), so 850 lies more than six deviations below. It would still catch a tie that
    // favours the first or last story.
    EXPECT_GT(count["a"], 850);
    EXPECT_GT(count["b"], 850);
    // The total also rules out "none": each of the 2000 draws must have produced one of the two
    // tied stories.
    EXPECT_EQ(count["a"] + count["b"], 2000);
    // No story of a trigger: none, and playing the next story of it answers false.
    EXPECT_EQ(Chosen(EvTriggerType::TimeAttack), "none");
    engine::Task<bool> next =
        catalogue_->PlayNextStoryAsync(main_, EvTriggerType::TimeAttack, false);
    // The task is finished as soon as the call returns; no frame is run for it. GetResult is read
    // only after this check.
    ASSERT_EQ(next.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(next.GetResult());
}

TEST_F(StoryCatalogueTest, EachCheckOfAMomentDecidesEligibility) {
    Load(R"({"stories": [
        {"storyKey": "played", "trigger": 5, "flag": 2},
        {"storyKey": "second-chance", "trigger": 6, "flag": 2, "alternativeFlag": 100},
        {"storyKey": "hard", "trigger": 8, "hasFlag": false, "routeType": 2},
        {"storyKey": "in-event-2", "trigger": 9, "hasFlag": false, "eventConditionType": 1,
         "eventId": 2},
        {"storyKey": "both", "trigger": 10, "hasFlag": false, "eventConditionType": 2},
        {"storyKey": "bar", "trigger": 15, "hasFlag": false, "placeType": 1},
        {"storyKey": "outside", "trigger": 3, "hasFlag": false},
        {"storyKey": "day-3", "trigger": 25, "hasFlag": false, "dailyBonusDay": 3},
        {"storyKey": "cond", "trigger": 11, "hasFlag": false, "hasCondition": true,
         "condition": {"class": "EvC_Flag", "flag": 130, "on": false}}]})");
    // The session is reached through a static accessor, so a row's change to it remains for the
    // rows after it. An event index of -1 means that no event is on.
    SessionData& session = SessionData::Current();
    RouteMode normal, hard;
    hard.route = AcquisitionRouteType::Hard;
    // One question to the catalogue: arrange changes the state, then trigger and index are asked,
    // and chosen is the expected key or "none".
    struct Case {
        const char* what;
        std::function<void()> arrange;
        EvTriggerType trigger;
        int32_t index;
        const char* chosen;
    };
    // The rows share one state and depend on their order. Flag 2 (Tutorial1), set in the second
    // row, is still set for "alternative unset", which is why that row shows the second chance: a
    // played story stays eligible while flag 100 is unset. In the same way "both in event 2"
    // relies on the event index set by the row before it, so a new row must fit the state left
    // above it.
    const Case cases[] = {
        {"flag unset", [] {}, EvTriggerType::YouDead, 0, "played"},
        {"flag set, no alternative", [&] { flags().SetOn(FlagType::Tutorial1); },
         EvTriggerType::YouDead, 0, "none"},
        {"alternative unset", [] {}, EvTriggerType::FoodFound, 0, "second-chance"},
        {"alternative set", [&] { flags().SetOn(FlagType::UnlockMenuQuest); },
         EvTriggerType::FoodFound, 0, "none"},
        {"route without a mode", [] {}, EvTriggerType::TimeAttack, 0, "none"},
        {"route in normal", [&] { main_->world->currentMode = &normal; }, EvTriggerType::TimeAttack,
         0, "none"},
        {"route in hard", [&] { main_->world->currentMode = &hard; }, EvTriggerType::TimeAttack, 0,
         "hard"},
        {"event story outside", [] {}, EvTriggerType::AfterDead, 0, "none"},
        {"both outside", [] {}, EvTriggerType::AfterDeadShop, 0, "both"},
        {"no-event story outside", [] {}, EvTriggerType::BeforeReturn, 0, "outside"},
        {"event story in event 1", [&] { session.currentEventIndex = 1; }, EvTriggerType::AfterDead,
         0, "none"},
        {"event story in event 2", [&] { session.currentEventIndex = 2; }, EvTriggerType::AfterDead,
         0, "in-event-2"},
        {"both in event 2", [] {}, EvTriggerType::AfterDeadShop, 0, "both"},
        {"no-event story in event", [] {}, EvTriggerType::BeforeReturn, 0, "none"},
        {"bar story entering the world", [&] { session.currentEventIndex = -1; },
         EvTriggerType::OnPlaceEnter, 0, "none"},
        {"bar story entering the bar", [] {}, EvTriggerType::OnPlaceEnter, 1, "bar"},
        {"daily bonus day 2", [] {}, EvTriggerType::DailyBonus, 2, "none"},
        {"daily bonus day 3", [] {}, EvTriggerType::DailyBonus, 3, "day-3"},
        {"condition holds", [] {}, EvTriggerType::BossStart, 0, "cond"},
        {"condition fails", [&] { flags().SetOn(FlagType::UnlockTalkBtn); },
         EvTriggerType::BossStart, 0, "none"},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_EQ(Chosen(c.trigger, c.index), c.chosen) << c.what;
    }
    // Leaves the session outside any event whatever order the rows are in, since its data is not
    // local to this test.
    session.currentEventIndex = -1;
}

TEST_F(StoryCatalogueTest, APlayMarksTheStoryAndAnEligibleSecondChanceReplays) {
    Load(R"({"stories": [
        {"storyKey": "again", "trigger": 6, "flag": 2, "alternativeFlag": 100,
         "events": {"class": "EvLog", "msg": "again line"}},
        {"storyKey": "boss", "trigger": 1, "flag": 3, "bossIndex": 4,
         "events": {"class": "EvLog", "msg": "boss line"}}]})");
    // Round 0 plays with flag 2 unset. Round 1 finds it set and is still eligible, because flag
    // 100, the alternative, is unset. Only setting that flag after the loop ends the replays.
    for (int round = 0; round < 2; ++round) {
        // A new capture for each round, so the lines logged in round 0 cannot satisfy the checks
        // of round 1.
        engine::LogCapture log;
        engine::Task<bool> next =
            catalogue_->PlayNextStoryAsync(main_, EvTriggerType::FoodFound, false);
        RunUntilDone(next);
        ASSERT_EQ(next.Status(), engine::TaskStatus::Succeeded);
        EXPECT_TRUE(next.GetResult()) << round;
        EXPECT_TRUE(log.Contains("again line"));
        EXPECT_TRUE(log.Contains("story again played"));
        EXPECT_TRUE(flags().IsTrue(FlagType::Tutorial1));
    }
    flags().SetOn(FlagType::UnlockMenuQuest);
    EXPECT_EQ(Chosen(EvTriggerType::FoodFound), "none");

    // Played by key: neither the trigger nor the conditional value is asked.
    engine::LogCapture log;
    engine::Task<> byKey = catalogue_->Play("boss", false, false);
    RunUntilDone(byKey);
    EXPECT_TRUE(log.Contains("boss line"));
    // The flag reached the file.
    StartSave();
    EXPECT_TRUE(flags().IsTrue(FlagType::Tutorial1));
    // Flag 3 belongs to the "boss" story, so a play by key marks its story just as a play by
    // trigger does.
    EXPECT_TRUE(flags().IsTrue(static_cast<FlagType>(3)));
    // A key no story has: logged, nothing plays.
    log.Clear();
    engine::Task<> missing = catalogue_->Play("no-such-story", false, false);
    EXPECT_EQ(missing.Status(), engine::TaskStatus::Succeeded);
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(StoryCatalogueTest, APlayRefusedWhileAnotherPlaysLeavesItsFlagUnsetAndAnswersFalse) {
    Load(R"({"stories": [
        {"storyKey": "long", "trigger": 0, "hasFlag": false,
         "events": {"class": "Wait", "second": 1}},
        {"storyKey": "refused", "trigger": 5, "flag": 2}]})");
    // The one-second wait keeps this play unfinished: no frames are run until RunUntilDone, so the
    // second request is sure to meet a running story.
    engine::Task<> first = catalogue_->Play("long", false, false);
    EXPECT_TRUE(catalogue_->IsRunning());
    engine::Task<bool> second =
        catalogue_->PlayNextStoryAsync(main_, EvTriggerType::YouDead, false);
    ASSERT_EQ(second.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(second.GetResult());
    // Marking a refused story would lose it, since it has no alternative flag and would not be
    // eligible again. Once the long story ends, the last check finds it still on offer.
    EXPECT_TRUE(flags().IsFalse(FlagType::Tutorial1));
    RunUntilDone(first);
    EXPECT_FALSE(catalogue_->IsRunning());
    EXPECT_EQ(Chosen(EvTriggerType::YouDead), "refused");
}

TEST_F(StoryCatalogueTest, TheShippedStoriesReadAndTheTutorialIsASceneStoryOfItsFlag) {
    // The scene builder registers the calls the shipped stories name.
    catalogue_->calls["UpdateFooterUnlock"] = [](const std::vector<std::string>&) {};
    // No Load is made in this test. The list is emptied before Setup, and the tutorial is then
    // looked up among the stories Setup read.
    catalogue_->storyFiles.clear();
    catalogue_->Setup(main_);
    // Played through in the whole program (the tutorial check): it waits for the player's taps.
    const events::IStoryAssets* tutorial = catalogue_->FindStoryAssets("story-1-tutorial");
    ASSERT_NE(tutorial, nullptr);
    // The cast tells a scene story, an EvBehaviour, from a story held as plain data.
    // FindStoryAssets returns both through the same interface.
    EXPECT_NE(dynamic_cast<const events::EvBehaviour*>(tutorial), nullptr);
    EXPECT_TRUE(tutorial->HasFlag());
    EXPECT_EQ(tutorial->Flag(), FlagType::Tutorial1);
    EXPECT_EQ(tutorial->AlternativeFlag(), FlagType::UnlockMenuQuest);
    EXPECT_FALSE(tutorial->RestartOnSuspend());
}

TEST_F(StoryCatalogueTest, TwoStoriesOfOneKeyStopTheSetUp) {
    // With hasFlag false, neither entry needs a flag and each would read by itself. The repeated
    // key is then the only thing left to refuse, which matters because the check looks at the
    // exception's type and not its message.
    EXPECT_THROW(Load(R"({"stories": [{"storyKey": "twin", "hasFlag": false},
                                      {"storyKey": "twin", "hasFlag": false}]})"),
                 events::StoryDataError);
}

}  // namespace
}  // namespace solvane::storytest
