// The recruit's summoning scene: the tap pulse's start values by touch power, a tap cutting
// stage 0's waits short, and stage 2 keeping its pace through the soul arrivals, then ending at
// once on a tap after the zoom began without piling up its sounds.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/world/Camera.h"
#include "masterdata/UniqueRecruitVfxTables.h"
#include "presentation/StillUniqueGacha.h"

namespace solvane {
namespace {

class RecordingGacha : public StillUniqueGachaAnimation {
public:
    std::vector<std::pair<std::string, float>> sounds;  // key, real time

protected:
    void PlaySound(std::string_view key) override {
        sounds.emplace_back(std::string(key), engine::Time::unscaledTime());
    }
};

class StillUniqueGachaTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* root = engine::GameObject::Create("GachaScene");
        scene = root->AddComponent<RecordingGacha>();
        scene->camera =
            engine::GameObject::Create("cam", root->transform())->AddComponent<engine::Camera>();
        for (StillUniqueGachaSoul** soul : {&scene->soulL, &scene->soulC, &scene->soulR})
            *soul = engine::GameObject::Create("soul", root->transform())
                        ->AddComponent<StillUniqueGachaSoul>();
        row.touchPower = 100;
        Frame();
    }
    static void Frame() { engine::Runtime::Step(1.0f / 60.0f); }
    static void Tap() {
        engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Began);
        engine::Input::InjectTouch(1, {5, 5}, engine::TouchPhase::Ended);
    }
    static void RunFor(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) Frame();
    }
    int Count(const std::string& key) const {
        int n = 0;
        for (const auto& s : scene->sounds) n += s.first == key ? 1 : 0;
        return n;
    }

    RecordingGacha* scene = nullptr;
    UniqueRecruitVfxMaster row;
};

TEST_F(StillUniqueGachaTest, TheTapPulseStartsByTouchPowerAndRelaxes) {
    auto full = scene->TapAnimation(100);
    EXPECT_FLOAT_EQ(scene->camera->orthographicSize(), 14.0f);
    EXPECT_FLOAT_EQ(scene->lensDistortion, -0.6f);
    EXPECT_FLOAT_EQ(scene->chromaticAberration, 1.0f);
    RunFor(1.7f);
    EXPECT_TRUE(full.IsCompleted());
    EXPECT_NEAR(scene->camera->orthographicSize(), 16.5f, 1e-4f);
    EXPECT_NEAR(scene->lensDistortion, -0.425f, 1e-5f);

    auto none = scene->TapAnimation(0);
    EXPECT_FLOAT_EQ(scene->camera->orthographicSize(), 16.5f);
    EXPECT_FLOAT_EQ(scene->chromaticAberration, 0.5f);
    none.Forget();
}

TEST_F(StillUniqueGachaTest, ATapInStageZerosFirstSecondEndsItsWaits) {
    auto stage = scene->PlayStage0(row);
    Frame();
    Tap();
    for (int i = 0; i < 4 && !stage.IsCompleted(); ++i) Frame();
    EXPECT_TRUE(stage.IsCompleted());
    EXPECT_EQ(Count("se/gacha/HeartBeat"), 1);
}

TEST_F(StillUniqueGachaTest, StageTwoKeepsItsPaceThroughTheArrivalsThenEndsOnATap) {
    auto stage = scene->PlayStage2(row, StillUniqueGachaSoul::SoulEffectRank::Low,
                                   StillUniqueGachaSoul::SoulEffectRank::High,
                                   StillUniqueGachaSoul::SoulEffectRank::VeryHigh);
    // Taps while the souls arrive (0.5, 0.85 and 1.2 s, then two waits): no watch runs, so
    // nothing is cut short.
    for (int i = 0; i < 110; ++i) {
        if (i % 10 == 0) Tap();
        Frame();
    }
    EXPECT_EQ(Count("se/gacha/Fired"), 3);
    EXPECT_EQ(Count("se/gacha/Magic"), 0);
    RunFor(0.12f);  // at 1.9 s the zoom and the first soul's exit begin
    ASSERT_EQ(Count("se/gacha/Magic"), 1);
    Frame();
    Tap();
    for (int i = 0; i < 4 && !stage.IsCompleted(); ++i) Frame();
    EXPECT_TRUE(stage.IsCompleted());
    // The tap ended the wait after the first exit: the second exit's sound plays, the third
    // came in the same frame and does not pile up on it.
    EXPECT_EQ(Count("se/gacha/Magic"), 2);
    float previous = -1;
    for (const auto& [key, time] : scene->sounds) {
        if (key != "se/gacha/Magic") continue;
        if (previous >= 0) {
            EXPECT_GT(time - previous, 0.1f);
        }
        previous = time;
    }
}

TEST_F(StillUniqueGachaTest, APanEndsOnATapOnlyAfterItHasRun) {
    auto* root = engine::GameObject::Create("Still35");
    auto* still = root->AddComponent<Still35Animation>();
    still->cam =
        engine::GameObject::Create("cam", root->transform())->AddComponent<engine::Camera>();
    still->startCamY = 1;
    still->finishCamY = 3;
    still->duration = 1;
    auto play = still->PlayAsync(nullptr);
    EXPECT_FLOAT_EQ(still->cam->orthographicSize(), 1.56f);
    for (int i = 0; i < 190; ++i) {  // 3.17 s of taps, before 2.2 s + the pan's second
        if (i % 20 == 0) Tap();
        Frame();
    }
    EXPECT_FALSE(play.IsCompleted());
    RunFor(0.1f);
    EXPECT_NEAR(still->cam->orthographicSize(), 2.55f, 1e-3f);
    Tap();
    Frame();
    Frame();
    EXPECT_TRUE(play.IsCompleted());
}

}  // namespace
}  // namespace solvane
