/*
 * Keeps loaded audio clips by key and holds the one device that sounds play on. A clip is just a
 * key and a file path; the device takes it in Play and answers with a voice id for later calls.
 * Replacing the device raises a generation number, which sources compare with the one they stored.
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Assets.h"

namespace engine {
namespace {

struct ClipState {
    std::unordered_map<std::string, AudioClipPtr> clips;
    std::set<std::string> missing;
};

ClipState& Clips() {
    static ClipState s;
    return s;
}

struct DeviceState {
    std::shared_ptr<IAudioDevice> device = std::make_shared<NullAudioDevice>();
    // Starts at 1, so a source that has not played yet, with generation 0, does not match.
    std::uint64_t generation = 1;
};

DeviceState& Device() {
    static DeviceState s;
    return s;
}

}  // namespace

AudioClipPtr AudioClip::Load(std::string_view key) {
    auto& s = Clips();
    const std::string k(key);
    if (auto it = s.clips.find(k); it != s.clips.end()) return it->second;
    if (s.missing.count(k)) return nullptr;
    // The store logs the missing key; remembering it keeps that to one line.
    AssetHandle h = Assets::Load(k, AssetKind::Audio);
    if (!h || h->file.empty()) {
        s.missing.insert(k);
        return nullptr;
    }
    // The clip copies the path, so the asset handle can be released at once.
    auto clip = FromFile(k, h->file);
    Assets::Release(h);
    s.clips[k] = clip;
    return clip;
}

AudioClipPtr AudioClip::FromFile(std::string key, std::filesystem::path file) {
    auto clip = std::make_shared<AudioClip>();
    clip->key_ = std::move(key);
    clip->file_ = std::move(file);
    return clip;
}

void AudioClip::Reset() {
    Clips().clips.clear();
    Clips().missing.clear();
}

VoiceId NullAudioDevice::Play(const AudioClip& clip, bool loop, float volume, float pitch) {
    // Counting from 1 keeps 0 free for "no voice". Ids are not reused, so the id of a stopped
    // voice finds nothing.
    const VoiceId id = ++next_;
    voices_[id] = Voice{clip.key(), loop, volume, pitch, false};
    return id;
}

void NullAudioDevice::SetPaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioDevice::SetPitch(VoiceId voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

IAudioDevice& Audio::device() {
    return *Device().device;
}

void Audio::SetDevice(std::shared_ptr<IAudioDevice> device) {
    auto& s = Device();
    s.device = device ? std::move(device) : std::make_shared<NullAudioDevice>();
    ++s.generation;
}

std::uint64_t Audio::deviceGeneration() {
    return Device().generation;
}

float DecibelsToLinear(float db) {
    // The negated test also turns NaN into silence. -6 dB gives 10^(-0.3), about 0.5; levels above
    // 20 dB stay at a gain of 10.
    if (!(db > -80.0f)) return 0;
    return std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
}

float LinearToDecibels(float linear) {
    // 0.0001 is the -80 dB floor, and testing it first keeps zero and negative values out of
    // log10.
    if (!(linear > 0.0001f)) return -80.0f;
    return std::max(-80.0f, 20.0f * std::log10(linear));
}

}  // namespace engine
