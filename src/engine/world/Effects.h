#pragma once
// Stand-ins for the effects the window back end will draw: they keep the state game code sets
// and reads, nothing more.
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool v) { playOnAwake_ = v; }

    // With children: the particle systems of the child objects too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool IsAlive() const { return playing_ || particleCount_ > 0; }
    int particleCount() const { return particleCount_; }
    float time() const { return time_; }

protected:
    void Awake() override;
    void Update() override;

private:
    template <class F>
    void ForEach(bool withChildren, F&& f);
    float duration_ = 5.0f;
    bool loop_ = true;
    bool playOnAwake_ = true;
    bool playing_ = false;
    bool paused_ = false;
    int particleCount_ = 0;
    float time_ = 0;
};

class Light2D : public Behaviour {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float intensity() const { return intensity_; }
    void SetIntensity(float v) { intensity_ = v; }

private:
    Color color_ = Color::white();
    float intensity_ = 1.0f;
};

// A post-processing volume: its weight blends its effects in (0..1).
class Volume : public Behaviour {
public:
    float weight() const { return weight_; }
    void SetWeight(float w) { weight_ = Mathf::Clamp01(w); }
    bool isGlobal() const { return global_; }
    void SetGlobal(bool v) { global_ = v; }
    float priority() const { return priority_; }
    void SetPriority(float p) { priority_ = p; }

private:
    float weight_ = 1.0f;
    bool global_ = true;
    float priority_ = 0;
};

}  // namespace engine
