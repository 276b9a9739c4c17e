// The story files and conditions: what the reader refuses (naming file, story and node), the
// conditional value of each trigger, and the conditions' edges.
#include <string>

#include "StoryTestSupport.h"
#include "engine/Log.h"
#include "foundation/SolvaneConst.h"
#include "save/BarData.h"
#include "story/Conditions.h"
#include "story/StoryReader.h"
#include "story/commands/CameraCommands.h"
#include "story/commands/ScenarioCommands.h"
#include "story/commands/TutorialCommands.h"

namespace solvane::storytest {
namespace {

using engine::Json;
using namespace events;

// Fixture for reading single stories. Its helpers wrap one story's JSON in a "stories" list and
// read it into fresh containers, so no story carries over between checks. No file is opened for
// these: "s.json" is just the name the reader puts into its messages.
class StoryDataTest : public StoryTest {
protected:
    // The reader's error for one story, or "" when it reads.
    static std::string ReadError(const std::string& story, const StoryCalls* calls = nullptr) {
        // Both lists are thrown away; only whether the read succeeds, and with what message,
        // matters here.
        std::vector<std::shared_ptr<StoryAssets>> stories;
        std::vector<EvBehaviour*> scene;
        try {
            StoryReader("s.json", calls)
                .Read(Json::parse(R"({"stories": [)" + story + "]}"), stories, scene);
        } catch (const StoryDataError& e) {
            // Only the reader's own error becomes text. An exception of another type passes
            // through and fails the test, so it cannot be mistaken for a refusal.
            return e.what();
        }
        return "";
    }
    // Reads a story that is expected to be good. A refusal escapes as an exception and fails the
    // calling test, and at(0) throws if the reader put nothing in the list. The returned pointer
    // keeps the story alive after the local list is gone.
    static std::shared_ptr<StoryAssets> ReadOne(const std::string& story) {
        std::vector<std::shared_ptr<StoryAssets>> stories;
        std::vector<EvBehaviour*> scene;
        StoryReader("s.json", nullptr)
            .Read(Json::parse(R"({"stories": [)" + story + "]}"), stories, scene);
        return stories.at(0);
    }
    // Reads the condition as part of a story and asks it directly, without going through the
    // catalogue's choice. Flags, play data and bar data come from the fixture's current save, so a
    // test changes those between calls to move the answer.
    bool Holds(const std::string& cond) {
        auto s = ReadOne(R"({"storyKey": "c", "hasFlag": false, "condition": )" + cond + "}");
        EvEnvironment env;
        // The moment is fixed to Chat, which gives the trigger condition a known fact to compare
        // with.
        env.trigger = EvTriggerType::Chat;
        return s->Condition()->Check(&env);
    }
};

TEST_F(StoryDataTest, TheReaderRefusesDamagedStoriesNamingFileStoryAndNode) {
    // One registered name is enough to show both sides: a story calling "known" reads, and one
    // calling "unknown" is refused.
    const StoryCalls calls = {{"known", [](const std::vector<std::string>&) {}}};
    struct Case {
        const char* story;
        const char* error;  // a part of the message; "" reads
    };
    // The rows keep the rest of the story good, so the message can come only from the one fault.
    // In the Dance row, the path events.events[1] means the story's events field, then the second
    // entry of that set's own list; the Wait at [0] reads without complaint. The priority
    // 4294967296 is 2 to the power 32, which would become 0 if it were cut to 32 bits, so it has
    // to be refused as out of range.
    const Case cases[] = {
        {R"({"storyKey": "k", "flag": 2})", ""},
        {R"({"storyKey": "k", "hasFlag": false})", ""},
        {R"({"storyKey": "k"})", "s.json: story \"k\": story: flag is missing"},
        {R"({"flag": 2})", "s.json: stories[0]: no storyKey"},
        {R"({"storyKey": "k", "flag": 2, "colour": 1})", "unknown field \"colour\""},
        {R"({"storyKey": "k", "flag": 2, "priority": "5"})", "priority is not a whole number"},
        {R"({"storyKey": "k", "flag": 2, "trigger": 2})", "trigger is not a story moment"},
        {R"({"storyKey": "k", "flag": 99999})", "flag is not a progress flag"},
        {R"({"storyKey": "k", "flag": 2, "priority": 4294967296})", "priority is out of range"},
        {R"({"storyKey": "k", "flag": 2, "hasCondition": true})", "condition is missing"},
        {R"({"storyKey": "k", "flag": 2, "events": {"class": "EvSet", "events": [
             {"class": "Wait"}, {"class": "Dance"}]}})",
         "story \"k\": events.events[1] (Dance): unknown command class"},
        {R"({"storyKey": "k", "flag": 2, "events": {"class": "SetFlag"}})",
         "events (SetFlag): flagType is missing"},
        {R"({"storyKey": "k", "flag": 2, "events": {"class": "EvFreeNextShopping",
             "shopType": 1, "flagType": -1}})",
         ""},
        {R"({"storyKey": "k", "flag": 2, "events": {"class": "EvFreeNextShopping",
             "shopType": 2}})",
         "events (EvFreeNextShopping): shopType is not a shop"},
        {R"({"storyKey": "k", "flag": 2, "events": {"class": "Wait", "second": "1"}})",
         "second is not a number"},
        {R"({"storyKey": "k", "flag": 2, "events": {"class": "Wait", "secnd": 1}})",
         "unknown field \"secnd\""},
        {R"({"storyKey": "k", "flag": 2, "events": {"class": "EvSet", "events": [null]}})",
         "events.events[0]: not an object"},
        {R"({"storyKey": "k", "flag": 2, "condition": {"class": "EvC_And2",
             "a": {"class": "EvC_True"}}})",
         "condition (EvC_And2): operand b is missing"},
        {R"({"storyKey": "k", "flag": 2, "condition": {"class": "EvC_Flag"}})",
         "condition (EvC_Flag): flag is missing"},
        {R"({"storyKey": "k", "flag": 2, "condition": {"class": "EvC_Maybe"}})",
         "unknown condition class"},
        {R"({"storyKey": "k", "flag": 2, "events": {"class": "EvExecuteEvent",
             "executedEvent": [{"call": "known", "args": ["a", 1]}]}})",
         ""},
        {R"({"storyKey": "k", "flag": 2, "events": {"class": "EvExecuteEvent",
             "executedEvent": [{"call": "unknown"}]}})",
         "events.executedEvent[0]: no call \"unknown\" is registered"},
    };
    for (const Case& c : cases) {
        const std::string error = ReadError(c.story, &calls);
        // An empty expectation needs its own branch: find("") succeeds at position 0 in any
        // string, so the search below would accept any error for a story that should read.
        if (std::string(c.error).empty())
            EXPECT_EQ(error, "") << c.story;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.story << "\n  gave: " << error;
    }
    // A tree nested past the limit is refused, not followed down the stack.
    std::string deep = R"({"class": "EvC_True"})";
    // Each pass makes the tree so far operand a of a new Or, so 200 passes give 201 levels.
    // Operand b stays a single leaf, which lets the text grow steadily instead of doubling each
    // time.
    for (int i = 0; i < 200; ++i)
        deep = R"({"class": "EvC_Or2", "a": )" + deep + R"(, "b": {"class": "EvC_True"}})";
    EXPECT_NE(ReadError(R"({"storyKey": "k", "flag": 2, "condition": )" + deep + "}")
                  .find("nested too deep"),
              std::string::npos);
}

