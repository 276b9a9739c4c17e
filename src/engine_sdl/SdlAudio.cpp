/*
 * Plays clips through SDL_mixer and hands out voice ids that go stale once their channel is
 * reused. Play fetches the decoded chunk, lets the mixer pick a free channel, and writes a fresh
 * serial for that channel into serial_. The other voice calls go through Channel, which turns an
 * id back into a channel or -1, so calls on a finished and replaced voice do nothing.
 */
#include "engine_sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine::sdl {
namespace {

constexpr int kChannels = 32;

int ToMixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::shared_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    // The buffer of 1024 sample frames at 44100 Hz adds about 23 ms of delay before a sound is
    // heard.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error) *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    device->serial_.assign(kChannels, 0);
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    // Channels stop before their chunks are freed, and the chunks go before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::Chunk(const AudioClip& clip) {
    const std::string file = clip.file().string();
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk)
        Log::ErrorF("audio clip {} cannot be read ({}): {}", clip.key(), file, Mix_GetError());
    // A failed load is stored as null too, so the file is not tried or logged again.
    chunks_[file] = chunk;
    return chunk;
}

int SdlAudioDevice::decodedClips() const {
    return static_cast<int>(std::count_if(chunks_.begin(), chunks_.end(),
                                          [](const auto& e) { return e.second != nullptr; }));
}

// A voice is its channel and a serial: a channel reused by a later sound no longer answers for
// the earlier voice.
int SdlAudioDevice::Channel(VoiceId voice) const {
    if (voice == 0) return -1;
    const int channel = static_cast<int>(voice & 0xff);
    const auto serial = static_cast<std::uint32_t>(voice >> 8);
    if (channel < 0 || channel >= static_cast<int>(serial_.size()) ||
        serial_[static_cast<std::size_t>(channel)] != serial)
        return -1;
    return channel;
}

VoiceId SdlAudioDevice::Play(const AudioClip& clip, bool loop, float volume, float) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(serial_.size())) return 0;  // every channel busy
    Mix_Volume(channel, ToMixVolume(volume));
    const std::uint32_t serial = ++nextSerial_;
    serial_[static_cast<std::size_t>(channel)] = serial;
    // The low 8 bits hold the channel, the rest the serial: serial 1 on channel 3 gives 259, which
    // Channel splits back into 3 and 1.
    return (static_cast<VoiceId>(serial) << 8) | static_cast<VoiceId>(channel);
}

void SdlAudioDevice::Stop(VoiceId voice) {
    const int c = Channel(voice);
    if (c < 0) return;
    Mix_HaltChannel(c);
    // Clearing the serial makes the stopped id stale at once, before another sound takes the
    // channel.
    serial_[static_cast<std::size_t>(c)] = 0;
}

void SdlAudioDevice::SetPaused(VoiceId voice, bool paused) {
    const int c = Channel(voice);
    if (c < 0) return;
    if (paused)
        Mix_Pause(c);
    else
        Mix_Resume(c);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    const int c = Channel(voice);
    if (c >= 0) Mix_Volume(c, ToMixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    const int c = Channel(voice);
    // Mix_Playing also counts a paused channel, so a paused voice still reports as playing.
    return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace engine::sdl
