// The talks' data (menus with conditions and badges, greetings, the talks' named stories) and
// the heroine's talk: the menu keeps a hidden row's place, the daily bonus row is badged while
// the bonus can be received, a waiting event chat plays instead of the menu, and a talk that
// fails part-way hides its screen; the bar talks (the silent bartender, Zovovo's stages, a
// soldier whose record cannot be had) and talk data outliving a catalogue read again.
#include <string>
#include <vector>

#include "StoryTestSupport.h"
#include "app/usecases/UseCase_TalkBartender.h"
#include "app/usecases/UseCase_TalkZovovo.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Service.h"
#include "engine/input/Input.h"
#include "story/StoryReader.h"
#include "story/talk/TalkChoices.h"
#include "ui/MyButton.h"

namespace solvane::storytest {
namespace {

// Answers the login-bonus question from a plain field, so a test can change the answer between two
// taps without setting the talk up again.
struct FakeBonus : ILoginBonusState {
    bool receivable = false;
    bool CanReceiveLoginBonus() const override { return receivable; }
};

// The story "broken" logs one line and then fails at its second command, so a test can see that it
// had begun. The story "name" has no events and only gives the heroine's remaining keys something
// to resolve to.
constexpr const char* kStories = R"({"stories": [
    {"storyKey": "s1", "hasFlag": false, "events": {"class": "EvLog", "msg": "s1 line"}},
    {"storyKey": "broken", "hasFlag": false, "events": {"class": "EvSet", "events": [
        {"class": "EvLog", "msg": "broken begins"}, {"class": "EvPlayFace", "face": 1}]}},
    {"storyKey": "no-chat", "hasFlag": false, "events": {"class": "EvLog", "msg": "no chat"}},
    {"storyKey": "no-bonus", "hasFlag": false, "events": {"class": "EvLog", "msg": "no bonus"}},
    {"storyKey": "name", "hasFlag": false}]})";

// The heroine's talk: row 0 (small talk) offered only with flag 2, row 1 a story with a badge
// that holds, row 2 the daily bonus, row 3 a story that fails, row 4 quits.
constexpr const char* kTalks = R"({
  "menus": {"entry": {"hasDialogue": false, "rows": [
      {"nameKey": "chat", "choiceType": 3, "condition": {"class": "EvC_Flag", "flag": 2}},
      {"nameKey": "story", "choiceType": 0, "story": "s1", "badge": {"class": "EvC_True"}},
      {"nameKey": "bonus", "choiceType": 5},
      {"nameKey": "broken", "choiceType": 0, "story": "broken"},
      {"nameKey": "quit", "choiceType": 9}]}},
  "greetings": {"hello": [{"localKey": "hello"}], "bye": [{"localKey": "bye"}]},
  "talks": {"heroine": {"startGreeting": "hello", "finishGreeting": "bye", "entryTalk": "entry",
      "noChatStory": "no-chat", "noDailyBonus": "no-bonus", "entryStory": "name",
      "nameChangeSuccessStory": "name", "nameUnchangedStory": "name",
      "changeNotAllowedStory": "name"}}})";

