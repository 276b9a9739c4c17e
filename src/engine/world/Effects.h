#pragma once
// Effects of the 2D world. A particle system with a sprite simulates a few quads (emitted at its
// position, flying out at its start speed, fading over their lifetime) that the window back end
// draws; without a sprite it only keeps the state game code sets and reads.
#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/world/Sprite.h"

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

    // --- drawn particles ---
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        Color color;
    };
    SpritePtr sprite;            // none: nothing is simulated or drawn
    float startSpeed = 2.0f;     // world units a second, outwards
    float startLifetime = 0.5f;  // seconds
    float startSize = 1.0f;      // scale of the sprite
    float gravity = 0.0f;        // world units a second squared, downwards
    Color startColor = Color::white();
    int burstCount = 8;     // emitted at every Play
    int maxParticles = 32;  // room made once; emissions beyond it are dropped
    int sortingOrder = 0;
    const std::vector<Particle>& particles() const { return particles_; }
    // Moves and fades the particles by dt (Update calls it with the frame time).
    void Simulate(float dt);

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
    std::vector<Particle> particles_;
    std::uint32_t emitted_ = 0;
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
