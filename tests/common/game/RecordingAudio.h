#pragma once
// An audio manager that plays nothing and records the sound effects asked for by key, in order.
#include <string>
#include <string_view>
#include <vector>

#include "app/screens/Audio.h"

namespace solvane::fakes {

struct RecordingAudio : IAudioManager {
    void Setup() override {}
    void PlayBGM(const engine::AudioClipPtr&, float, bool, float, float) override {}
    void PlayBGM(std::string_view, bool) override {}
    void StopBGM() override {}
    void FadeInBGM(const engine::AudioClipPtr&, float, float, bool) override {}
    void FadeOutBGM(float) override {}
    void PlaySE(std::string_view key) override { played.emplace_back(key); }
    void PlaySE(const engine::AudioClipPtr&, float, bool, float, float) override {}
    void StopSE() override {}
    void FadeOutSE(float) override {}
    std::vector<std::string> played;
};

}  // namespace solvane::fakes