// Adds a menu of six buttons to the story fixture. The heroine's menu has five rows and the bar's
// two, so at least one button is left without a row and has to stay hidden.
class TalkTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        choices_ = engine::GameObject::Create("Choices")->AddComponent<TalkChoices>();
        // The order of creation is the order in the list, and a button's index there is the row it
        // stands for; Press, Badged and Shown all count on that.
        for (int i = 0; i < 6; ++i) {
            auto* go = engine::GameObject::Create("Choice" + std::to_string(i),
                                                  choices_->gameObject()->transform());
            auto* choice = go->AddComponent<TalkChoiceBtn>();
            choice->btn = go->AddComponent<MyButton>();
            choice->textUI = go->AddComponent<engine::Text>();
            choice->badgeObj = engine::GameObject::Create("Badge", go->transform());
            choices_->choices.push_back(choice);
        }
        // Binding waits until the list is full, because Press works through the buttons' onClick
        // and an empty list would give nothing to bind.
        choices_->BindButtons();
        // The menu starts switched off, so finding it active later proves that a talk opened it,
        // and finding it inactive proves that none did.
        choices_->gameObject()->SetActive(false);
        ui_.talk->talkChoices = choices_;
    }

    // Replaces both file lists and reads the catalogue again. The counter is static, so names keep
    // rising across the tests of one process: the first call uses test/talk-stories1 and
    // test/talks1, the next one 2, and no call overwrites data an earlier one put there.
    void LoadTalks(const std::string& stories, const std::string& talks) {
        static int serial = 0;
        const std::string n = std::to_string(++serial);
        engine::Assets::Put("test/talk-stories" + n, engine::Json::parse(stories));
        engine::Assets::Put("test/talks" + n, engine::Json::parse(talks));
        catalogue_->storyFiles = {"test/talk-stories" + n};
        catalogue_->talkFiles = {"test/talks" + n};
        // A fault in the data leaves here as a StoryDataError. A test that loads good data doesn't
        // catch it and so fails at once.
        catalogue_->Setup(main_);
    }

    // Reads each button's own switch and not its parent's, so the result tells which rows were
    // filled in, not whether the menu itself is open. Check the menu's own object for that.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (TalkChoiceBtn* c : choices_->choices) shown.push_back(c->gameObject()->activeSelf());
        return shown;
    }
    // The index is that of the button, hidden rows counted, and must lie within the six buttons
    // since it goes unchecked into the list.
    bool Badged(int i) const {
        return choices_->choices[static_cast<std::size_t>(i)]->badgeObj->activeSelf();
    }
    // Fires the click handlers directly, without a touch and without asking whether the button is
    // shown. The three frames give the waiting talk time to take the choice and run the story
    // behind it.
    void Press(int i) {
        choices_->choices[static_cast<std::size_t>(i)]->btn->onClick.Invoke();
        for (int f = 0; f < 3; ++f) Frame();
    }
    // The line on screen is read: a finger down and up after the line's first half second.
    static void ReadLine() {
        // Forty frames of 1/60 second make about 0.67 seconds, which clears the half second with
        // some margin.
        for (int f = 0; f < 40; ++f) Frame();
        // Press and release go into separate frames, so that the code reading the input meets each
        // phase on its own.
        engine::Input::InjectTouch(0, {10, 10}, engine::TouchPhase::Began);
        Frame();
        engine::Input::InjectTouch(0, {10, 10}, engine::TouchPhase::Ended);
        Frame();
        // One frame handles the release; this further one lets the talk that waited for it carry
        // on to its close.
        Frame();
    }

    // A whole frame: input, the tasks of every phase, the components.
    static void Frame(float seconds = 1.0f / 60.0f) { engine::Runtime::Step(seconds); }

    TalkChoices* choices_ = nullptr;
};

