// The SDL_mixer device on SDL's dummy audio driver: clips from WAV files, voices that end or
// loop, channel reuse, and damaged files.
#include <gtest/gtest.h>

#include <SDL.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine_sdl/SdlAudio.h"

namespace {

using engine::AudioClip;

// A mono 16-bit WAV of silence.
void WriteWav(const std::filesystem::path& file, int milliseconds) {
    // Samples round down: 50 ms gives 22050 * 50 / 1000 = 1102 samples and 2204 bytes. The product
    // is taken in 32 bits, so the length has to stay below about 194 seconds.
    const std::uint32_t rate = 22050,
                        samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000,
                        bytes = samples * 2;
    std::ofstream out(file, std::ios::binary);
    // Both helpers write the integer's bytes as they lie in memory, which matches WAV's
    // little-endian fields only on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 4 bytes of WAVE, 24 of the format chunk and 8 of the
    // data header make 36, plus the samples. The comma operator runs the writes from left to
    // right, so this order is the file's layout.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1),
        u32(rate), u32(rate * 2), u16(2), u16(16), out.write("data", 4), u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

class SdlAudioTest : public ::testing::Test {
protected:
    // SDL reads the variable when its audio starts, so it is set before the first SetUp opens a
    // device.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("solvane-sdl-audio-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::string error;
        device_ = engine::sdl::SdlAudioDevice::Open(&error);
        ASSERT_TRUE(device_) << error;
    }
    void TearDown() override {
        device_.reset();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::shared_ptr<engine::sdl::SdlAudioDevice> device_;
};

TEST_F(SdlAudioTest, ShortClipEndsLoopingClipPlaysOn) {
    WriteWav(dir_ / "blip.wav", 50);
    const auto clip = AudioClip::FromFile("se/blip", dir_ / "blip.wav");
    const engine::VoiceId once = device_->Play(*clip, false, 1, 1);
    const engine::VoiceId looping = device_->Play(*clip, true, 0.5f, 1);
    ASSERT_NE(once, 0u);
    ASSERT_NE(looping, 0u);
    EXPECT_NE(once, looping);
    EXPECT_EQ(device_->decodedClips(), 1);  // decoded once for both
    // Waits at most 100 * 10 ms, a second for a 50 ms clip; a voice that hangs leaves the loop and
    // fails the next check instead of blocking the run.
    for (int i = 0; i < 100 && device_->IsPlaying(once); ++i) SDL_Delay(10);
    EXPECT_FALSE(device_->IsPlaying(once));
    EXPECT_TRUE(device_->IsPlaying(looping));
    device_->Stop(looping);
    EXPECT_FALSE(device_->IsPlaying(looping));
}

TEST_F(SdlAudioTest, StoppedVoiceDoesNotAnswerForTheNextSoundOnItsChannel) {
    // Two seconds outlast the test, so a voice that no longer plays was stopped and did not simply
    // run out.
    WriteWav(dir_ / "long.wav", 2000);
    const auto clip = AudioClip::FromFile("bgm/long", dir_ / "long.wav");
    const engine::VoiceId first = device_->Play(*clip, false, 1, 1);
    device_->Stop(first);
    const engine::VoiceId second =
        device_->Play(*clip, false, 1, 1);  // most likely the same channel
    EXPECT_TRUE(device_->IsPlaying(second));
    EXPECT_FALSE(device_->IsPlaying(first));
    device_->Stop(first);  // an old voice must not stop the new sound
    EXPECT_TRUE(device_->IsPlaying(second));
}

TEST_F(SdlAudioTest, DamagedOrMissingFileIsSilentAndLoggedOnce) {
    std::ofstream(dir_ / "broken.ogg") << "OggS but nothing else";
    engine::LogCapture log;
    struct Case {
        const char* key;
        std::filesystem::path file;
    };
    for (const Case& c :
         {Case{"se/broken", dir_ / "broken.ogg"}, Case{"se/gone", dir_ / "gone.wav"}}) {
        const auto clip = AudioClip::FromFile(c.key, c.file);
        // The clip is made once outside this loop, so all three attempts share it; an id of 0
        // means no voice was started.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(device_->Play(*clip, false, 1, 1), 0u) << c.key;
        int lines = 0;
        for (const auto& l : log.Lines())
            if (l.text.find(c.key) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1) << c.key;
    }
}

}  // namespace