TEST_F(StoryDataTest, GuidanceCameraAndScenarioCommandsReadTheirFieldsAndDefaults) {
    // One set holds all the commands, and the checks below find them by position, so a command
    // added in the middle shifts the indexes after it. Some commands give their fields and others
    // leave them out, to show the defaults.
    auto s = ReadOne(R"({"storyKey": "k", "flag": 2, "events": {"class": "EvSet", "events": [
        {"class": "EvWaitForQuestCostBtn", "questIndex": 2, "isArrowUp": true,
         "arrowPosYOffset": 12.5},
        {"class": "EvWaitForButtonPress"},
        {"class": "EvPlayPointOutMenu", "menuIndex": 1, "up": true},
        {"class": "ZoomCamera"},
        {"class": "YouDie", "nextMode": -1, "isReturn": true},
        {"class": "ViewTutorial", "key": "quest"},
        {"class": "ReportSophieCount", "key": "talk-loop", "voiceKey": "v1", "noMouse": true},
        {"class": "ReportDeadBodyParts", "key": "talk-parts"},
        {"class": "SophieEventClear"},
        {"class": "UpdateBarListUI"},
        {"class": "AddMonster", "key": "slime", "x": 9.5, "isBoss": true},
        {"class": "ChangePlace"},
        {"class": "FocusCamera", "bgIndex": 2, "spotName": "gate"},
        {"class": "ShowEventAnimation", "templateKey": "anim/a"},
        {"class": "AttackByAurgelmir"}, {"class": "FocusCurrentBoss"},
        {"class": "PlayAurYouAnimation"}]}})");
    // The cast pointer is a temporary, but the reference stays good because s still owns the set.
    const auto& list = std::dynamic_pointer_cast<EvSet>(s->events)->events;
    // Stops the test here if the count differs, since the lines below index up to 16 without
    // checking.
    ASSERT_EQ(list.size(), 17u);
    auto add = std::dynamic_pointer_cast<AddMonster>(list[10]);
    // The cast gives null when the reader built another type; asserting it stops the test before
    // the pointer is used.
    ASSERT_TRUE(add);
    EXPECT_EQ(add->key, "slime");
    EXPECT_FLOAT_EQ(add->x, 9.5f);
    EXPECT_TRUE(add->isBoss);
    auto place = std::dynamic_pointer_cast<ChangePlace>(list[11]);
    ASSERT_TRUE(place);
    // The story gives no placeType, so this is the default.
    EXPECT_EQ(place->placeType, PlaceType::World);
    auto focus = std::dynamic_pointer_cast<FocusCamera>(list[12]);
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->bgIndex, 2);
    EXPECT_EQ(focus->spotName, "gate");
    auto animation = std::dynamic_pointer_cast<ShowEventAnimation>(list[13]);
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->templateKey, "anim/a");
    EXPECT_FALSE(animation->isStatic);
    EXPECT_TRUE(std::dynamic_pointer_cast<AttackByAurgelmir>(list[14]));
    EXPECT_TRUE(std::dynamic_pointer_cast<FocusCurrentBoss>(list[15]));
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayAurYouAnimation>(list[16]));
    // A field that may be left out is still checked when it is given: placeType 5 is refused and
    // not replaced by World.
    EXPECT_NE(ReadError(R"({"storyKey": "k", "flag": 2, "events": {"class": "ChangePlace",
        "placeType": 5}})")
                  .find("placeType is not a place"),
              std::string::npos);
    auto loops = std::dynamic_pointer_cast<ReportSophieCount>(list[6]);
    ASSERT_TRUE(loops);
    EXPECT_EQ(loops->key, "talk-loop");
    EXPECT_EQ(loops->voiceKey, "v1");
    EXPECT_TRUE(loops->noMouse);
    auto parts = std::dynamic_pointer_cast<ReportDeadBodyParts>(list[7]);
    ASSERT_TRUE(parts);
    // ReportDeadBodyParts was given only its key, so the empty voice key and the false noMouse are
    // defaults, unlike the ReportSophieCount entry just above it.
    EXPECT_TRUE(parts->voiceKey.empty());
    EXPECT_FALSE(parts->noMouse);
    EXPECT_TRUE(std::dynamic_pointer_cast<SophieEventClear>(list[8]));
    EXPECT_TRUE(std::dynamic_pointer_cast<UpdateBarListUI>(list[9]));
    auto cost = std::dynamic_pointer_cast<EvWaitForQuestCostBtn>(list[0]);
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->questIndex, 2);
    EXPECT_TRUE(cost->isArrowUp);
    EXPECT_FLOAT_EQ(cost->arrowPosYOffset, 12.5f);
    auto press = std::dynamic_pointer_cast<EvWaitForButtonPress>(list[1]);
    ASSERT_TRUE(press);
    EXPECT_FALSE(press->isArrowUp);
    // With no fields given, the command reads with an empty button name and no upward arrow;
    // neither is required.
    EXPECT_TRUE(press->btn.empty());
    auto menu = std::dynamic_pointer_cast<EvPlayPointOutMenu>(list[2]);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->menuIndex, 1);
    EXPECT_TRUE(menu->up);
    EXPECT_FALSE(menu->hide);
    auto zoom = std::dynamic_pointer_cast<ZoomCamera>(list[3]);
    ASSERT_TRUE(zoom);
    // Both values are defaults, as the story names only the class: zoom to 10 with a duration of
    // 0.
    EXPECT_FLOAT_EQ(zoom->endValue, 10);
    EXPECT_FLOAT_EQ(zoom->duration, 0);
    auto die = std::dynamic_pointer_cast<YouDie>(list[4]);
    ASSERT_TRUE(die);
    // A negative mode is kept as written; the reader does not refuse it or turn it into 0.
    EXPECT_EQ(die->nextMode, -1);
    EXPECT_TRUE(die->isReturn);
    EXPECT_NE(ReadError(R"({"storyKey": "k", "flag": 2, "events": {"class": "EvWaitForQuestCostBtn",
        "arrowPosYOffset": "up"}})")
                  .find("arrowPosYOffset is not a number"),
              std::string::npos);
}