// Faults come to light at two moments: those in menus and greetings when the catalogue is read,
// those in a talk's own keys when its use case is set up. In each case the message must name the
// file and the place within it.
TEST_F(TalkTest, ADataFaultStopsTheSetUpNamingItsFile) {
    struct Case {
        const char* what;
        std::string talks;
        // Only a part of the expected text, looked for anywhere in the error.
        const char* message;
    };
    const std::string greet = R"("greetings": {"g": [{"localKey": "x"}]})";
    const std::vector<Case> cases = {
        {"unknown row field",
         R"({"menus": {"m": {"rows": [{"nameKey": "a", "choiceType": 9, "colour": 1}]}}})",
         "menus.m.rows[0]: unknown field \"colour\""},
        {"unknown type", R"({"menus": {"m": {"rows": [{"choiceType": 4}]}}})",
         "choiceType is not a choice type"},
        {"story row without story", R"({"menus": {"m": {"rows": [{"choiceType": 0}]}}})",
         "a Story row names no story"},
        {"row naming no story",
         R"({"menus": {"m": {"rows": [{"choiceType": 0, "story": "gone"}]}}})",
         "menus.m.rows[0]: no story \"gone\""},
        {"sub-menu naming no menu",
         R"({"menus": {"m": {"rows": [{"choiceType": 1, "choiceTable": "gone"}]}}})",
         "no menu \"gone\""},
        {"bad badge condition",
         R"({"menus": {"m": {"rows": [{"choiceType": 9, "badge": {"class": "EvC_Nope"}}]}}})",
         "menus.m.rows[0].badge (EvC_Nope): unknown condition class"},
        {"greetings without lines", R"({"greetings": {"g": []}})", "greetings.g"},
        {"unknown section", R"({"menu": {}})", "unknown field \"menu\""},
    };
    // The stories are the same good ones in each case, so the fault can only lie in the talks. The
    // key "gone" works as a missing story because kStories has none of that name.
    for (const Case& c : cases) {
        try {
            LoadTalks(kStories, c.talks);
            // ADD_FAILURE records the failure and goes on, so one case that throws nothing doesn't
            // keep the others from running.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const events::StoryDataError& e) {
            const std::string text = e.what();
            // The serial number is left out because it depends on how many loads came before. The
            // stem is still enough to tell the files apart: "test/talk-stories1" doesn't contain
            // "test/talks".
            EXPECT_NE(text.find("test/talks"), std::string::npos) << c.what << ": " << text;
            EXPECT_NE(text.find(c.message), std::string::npos) << c.what << ": " << text;
        }
    }
    // The talk's own keys are resolved by its use case's set-up.
    std::string talks = kTalks;
    // Ten is the length of "no-bonus" with its two quotes. The text occurs once in kTalks, as the
    // value of noDailyBonus, so no other key changes.
    talks.replace(talks.find("\"no-bonus\""), 10, "\"gone\"");
    // Stands outside the try on purpose: reading the catalogue must accept this file, and only the
    // set-up below may refuse it.
    LoadTalks(kStories, talks);
    try {
        main_->useCase->talk.Setup(main_);
        ADD_FAILURE() << "a talk key naming no story was taken";
    } catch (const events::StoryDataError& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("test/talks"), std::string::npos) << text;
        EXPECT_NE(text.find("talks.heroine.noDailyBonus: no story \"gone\""), std::string::npos)
            << text;
    }
}

TEST_F(TalkTest, TheMenuKeepsHiddenRowsInPlaceAndBadgesTheDailyBonusWhileReceivable) {
    LoadTalks(kStories, kTalks);
    UseCase_Talk& talk = main_->useCase->talk;
    // Comes after the load, since the set-up resolves the talk's keys against the catalogue as it
    // is then.
    talk.Setup(main_);
    FakeBonus bonus;
    // Registered only after the talk's set-up, so the badge has to be worked out when the menu
    // opens. The bonus is declared first and therefore outlives this registration.
    engine::ScopedService<ILoginBonusState> fake(bonus);
    // The second pass also shows that the first one ended properly, because the same talk must
    // open its menu anew.
    for (const bool receivable : {false, true}) {
        bonus.receivable = receivable;
        engine::LogCapture log;
        talk.OnTalkClick();
        Frame();
        // Button 0 is off because flag 2 isn't set, and button 5 because there is no sixth row. If
        // rows closed up over the hidden one, the gap would be at the end instead.
        EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true, true, false}));
        EXPECT_TRUE(Badged(1));
        EXPECT_EQ(Badged(2), receivable);
        Press(1);  // row 1 stays button 1 with row 0 hidden
        EXPECT_TRUE(log.Contains("s1 line"));
        ReadLine();  // the closing line
        EXPECT_TRUE(log.Contains("Finish"));
        EXPECT_EQ(ui_.talk->hides, ui_.talk->shows) << "the talk screen stays";
    }
}

// The failure cuts the talk short, so "Finish" is not logged, yet the screen must still be hidden
// as often as it was shown.
TEST_F(TalkTest, AStoryThatFailsHidesTheTalkScreen) {
    LoadTalks(kStories, kTalks);
    UseCase_Talk& talk = main_->useCase->talk;
    talk.Setup(main_);
    engine::LogCapture log;
    talk.OnTalkClick();
    Frame();
    const int shows = ui_.talk->shows;
    // Without this the later comparison of hides and shows could pass as 0 against 0.
    EXPECT_GT(shows, 0);
    Press(3);
    EXPECT_TRUE(log.Contains("broken begins"));
    EXPECT_TRUE(log.Contains("heroine talk failed"));
    EXPECT_FALSE(log.Contains("Finish"));
    EXPECT_EQ(ui_.talk->hides, ui_.talk->shows);
    // The next press opens the menu again.
    talk.OnTalkClick();
    Frame();
    EXPECT_TRUE(Shown()[4]);
}

