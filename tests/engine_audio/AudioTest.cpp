// Audio sources and the mixer on the null device: what a source asks of the device, fades and
// delays on unscaled time, group levels in decibels and snapshot blends.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Assets.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;

// Gives each test its own null device, which plays nothing but records its voices, so tests can
// check what a source asked for. The mixer document is removed before and after each test, so one
// put in by a test cannot reach the next.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test shares ownership with the audio system so that it can look into the device
        // while sources use it.
        device = std::make_shared<engine::NullAudioDevice>();
        engine::Audio::SetDevice(device);
        engine::Assets::Remove("engine/AudioMixer");
    }
    // The asset store's memory documents are not process state that the reset empties.
    void TearDown() override { engine::Assets::Remove("engine/AudioMixer"); }
    AudioSource* MakeSource(const std::string& group = {}) {
        auto* s = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->SetClip(AudioClip::FromFile("se/click", "click.wav"));
        s->SetOutputGroup(group);
        return s;
    }
    // Steps the whole runtime by 0.1 s a frame unless told otherwise, so Frames(5) is half a
    // second of fades and delays.
    static void Frames(int n, float dt = 0.1f) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(dt);
    }
    // Looks the voice up anew on each call, because a restart or a stop changes what the device
    // holds. Check for null where the source may have no voice.
    const engine::NullAudioDevice::Voice* VoiceOf(const AudioSource* s) const {
        return device->Find(s->voice());
    }

    std::shared_ptr<engine::NullAudioDevice> device;
};

TEST_F(AudioTest, PlayStopPauseReachTheDevice) {
    auto* s = MakeSource();
    s->SetLoop(true);
    s->SetVolume(0.5f);
    s->SetPitch(1.5f);
    s->Play();
    ASSERT_TRUE(s->isPlaying());
    const auto* v = VoiceOf(s);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->clip, "se/click");
    EXPECT_TRUE(v->loop);
    EXPECT_FLOAT_EQ(v->volume, 0.5f);
    EXPECT_FLOAT_EQ(v->pitch, 1.5f);

    // Playing again restarts: one voice, not two.
    s->Play();
    EXPECT_EQ(device->voices().size(), 1u);

    // Pausing keeps the voice on the device, marked as paused, although isPlaying turns false;
    // only Stop below removes it.
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(VoiceOf(s)->paused);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());

    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(device->voices().empty());

    // Without a clip nothing plays, and nothing breaks.
    s->SetClip(nullptr);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, DisablingOrDestroyingTheSourceSilencesIt) {
    auto* a = MakeSource();
    auto* b = MakeSource();
    a->Play();
    b->Play();
    a->gameObject()->SetActive(false);
    // Destroy may take effect later than the call, so a frame runs before the voices are counted.
    engine::Object::Destroy(b->gameObject());
    Frames(1);
    EXPECT_TRUE(device->voices().empty());
}

TEST_F(AudioTest, FadeRunsOnUnscaledTimeAndMayStopAtItsEnd) {
    engine::Time::SetTimeScale(0);  // a paused game still fades its music
    auto* s = MakeSource();
    s->Play();
    // From volume 1 to 0 in one second, so five frames of 0.1 s leave 0.5. The last argument stops
    // the source when the fade ends.
    s->Fade(0, 1.0f, true);
    Frames(5);
    ASSERT_TRUE(s->isPlaying());
    EXPECT_NEAR(VoiceOf(s)->volume, 0.5f, 0.02f);
    // Eleven frames in all, one more than the fade needs, so rounding in the summed time cannot
    // leave it unfinished.
    Frames(6);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume(), 0.0f);

    // A fade in keeps the source playing; setting a volume cancels a running fade.
    s->SetVolume(0);
    s->Play();
    s->Fade(1, 1.0f);
    Frames(3);
    s->SetVolume(0.25f);
    // Long enough for the cancelled fade to have reached 1 if it were still running.
    Frames(10);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(VoiceOf(s)->volume, 0.25f);
}

