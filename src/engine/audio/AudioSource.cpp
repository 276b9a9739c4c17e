/*
 * Drives one voice on the audio device from the source's own settings. Play and the end of a delay
 * both go through StartVoice, which stores the voice id together with the device generation.
 * Update counts down the delay, moves the fade, drops a voice that has ended and sends the volume
 * on when it changed. Stop clears voice, delay and fade together, and disabling or destroying the
 * source ends there too.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    // Ends the fade along with its stop at the end; otherwise the next Update would overwrite the
    // new volume.
    fadeDuration_ = 0;
    Refresh();
}

void AudioSource::SetPitch(float p) {
    pitch_ = p;
    if (VoiceValid()) Audio::device().SetPitch(voice_, pitch_);
}

void AudioSource::SetMute(bool v) {
    mute_ = v;
    Refresh();
}

float AudioSource::effectiveVolume() const {
    if (mute_) return 0;
    const float gain = group_.empty() ? 1.0f : AudioMixer::main().GroupGain(group_);
    // A group above 0 dB can lift a quiet source but not past full volume: 0.25 at +6 dB gives
    // about 0.5, while 1 stays 1.
    return std::clamp(volume_ * gain, 0.0f, 1.0f);
}

bool AudioSource::VoiceValid() const {
    // Ids belong to the device that gave them out; on a new device the same number could be
    // another sound.
    return voice_ != 0 && generation_ == Audio::deviceGeneration();
}

void AudioSource::StartVoice() {
    // The old voice must go first, since its id is overwritten below and nothing could stop it
    // later.
    if (VoiceValid()) Audio::device().Stop(voice_);
    voice_ = 0;
    paused_ = false;
    if (!clip_) return;
    voice_ = Audio::device().Play(*clip_, loop_, effectiveVolume(), pitch_);
    generation_ = Audio::deviceGeneration();
    lastSent_ = effectiveVolume();
}

void AudioSource::Play() {
    delay_ = -1;
    StartVoice();
}

void AudioSource::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        Play();
        return;
    }
    // Stop also resets the delay, so the new one is set after it.
    Stop();
    delay_ = seconds;
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!clip) return;
    // The voice id is not kept, so later changes of volume, pitch or pause do not reach this
    // sound.
    Audio::device().Play(*clip, false, std::clamp(effectiveVolume() * volumeScale, 0.0f, 1.0f),
                         pitch_);
}

void AudioSource::Stop() {
    delay_ = -1;
    fadeDuration_ = 0;
    if (VoiceValid()) Audio::device().Stop(voice_);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!VoiceValid() || paused_) return;
    Audio::device().SetPaused(voice_, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!VoiceValid() || !paused_) return;
    Audio::device().SetPaused(voice_, false);
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return VoiceValid() && !paused_ && Audio::device().IsPlaying(voice_);
}

void AudioSource::Fade(float target, float seconds, bool stopAtEnd) {
    target = std::clamp(target, 0.0f, 1.0f);
    if (seconds <= 0) {
        volume_ = target;
        fadeDuration_ = 0;
        if (stopAtEnd)
            Stop();
        else
            Refresh();
        return;
    }
    // Starts at the present volume, so a new fade takes over smoothly from a running one.
    fadeFrom_ = volume_;
    fadeTo_ = target;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
    fadeStops_ = stopAtEnd;
}

void AudioSource::Refresh() {
    if (!VoiceValid()) return;
    const float v = effectiveVolume();
    // Spares the device a call in frames where nothing changed.
    if (v == lastSent_) return;
    Audio::device().SetVolume(voice_, v);
    lastSent_ = v;
}

void AudioSource::Awake() {
    if (playOnAwake_) Play();
}

void AudioSource::Update() {
    const float dt = Time::unscaledDeltaTime();
    if (delay_ >= 0) {
        delay_ -= dt;
        // The delay is left negative, which means none is pending. With 0.05 seconds and frames of
        // 0.02, the clip starts in the third frame.
        if (delay_ < 0) StartVoice();
    }
    if (fadeDuration_ > 0) {
        fadeElapsed_ = std::min(fadeDuration_, fadeElapsed_ + dt);
        // From 1 to 0 over 2 seconds, the volume is 0.75 after 0.5 seconds.
        volume_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * (fadeElapsed_ / fadeDuration_);
        if (fadeElapsed_ >= fadeDuration_) {
            fadeDuration_ = 0;
            if (fadeStops_) {
                // The volume stays at the fade's target, so a later Play starts at that level.
                Stop();
                return;
            }
        }
    }
    // A clip that ended by itself leaves no voice behind.
    if (voice_ != 0 && (!VoiceValid() || !Audio::device().IsPlaying(voice_))) voice_ = 0;
    Refresh();
}

void AudioSource::OnDisable() {
    // A disabled source gets no Update, so a delay or fade could not go on.
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