TEST_F(StoryDataTest, TheConditionalValueFollowsTheTrigger) {
    // The trigger decides which field supplies the value. These are the numbers a moment passes as
    // its index: the catalogue chooses a story for day 3 when asked with 3 and not with 2.
    EXPECT_EQ(ReadOne(R"({"storyKey": "d", "flag": 2, "trigger": 25, "dailyBonusDay": 3})")
                  ->ConditionalValue(),
              3);
    // A story that names no trigger has no field to take the value from and answers -1.
    EXPECT_EQ(ReadOne(R"({"storyKey": "t", "flag": 2})")->ConditionalValue(), -1);
    // Both fields are given, and trigger 1 takes bossIndex (4) and ignores dailyBonusDay (3), so a
    // leftover field of another trigger does no harm.
    EXPECT_EQ(ReadOne(R"({"storyKey": "b", "flag": 2, "trigger": 1, "bossIndex": 4,
                          "dailyBonusDay": 3})")
                  ->ConditionalValue(),
              4);
    EXPECT_EQ(ReadOne(R"({"storyKey": "p", "flag": 2, "trigger": 15, "placeType": 1})")
                  ->ConditionalValue(),
              1);
    EXPECT_EQ(
        ReadOne(R"({"storyKey": "e", "flag": 2, "trigger": 31, "eventId": 6})")->ConditionalValue(),
        6);
}

