/*
 * Runs tweens against a hand-driven clock and checks what they write and which callbacks they
 * call. Most tests register a tween on a box or engine component, move the time on, run one update
 * pass, then compare the written values and a journal of callback names. The clock, the executor,
 * the running lists and the free lists are reached through statics rather than through the
 * fixture, so a finished tween's object can serve a later registration. The intrusive linked list
 * has a test of its own, without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/TarvoLinkedList.h"
#include "foundation/scene/TarvoTween.h"
#include "foundation/scene/TarvoTweenUtil.h"

using namespace solvane::TarvoTween;
using solvane::TarvoEase::TarvoEaseType;

namespace {

// A plain animated value; the executor notes every read and write.
struct Box {
    float value = 0;
    int reads = 0;
    std::vector<float> writes;
};

// Tweens are registered with the address of this executor, so it is a function static: the address
// stays valid after the test that used it returns. The setter receives the progress already eased
// and only interpolates; from 4 to 12 at 0.25 it writes 4 + 8 x 0.25 = 6.
TarvoTweenExecutor<Box, float>& BoxExecutor() {
    static TarvoTweenExecutor<Box, float> e(
        [](Box* b) {
            ++b->reads;
            return b->value;
        },
        [](Box* b, float s, float end, float t) {
            b->value = s + (end - s) * t;
            b->writes.push_back(b->value);
        });
    return e;
}

// The box goes in by address, so the tween works on the caller's own object. No start value is
// passed: the getter supplies it once the tween really begins.
ITarvoTween* TweenBox(Box& box, float end, float duration) {
    return TarvoTweenCore<Box, float>::Register(&box, &BoxExecutor(), end, duration);
}

class TarvoTweenTest : public ::testing::Test {
protected:
    // Advances the clock to `time` (between frames) and runs one update pass. The tests use
    // times that floats hold exactly.
    static void UpdateAt(float time) {
        // The time is absolute. If the clock already stands at or past it, nothing is stepped, but
        // the update pass below still runs.
        const float dt = time - engine::Time::time();
        if (dt > 0) engine::Runtime::Step(dt);
        // One call on the void core also advances the tweens held by the typed cores, such as
        // those for Box and Image.
        TarvoTweenCore<void, void>::Update();
    }
    // Both functions hold the journal by reference, so it must live as long as the tween can still
    // call back. The remove function comes first and the complete function second, the order in
    // which a completed tween calls them.
    static std::shared_ptr<TarvoTweenCallback> Recording(std::vector<std::string>& journal) {
        return std::make_shared<TarvoTweenCallback>([&journal] { journal.push_back("remove"); },
                                                    [&journal] { journal.push_back("complete"); });
    }
};

}  // namespace

TEST(TarvoLinkedListTest, AddsAndRemovesAtBothEndsAndInTheMiddle) {
    using List = solvane::TarvoLinkedList::TarvoLinkedList<int>;
    using Node = List::Node;
    // The list links the caller's own nodes and is handed their addresses, so they are declared
    // before it and outlive it.
    Node a, b, c;
    a.Value = 1;
    b.Value = 2;
    c.Value = 3;
    List list;
    list.AddLast(&b);
    list.AddFirst(&a);
    list.AddLast(&c);
    auto values = [&] {
        std::vector<int> out;
        for (Node* n = list.GetFirst(); n; n = n->GetNext()) out.push_back(n->Value);
        return out;
    };
    EXPECT_EQ(values(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(list.GetCount(), 3);
    list.Remove(&b);
    EXPECT_EQ(values(), (std::vector<int>{1, 3}));
    // A removed node loses both links, which lets it be added again later, as happens with c
    // below.
    EXPECT_EQ(b.Previous, nullptr);
    EXPECT_EQ(b.Next, nullptr);
    EXPECT_EQ(c.GetPrevious(), &a);
    list.Remove(&a);
    list.Remove(&c);
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetFirst(), nullptr);
    EXPECT_EQ(list.GetLast(), nullptr);
    // Adding to an emptied list has to set both ends, not only the first.
    list.AddFirst(&c);
    EXPECT_EQ(list.GetFirst(), &c);
    EXPECT_EQ(list.GetLast(), &c);
}

// Registered at 10 with a delay of 1 and a duration of 0.5, the tween runs from 11 to 11.5.
TEST_F(TarvoTweenTest, ReadsTheStartAfterTheDelayAndCompletesAtTheEnd) {
    UpdateAt(10);
    Box box;
    box.value = 2;
    std::vector<std::string> journal;
    TweenBox(box, 12, 0.5f)
        ->SetDelay(1)
        ->SetEase(TarvoEaseType::InQuad)
        ->WithCallback(Recording(journal));
    box.value = 4;  // changed after registration: the start is read when the delay is over
    UpdateAt(10.75f);
    EXPECT_EQ(box.reads, 0);
    EXPECT_TRUE(box.writes.empty());
    UpdateAt(11.0f);
    EXPECT_EQ(box.reads, 1);
    ASSERT_EQ(box.writes.size(), 1u);
    // At 11 no running time has passed, so the first write is the start value itself: 4, not the 2
    // held at registration.
    EXPECT_FLOAT_EQ(box.writes[0], 4);
    UpdateAt(11.25f);
    EXPECT_NEAR(box.value, 4 + 8 * 0.25f, 1e-3);  // InQuad at a half
    EXPECT_TRUE(journal.empty());
    UpdateAt(11.5f);
    EXPECT_FLOAT_EQ(box.value, 12);
    EXPECT_EQ(journal, (std::vector<std::string>{"remove", "complete"}));
    EXPECT_EQ(box.reads, 1);
    const auto writes = box.writes.size();
    // A pass after the end must neither write nor call back again.
    UpdateAt(12);
    EXPECT_EQ(box.writes.size(), writes);
    EXPECT_EQ(journal.size(), 2u);
}

// Kill(true) calls remove and complete, Kill(false) only remove. Neither moves the value to the
// end: it stays about 2.5, which is InQuad at a half on the way from 0 to 10.
TEST_F(TarvoTweenTest, KillCallsTheCallbackAtOnceAndKeepsTheValue) {
    struct Case {
        bool complete;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{true, {"remove", "complete"}}, Case{false, {"remove"}}}) {
        Box box;
        std::vector<std::string> journal;
        const float now = engine::Time::time();
        ITarvoTween* tween =
            TweenBox(box, 10, 1)->SetEase(TarvoEaseType::InQuad)->WithCallback(Recording(journal));
        UpdateAt(now + 0.5f);
        const float halfway = box.value;
        tween->Kill(c.complete);
        EXPECT_EQ(journal, c.calls);
        EXPECT_FLOAT_EQ(box.value, halfway);
        // This time lies beyond the tween's natural end at now + 1, so a tween still alive would
        // jump to 10 and show up here.
        UpdateAt(now + 1.5f);  // leaves the running list without calling back again
        EXPECT_EQ(journal, c.calls);
        EXPECT_FLOAT_EQ(box.value, halfway);
        // The inner parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ((TarvoTweenCore<Box, float>::RunningCount()), 0);
    }
}

TEST_F(TarvoTweenTest, AStaleKillerDoesNothingToTheTweenReusingItsObject) {
    Box first, second;
    ITarvoTween* old = TweenBox(first, 1, 0.25f);
    const TarvoTweenKiller stale = old->GetKiller();
    UpdateAt(0.5f);  // finished: its object goes to the free list
    // Register until the free list hands the finished object back (older finished objects of
    // earlier tests come first).
    ITarvoTween* reused = nullptr;
    for (int i = 0; i <= TarvoTweenCore<Box, float>::CachedCount() + 1 && reused != old; ++i) {
        reused = TweenBox(second, 1, 1);
        // Each object that is not the wanted one is killed, since it was registered on the same
        // second box and would otherwise write to it too.
        if (reused != old) reused->Kill(false);
    }
    // The steps below prove something only if both registrations share one object, so the test
    // stops here when they don't.
    ASSERT_EQ(reused, old);
    std::vector<std::string> journal;
    reused->WithCallback(Recording(journal));
    // Had the stale handle reached the new tween, the journal would now hold both remove and
    // complete.
    stale.Kill(true);
    EXPECT_TRUE(journal.empty());
    UpdateAt(0.75f);
    EXPECT_GT(second.value, 0);
    // A handle taken from the current registration does work on the same object.
    reused->GetKiller().Kill(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"remove"}));
    TarvoTweenKiller().Kill(true);  // the empty handle
}

TEST_F(TarvoTweenTest, ALinkedObjectsDestructionStopsTheTweenWithRemoveOnly) {
    auto* owner = engine::GameObject::Create("Owner");
    Box box;
    std::vector<std::string> journal;
    TweenBox(box, 5, 1)->SetLink(owner)->WithCallback(Recording(journal));
    UpdateAt(0.25f);
    const auto writes = box.writes.size();
    engine::Object::Destroy(owner);
    // The destruction takes effect during this frame, so the step must come before the update
    // pass. It also moves the time on, so a tween still running would add a write.
    engine::Runtime::Step(0.25f);
    TarvoTweenCore<void, void>::Update();
    EXPECT_EQ(journal, (std::vector<std::string>{"remove"}));
    EXPECT_EQ(box.writes.size(), writes);
    EXPECT_EQ((TarvoTweenCore<Box, float>::RunningCount()), 0);
}

TEST_F(TarvoTweenTest, ADestroyedTargetIsDroppedWithAWarningAndNoCallback) {
    auto* go = engine::GameObject::Create("Bar");
    auto* image = go->AddComponent<engine::Image>();
    std::vector<std::string> journal;
    TarvoTweenUtil::DOFillAmount(image, 0, 1)->WithCallback(Recording(journal));
    engine::Object::Destroy(go);
    engine::Runtime::Step(0.25f);  // the object is freed at the end of this frame
    // Capturing starts only after the step, so the one warning counted comes from the update pass.
    engine::LogCapture log;
    TarvoTweenCore<void, void>::Update();
    EXPECT_EQ(log.Warnings(), 1);
    ASSERT_FALSE(log.Lines().empty());
    // Searching backwards from position 0 gives 0 only if the text begins with this prefix.
    EXPECT_EQ(log.Lines()[0].text.rfind("[TarvoTween] Execute Error:\n", 0), 0u);
    EXPECT_TRUE(log.Contains("Image"));  // names the destroyed target's type
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ((TarvoTweenCore<engine::Image, float>::RunningCount()), 0);
}

TEST_F(TarvoTweenTest, OutBackOvershootsOnAGraphicButNotOnASprite) {
    auto* ui = engine::GameObject::Create("Label")->AddComponent<engine::Image>();
    auto* sprite = engine::GameObject::Create("Unit")->AddComponent<engine::SpriteRenderer>();
    ui->SetColor(engine::Color(1, 1, 1, 0));
    sprite->SetColor(engine::Color(1, 1, 1, 0));
    TarvoTweenUtil::DOFade(static_cast<engine::Graphic*>(ui), 1, 1)
        ->SetEase(TarvoEaseType::OutBack);
    TarvoTweenUtil::DoFade(sprite, 1, 1)->SetEase(TarvoEaseType::OutBack);
    float uiMax = 0, spriteMax = 0;
    // The peak of OutBack lies before the end, so the alpha is sampled in sixteenths, which floats
    // hold exactly. The highest value seen tells an overshoot from a value held at 1.
    for (int i = 1; i <= 16; ++i) {
        UpdateAt(static_cast<float>(i) / 16.0f);
        uiMax = std::max(uiMax, ui->color().a);
        spriteMax = std::max(spriteMax, sprite->color().a);
    }
    EXPECT_GT(uiMax, 1.05f);
    EXPECT_FLOAT_EQ(spriteMax, 1);
    EXPECT_FLOAT_EQ(ui->color().a, 1);
    EXPECT_FLOAT_EQ(sprite->color().a, 1);
}

// The middle tween belongs to another core than the two box tweens, yet the numbers follow one
// another without a gap.
TEST_F(TarvoTweenTest, RegistrationsShareOneNumberingAcrossCores) {
    Box box;
    auto* go = engine::GameObject::Create("Pos");
    ITarvoTween* a = TweenBox(box, 1, 1);
    ITarvoTween* b = TarvoTweenUtil::DOLocalMoveY(go->transform(), 3, 1);
    ITarvoTween* c = TweenBox(box, 2, 1);
    EXPECT_EQ(b->Index(), a->Index() + 1);
    EXPECT_EQ(c->Index(), b->Index() + 1);
}

TEST_F(TarvoTweenTest, ASecondCallbackReplacesTheFirstWithAWarning) {
    Box box;
    std::vector<std::string> first, second;
    // The capture must exist before the second WithCallback, which is the call that logs.
    engine::LogCapture log;
    ITarvoTween* t =
        TweenBox(box, 1, 1)->WithCallback(Recording(first))->WithCallback(Recording(second));
    EXPECT_TRUE(log.Contains("すでにCallbackが登録されているため、上書きします(非推奨)"));
    t->Kill(true);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.size(), 2u);
}

TEST_F(TarvoTweenTest, ZeroDurationCompletesAtTheFirstUpdate) {
    Box box;
    std::vector<std::string> journal;
    TweenBox(box, 7, 0)->WithCallback(Recording(journal));
    // With no time elapsed and a duration of 0, a plain ratio would be 0 / 0. The exact 7 shows
    // that such a tween counts as finished.
    TarvoTweenCore<void, void>::Update();  // same time as the registration
    EXPECT_FLOAT_EQ(box.value, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"remove", "complete"}));
}

TEST_F(TarvoTweenTest, ClearAllTweenDropsEverythingSilentlyEvenFromACallback) {
    Box a, b, c;
    std::vector<std::string> journal;
    // The zero duration makes this tween call back within the pass, so the lists are cleared while
    // the pass is still going over them.
    TweenBox(a, 1, 0)->WithCallback(
        std::make_shared<TarvoTweenCallback>([] { TarvoTweenCore<void, void>::ClearAllTween(); }));
    TweenBox(b, 1, 1)->WithCallback(Recording(journal));
    TweenBox(c, 1, 1);
    TarvoTweenCore<void, void>::Update();
    EXPECT_EQ((TarvoTweenCore<Box, float>::RunningCount()), 0);
    EXPECT_TRUE(journal.empty());
    // This tween was registered behind the clearing one; having no write, it was not reached after
    // the clearing.
    EXPECT_TRUE(b.writes.empty());
    // The free list is intact: registrations reuse its objects.
    const int cached = TarvoTweenCore<Box, float>::CachedCount();
    TweenBox(a, 2, 1);
    EXPECT_EQ((TarvoTweenCore<Box, float>::CachedCount()), cached - 1);
}

TEST_F(TarvoTweenTest, TheUpdaterDrivesTweensAndStaysSingle) {
    auto* first = engine::GameObject::Create("Tweens")->AddComponent<TarvoTweenUpdater>();
    engine::WeakRef<engine::GameObject> secondObject = engine::GameObject::Create("Tweens2");
    secondObject->AddComponent<TarvoTweenUpdater>();
    EXPECT_EQ(TarvoTweenUpdater::instance(), first);
    Box box;
    TweenBox(box, 1, 0.5f);
    engine::Runtime::Step(0.25f);
    // The two steps add up to 0.75, past the duration of 0.5. The single read below also shows
    // that the tween started only once.
    engine::Runtime::Step(0.5f);
    EXPECT_FLOAT_EQ(box.value, 1);
    EXPECT_EQ(box.reads, 1);
    // The surplus updater takes its whole game object with it, not just the component.
    EXPECT_EQ(secondObject.get(), nullptr);
}

// A finished tween keeps its callback until its object is reused or killed, so an old handle can
// still set off remove once more.
TEST_F(TarvoTweenTest, KillingAFinishedTweenNotYetReusedCallsItsCallbackAgain) {
    Box box;
    std::vector<std::string> journal;
    ITarvoTween* tween = TweenBox(box, 1, 0.25f)->WithCallback(Recording(journal));
    const TarvoTweenKiller killer = tween->GetKiller();  // taken before it finished
    UpdateAt(engine::Time::time() + 0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"remove", "complete"}));
    killer.Kill(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"remove", "complete", "remove"}));
    killer.Kill(true);  // the kill cleared the callback
    EXPECT_EQ(journal.size(), 3u);
}
