// The story's text effects and the rating request: how long each takes, what it shows and hides,
// the stars each showing starts from, what each button answers, and what an unwatched screen
// answers by itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Task.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine_ui/UiFixture.h"
#include "screens/dialogs/AppReviewScreens.h"
#include "screens/dialogs/StoryTextScreens.h"
#include "ui/MyButton.h"

namespace {

using namespace solvane;

// Runs the caption, the curse burst, the rating request and the apology frame by frame, and checks
// what each shows, hides and returns. SetUp builds the screens under a new canvas and looks them
// up by type. A test starts a task on one of them and steps frames until it ends, then reads the
// screen's state or the task's result. Screens are reused within a test, so several checks are
// about what one showing leaves for the next.
class StoryAndReviewScreensTest : public uitest::UiTest {
protected:
    void SetUp() override {
        engine::Transform* root = MakeCanvas("root")->transform();
        BuildStoryTextScreens(root);
        BuildAppReviewScreens(root);
        caption_ = engine::Object::FindObjectOfType<BlackCenterDialogueUI>(true);
        curse_ = engine::Object::FindObjectOfType<CurseWordsUI>(true);
        review_ = engine::Object::FindObjectOfType<AppReviewUI>(true);
        bad_ = engine::Object::FindObjectOfType<BadAppReviewResultUI>(true);
        // A fatal failure here keeps the test body from running, so the tests use the four
        // pointers without checking them.
        ASSERT_TRUE(caption_ && curse_ && review_ && bad_);
    }
    // Frames of 1/60 s until the task ends; how many it took (at most `limit`).
    template <class T>
    static int FramesUntilDone(const engine::Task<T>& task, int limit = 600) {
        // A task that is already over gives 0. At the limit the count comes back as if it had
        // ended, so callers that need the end also check IsCompleted. The default 600 frames are
        // 10 s.
        int frames = 0;
        while (!task.IsCompleted() && frames < limit) {
            Frame();
            ++frames;
        }
        return frames;
    }
    // "+" for a star in the chosen colour, "-" for one in the other.
    std::string Stars() const {
        std::string stars;
        // With three of five stars in the chosen colour this gives "+++--".
        for (const engine::Image* star : review_->starImages)
            stars += star->color() == review_->enabledStarColor ? "+" : "-";
        return stars;
    }
    BlackCenterDialogueUI* caption_ = nullptr;
    CurseWordsUI* curse_ = nullptr;
    AppReviewUI* review_ = nullptr;
    BadAppReviewResultUI* bad_ = nullptr;
};

TEST_F(StoryAndReviewScreensTest, TheCaptionShowsForItsTimeAndTheFirstPlaysEndHidesIt) {
    caption_->Setup(true);
    EXPECT_EQ(caption_->background->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(caption_->textUI->color(), (engine::Color{0, 0, 0, 1}));
    caption_->Setup(false);
    EXPECT_EQ(caption_->background->color(), (engine::Color{0, 0, 0, 1}));

    // Half a millisecond is no wait at all, yet the screen still comes and goes once.
    engine::Task<> blink = caption_->Play("blink", 0.0005f);
    EXPECT_TRUE(caption_->gameObject()->activeSelf());
    EXPECT_LE(FramesUntilDone(blink), 1);
    EXPECT_FALSE(caption_->gameObject()->activeSelf());

    // The first play lasts 0.5 s, or 30 frames. Ten pass before the second starts, so about 20 are
    // left. Both plays share one text and one screen, which is why the later text shows at once
    // while the earlier end still hides it.
    engine::Task<> first = caption_->Play("first", 0.5f);
    for (int i = 0; i < 10; ++i) Frame();
    engine::Task<> second = caption_->Play("second", 1.0f);
    EXPECT_EQ(caption_->textUI->text(), "second");
    const int firstFrames = FramesUntilDone(first);
    EXPECT_NEAR(firstFrames, 20, 2);
    EXPECT_FALSE(caption_->gameObject()->activeSelf()) << "the first play's end hides the screen";
    EXPECT_FALSE(second.IsCompleted());
    // The second play runs on behind the hidden screen for about 40 of its 60 frames and must
    // still complete.
    FramesUntilDone(second);
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(StoryAndReviewScreensTest, ACurseBurstScattersItsWordsThenLeavesNoneBehind) {
    engine::Task<> none = curse_->Play(0);
    EXPECT_TRUE(curse_->gameObject()->activeSelf());
    // 1.2 s at 60 frames a second is 72 frames.
    EXPECT_NEAR(FramesUntilDone(none), 72, 2) << "no words still waits the closing 1.2 s";
    EXPECT_FALSE(curse_->gameObject()->activeSelf());

    // One seed scatters the words the same way twice.
    std::vector<std::vector<float>> runs;
    for (int run = 0; run < 2; ++run) {
        // Seeding again before each run gives both bursts the same random sequence.
        engine::Random::InitState(11);
        engine::Task<> burst = curse_->Play(24);
        std::vector<float> placed;
        int most = 0;
        while (!burst.IsCompleted() && placed.size() < 2000) {
            Frame();
            most = std::max(most, curse_->wordsShown());
            const engine::Transform* words = curse_->parent;
            // The first word's x is taken in each frame that has a word, so comparing the runs
            // compares its whole path and its length, not just one position.
            if (words->childCount() > 0) placed.push_back(words->GetChild(0)->position().x);
        }
        ASSERT_TRUE(burst.IsCompleted());
        // At its peak the burst has all 24 words on screen together.
        EXPECT_EQ(most, 24);
        Frame();  // destroyed objects leave at the frame's end
        EXPECT_EQ(curse_->wordsShown(), 0);
        EXPECT_FALSE(curse_->gameObject()->activeSelf());
        runs.push_back(placed);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(StoryAndReviewScreensTest, EveryShowingStartsAtFiveStarsAndTheButtonsAnswer) {
    // One screen serves the cases in turn, so the second pass, for example, would show a leftover
    // if the stars were not set back to five.
    struct Case {
        std::vector<int> stars;  // stars pressed in order
        bool later;
        int answer;
        const char* shown;
    };
    const Case cases[] = {
        {{}, false, 5, "+++++"},  // untouched
        {{3}, false, 3, "+++--"},
        {{1, 4}, false, 4, "++++-"},
        {{2}, true, -1, "++---"},  // later keeps nothing
    };
    for (const Case& c : cases) {
        engine::Task<int32_t> asked = review_->RequestAndShowAsync();
        EXPECT_EQ(Stars(), "+++++");
        for (const int star : c.stars)
            review_->starButtons[static_cast<std::size_t>(star - 1)]->onClick.Invoke();
        EXPECT_EQ(Stars(), c.shown);
        (c.later ? review_->laterButton : review_->submitButton)->onClick.Invoke();
        FramesUntilDone(asked);
        ASSERT_TRUE(asked.IsCompleted());
        EXPECT_EQ(asked.GetResult(), c.answer) << c.shown;
    }
}

TEST_F(StoryAndReviewScreensTest, UnwatchedTheRatingSaysLaterAndTheApologyCloses) {
    engine::Task<int32_t> asked = review_->RequestAndShowAsync();
    // No button is pressed. A request that never ended would return the limit of 600 here, far
    // above the 60 frames allowed below.
    const int frames = FramesUntilDone(asked);
    ASSERT_TRUE(asked.IsCompleted());
    EXPECT_EQ(asked.GetResult(), AppReviewUI::kLater);
    EXPECT_LT(frames, 60);

    engine::Task<> apology = bad_->ShowAsync();
    EXPECT_TRUE(bad_->IsShown());
    FramesUntilDone(apology);
    EXPECT_TRUE(apology.IsCompleted());
    EXPECT_FALSE(bad_->IsShown());
}

}  // namespace
