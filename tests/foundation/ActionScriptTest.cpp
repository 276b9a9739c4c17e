/*
 * Checks a small script language that runs named actions at given frames, and a registry of
 * buttons that can be pressed by name. Parse checks a text against the fixture's verbs and refuses
 * bad lines at once, while RunDue later runs the lines whose frame has come. Three of the four
 * verbs write to the fixture's log, so the tests read from it what ran and in which order; the
 * fourth throws.
 */
#include "foundation/ActionScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ScriptButtons.h"

namespace solvane {
namespace {

// The handlers capture this fixture's address, so it must not be copied or moved once built, and
// it has to outlive any script that runs its verbs.
struct Fixture {
    ActionVerbs verbs;
    std::vector<std::string> log;
    bool ready = false;

    Fixture() {
        ActionVerb die;
        die.name = "die";
        die.run = [this](const ActionCall& c) { log.push_back(std::to_string(c.frame) + " die"); };
        verbs.Add(die);
        ActionVerb ads;
        ads.name = "ads";
        ads.usage = "OUTCOME";
        // Equal bounds mean exactly one argument. The other verbs set no bounds and take none, as
        // the refused "5 die now" shows.
        ads.minArgs = ads.maxArgs = 1;
        // An empty result accepts the arguments; other text becomes the reason in the error. The
        // check runs while parsing, so a bad outcome is refused before any frame has run.
        ads.check = [](const std::vector<std::string>& args) {
            return args[0] == "success" || args[0] == "cancel"
                       ? std::string()
                       : "unknown outcome \"" + args[0] + "\"";
        };
        ads.run = [this](const ActionCall& c) {
            log.push_back(std::to_string(c.frame) + " ads " + c.args[0]);
        };
        verbs.Add(ads);
        ActionVerb boom;
        boom.name = "boom";
        boom.run = [](const ActionCall&) { throw std::runtime_error("nothing to blow up"); };
        verbs.Add(boom);
        ActionVerb wait;
        wait.name = "wait";
        // Asked on each attempt, so a test can release the waiting line by setting the flag.
        wait.ready = [this](const ActionCall&) { return ready; };
        // Counted from the line's own frame: a line for frame 10 still waits at 14 and fails at
        // 15.
        wait.maxWaitFrames = 5;
        wait.waitFailure = [](const ActionCall&) { return std::string("gave up"); };
        wait.run = [this](const ActionCall& c) {
            log.push_back(std::to_string(c.frame) + " wait");
        };
        verbs.Add(wait);
    }
};

TEST(ActionScriptTest, BadLinesAreRefusedNamingFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text only has to occur somewhere in the message, so some rows give just its beginning.
    // Comments and blank lines count towards the line number, and the known verbs are listed by
    // name, not in the order they were added.
    const Case cases[] = {
        {"10 die\nfly", "play.txt:2: expected \"FRAME ACTION [ARGS...]\", got \"fly\""},
        {"ten die", "play.txt:1: the frame must be a whole number of 1 or more, got \"ten\""},
        {"0 die", "play.txt:1: the frame must be a whole number of 1 or more, got \"0\""},
        {"-4 die", "play.txt:1: the frame must be a whole number of 1 or more"},
        {"12x die", "play.txt:1: the frame must be a whole number"},
        {"# note\n\n5 fly", "play.txt:3: unknown action \"fly\" (known: ads, boom, die, wait)"},
        {"5 ads", "play.txt:1: ads takes 1 argument(s), got 0 (usage: ads OUTCOME)"},
        {"5 die now", "play.txt:1: die takes 0 argument(s), got 1 (usage: die)"},
        {"5 ads maybe", "play.txt:1: ads: unknown outcome \"maybe\" (usage: ads OUTCOME)"},
    };
    Fixture f;
    for (const Case& c : cases) {
        try {
            ActionScript::Parse(c.text, "play.txt", f.verbs);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ActionScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

TEST(ActionScriptTest, RunsDueLinesByFrameKeepingFileOrderWithinAFrame) {
    Fixture f;
    ActionScript s = ActionScript::Parse(
        "30 die\r\n  # comment\n10 ads success\n10 ads cancel\n20 die\n", "p", f.verbs);
    // The indented comment is no action, which leaves four. The first line ends in "\r\n" and
    // still parses as a plain "die".
    EXPECT_EQ(s.size(), 4u);
    s.RunDue(9);
    EXPECT_TRUE(f.log.empty());
    s.RunDue(10);
    s.RunDue(10);  // a frame seen twice runs nothing twice
    EXPECT_EQ(f.log, (std::vector<std::string>{"10 ads success", "10 ads cancel"}));
    // Frames 20 and 30 are both due by now, and 20 runs first although 30 stands first in the
    // file. The log shows the frame each line was written for, not 35.
    s.RunDue(35);  // frames skipped over still run their lines, in order
    EXPECT_EQ(f.log.size(), 4u);
    EXPECT_EQ(f.log[2], "20 die");
    EXPECT_TRUE(s.pending().empty());

    ActionScript late = ActionScript::Parse("100 die", "p", f.verbs);
    late.RunDue(50);
    ASSERT_EQ(late.pending().size(), 1u);
    EXPECT_EQ(late.pending()[0].line, 1);
}

TEST(ActionScriptTest, AFailingVerbNamesItsLineAndStopsTheLinesAfterIt) {
    Fixture f;
    ActionScript s = ActionScript::Parse("1 die\n2 boom\n3 die", "play.txt", f.verbs);
    s.RunDue(1);
    try {
        s.RunDue(3);
        FAIL();
    } catch (const ActionScriptError& e) {
        EXPECT_STREQ(e.what(), "play.txt:2: boom: nothing to blow up");
    }
    EXPECT_EQ(f.log.size(), 1u);
    EXPECT_EQ(s.pending().size(), 1u);
}

TEST(ActionScriptTest, AWaitingLineHoldsBackLaterLinesUntilReadyOrOutOfTime) {
    Fixture f;
    // Both lines are for frame 10. The second has nothing to wait for itself, yet it may not
    // overtake the first.
    ActionScript s = ActionScript::Parse("10 wait\n10 die", "p", f.verbs);
    s.RunDue(10);
    s.RunDue(12);
    EXPECT_TRUE(f.log.empty());
    f.ready = true;
    s.RunDue(13);
    EXPECT_EQ(f.log, (std::vector<std::string>{"10 wait", "10 die"}));

    f.ready = false;
    ActionScript never = ActionScript::Parse("10 wait", "p", f.verbs);
    never.RunDue(14);
    EXPECT_THROW(
        {
            try {
                never.RunDue(15);
            } catch (const ActionScriptError& e) {
                EXPECT_STREQ(e.what(), "p:1: wait: gave up");
                // Thrown on so that EXPECT_THROW sees the exception after its text has been
                // checked.
                throw;
            }
        },
        ActionScriptError);
}

TEST(ActionScriptTest, VerbTableRefusesDuplicatesAndMissingFilesAreNamed) {
    Fixture f;
    ActionVerb again;
    again.name = "die";
    again.run = [](const ActionCall&) {};
    EXPECT_THROW(f.verbs.Add(again), std::logic_error);
    try {
        ActionScript::Load("/nonexistent-folder/play.txt", f.verbs);
        FAIL();
    } catch (const ActionScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent-folder/play.txt"), std::string::npos);
    }
}

TEST(ScriptButtonsTest, PressesTheLatestOfferAndForgetsWithdrawnOnes) {
    ScriptButtons buttons;
    int first = 0, second = 0;
    int a = 0, b = 0;
    // The addresses of a and b serve only as owner marks: Withdraw removes what was offered with
    // the same address, and the values are not used.
    buttons.Offer(
        "close", [&first] { ++first; }, &a);
    buttons.Offer(
        "close", [&second] { ++second; }, &b);
    EXPECT_TRUE(buttons.Press("close"));
    EXPECT_EQ(second, 1);
    buttons.Withdraw(&b);
    EXPECT_TRUE(buttons.Press("close"));
    EXPECT_EQ(first, 1);
    // A press that hides its own screen withdraws the entry under it.
    buttons.Offer(
        "ok", [&buttons, &a] { buttons.Withdraw(&a); }, &a);
    // The pressed entry and the older "close" have the same owner, so the action removes its own
    // entry while it is running. The press must still finish and return true.
    EXPECT_TRUE(buttons.Press("ok"));
    EXPECT_FALSE(buttons.IsOffered("close"));
    EXPECT_FALSE(buttons.Press("close"));
}

}  // namespace
}  // namespace solvane
