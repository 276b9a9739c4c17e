#pragma once
// The process-wide sound as the flows play it (`Mgr::Audio()`): music by clip or key, its fades,
// and sound effects by key. The presentation's AudioManager implements it.
#include <string_view>

#include "engine/audio/AudioDevice.h"

namespace solvane {

class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    // Once per process, by the registry's set-up.
    virtual void Setup() = 0;
    virtual void PlayBGM(const engine::AudioClipPtr& clip, float vol, bool loop, float pitch,
                         float delay) = 0;
    virtual void PlayBGM(std::string_view key, bool loop) = 0;
    virtual void StopBGM() = 0;
    virtual void FadeInBGM(const engine::AudioClipPtr& clip, float duration, float vol,
                           bool loop) = 0;
    virtual void FadeOutBGM(float duration) = 0;
    virtual void PlaySE(std::string_view key) = 0;
    // The first effect player that is not playing plays the clip; with all busy, none does.
    virtual void PlaySE(const engine::AudioClipPtr& clip, float vol, bool loop, float pitch,
                        float delay) = 0;
    // Every effect player stops at once and forgets its clip.
    virtual void StopSE() = 0;
    // Every effect player fades to silence over the time and stops.
    virtual void FadeOutSE(float duration) = 0;
};

}  // namespace solvane
