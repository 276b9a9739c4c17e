#pragma once
// The audio device of the window back end, on SDL2_mixer: clips (OGG, WAV) decoded once and
// kept per file, each voice on a mixer channel. A clip that cannot be read is silent and logged
// once. SDL_mixer has no pitch control: pitch is kept but not heard.
#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine::sdl {

class SdlAudioDevice : public IAudioDevice {
public:
    // Opens SDL's audio; none (with the reason) when there is no audio device.
    static std::shared_ptr<SdlAudioDevice> Open(std::string* error = nullptr);
    ~SdlAudioDevice() override;

    VoiceId Play(const AudioClip& clip, bool loop, float volume, float pitch) override;
    void Stop(VoiceId voice) override;
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId, float) override {}
    bool IsPlaying(VoiceId voice) const override;
    const char* name() const override { return "SDL_mixer"; }

    int decodedClips() const;

private:
    SdlAudioDevice() = default;
    int Channel(VoiceId voice) const;
    Mix_Chunk* Chunk(const AudioClip& clip);

    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: could not be read
    std::vector<std::uint32_t> serial_;                   // per channel: its current voice's serial
    std::uint32_t nextSerial_ = 0;
};

}  // namespace engine::sdl
