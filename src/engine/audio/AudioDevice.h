#pragma once
// Audio clips and the device that plays them. A clip is an audio asset (OGG or WAV) of the asset
// store; the device is the window back end's mixer, or the null device (headless and tests)
// that keeps the same state without making a sound. Main thread only.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class AudioClip {
public:
    const std::string& key() const { return key_; }
    const std::string& name() const { return key_; }
    const std::filesystem::path& file() const { return file_; }

    // The clip of an audio key, or none: a missing key is silent and logged once (until Reset).
    static std::shared_ptr<const AudioClip> Load(std::string_view key);
    // A clip of a file that is not in the asset store (tests, tools).
    static std::shared_ptr<const AudioClip> FromFile(std::string key, std::filesystem::path file);
    // Forgets loaded clips and logged misses.
    static void Reset();

private:
    std::string key_;
    std::filesystem::path file_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// One sound playing on a device; 0 is none.
using VoiceId = std::uint64_t;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    // Starts a clip at a linear volume (0..1); 0 when it cannot play (logged by the device).
    virtual VoiceId Play(const AudioClip& clip, bool loop, float volume, float pitch) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetPaused(VoiceId voice, bool paused) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // Still sounding (or paused); false once a clip that does not loop has ended or was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual const char* name() const = 0;
};

// Plays nothing and remembers everything: voices play until stopped.
class NullAudioDevice : public IAudioDevice {
public:
    struct Voice {
        std::string clip;
        bool loop = false;
        float volume = 1;
        float pitch = 1;
        bool paused = false;
    };
    VoiceId Play(const AudioClip& clip, bool loop, float volume, float pitch) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetPaused(VoiceId voice, bool paused) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override { return voices_.count(voice) != 0; }
    const char* name() const override { return "null"; }

    // The state of a voice, or none once it stopped.
    const Voice* Find(VoiceId voice) const;
    const std::unordered_map<VoiceId, Voice>& voices() const { return voices_; }

private:
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 0;
};

class Audio {
public:
    // The device sounds play on: the null device until a back end installs its own.
    static IAudioDevice& device();
    // Installs a device; none puts the null device back. Sources playing on the old device stop.
    static void SetDevice(std::shared_ptr<IAudioDevice> device);
    // Changes whenever the device is replaced, so sources can tell their voices are gone.
    static std::uint64_t deviceGeneration();
};

// Decibels to a linear gain and back; -80 dB and below is silence.
float DecibelsToLinear(float db);
float LinearToDecibels(float linear);

}  // namespace engine
