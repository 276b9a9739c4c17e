/*
 * Plays particle systems, alone or with those of the child objects, and simulates their particles.
 * Play sets the state and emits a burst, Update moves the particles and runs the clock, and a
 * system without a sprite keeps only a count. Playing and paused are never both set.
 */
#include "engine/world/Effects.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// This object's system and those below it, inactive ones too (an object holds at most one);
// walked in place, so a restarted effect allocates nothing.
template <class F>
void VisitSystems(Transform* t, F& f) {
    GameObject* go = t->gameObject();
    // A destroyed object ends the walk for its whole branch.
    if (go->IsDestroyed()) return;
    if (auto* p = go->GetComponent<ParticleSystem>()) f(*p);
    for (Transform* child : t->children()) VisitSystems(child, f);
}
}  // namespace

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    VisitSystems(transform(), f);
}

void ParticleSystem::Awake() {
    // Only this system: the others have their own Awake and their own setting.
    if (playOnAwake_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // After a pause the clock goes on and no burst is emitted. In any other case, even while
        // playing, the clock restarts and a new burst joins the particles still alive.
        const bool restart = !p.paused_;
        if (restart) p.time_ = 0;
        p.playing_ = true;
        p.paused_ = false;
        if (restart && p.sprite) p.Emit(p.burstCount);
    });
}
void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // Live particles are kept and fade out in later updates; Clear is what removes them.
        p.playing_ = false;
        p.paused_ = false;
    });
}
void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.playing_) {
            p.playing_ = false;
            p.paused_ = true;
        }
    });
}
void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        p.particleCount_ = 0;
        p.particles_.clear();
    });
}
void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    if (!sprite) {
        // Without a sprite there is no limit by maxParticles.
        particleCount_ += count;
        return;
    }
    if (particles_.capacity() < static_cast<std::size_t>(std::max(maxParticles, 0)))
        particles_.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    const Vector3 origin = transform()->position();
    // For a count of 8 the spread is 45 degrees a particle, plus about 137.5 for each one ever
    // emitted, so a second burst starts about 20 degrees further round. Particles beyond
    // maxParticles are dropped.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // Evenly spread directions, turned a little further at every emission (golden angle),
        // so a burst looks scattered yet the same run draws the same picture.
        const float a = static_cast<float>(i) * 6.2831853f / static_cast<float>(count) +
                        static_cast<float>(emitted_++) * 2.3999632f;
        // The smallest lifetime of a millisecond keeps Simulate from dividing by zero when it
        // fades the particle.
        particles_.push_back({origin,
                              Vector3(std::cos(a) * startSpeed, std::sin(a) * startSpeed, 0), 0,
                              std::max(startLifetime, 1e-3f), startColor});
    }
    particleCount_ = static_cast<int>(particles_.size());
}

void ParticleSystem::Simulate(float dt) {
    if (!sprite) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position = p.position + p.velocity * dt;
        // Fades in a straight line from the start alpha: half of it is left at age 0.25 of 0.5
        // seconds.
        p.color.a = startColor.a * std::max(0.0f, 1.0f - p.age / p.lifetime);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    particleCount_ = static_cast<int>(particles_.size());
}

void ParticleSystem::Update() {
    // Comes before the playing check, so particles left by Stop or by the end of the duration
    // still finish.
    if (!paused_) Simulate(Time::deltaTime());
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (!loop_ && time_ >= duration_) {
        playing_ = false;
        // Nothing ages a bare count, so it is cleared here for IsAlive to turn false.
        if (!sprite) particleCount_ = 0;
    }
}

}  // namespace engine
