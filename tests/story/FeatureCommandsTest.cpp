// The store-rating request a story makes: each rating, each outcome of the platform's prompt,
// and the once-only rule.
#include <string>
#include <vector>

#include "StoryTestSupport.h"
#include "app/screens/ReviewScreens.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "platform/AppReviewer.h"
#include "save/UserData.h"

namespace solvane::storytest {
namespace {

// Answers with a preset rating without any wait of its own and counts the requests, since the
// once-only rule can be checked only by how often the player was asked.
struct FakeRating : IAppReviewUI {
    int32_t answer = 5;
    int asked = 0;
    engine::Task<int32_t> RequestAndShowAsync() override {
        ++asked;
        co_return answer;
    }
};

struct FakeFeedback : IBadAppReviewResultUI {
    int shown = 0;
    engine::Task<> ShowAsync() override {
        ++shown;
        co_return;
    }
};

class FeatureCommandsTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        Load(R"({"stories": [
            {"storyKey": "review", "hasFlag": false, "events": {"class": "AppReview"}}]})");
    }
    void TearDown() override {
        // The switch is static, so it outlives the fixture. The last case below leaves it false,
        // which would carry over into later tests in the same run.
        platform::AppReviewer::SetSucceeds(true);
        StoryTest::TearDown();
    }
    void PlayStory(const std::string& key) {
        engine::Task<> t = catalogue_->Play(key, false, false);
        RunUntilDone(t);
    }
    int32_t Stored() { return save_->user().lastReviewValue; }
};

TEST_F(FeatureCommandsTest, TheRatingDecidesWhatIsStoredAndWhatFollows) {
    struct Case {
        const char* what;
        int32_t rating;
        bool promptWorks;
        int32_t stored;  // -1: nothing
        bool feedback;
        bool storePage;
    };
    // The prompt's outcome matters only for high ratings: a five whose prompt fails stores nothing
    // and opens the store page, while a two with the same failure still stores 2 and shows the
    // feedback screen.
    const std::vector<Case> cases = {
        {"five, the prompt works", 5, true, 5, false, false},
        {"five, the prompt fails", 5, false, -1, false, true},
        {"four, the prompt works", 4, true, 4, false, false},
        {"later", -1, true, -1, false, false},
        {"three", 3, true, 3, true, false},
        {"two", 2, false, 2, true, false},
    };
    for (const Case& c : cases) {
        // All cases share one save, so each has to start unrated. Without this, the 5 stored by
        // the first case would keep the second from asking.
        save_->user().lastReviewValue = -1;
        save_->user().Save(false);
        FakeRating rating;
        rating.answer = c.rating;
        FakeFeedback feedback;
        // Declared after the fakes, so the registrations end before the objects they point to are
        // destroyed.
        engine::ScopedService<IAppReviewUI> r(rating);
        engine::ScopedService<IBadAppReviewResultUI> f(feedback);
        platform::AppReviewer::SetSucceeds(c.promptWorks);
        engine::LogCapture log;
        PlayStory("review");
        EXPECT_EQ(rating.asked, 1) << c.what;
        EXPECT_EQ(Stored(), c.stored) << c.what;
        EXPECT_EQ(feedback.shown, c.feedback ? 1 : 0) << c.what;
        EXPECT_EQ(log.Contains("OpenURL: "), c.storePage) << c.what;
        // What was stored reached the file.
        StartSave();
        EXPECT_EQ(Stored(), c.stored) << c.what;
        // Rated: never asked again; not rated: asked again.
        rating.asked = 0;
        PlayStory("review");
        // A five stored 5, so no second request is expected; "later" left -1, so exactly one is.
        EXPECT_EQ(rating.asked, c.stored > 0 ? 0 : 1) << c.what;
    }
}

}  // namespace
}  // namespace solvane::storytest
