// The bar's white cover: it takes touches from the start of the white-out, is fully white when
// the white-out ends, and lets touches through once the white-in ends.
#include <gtest/gtest.h>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/ui/Image.h"
#include "engine_ui/UiFixture.h"
#include "screens/soldiers/BarScreenUI.h"

namespace solvane {
namespace {

// Builds the screen on a bare host object, without a canvas, and drives the fades frame by frame.
// Destroying the host takes the screen and its cover registration with it.
class BarScreenUITest : public uitest::UiTest {
protected:
    void SetUp() override {
        Clean();
        host_ = engine::GameObject::Create("Bar");
        screen_ = BuildBarScreenUI(host_->transform());
        ASSERT_NE(screen_, nullptr);
        ASSERT_NE(screen_->whiteOutImage, nullptr);
    }
    void TearDown() override {
        engine::Object::DestroyImmediate(host_);
        EXPECT_EQ(Screens::Find<IBarWhiteCover>(), nullptr) << "the cover leaves with its screen";
        Clean();
    }
    // Frames of 1/60 s until the task ends; how many it took.
    static int FramesUntilDone(const engine::Task<>& task) {
        int frames = 0;
        // The limit of 600 frames, ten seconds, turns a fade that never ends into a failed check
        // instead of a hanging test.
        while (!task.IsCompleted() && frames < 600) {
            Frame();
            ++frames;
        }
        return frames;
    }
    engine::Image& white() { return *screen_->whiteOutImage; }

    engine::GameObject* host_ = nullptr;
    BarScreenUI* screen_ = nullptr;
};

TEST_F(BarScreenUITest, TheWhiteOutCatchesTouchesAndEndsFullyWhite) {
    EXPECT_EQ(Screens::Find<IBarWhiteCover>(), screen_);
    EXPECT_FALSE(white().gameObject()->activeSelf()) << "hidden until the flow fades";

    engine::Task<> out = screen_->WhiteOutAsync(0.5f);
    EXPECT_TRUE(white().gameObject()->activeSelf());
    EXPECT_TRUE(white().raycastTarget()) << "touches are caught from the start";
    Frame();
    Frame();
    EXPECT_GT(white().color().a, 0.0f);
    EXPECT_LT(white().color().a, 1.0f) << "fading, not shown at once";
    // The two frames run above belong to the same fade and are added back: 0.5 s at 60 frames a
    // second is 30, with 2 frames of tolerance.
    const int frames = FramesUntilDone(out) + 2;
    EXPECT_NEAR(frames, 30, 2) << "half a second";
    EXPECT_FLOAT_EQ(white().color().a, 1.0f);

    engine::Task<> in = screen_->WhiteInAsync(0.3f);
    Frame();
    EXPECT_TRUE(white().raycastTarget()) << "still catching while it fades";
    FramesUntilDone(in);
    EXPECT_FLOAT_EQ(white().color().a, 0.0f);
    EXPECT_FALSE(white().raycastTarget());

    // The white-in is checked for a clear, untouchable image; switching the object itself off is
    // this call's part.
    screen_->HideWhite();
    EXPECT_FALSE(white().gameObject()->activeSelf());
}

// The fade is still running when its image is destroyed. The task must complete all the same and
// not touch the dead image.
TEST_F(BarScreenUITest, AWhiteInAfterTheScreenIsGoneEndsQuietly) {
    engine::Task<> in = screen_->WhiteInAsync(0.2f);
    engine::Object::DestroyImmediate(host_);
    // TearDown destroys host_, so it needs a live object in place of the one already gone.
    host_ = engine::GameObject::Create("Empty");
    FramesUntilDone(in);
    EXPECT_TRUE(in.IsCompleted());
}

}  // namespace
}  // namespace solvane
