#include "engine/world/Effects.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Awake() {
    if (playOnAwake_) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (!p.paused_) p.time_ = 0;
        p.playing_ = true;
        p.paused_ = false;
    });
}
void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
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
    ForEach(withChildren, [](ParticleSystem& p) { p.particleCount_ = 0; });
}
void ParticleSystem::Emit(int count) {
    if (count > 0) particleCount_ += count;
}

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (!loop_ && time_ >= duration_) {
        playing_ = false;
        particleCount_ = 0;
    }
}

}  // namespace engine