TEST_F(AudioTest, PlayDelayedStartsAfterItsDelay) {
    auto* s = MakeSource();
    s->PlayDelayed(0.35f);
    // Three frames make 0.3 s, short of 0.35; the fourth passes it and starts the source.
    Frames(3);
    EXPECT_FALSE(s->isPlaying());
    Frames(1);
    EXPECT_TRUE(s->isPlaying());
    // Stop cancels a pending start.
    s->Stop();
    s->PlayDelayed(0.1f);
    s->Stop();
    Frames(3);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, GroupLevelInDecibelsScalesTheSourcesOfTheGroup) {
    auto* bgm = MakeSource("BGM");
    auto* se = MakeSource("SE");
    bgm->Play();
    se->Play();
    auto& mixer = AudioMixer::main();
    // The factor is 10 to the power of dB / 20, so -6.0206 gives 0.5. It reaches voices that
    // already play at the next frame.
    ASSERT_TRUE(mixer.SetFloat("BGM", -6.0206f));  // half the amplitude
    Frames(1);
    EXPECT_NEAR(VoiceOf(bgm)->volume, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(VoiceOf(se)->volume, 1.0f);

    // -80 dB and below is silence; a clear gives the group back to the snapshot.
    mixer.SetFloat("SE", -100);
    Frames(1);
    EXPECT_FLOAT_EQ(VoiceOf(se)->volume, 0.0f);
    EXPECT_TRUE(mixer.ClearFloat("SE"));
    Frames(1);
    EXPECT_FLOAT_EQ(VoiceOf(se)->volume, 1.0f);

    // A value that no group has: the failed GetFloat for an unknown group must leave it untouched.
    float db = 1;
    EXPECT_FALSE(mixer.SetFloat("Voice", 0));
    EXPECT_FALSE(mixer.GetFloat("Voice", db));
    EXPECT_EQ(db, 1);
    EXPECT_TRUE(mixer.GetFloat("BGM", db));
    EXPECT_NEAR(db, -6.0206f, 1e-4f);
}

TEST_F(AudioTest, DecibelConversions) {
    struct Case {
        float db, linear;
    };
    for (const Case c :
         {Case{0, 1}, Case{-6.0206f, 0.5f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-200, 0}}) {
        EXPECT_NEAR(engine::DecibelsToLinear(c.db), c.linear, 1e-4f) << c.db;
    }
    // The logarithm of 0 has no finite value, so silence maps to the floor of -80.
    EXPECT_FLOAT_EQ(engine::LinearToDecibels(0), -80);
    EXPECT_NEAR(engine::LinearToDecibels(0.5f), -6.0206f, 1e-3f);
}

TEST_F(AudioTest, SnapshotsBlendByWeightOverTime) {
    engine::Assets::Put("engine/AudioMixer", engine::Json::parse(R"({
        "groups": [{"name": "BGM"}, {"name": "SE"}],
        "snapshots": [{"name": "Normal", "levels": {"BGM": 0, "SE": 0}},
                      {"name": "Hard", "levels": {"BGM": -20, "SE": -10}}]})"));
    // The document is put in before the reset, so that the mixer is built from it and not from the
    // data it had before.
    AudioMixer::Reset();
    auto& mixer = AudioMixer::main();
    auto* normal = mixer.FindSnapshot("Normal");
    auto* hard = mixer.FindSnapshot("Hard");
    ASSERT_TRUE(normal && hard);
    EXPECT_EQ(mixer.FindSnapshot("Boss"), nullptr);

    // Weights 0 and 1 aim at Hard alone. After 0.4 of 0.8 s the levels are half way in decibels,
    // not in amplitude: BGM at -10 of -20 and SE at -5 of -10.
    mixer.TransitionToSnapshots({normal, hard}, {0, 1}, 0.8f);
    Frames(4);  // half way
    EXPECT_NEAR(mixer.GroupLevel("BGM"), -10, 1e-3f);
    EXPECT_NEAR(mixer.GroupLevel("SE"), -5, 1e-3f);
    Frames(10);
    EXPECT_FALSE(mixer.inTransition());
    EXPECT_FLOAT_EQ(mixer.GroupLevel("BGM"), -20);

    // Weights are normalised; no positive weight changes nothing.
    mixer.TransitionToSnapshots({normal, hard}, {3, 1}, 0);
    EXPECT_FLOAT_EQ(mixer.GroupLevel("BGM"), -5);
    mixer.TransitionToSnapshots({normal, hard}, {0, -1}, 0);
    EXPECT_FLOAT_EQ(mixer.GroupLevel("BGM"), -5);

    // A level set from code wins over the snapshots.
    mixer.SetFloat("BGM", -3);
    // SE has no level set from code, so it follows the snapshot back to 0 while BGM keeps its -3.
    normal->TransitionTo(0);
    EXPECT_FLOAT_EQ(mixer.GroupLevel("BGM"), -3);
    EXPECT_FLOAT_EQ(mixer.GroupLevel("SE"), 0);
}

TEST_F(AudioTest, DamagedMixerDataFallsBackToTheTwoGroups) {
    engine::LogCapture log;
    // The group has no name and the snapshot is not an object. The mixer must still come up with
    // usable groups and a Normal snapshot, and log at least one error.
    engine::Assets::Put("engine/AudioMixer",
                        engine::Json::parse(R"({"groups": [{"volume": 3}], "snapshots": [7]})"));
    AudioMixer::Reset();
    auto& mixer = AudioMixer::main();
    EXPECT_TRUE(mixer.HasGroup("BGM"));
    EXPECT_TRUE(mixer.HasGroup("SE"));
    EXPECT_NE(mixer.FindSnapshot("Normal"), nullptr);
    EXPECT_GE(log.Errors(), 1);
}

TEST_F(AudioTest, ShippedMixerHasTheGroupsAndTheSnapshotsOfThePlaces) {
    auto& mixer = AudioMixer::main();
    EXPECT_TRUE(mixer.HasGroup("BGM"));
    EXPECT_TRUE(mixer.HasGroup("SE"));
    EXPECT_NE(mixer.FindSnapshot("Normal"), nullptr);
    EXPECT_NE(mixer.FindSnapshot("Hard"), nullptr);
}

TEST_F(AudioTest, MissingClipIsSilentAndLoggedOnce) {
    engine::LogCapture log;
    // A miss gives null each time, but the three loads may leave only one line in the log, so a
    // sound asked for every frame does not flood it.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(AudioClip::Load("se/nothing-here"), nullptr);
    int lines = 0;
    for (const auto& l : log.Lines())
        if (l.text.find("se/nothing-here") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    auto* s = MakeSource();
    s->SetClip(AudioClip::Load("se/nothing-here"));
    s->Play();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, ReplacingTheDeviceForgetsOldVoices) {
    auto* s = MakeSource();
    s->Play();
    engine::Audio::SetDevice(std::make_shared<engine::NullAudioDevice>());
    // The voice belonged to the replaced device, so the source no longer counts as playing
    // although Stop was not called.
    EXPECT_FALSE(s->isPlaying());
    s->Stop();  // must not reach the new device with an old voice
    s->Play();
    EXPECT_TRUE(s->isPlaying());
}

}  // namespace
