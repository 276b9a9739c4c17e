#pragma once
// The process-wide sound: one music player and a set of effect players for what is not on the
// battle lane (screens, story, the recruit presentation). Reached as Mgr.Audio; it lives for the
// whole process.
#include <string_view>
#include <vector>

#include "app/screens/Audio.h"
#include "presentation/SoundPlayer.h"

namespace solvane {

class AudioManager : public engine::Behaviour, public IAudioManager {
public:
    int sizeOfSoundSources = 8;
    SoundPlayer* bgmPlayer = nullptr;
    std::vector<SoundPlayer*> sePlayers;

    // The registered manager (Mgr.Audio) when it is this class, or none.
    static AudioManager* Find();

    // Makes the music player and the effect players under this object and registers the
    // manager with Mgr.Audio.

    void Setup() override;
    void PlayBGM(const AudioClipPtr& clip, float vol, bool loop, float pitch, float delay) override;
    void PlayBGM(std::string_view key, bool loop) override;
    void StopBGM() override;
    void PlayRandomlyBGM(const AudioClipPtr& clip, float from, float to, float volume);
    void FadeInBGM(const AudioClipPtr& clip, float duration, float vol, bool loop) override;
    void FadeOutBGM(float duration) override;
    void PlaySE(std::string_view key) override;
    void PlaySE(const AudioClipPtr& clip, float vol, bool loop, float pitch, float delay) override;
    void StopSE() override;
    void FadeOutSE(float duration) override;

protected:
    void OnDestroy() override;
};

}  // namespace solvane
