// The stand-ins of the caption and the curse lines: each takes the time its screen takes and
// shows what it was given.
#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "engine/Task.h"
#include "engine_ui/UiFixture.h"
#include "ui/standins/StoryStandIns.h"

namespace solvane {
namespace {

class StoryStandInsTest : public uitest::UiTest {
protected:
    // Frames of 1/60 s until the task ends; how many it took (at most `limit`).
    static int FramesUntilDone(const engine::Task<>& task, int limit = 600) {
        int frames = 0;
        while (!task.IsCompleted() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(StoryStandInsTest, CaptionAndCurseLinesTakeTheirTimeAndLogWhatTheyShow) {
    engine::LogCapture log;
    StandInBlackCenterDialogueUI caption;
    caption.Setup(true);
    engine::Task<> shown = caption.Play("{You} woke up.", 0.5f);
    EXPECT_FALSE(shown.IsCompleted());
    const int captionFrames = FramesUntilDone(shown);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_NEAR(captionFrames, 30, 2);
    EXPECT_EQ(caption.layer().text(), "{You} woke up.") << "the caption keeps its placeholder";
    EXPECT_FALSE(caption.layer().shown()) << "nothing is drawn headless";

    // No lines still waits the closing 1.2 s.
    for (const int count : {0, 24}) {
        StandInCurseWordsUI curse;
        engine::Task<> burst = curse.Play(count);
        const int frames = FramesUntilDone(burst);
        EXPECT_TRUE(burst.IsCompleted()) << count;
        EXPECT_NEAR(frames, 72, 2) << count;
    }
    EXPECT_TRUE(log.Contains("BlackCenterDialogueUI: {You} woke up."));
    EXPECT_TRUE(log.Contains("CurseWordsUI: 24 lines"));
}

TEST_F(StoryStandInsTest, ACaptionCutShortEndsQuietly) {
    engine::Task<> cut;
    {
        StandInBlackCenterDialogueUI caption;
        cut = caption.Play("gone", 1.0f);
    }
    FramesUntilDone(cut);
    EXPECT_TRUE(cut.IsCompleted());
}

}  // namespace
}  // namespace solvane
