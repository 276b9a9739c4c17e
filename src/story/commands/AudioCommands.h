#pragma once
// The commands that control music and sound while a story plays. Each starts its sound, fade or
// stop and completes at once. The global music player and the effect players are the audio
// manager's (Mgr::Audio), the battle world's two tracks its music controller's, and each other
// place has a music player of its own.
#include <string>

#include "story/Ev.h"

namespace solvane::events {

class PlaySE : public Ev {
public:
    // The clip's asset key; empty: nothing plays.
    std::string clip;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "PlaySE(" + clip + ")"; }
};

// The clip "se/<key>".
class PlaySound : public Ev {
public:
    std::string key;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "PlaySound(" + key + ")"; }
};

class StopSE : public Ev {
public:
    // The fade of every effect player, in seconds.
    static constexpr float FadeSeconds = 5.0f;
    bool fadeOut = true;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "StopSE"; }
};

class ChangeBgm : public Ev {
public:
    static constexpr float GlobalFadeSeconds = 5.0f;
    static constexpr float WorldFadeSeconds = 1.0f;
    static constexpr float ResumeSeconds = 3.0f;
    bool global = false;
    std::string key;
    bool stop = false;
    bool fadeOut = true;
    bool resume = false;
    bool boss = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "ChangeBgm(" + key + ")"; }
};

class StopBgm : public Ev {
public:
    // Below this a stop is immediate.
    static constexpr float ShortestFade = 0.01f;
    bool global = false;
    float duration = 5;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "StopBgm"; }
};

class ResumeBgm : public Ev {
public:
    float duration = 3;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "ResumeBgm"; }
};

class TransitAudioMixerSnapshot : public Ev {
public:
    std::string name;
    float duration = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "TransitAudioMixerSnapshot(" + name + ")"; }
};

}  // namespace solvane::events
