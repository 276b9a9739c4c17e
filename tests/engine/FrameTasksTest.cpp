// The frame loop and the awaitable tasks together: where in a frame waiting tasks resume, and
// tasks bound to an object's life.
#include "SceneFixture.h"

#include "engine/Tasks.h"

using namespace engine;
using namespace enginetest;
using Strings = std::vector<std::string>;

namespace {

Task<> ResumeAt(FramePhase phase, const char* label) {
    co_await Tasks::Yield(phase);
    Journal().push_back(label);
}

struct Worker : Recorder {
    Task<> job;
    bool finished = false;
    void Start() override {
        Recorder::Start();
        job = Work();
    }
    Task<> Work() {
        co_await Tasks::Delay(1000, DelayType::Scaled, GetCancellationTokenOnDestroy());
        finished = true;
    }
};

}  // namespace

using FrameTasks = SceneTest;

TEST_F(FrameTasks, WaitingTasksResumeAtTheirPointOfTheFrame) {
    GameObject::Create("x")->AddComponent<Recorder>();
    Frame();
    Take();
    Task<> before = ResumeAt(FramePhase::BeforeUpdate, "before");
    Task<> after = ResumeAt(FramePhase::AfterUpdate, "after");
    Task<> late = ResumeAt(FramePhase::AfterLateUpdate, "afterLate");
    Frame();
    EXPECT_EQ(Take(), (Strings{"before", "x.Update", "after", "x.LateUpdate", "afterLate"}));
    EXPECT_TRUE(before.IsCompleted() && after.IsCompleted() && late.IsCompleted());
}

TEST_F(FrameTasks, DelaysFollowTheFrameTimeAndTheTimeScale) {
    Time::SetTimeScale(0.0f);
    Task<> scaled = Tasks::Delay(100, DelayType::Scaled);
    Task<> unscaled = Tasks::Delay(100, DelayType::Unscaled);
    for (int i = 0; i < 10; ++i) Frame(0.01f);
    EXPECT_FALSE(scaled.IsCompleted());
    Frame(0.01f);
    EXPECT_TRUE(unscaled.IsCompleted());
    Time::SetTimeScale(1.0f);
    for (int i = 0; i < 11; ++i) Frame(0.01f);
    EXPECT_TRUE(scaled.IsCompleted());
}

TEST_F(FrameTasks, DestroyingTheObjectCancelsItsTasks) {
    auto* go = GameObject::Create("w");
    auto* w = go->AddComponent<Worker>();
    Frame();
    ASSERT_FALSE(w->job.IsCompleted());
    Task<> job = w->job;
    Object::Destroy(go);
    Frame();
    EXPECT_EQ(job.Status(), TaskStatus::Canceled);

    // The token of an object destroyed already is cancelled from the start.
    auto* gone = GameObject::Create("gone");
    Object::DestroyImmediate(gone);
    EXPECT_TRUE(gone->GetCancellationTokenOnDestroy().IsCancellationRequested());
}

// A component held by value, on no object (as a use case is in a tool or a test): its token is
// the one that never fires, so its waits run to their end instead of failing.
TEST_F(FrameTasks, AComponentOnNoObjectWaitsToTheEnd) {
    Worker loose;
    ASSERT_EQ(loose.gameObject(), nullptr);
    EXPECT_FALSE(loose.GetCancellationTokenOnDestroy().CanBeCanceled());
    loose.job = loose.Work();
    Runtime::Run(1.1f, 0.1f);
    EXPECT_TRUE(loose.finished);
    EXPECT_EQ(loose.job.Status(), TaskStatus::Succeeded);
}

TEST_F(FrameTasks, AWorkerLeftAloneFinishes) {
    auto* w = GameObject::Create("w")->AddComponent<Worker>();
    Runtime::Run(1.1f, 0.1f);
    EXPECT_TRUE(w->finished);
}
