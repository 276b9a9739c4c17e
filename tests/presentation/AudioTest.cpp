// Sound players: spatial volume, busy players, the music manager and the battle music's stop,
// start and locks.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/audio/AudioDevice.h"
#include "engine/tween/Tween.h"
#include "presentation/AudioManager.h"
#include "presentation/BgmCtrl.h"
#include "presentation/SoundPlayer.h"

namespace solvane {
namespace {

class AudioFixture : public ::testing::Test {
protected:
    // Moves the tweens on by hand in a single step, so fades are tested without waiting for real
    // time.
    static void Advance(float seconds) { engine::Tweens::Update(seconds, seconds); }
};

int Playing(const std::vector<SoundPlayer*>& players) {
    int n = 0;
    for (auto* p : players) n += p->isPlaying() ? 1 : 0;
    return n;
}

TEST_F(AudioFixture, SpatialSoundsFallWithTheSquaredDistanceAndQuietOnesAreSkipped) {
    struct Case {
        float distance2;
        float volume;
        bool played;
    };
    // The volume is 4 divided by the squared distance, held at 1 from 4 downwards, which also
    // covers 0. At 20 it is 0.2. A sound has to be louder than 0.05 to play: 79.9 gives about
    // 0.05006 and plays, 80 gives 0.05 and is skipped.
    const Case cases[] = {{0, 1, true},
                          {4, 1, true},
                          {20, 0.2f, true},
                          {20.0f / 5, 1, true},  // an elite appearance: distance divided by 5
                          {79.9f, 4 / 79.9f, true},
                          {80, 0.05f, false},
                          {200, 0.02f, false}};
    auto* pool = engine::GameObject::Create("sounds")->AddComponent<SoundPlayerPool>();
    pool->Setup();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance2);
        EXPECT_NEAR(SpatialVolume(c.distance2), c.volume, 1e-6f);
        // Frees the players from the case before, so the count is 0 or 1 and a sound that plays is
        // found on the first player.
        pool->StopSE();
        pool->PlaySpatialSound("se/sword", c.distance2);
        EXPECT_EQ(Playing(pool->sePlayers), c.played ? 1 : 0);
        if (c.played) {
            EXPECT_NEAR(pool->sePlayers[0]->volume(), c.volume, 1e-6f);
        }
    }
}

TEST_F(AudioFixture, ANinthLongSoundOnEightPlayersIsDropped) {
    auto* pool = engine::GameObject::Create("sounds")->AddComponent<SoundPlayerPool>();
    pool->Setup();
    ASSERT_EQ(pool->sePlayers.size(), 8u);
    EXPECT_EQ(pool->sePlayers[3]->gameObject()->name(), "sePlayer3");
    const auto first = engine::AudioClip::Load("se/sword");
    // A different clip from the eight before it, so that a player taken over by the ninth sound
    // would show in the clip check.
    const auto ninth = engine::AudioClip::Load("se/heal");
    for (int i = 0; i < 8; ++i) pool->PlaySE(first, 1, true, 2.0f, 0);
    pool->PlaySE(ninth, 1, false, 1, 0);
    EXPECT_EQ(Playing(pool->sePlayers), 8);
    for (auto* p : pool->sePlayers) {
        EXPECT_EQ(p->clip(), first);        // the oldest are never cut
        EXPECT_FLOAT_EQ(p->pitch(), 1.0f);  // every play at pitch 1
    }
    pool->PlaySE(nullptr, 1, false, 1, 0);  // a missing clip is ignored
}

TEST_F(AudioFixture, TheManagerLeavesTheMusicThatIsPlaying) {
    auto* audio = engine::GameObject::Create("audio")->AddComponent<AudioManager>();
    audio->Setup();
    EXPECT_EQ(AudioManager::Find(), audio);
    audio->PlayBGM("bgm/sacred", true);
    // The voice identifies one run of playback; a restart would bring a new one, as the stop and
    // start test below shows. The same voice after the second call means the music went on
    // undisturbed.
    const auto voice = audio->bgmPlayer->audioSource()->voice();
    audio->PlayBGM("bgm/sacred", true);
    EXPECT_EQ(audio->bgmPlayer->audioSource()->voice(), voice);
    audio->StopBGM();
    EXPECT_FALSE(audio->bgmPlayer->isPlaying());
    // Stopping also lets go of the clip, not just the playback.
    EXPECT_EQ(audio->bgmPlayer->clip(), nullptr);
}

