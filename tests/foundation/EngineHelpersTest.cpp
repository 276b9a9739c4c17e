#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/TaskScheduler.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "foundation/AsyncUtils.h"
#include "foundation/scene/EngineUtils.h"
#include "foundation/scene/TemplateLoader.h"

using engine::GameObject;
using solvane::EngineUtils;

namespace {

class EngineHelpers : public ::testing::Test {
protected:
    // One frame of the clock and the task scheduler, as the frame loop runs them.
    static void Frame(double dt) {
        engine::Time::BeginFrame(dt);
        engine::TaskScheduler::AdvanceTime(dt * engine::Time::timeScale(), dt);
        engine::TaskScheduler::RunPhase(engine::FramePhase::BeforeUpdate);
        engine::TaskScheduler::RunPhase(engine::FramePhase::AfterUpdate);
        engine::TaskScheduler::RunPhase(engine::FramePhase::AfterLateUpdate);
    }
};

class EnableCounter : public engine::Behaviour {
public:
    int enables = 0;
    int disables = 0;

protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

}  // namespace

TEST_F(EngineHelpers, LayerChangesReachEveryDescendant) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->transform());
    auto* b = GameObject::Create("b", root->transform());
    auto* deep = GameObject::Create("deep", a->transform());
    deep->SetActive(false);  // inactive ones too
    auto* outside = GameObject::Create("outside");
    EngineUtils::ChangeLayerRecursively(root, 5);
    for (auto* go : {root, a, b, deep}) EXPECT_EQ(go->layer(), 5) << go->name();
    EXPECT_EQ(outside->layer(), 0);
    EngineUtils::ChangeLayerRecursively(nullptr, 3);  // ignored
}

TEST_F(EngineHelpers, SetActiveIfChangedSkipsUnchangedStates) {
    auto* go = GameObject::Create("x");
    auto* counter = go->AddComponent<EnableCounter>();
    ASSERT_EQ(counter->enables, 1);
    EngineUtils::SetActiveIfChanged(go, true);
    EXPECT_EQ(counter->enables, 1);
    EXPECT_EQ(counter->disables, 0);
    EngineUtils::SetActiveIfChanged(go, false);
    EngineUtils::SetActiveIfChanged(go, false);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(counter->disables, 1);
    EngineUtils::SetActiveIfChanged(go, true);
    EXPECT_EQ(counter->enables, 2);
    EngineUtils::SetActiveIfChanged(nullptr, true);  // ignored
}

TEST_F(EngineHelpers, TemplateLoaderKeepsTheFirstTemplateOfAKey) {
    auto* loader = GameObject::Create("loader")->AddComponent<solvane::TemplateLoader>();
    const engine::Template first("a", [] { return GameObject::Create("from-first"); });
    const engine::Template second("a", [] { return GameObject::Create("from-second"); });
    engine::LogCapture log;
    loader->RegisterTemplate("enemy", first);
    EXPECT_EQ(log.Lines().size(), 0u);
    loader->RegisterTemplate("enemy", second);
    EXPECT_EQ(log.Warnings(), 1);
    EXPECT_TRUE(log.Contains("TemplateLoader: Key enemy already exists in dictionary."));
    EXPECT_EQ(loader->LoadTemplate("enemy"), first);

    const engine::Template missing = loader->LoadTemplate("boss");
    EXPECT_FALSE(missing.valid());
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("TemplateLoader: Key boss does not exist in dictionary."));
}

TEST_F(EngineHelpers, WaitWhileOrSecondsEndsOnTheConditionOrTheTimeLimit) {
    using solvane::SolvaneUtils::AsyncUtils;
    Frame(0.25);

    // False from the start: done at the first check, one frame later.
    auto quick = AsyncUtils::WaitWhileOrSeconds([] { return false; }, 10.0f);
    EXPECT_FALSE(quick.IsCompleted());
    Frame(0.25);
    EXPECT_TRUE(quick.IsCompleted());

    // Ends in the frame in which the condition turns false.
    bool waiting = true;
    auto byCondition = AsyncUtils::WaitWhileOrSeconds([&] { return waiting; }, 10.0f);
    Frame(0.25);
    Frame(0.25);
    EXPECT_FALSE(byCondition.IsCompleted());
    waiting = false;
    Frame(0.25);
    EXPECT_TRUE(byCondition.IsCompleted());

    // A condition that stays true: the unscaled time limit ends it, even at time scale 0.
    engine::Time::SetTimeScale(0.0f);
    auto byTime = AsyncUtils::WaitWhileOrSeconds([] { return true; }, 1.0f);
    for (int i = 0; i < 3; ++i) {
        Frame(0.25);
        EXPECT_FALSE(byTime.IsCompleted()) << i;
    }
    Frame(0.25);
    EXPECT_TRUE(byTime.IsCompleted());
}
