#pragma once
// Sound players: one audio source with plays, volume fades, pause and stop (SoundPlayer) and the
// world's set of effect players with volume by distance from the camera (SoundPlayerPool). Every
// play runs at pitch 1. Clips load by key from the asset store; music keys begin with "bgm/",
// effects with "se/".
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"

namespace solvane {

using AudioClipPtr = engine::AudioClipPtr;

class SoundPlayer : public engine::Behaviour {
public:
    engine::AudioSource* audioSource();
    AudioClipPtr clip() { return audioSource()->clip(); }
    void SetClip(AudioClipPtr c) { audioSource()->SetClip(std::move(c)); }
    float volume() { return audioSource()->volume(); }
    void SetVolume(float v) { audioSource()->SetVolume(v); }
    float pitch() { return audioSource()->pitch(); }
    bool mute() { return audioSource()->mute(); }
    void SetMute(bool m) { audioSource()->SetMute(m); }
    bool loop() { return audioSource()->loop(); }
    void SetLoop(bool l) { audioSource()->SetLoop(l); }
    const std::string& output() { return audioSource()->outputGroup(); }
    void SetOutput(std::string group) { audioSource()->SetOutputGroup(std::move(group)); }
    bool isPlaying() { return audioSource()->isPlaying(); }

    void Play();
    // The pitch argument is not applied: every play runs at pitch 1.
    void Play(const AudioClipPtr& clip, float vol, bool loop, float pitch, float delay);
    // from and to have no effect.
    void PlayRandomly(const AudioClipPtr& clip, float from, float to, float volume);
    engine::Tween PlayFadeIn(const AudioClipPtr& clip, float duration, float vol, bool loop);
    // A vol below 0 stands for the source's present volume.
    engine::Tween PlayCurrentFadeIn(float duration, float vol, bool loop);
    engine::Tween StopFade(float duration);
    void Stop();
    void Pause();
    void Unpause();

private:
    engine::Tween FadeTo(float vol, float duration);
    void KillFades();
    engine::AudioSource* audioSource_ = nullptr;
    engine::Tween fade_;
};

// Below this an effect is not played at all.
inline constexpr float kMinSpatialVolume = 0.05f;
// The volume of a spatial sound at a squared x distance from the camera: 1 within 2 units, then
// 4 / distance2.
float SpatialVolume(float distance2);

class SoundPlayerPool : public engine::Behaviour {
public:
    int sizeOfSoundSources = 8;
    std::string output = "SE";
    std::vector<SoundPlayer*> sePlayers;

    void Setup();
    void PlaySE(std::string_view key);
    void PlaySE(const AudioClipPtr& clip, float vol, bool loop, float pitch, float delay);
    void PlaySpatialSound(std::string_view key, float distance2, float delay = 0);
    void PlaySpatialSound(const AudioClipPtr& clip, float distance2, float delay = 0);
    void StopSE();
    void FadeOutSE(float duration);
};

// Plays on the first idle player in index order; drops the sound when all are busy.
void PlayOnFreePlayer(const std::vector<SoundPlayer*>& players, const AudioClipPtr& clip, float vol,
                      bool loop, float pitch, float delay);

}  // namespace solvane