TEST_F(AudioFixture, StoppedMusicStartsAgainAtItsVolumesFromTheStart) {
    auto* bgm = engine::GameObject::Create("bgm")->AddComponent<BgmCtrl>();
    bgm->Setup(nullptr);
    // These two volumes are the targets of the later fade: stopping mutes the players but must not
    // lose them.
    bgm->SetVolume(0.8f, 0.2f);
    const auto voice = bgm->player1->audioSource()->voice();
    bgm->StopBgm();
    EXPECT_TRUE(bgm->IsStopped());
    EXPECT_TRUE(bgm->player1->mute());
    bgm->StartBgm(3);
    EXPECT_FALSE(bgm->player1->mute());
    EXPECT_NE(bgm->player1->audioSource()->voice(), voice);  // restarted
    EXPECT_FLOAT_EQ(bgm->player1->volume(), 0);
    // Half of the three-second fade. The bounds are wide because the ease need not be at half the
    // volume, 0.4, at half the time.
    Advance(1.5f);
    EXPECT_GT(bgm->player1->volume(), 0.2f);  // on its way (the default ease)
    EXPECT_LT(bgm->player1->volume(), 0.8f);
    EXPECT_TRUE(bgm->IsStopped());  // until the stage track's fade completes
    // Brings the total to 3.1 seconds, just past the end of the fade, so the volumes can be
    // compared with their exact targets.
    Advance(1.6f);
    EXPECT_FLOAT_EQ(bgm->player1->volume(), 0.8f);
    EXPECT_FLOAT_EQ(bgm->player2->volume(), 0.2f);
    EXPECT_FALSE(bgm->IsStopped());
}

TEST_F(AudioFixture, LocksFreezeTheMusicUntilTheLastIsReleased) {
    auto* bgm = engine::GameObject::Create("bgm")->AddComponent<BgmCtrl>();
    bgm->Setup(nullptr);
    const int a = bgm->Lock(), b = bgm->Lock();
    EXPECT_NE(a, b);
    bgm->Unlock(a);
    // The lock b is still held, so releasing a alone does not let the music run.
    EXPECT_TRUE(bgm->IsStopped());
    bgm->StopBgm();  // ignored while locked
    // The stop flag and the locks are separate: IsStopped is true through the lock while isStop
    // stays false. Had the ignored stop set the flag, releasing b would not be enough to bring the
    // music back.
    EXPECT_FALSE(bgm->isStop);
    const auto boss = engine::AudioClip::Load("bgm/boss-secret");
    bgm->SetBossBgm(boss);  // the clip changes, but does not start
    EXPECT_EQ(bgm->player2->clip(), boss);
    bgm->Unlock(b);
    EXPECT_FALSE(bgm->IsStopped());
    EXPECT_GT(bgm->Lock(), b);  // ids are never reused
}

TEST_F(AudioFixture, CameraMovesReachTheModeOnlyWhileTheMusicRuns) {
    auto* bgm = engine::GameObject::Create("bgm")->AddComponent<BgmCtrl>();
    int calls = 0;
    // The callback counts into a local by reference, so calls has to outlive every camera move
    // reported below.
    bgm->modeCameraMoved = [&](float) { ++calls; };
    // The pointer does not lead to a World. It may be tested for null on the way through Setup and
    // OnCameraMoved, but code there that reads a member of the world would break this test.
    bgm->Setup(reinterpret_cast<World*>(bgm));  // any world will do: only its presence counts
    bgm->OnCameraMoved(1);
    bgm->Lock();
    bgm->OnCameraMoved(2);  // a lock alone does not stop the mix
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace solvane