// The unused stories are listed without events because the rows and keys of kTalks name them, and
// a name that resolves to nothing is an error.
TEST_F(TalkTest, AWaitingEventChatPlaysInsteadOfTheMenuAndTheNextOneWaitsAfterIt) {
    LoadTalks(R"({"stories": [
        {"storyKey": "first-chat", "trigger": 21, "priority": 2, "flag": 2, "showBadge": true,
         "events": {"class": "EvLog", "msg": "first chat"}},
        {"storyKey": "second-chat", "trigger": 21, "priority": 1, "flag": 3,
         "events": {"class": "EvLog", "msg": "second chat"}},
        {"storyKey": "s1", "hasFlag": false},
        {"storyKey": "broken", "hasFlag": false},
        {"storyKey": "no-chat", "hasFlag": false},
        {"storyKey": "no-bonus", "hasFlag": false},
        {"storyKey": "name", "hasFlag": false}]})",
              kTalks);
    UseCase_Talk& talk = main_->useCase->talk;
    talk.Setup(main_);
    // Called by hand just this once. After the first chat the talk has to find the second one
    // itself, which the later check of nextEventChat relies on.
    talk.CheckEventChat();
    ASSERT_TRUE(talk.HasNextEventChat());
    EXPECT_EQ(talk.nextEventChat, "first-chat");
    engine::LogCapture log;
    talk.OnTalkClick();
    // Nothing is pressed here: with no menu to answer, the frames alone must bring the chat to its
    // end.
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_TRUE(log.Contains("first chat"));
    EXPECT_FALSE(choices_->gameObject()->activeSelf()) << "no menu";
    EXPECT_FALSE(log.Contains("Finish"));
    // The first chat is used up by being played, so the one with priority 1 moves up; it waits for
    // a tap of its own and doesn't follow on directly.
    ASSERT_TRUE(talk.HasNextEventChat());
    EXPECT_EQ(talk.nextEventChat, "second-chat");
    talk.OnTalkClick();
    for (int f = 0; f < 10; ++f) Frame();
    EXPECT_TRUE(log.Contains("second chat"));
    EXPECT_FALSE(talk.HasNextEventChat());
}

// "bar-chat" and "z-first" carry a flag and are told once. "z-normal" has hasFlag false and can be
// told again and again.
constexpr const char* kBarStories = R"({"stories": [
    {"storyKey": "bar-chat", "trigger": 41, "flag": 1470,
     "events": {"class": "EvLog", "msg": "bartender chat"}},
    {"storyKey": "no-chat", "hasFlag": false, "events": {"class": "EvLog", "msg": "no chat"}},
    {"storyKey": "z-first", "flag": 1400, "events": {"class": "EvLog", "msg": "zovovo first"}},
    {"storyKey": "z-normal", "hasFlag": false,
     "events": {"class": "EvLog", "msg": "zovovo normal"}}]})";

// Both talks open the same menu, so button 0 is small talk and button 1 quits for either of them.
constexpr const char* kBarTalks = R"({
  "menus": {"bar": {"hasDialogue": false, "rows": [
      {"nameKey": "chat", "choiceType": 3, "badge": {"class": "EvC_Flag", "flag": 1471}},
      {"nameKey": "quit", "choiceType": 9}]}},
  "greetings": {"hello": [{"localKey": "hello"}], "bye": [{"localKey": "bye"}]},
  "talks": {
    "bartender": {"startGreeting": "hello", "finishGreeting": "bye", "entryTalk": "bar",
        "noChatStory": "no-chat"},
    "zovovo": {"startGreeting": "hello", "finishGreeting": "bye", "entryTalk": "bar",
        "firstStory": "z-first", "normalStory": "z-normal", "noChatStory": "no-chat"}}})";

