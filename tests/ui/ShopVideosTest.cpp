// The shop's looping videos: the engine's flip-book player (looping on unscaled time, resting
// on the last frame when played once) and the loader that gives every player of an object its
// clip and gives the clip back when the object goes, even while it is still loading.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/VideoPlayer.h"
#include "engine_ui/UiFixture.h"
#include "screens/menu/ShopVideosLoad.h"

namespace {

using namespace solvane;

constexpr const char* kClipKey = "video/test-shop-loop";

class ShopVideosTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Two frames of different pictures, a fifth of a second each.
        engine::Assets::Put(kClipKey, engine::Json::parse(R"({"frameKeys": ["effect/coin",
            "ui/badge-new"], "secPerFrame": 0.2})"));
        canvas_ = MakeCanvas("root");
    }
    void TearDown() override {
        Clean();
        engine::Assets::Remove(kClipKey);
        engine::Time::SetTimeScale(1);
        UiTest::TearDown();
    }
    engine::VideoPlayer* MakePlayer(const std::string& name) {
        engine::Image* image = MakeImage(name, canvas_, {100, 100});
        auto* player = image->gameObject()->AddComponent<engine::VideoPlayer>();
        player->targetImage = image;
        return player;
    }
    ShopVideosLoad* MakeLoader(std::vector<engine::VideoPlayer*> players) {
        auto* go = engine::GameObject::Create("videos", canvas_->transform());
        auto* loader = go->AddComponent<ShopVideosLoad>();
        loader->videoPlayers = std::move(players);
        loader->videoClipReference = engine::VideoClipReference(kClipKey);
        return loader;
    }
    engine::Canvas* canvas_ = nullptr;
};

TEST_F(ShopVideosTest, APlayerLoopsOnUnscaledTimeOrRestsOnItsLastFrame) {
    engine::VideoClipReference reference(kClipKey);
    auto loading = reference.LoadAssetAsync();
    Frame();
    ASSERT_TRUE(loading.IsCompleted());
    const auto clip = loading.GetResult();
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->frames.size(), 2u);

    engine::VideoPlayer* player = MakePlayer("screen");
    player->SetClip(clip);
    player->Play();
    engine::Time::SetTimeScale(0);  // a paused game keeps its videos running
    struct Step {
        float seconds;
        int frame;
    };
    for (const Step& s : {Step{0.1f, 0}, Step{0.15f, 1}, Step{0.2f, 0}, Step{0.2f, 1}}) {
        Frame(s.seconds);
        EXPECT_EQ(player->frame(), s.frame) << player->time();
        EXPECT_EQ(player->targetImage->sprite(), clip->frames[static_cast<std::size_t>(s.frame)]);
    }

    player->isLooping = false;
    player->Stop();
    player->Play();
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->frame(), 1);
    reference.ReleaseAsset();
    EXPECT_EQ(engine::Assets::HandleCount(kClipKey), 0);

    // A damaged clip gives none and holds nothing.
    engine::Assets::Put("video/test-damaged", engine::Json::parse(R"({"frameKeys": 3})"));
    engine::VideoClipReference damaged("video/test-damaged");
    engine::LogCapture log;
    auto failing = damaged.LoadAssetAsync();
    Frame();
    EXPECT_EQ(failing.GetResult(), nullptr);
    EXPECT_GE(log.Errors(), 1);
    EXPECT_EQ(engine::Assets::HandleCount("video/test-damaged"), 0);
    engine::Assets::Remove("video/test-damaged");
}

TEST_F(ShopVideosTest, TheLoaderPlaysOnEveryPlayerAndKeepsTheClipUntilTheObjectGoes) {
    engine::VideoPlayer* first = MakePlayer("first");
    engine::VideoPlayer* second = MakePlayer("second");
    ShopVideosLoad* loader = MakeLoader({first, second});
    Frame();
    Frame();
    EXPECT_TRUE(first->isPlaying());
    EXPECT_TRUE(second->isPlaying());
    EXPECT_EQ(first->clip(), second->clip());
    EXPECT_EQ(engine::Assets::HandleCount(kClipKey), 1);
    const engine::Task<> task = *loader->task();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(task.IsCompleted()) << "lives as long as the object";

    engine::Object::Destroy(loader->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
    EXPECT_EQ(engine::Assets::HandleCount(kClipKey), 0);

    // No players: the clip is loaded all the same and kept until the object goes.
    ShopVideosLoad* alone = MakeLoader({});
    Frame();
    Frame();
    EXPECT_EQ(engine::Assets::HandleCount(kClipKey), 1);
    engine::Object::Destroy(alone->gameObject());
    Frame();
    EXPECT_EQ(engine::Assets::HandleCount(kClipKey), 0);
}

TEST_F(ShopVideosTest, AnObjectGoneWhileItsClipLoadsStartsNoPlayerAndGivesTheClipBack) {
    engine::VideoPlayer* player = MakePlayer("screen");
    ShopVideosLoad* loader = MakeLoader({player});
    Frame();  // started: the load waits for the next frame
    ASSERT_NE(loader->task(), nullptr);
    const engine::Task<> task = *loader->task();
    EXPECT_FALSE(task.IsCompleted());
    engine::Object::DestroyImmediate(loader->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(task.Status(), engine::TaskStatus::Canceled);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->clip(), nullptr);
    EXPECT_EQ(engine::Assets::HandleCount(kClipKey), 0);
}

}  // namespace