TEST_F(StoryDataTest, ConditionsTestTheirFactAtItsEdge) {
    // Dead-body parts: 16 of 31 reach a half, 15 do not.
    for (int i = 0; i < 15; ++i)
        play().artifacts.insert_or_assign(CryptoInt(SolvaneConst::DeadPartStartId + i),
                                          CryptoInt(1));
    // 15 of 31 is about 0.484, just short of 0.5.
    EXPECT_FALSE(Holds(R"({"class": "EvC_LabyrinthProgress", "progress": 0.5})"));
    // The sixteenth part is the last id (offset 30), leaving offsets 15 to 29 empty. The progress
    // therefore has to count the parts held and not measure an unbroken run from the first.
    play().artifacts.insert_or_assign(CryptoInt(SolvaneConst::DeadPartStartId + 30), CryptoInt(1));
    // 16 of 31 is about 0.516, so the half is reached. The "on": false has no effect on this
    // condition; if it inverted the answer, as it does for EvC_Flag, this would fail.
    EXPECT_TRUE(Holds(R"({"class": "EvC_LabyrinthProgress", "progress": 0.5, "on": false})"));
    EXPECT_TRUE(Holds(R"({"class": "EvC_LabyrinthProgress", "progress": 0})"));

    play().playStats.UpdateMaxValue(PlayStatsCategory::MaxDepth, 100);
    // The limit itself counts: a depth of 100 satisfies 100, and 101 is the first value to fail.
    EXPECT_TRUE(Holds(R"({"class": "EvC_MaxDepth", "maxDepth": 100})"));
    EXPECT_FALSE(Holds(R"({"class": "EvC_MaxDepth", "maxDepth": 101})"));

    // Flag 130 is UnlockTalkBtn, still unset here. "on" names the state wanted and is taken as
    // true when left out, so the two forms give opposite answers before and after the flag is set.
    EXPECT_TRUE(Holds(R"({"class": "EvC_Flag", "flag": 130, "on": false})"));
    EXPECT_FALSE(Holds(R"({"class": "EvC_Flag", "flag": 130})"));
    flags().SetOn(FlagType::UnlockTalkBtn);
    EXPECT_FALSE(Holds(R"({"class": "EvC_Flag", "flag": 130, "on": false})"));
    EXPECT_TRUE(Holds(R"({"class": "EvC_Flag", "flag": 130})"));

    // The moment is Chat.
    EXPECT_FALSE(Holds(R"({"class": "EvC_EvTrigger", "trigger": 20, "not": true})"));
    EXPECT_TRUE(Holds(R"({"class": "EvC_EvTrigger", "trigger": 21, "not": true})"));

    // Left to right, stopping once the answer is known: an operand that would log an error is
    // never asked.
    engine::LogCapture log;
    // Serves as a probe: asking this condition logs an error, so the error count shows whether an
    // operand was asked at all.
    const std::string outOfRange = R"({"class": "EvC_EventClearCount", "eventId": 100000})";
    EXPECT_TRUE(
        Holds(R"({"class": "EvC_Or2", "a": {"class": "EvC_True"}, "b": )" + outOfRange + "}"));
    // On this save EvC_ElieNotExists is false, which settles the And at its first operand. It must
    // run before Stage10Clear is set below, because that flag makes the operand true and the probe
    // would then be asked.
    EXPECT_FALSE(Holds(R"({"class": "EvC_And2", "a": {"class": "EvC_ElieNotExists"}, "b": )" +
                       outOfRange + "}"));
    EXPECT_EQ(log.Errors(), 0);
    // An event outside the per-event data fails with an error.
    EXPECT_FALSE(Holds(outOfRange));
    // Asked alone, the probe logs exactly one error, which proves that the count of 0 above came
    // from skipping it.
    EXPECT_EQ(log.Errors(), 1);

    // Three states in story order: present at the start, gone once Stage10Clear is set, present
    // again once ReUnionElie is set as well. The flags add up, so the later one has to win over
    // the earlier one.
    EXPECT_TRUE(Holds(R"({"class": "EvC_ElieExists"})"));
    flags().SetOn(FlagType::Stage10Clear);
    EXPECT_TRUE(Holds(R"({"class": "EvC_ElieNotExists"})"));
    flags().SetOn(FlagType::ReUnionElie);
    EXPECT_TRUE(Holds(R"({"class": "EvC_ElieExists"})"));

    // The count is written straight into the bar record, and the condition sees it without a save
    // or reload. A count equal to the one asked for is enough.
    save_->Get<BarData>(SaveRecordSlot::bar).visitCount = 2;
    EXPECT_TRUE(Holds(R"({"class": "EvC_BarVisitCount", "count": 2})"));
    EXPECT_FALSE(Holds(R"({"class": "EvC_BarVisitCount", "count": 3})"));
    EXPECT_FALSE(Holds(R"({"class": "EvC_HasSophie"})"));
    EXPECT_FALSE(Holds(R"({"class": "EvC_RememberSophieMemory"})"));
}

}  // namespace
}  // namespace solvane::storytest