TEST_F(TalkTest, TheSilentBartenderSaysOneStoryAndFallsBackToTheNoChatStory) {
    LoadTalks(kBarStories, kBarTalks);
    // A use case of the test's own, separate from those in main_, so it needs its own Setup before
    // the first tap.
    UseCase_TalkBartender bartender;
    bartender.Setup(main_);
    flags().SetOn(FlagType::BartenderSilent);
    // The first small-talk story marks itself played, so the second tap has none left.
    for (const char* line : {"bartender chat", "no chat"}) {
        // A fresh capture for each tap, so the second can't pass on a line logged by the first.
        engine::LogCapture log;
        bartender.OnTalkClick();
        for (int f = 0; f < 10; ++f) Frame();
        EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_FALSE(choices_->gameObject()->activeSelf()) << "no menu";
        EXPECT_EQ(ui_.talk->hides, ui_.talk->shows) << "closed without a closing line";
    }
    // Not silent: the menu, whose badge follows its row's condition.
    flags().SetOff(FlagType::BartenderSilent);
    // The badge is asked for with no menu open. It depends on the condition of row 0, which fails
    // until the flag is set on the next line.
    EXPECT_FALSE(bartender.GetHasBadge());
    flags().SetOn(FlagType::TalkBartenderWhat);
    EXPECT_TRUE(bartender.GetHasBadge());
    bartender.OnTalkClick();
    Frame();
    EXPECT_TRUE(Badged(0));
    EXPECT_TRUE(Shown()[1]);
}

TEST_F(TalkTest, ZovovoTellsHerFirstStoryOnceThenHerNormalOneUntilTheReunion) {
    LoadTalks(kBarStories, kBarTalks);
    UseCase_TalkZovovo zovovo;
    zovovo.Setup(main_);
    // Three taps, not two: the third shows that the normal story isn't used up as the first one
    // is.
    for (const char* line : {"zovovo first", "zovovo normal", "zovovo normal"}) {
        engine::LogCapture log;
        zovovo.OnTalkClick();
        for (int f = 0; f < 10; ++f) Frame();
        EXPECT_TRUE(log.Contains(line)) << line;
        EXPECT_FALSE(choices_->gameObject()->activeSelf()) << line << ": no menu";
        EXPECT_EQ(ui_.talk->hides, ui_.talk->shows) << line;
    }
    // Set by the telling itself, as the test doesn't touch this flag; it is what moves her on to
    // the normal story.
    EXPECT_TRUE(flags().IsTrue(FlagType::FirstZovovoStory));
    // From here a tap opens the menu where it used to tell a story straight away.
    flags().SetOn(FlagType::ReunionBartender);
    zovovo.OnTalkClick();
    Frame();
    EXPECT_TRUE(choices_->gameObject()->activeSelf());
    Press(0);  // no Zovovo small talk: the no-chat story, then the closing line
    ReadLine();
    EXPECT_EQ(ui_.talk->hides, ui_.talk->shows);
}

TEST_F(TalkTest, ATalkKeepsItsMenuWhenTheCatalogueIsReadAgainAndFailsCleanlyOnAGoneStory) {
    LoadTalks(kBarStories, kBarTalks);
    UseCase_TalkBartender bartender;
    bartender.Setup(main_);
    // The catalogue read again from other files, the bar's talk not set up again.
    catalogue_->talkFiles.clear();
    // The new data has one unrelated story and no menus, so the badge and the menu seen below can
    // only come from what the talk kept at its Setup.
    Load(R"({"stories": [{"storyKey": "other", "hasFlag": false}]})");
    flags().SetOn(FlagType::TalkBartenderWhat);
    EXPECT_TRUE(bartender.GetHasBadge());
    engine::LogCapture log;
    bartender.OnTalkClick();
    Frame();
    Press(0);  // small talk: its fallback story is gone
    // The menu was kept but stories are looked up when needed, so the fault shows only at this
    // point. It must end in a log line and a hidden screen, not in an exception that reaches the
    // test.
    EXPECT_TRUE(log.Contains("bartender talk failed"));
    EXPECT_EQ(ui_.talk->hides, ui_.talk->shows);
}

// The record is needed before the screen: with none for id 4242 the talk logs the id and stops,
// having shown nothing and kept no current soldier.
TEST_F(TalkTest, ASoldierWhoseRecordCannotBeHadOpensNothing) {
    engine::LogCapture log;
    main_->useCase->talkUniqueSoldier.OnTalkClick(4242);
    Frame();
    EXPECT_TRUE(log.Contains("指定されたユニーク兵士が存在しません. uniqueId=4242"));
    EXPECT_EQ(ui_.talk->shows, 0);
    EXPECT_EQ(main_->useCase->talkUniqueSoldier.currentUniqueSoldierData, nullptr);
}

}  // namespace
}  // namespace solvane::storytest
