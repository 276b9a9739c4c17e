#pragma once
// Plays a clip at its object: volume (0..1), pitch, loop, mute, the mixer group it goes through
// ("BGM", "SE", or none for the master level), play (optionally after a delay), stop, pause,
// and fades of the volume over unscaled time that may stop the source at their end. What the
// device hears is the volume times the group's gain, kept current every frame.
#include <string>

#include "engine/Behaviour.h"
#include "engine/audio/AudioDevice.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    const AudioClipPtr& clip() const { return clip_; }
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1; cancels a running fade.
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p);
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool mute() const { return mute_; }
    void SetMute(bool v);
    const std::string& outputGroup() const { return group_; }
    void SetOutputGroup(std::string group) { group_ = std::move(group); }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

    // Starts the clip from its beginning (a playing one restarts); without a clip nothing plays.
    void Play();
    // The same after `seconds` of unscaled time.
    void PlayDelayed(float seconds);
    // Plays a clip once over whatever plays, at the volume times the scale; it is not stopped
    // by Stop.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    bool isPaused() const { return paused_; }

    // Moves the volume to `target` over `seconds` (unscaled); with `stopAtEnd` the source stops
    // when it arrives. 0 seconds applies at once.
    void Fade(float target, float seconds, bool stopAtEnd = false);
    bool isFading() const { return fadeDuration_ > 0; }

    // The gain the device gets: volume times the group's gain, 0 when muted.
    float effectiveVolume() const;
    // The voice on the device (0: none); for tests and tools.
    VoiceId voice() const { return voice_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartVoice();
    void Refresh();
    bool VoiceValid() const;

    AudioClipPtr clip_;
    float volume_ = 1;
    float pitch_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = false;
    std::string group_;
    bool paused_ = false;
    VoiceId voice_ = 0;
    std::uint64_t generation_ = 0;
    float delay_ = -1;  // seconds until a delayed play; negative: none
    float fadeFrom_ = 0, fadeTo_ = 0, fadeDuration_ = 0, fadeElapsed_ = 0;
    bool fadeStops_ = false;
    float lastSent_ = -1;
};

}  // namespace engine
