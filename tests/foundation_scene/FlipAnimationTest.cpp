/*
 * Checks sprite flip-books and the animators that drive them, with the engine clock moved by hand
 * in exact steps. A flip-book holds frames and a time per frame; each update compares the clock
 * with the time of the last frame change, shows the next sprite, fires triggers and ends or wraps
 * according to the loop count. The animator sits on top: it picks an animation by index, hands it
 * to the flip-book, and when a one-shot ends moves on to its queue and then to a default loop.
 * Controller lookup and sprite mapping are tested without a scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/scene/FlipAnimation.h"

using engine::GameObject;
using engine::SpritePtr;
using namespace solvane::DraviUtils;

namespace {

// The number in the texture key is the frame index, which lets the tests read the shown frame back
// from the renderer. The prefix tells animations apart.
std::vector<SpritePtr> Frames(int n, const std::string& prefix = "f") {
    std::vector<SpritePtr> out;
    for (int i = 0; i < n; ++i)
        out.push_back(engine::Sprite::Create(prefix + std::to_string(i), {0, 0, 8, 8}));
    return out;
}

// The frame number a renderer shows, by its sprite's texture key ("f2" -> 2); -1 for none.
int Shown(const engine::SpriteRenderer* r) {
    // Drops exactly one character before parsing, so it works only for keys with a one-letter
    // prefix; std::stoi throws if no number follows.
    return r->sprite() ? std::stoi(r->sprite()->textureKey().substr(1)) : -1;
}

// Fixture for a single flip-book. Make has to run before the pointers are used, and calling it
// again points them at a new object.
class FlipAnimationTest : public ::testing::Test {
protected:
    // A flip-book on a sprite renderer; driven by hand (autoUpdate off) unless asked.
    void Make(bool autoUpdate = false) {
        GameObject* go = GameObject::Create("Unit");
        renderer = go->AddComponent<engine::SpriteRenderer>();
        book_ = go->AddComponent<FlipAnimSprRenderer>();
        book_->sprRenderer = renderer;
        book_->autoUpdate = autoUpdate;
    }
    // Steps of 1/16 s (exact in floats); the flip-book uses 1/8 s per frame.
    static void Tick() { engine::Runtime::Step(0.0625f); }

    // Both are set by Make and belong to the game object; the fixture does not delete them.
    engine::SpriteRenderer* renderer = nullptr;
    FlipAnimSprRenderer* book_ = nullptr;
};

}  // namespace

TEST_F(FlipAnimationTest, PlayOnceTimeline) {
    Make(true);
    book_->SetSprites(Frames(4), 0.125f);
    int completes = 0;
    book_->onComplete = [&] { ++completes; };
    // The timeline below counts from here and needs the clock to read 0 at this moment.
    book_->PlayOnce();
    EXPECT_EQ(Shown(renderer), 0);
    // Time after each step, and the frame shown then: a frame advances at the first update past
    // its time, counted from the update that showed the previous one.
    const std::vector<std::pair<float, int>> timeline = {
        {0.0625f, 0}, {0.125f, 0}, {0.1875f, 1}, {0.25f, 1},  {0.3125f, 1}, {0.375f, 2},
        {0.4375f, 2}, {0.5f, 2},   {0.5625f, 3}, {0.625f, 3}, {0.6875f, 3},
    };
    // The comparison with the frame time is strict: at 0.125 frame 0 still shows, at 0.1875 frame
    // 1 appears. The next change is then due after 0.1875 + 0.125 = 0.3125 and comes at 0.375, so
    // each frame lasts three steps rather than two.
    for (const auto& [time, frame] : timeline) {
        Tick();
        ASSERT_FLOAT_EQ(engine::Time::time(), time);
        EXPECT_EQ(Shown(renderer), frame) << "at " << time;
        EXPECT_FALSE(book_->isPaused()) << "at " << time;
    }
    Tick();  // 0.75: past the last frame's time
    EXPECT_TRUE(book_->isPaused());
    EXPECT_EQ(Shown(renderer), 3);  // the last frame stays on screen
    EXPECT_EQ(book_->currentIndex(), 0);
    EXPECT_EQ(completes, 1);
    // Further updates on a finished book must neither complete it again nor change the picture.
    for (int i = 0; i < 8; ++i) Tick();
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Shown(renderer), 3);
}

TEST_F(FlipAnimationTest, LoopCounts) {
    struct Case {
        int loopCount;
        int expectedCompletes;
        bool pausedAfter;
    };
    // Counts of 2 and 1 end after that many loops, while 0 and -1 both mean looping without end.
    for (const Case& c :
         {Case{2, 1, true}, Case{1, 1, true}, Case{0, 0, false}, Case{-1, 0, false}}) {
        engine::Runtime::Reset();
        Make();
        book_->SetSprites(Frames(2), 0.125f);
        book_->SetLoopCount(c.loopCount);
        int completes = 0, wraps = 0;
        book_->onComplete = [&] { ++completes; };
        book_->Play();
        std::vector<int> shownAtWrap;
        for (int i = 0; i < 40; ++i) {
            // With autoUpdate off the step only moves the clock, and OnUpdate is called by hand
            // because its return value is what the test needs.
            engine::Runtime::Step(0.0625f);
            // True means that the last frame's time has run out, both when the book wraps to frame
            // 0 and when it ends for good.
            if (book_->OnUpdate()) {
                ++wraps;
                shownAtWrap.push_back(Shown(renderer));
            }
        }
        EXPECT_EQ(completes, c.expectedCompletes) << c.loopCount;
        EXPECT_EQ(book_->isPaused(), c.pausedAfter) << c.loopCount;
        if (c.loopCount == 2) {
            EXPECT_EQ(shownAtWrap, (std::vector<int>{0, 1}));  // frame 0 again, then the end
        }
        if (c.loopCount < 1) {
            // Two frames of three steps make a loop of six, so 40 steps hold about six wraps; more
            // than 3 shows that looping goes on.
            EXPECT_GT(wraps, 3);
        }
    }
}

TEST_F(FlipAnimationTest, TriggersFireAtTheirFramesInEveryLoop) {
    struct Case {
        std::vector<FlipAnimationEventTrigger> triggers;
        std::vector<std::string> fired;  // over two loops of four frames
    };
    // The first case lists frame 3 before frame 1, yet the triggers fire in frame order, since
    // SetTriggers sorts them.
    const Case cases[] = {
        {{{3, "three"}, {1, "one"}}, {"one", "three", "one", "three"}},
        // A frame-0 trigger fires at both wraps, also the final one where frame 0 is not shown,
        // but not when the animation starts on frame 0.
        {{{0, "zero"}}, {"zero", "zero"}},
    };
    for (const Case& c : cases) {
        engine::Runtime::Reset();
        Make();
        FlipAnimInfo info;
        info.sprites = Frames(4);
        info.secPerFrame = 0.125f;
        book_->Set(info);
        book_->SetTriggers(c.triggers);
        std::vector<std::string> fired;
        book_->onEventTriggered = [&](const std::string& name) { fired.push_back(name); };
        book_->SetLoopCount(2);
        book_->Play();
        // Play shows frame 0 without firing anything; triggers fire only when an update reaches
        // their frame.
        EXPECT_TRUE(fired.empty());
        // Two loops of four frames at three steps each take 24 steps, so the limit of 40 only
        // guards against a book that does not end.
        for (int i = 0; i < 40 && !book_->isPaused(); ++i) {
            engine::Runtime::Step(0.0625f);
            book_->OnUpdate();
        }
        EXPECT_TRUE(book_->isPaused());
        EXPECT_EQ(fired, c.fired);
    }
}

TEST_F(FlipAnimationTest, SetTriggersKeepsTheOrderOfEqualFrames) {
    Make();
    book_->SetSprites(Frames(3));
    // The sort must be stable: b and c share frame 2 and keep the order in which they were given.
    book_->SetTriggers({{2, "b"}, {1, "a"}, {2, "c"}, {0, "z"}});
    std::vector<std::string> names;
    for (const auto& t : book_->triggers) names.push_back(t.name);
    EXPECT_EQ(names, (std::vector<std::string>{"z", "a", "b", "c"}));
    // With true as the second argument the list is taken as it stands, so the trigger for frame 2
    // stays ahead of the one for frame 1.
    book_->SetTriggers({{2, "b"}, {1, "a"}}, true);
    EXPECT_EQ(book_->triggers[0].name, "b");
    EXPECT_EQ(book_->nextEventTriggerIndex, 0);
}

TEST_F(FlipAnimationTest, KillWithAndWithoutCompletion) {
    Make();
    book_->SetSprites(Frames(3), 0.125f);
    int completes = 0;
    book_->onComplete = [&] { ++completes; };
    book_->Play();
    book_->Kill(false);
    EXPECT_TRUE(book_->isPaused());
    EXPECT_EQ(completes, 0);
    EXPECT_TRUE(static_cast<bool>(book_->onComplete));  // kept for a later play
    // The book is already paused, but Kill(true) still runs the callback and then drops it, so it
    // cannot run a second time.
    book_->Kill(true);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(static_cast<bool>(book_->onComplete));
}

TEST_F(FlipAnimationTest, SettingSpritesRewindsAndPauses) {
    Make();
    book_->SetSprites(Frames(3), 0.125f);
    book_->Play();
    // Three steps reach 0.1875 s, the first update past the 0.125 s of frame 0, which leaves the
    // book on frame 1.
    for (int i = 0; i < 3; ++i) {
        engine::Runtime::Step(0.0625f);
        book_->OnUpdate();
    }
    EXPECT_EQ(book_->currentIndex(), 1);
    // New sprites during play must reset the index too: a position kept from the longer list could
    // lie outside the shorter one.
    book_->SetSprites(Frames(2));
    EXPECT_TRUE(book_->isPaused());
    EXPECT_EQ(book_->currentIndex(), 0);
    EXPECT_EQ(Shown(renderer), 0);
    book_->Toggle();
    EXPECT_FALSE(book_->isPaused());
    book_->Toggle();
    EXPECT_TRUE(book_->isPaused());
}

TEST_F(FlipAnimationTest, NoSpritesNeverAdvancesOrCrashes) {
    Make();
    book_->SetSprites({});
    book_->Play();
    for (int i = 0; i < 5; ++i) {
        // Each step is long enough to change a frame if there were one; with an empty list the
        // update must leave without indexing it.
        engine::Runtime::Step(0.25f);
        EXPECT_FALSE(book_->OnUpdate());
    }
    EXPECT_EQ(renderer->sprite(), nullptr);
}

TEST_F(FlipAnimationTest, ImageAndMaterialFlipBooksShowTheFrame) {
    GameObject* ui = GameObject::Create("Icon");
    auto* image = ui->AddComponent<engine::Image>();
    auto* imageBook = ui->AddComponent<FlipAnimImage>();
    imageBook->image = image;
    const auto frames = Frames(2);
    imageBook->SetSprites(frames);
    // SetSprites shows the first frame at once, without Play or an update.
    EXPECT_EQ(image->sprite(), frames[0]);
    EXPECT_EQ(imageBook->targetImage(), image);

    GameObject* fx = GameObject::Create("Fx");
    auto* r = fx->AddComponent<engine::SpriteRenderer>();
    auto* matBook = fx->AddComponent<FlipAnimMaterial>();
    matBook->sourceMaterial = std::make_shared<engine::Material>("Custom/Flip");
    // Setup gives the renderer a copy of the material. Frames are written into that copy, so other
    // users of the source material do not change with it.
    matBook->Setup();
    ASSERT_NE(matBook->copiedMaterial, nullptr);
    EXPECT_NE(matBook->copiedMaterial, matBook->sourceMaterial);
    EXPECT_EQ(r->sharedMaterial(), matBook->copiedMaterial);
    matBook->SetSprites(frames);
    // The material receives the sprite's texture key, not the sprite itself; the source still has
    // no texture afterwards.
    EXPECT_EQ(matBook->copiedMaterial->GetTexture("_MainTex"), "f0");
    EXPECT_EQ(matBook->sourceMaterial->GetTexture("_MainTex"), "");
    // Disabling releases the copy, so copiedMaterial must not be relied on after this.
    matBook->SetEnabled(false);
    EXPECT_EQ(matBook->copiedMaterial, nullptr);
}

// --- animators --------------------------------------------------------------------------------

namespace {

std::shared_ptr<const FlipAnimInfo> Anim(int frames, const std::string& prefix) {
    auto info = std::make_shared<FlipAnimInfo>();
    info->sprites = Frames(frames, prefix);
    info->secPerFrame = 0.125f;
    return info;
}

// Adds an animator to the flip-book fixture and reuses its renderer and book_ pointers, which
// MakeAnimator sets in place of Make.
class FlipAnimatorTest : public FlipAnimationTest {
protected:
    // A defaultIndex of -1 means that there is no default loop to fall back to.
    void MakeAnimator(int defaultIndex = -1) {
        GameObject* go = GameObject::Create("Unit");
        // Inactive while it is being put together, so that activation at the end finds the
        // animations and the default index in place.
        go->SetActive(false);
        renderer = go->AddComponent<engine::SpriteRenderer>();
        book_ = go->AddComponent<FlipAnimSprRenderer>();
        book_->sprRenderer = renderer;
        // Both flags are switched on deliberately, so that a test can see the animator switch them
        // off.
        book_->autoUpdate = true;
        book_->playOnStart = true;
        animator = go->AddComponent<FlipAnimator>();
        animator->AddNewAnimation(0, Anim(2, "i"));  // idle
        animator->AddNewAnimation(1, Anim(3, "a"));  // attack
        animator->defaultLoopAnimationIndex = defaultIndex;
        go->SetActive(true);
    }
    std::string ShownKey() const {
        return renderer->sprite() ? renderer->sprite()->textureKey() : "";
    }
    FlipAnimator* animator = nullptr;
};

}  // namespace

TEST_F(FlipAnimatorTest, TakesOverTheFlipBookAndPlaysTheDefault) {
    MakeAnimator(0);
    // The animator calls the book's updates itself. With autoUpdate left on, the book would be
    // updated from two sides, and playOnStart would start it without the animator.
    EXPECT_FALSE(book_->autoUpdate);
    EXPECT_FALSE(book_->playOnStart);
    engine::Runtime::Step(0.0625f);
    EXPECT_EQ(animator->currentAnimIndex(), 0);
    EXPECT_TRUE(animator->loop());
    EXPECT_EQ(ShownKey(), "i0");
}

TEST_F(FlipAnimatorTest, ReplacingALoopingEntryEndsItOnce) {
    MakeAnimator();
    int ends = 0;
    // The end callback belongs to this one entry: it runs when Play(1) replaces the entry, and
    // later replacements must not run it again.
    animator->PlayLoop(0, nullptr, [&] { ++ends; });
    animator->Play(1, false);
    EXPECT_EQ(ends, 1);
    animator->Play(0, true);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(animator->currentAnimIndex(), 0);
}

TEST_F(FlipAnimatorTest, AMissingAnimationWarnsAndKeepsPlaying) {
    MakeAnimator();
    animator->PlayLoop(0);
    engine::LogCapture log;
    // Only indexes 0 and 1 were added. The lookup has to fail before the current entry is touched,
    // or the running loop would be lost.
    animator->Play(7, false);
    EXPECT_TRUE(log.Contains("指定のアニメーション index は存在しない: 7"));
    EXPECT_EQ(animator->currentAnimIndex(), 0);
    EXPECT_FALSE(book_->isPaused());
}

TEST_F(FlipAnimatorTest, AOneShotEndsThenTheQueueThenTheDefault) {
    MakeAnimator(0);
    engine::Runtime::Step(0.0625f);  // the animator's start plays the default
    std::vector<std::string> journal;
    // The third argument runs when the animation reaches the end of a pass, the fourth when the
    // entry is over, so a one-shot reports both, in that order.
    animator->Play(
        1, false, [&] { journal.push_back("attack loop"); },
        [&] { journal.push_back("attack end"); });
    animator->AddAnimation(1, false, nullptr, [&] { journal.push_back("queued end"); });
    // The playing entry is not part of the queue; only the waiting one counts.
    EXPECT_EQ(animator->animationStacks.size(), 1u);
    // Three frames of three steps make about 9 steps per one-shot, so 60 steps cover both with
    // plenty left for the default loop.
    for (int i = 0; i < 60; ++i) engine::Runtime::Step(0.0625f);
    EXPECT_EQ(journal, (std::vector<std::string>{"attack loop", "attack end", "queued end"}));
    EXPECT_TRUE(animator->animationStacks.empty());
    EXPECT_EQ(animator->currentAnimIndex(), 0);  // back to the default loop
    EXPECT_TRUE(animator->loop());
}

TEST_F(FlipAnimatorTest, WithoutQueueOrDefaultTheLastFrameStays) {
    MakeAnimator();
    animator->Play(1, false);
    for (int i = 0; i < 30; ++i) engine::Runtime::Step(0.0625f);
    EXPECT_TRUE(book_->isPaused());
    // The key names the third and last frame of the attack animation, which stays because nothing
    // follows it.
    EXPECT_EQ(ShownKey(), "a2");
}

TEST(IndexFlipAnimatorTest, LooksUpByNumberWithinTheController) {
    IndexFlipAnimator animator;
    EXPECT_FALSE(animator.HasAnimation(0));  // no controller
    auto controller = std::make_shared<FlipAnimationController>();
    controller->animations = {Anim(1, "x"), Anim(2, "y")};
    animator.controller = controller;
    // The two indexes just outside the valid range 0 to 1.
    for (int i : {-1, 2}) {
        EXPECT_FALSE(animator.HasAnimation(i));
        EXPECT_EQ(animator.GetFlipAnimInfo(i), nullptr);
    }
    // The result is a plain pointer to the controller's own entry, not a copy, so it lasts only as
    // long as that entry is kept alive.
    EXPECT_EQ(animator.GetFlipAnimInfo(1), controller->animations[1].get());
}

TEST(SpriteMapTest, MapsKnownSpritesAndPassesOthersThrough) {
    SpriteMap map;
    const auto frames = Frames(3);
    // One pair maps frame 0 to frame 2. Frame 1 has no pair and comes back as it is, and so does a
    // null sprite.
    map.elements = {{frames[0], frames[2]}};
    EXPECT_EQ(map.GetSprite(frames[0]), frames[2]);
    EXPECT_EQ(map.GetSprite(frames[1]), frames[1]);
    EXPECT_EQ(map.GetSprite(nullptr), nullptr);
}
