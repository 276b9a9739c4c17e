/*
 * Plays music and effects through audio sources wrapped as SoundPlayer objects. A player starts,
 * fades, pauses and stops one source, and ends its running fade before any of these so that two
 * never drive the volume together. SoundPlayerPool and AudioManager build a row of such players
 * and send an effect to an idle one; AudioManager also keeps a separate player for music. Their
 * Setup has to run first, since until then there are no players and requests are dropped.
 */
#include "presentation/SoundPlayer.h"

#include "foundation/Mgr.h"
#include "presentation/AudioManager.h"

#include <algorithm>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/audio/AudioDevice.h"

namespace solvane {

// The source is looked up on first use, or added if the object has none, and then kept. The other
// methods go through here, so a player works without a set-up call.
engine::AudioSource* SoundPlayer::audioSource() {
    if (!audioSource_) {
        audioSource_ = gameObject()->GetComponent<engine::AudioSource>();
        if (!audioSource_) audioSource_ = gameObject()->AddComponent<engine::AudioSource>();
        audioSource_->SetPlayOnAwake(false);
    }
    return audioSource_;
}

void SoundPlayer::KillFades() {
    if (fade_.IsActive()) fade_.Kill();
}

// Callers kill the old fade first: fade_ holds one handle, and overwriting it would leave a
// running fade out of KillFades' reach. The tween runs in unscaled time, so a slowed or paused
// game does not hold it up, and the weak reference guards against a player destroyed midway.
engine::Tween SoundPlayer::FadeTo(float vol, float duration) {
    engine::WeakRef<SoundPlayer> self(this);
    fade_ =
        engine::Tweens::To<float>([self] { return self ? self->audioSource()->volume() : 0.0f; },
                                  [self](float v) {
                                      if (self) self->audioSource()->SetVolume(v);
                                  },
                                  vol, duration);
    fade_.SetTarget(this).SetUnscaledTime().SetTargetLife(
        [self] { return static_cast<bool>(self); });
    return fade_;
}

void SoundPlayer::Play() {
    audioSource()->Play();
}

void SoundPlayer::Play(const AudioClipPtr& c, float vol, bool l, float /*pitch*/, float delay) {
    // Also ends a running fade, which would otherwise go on changing the volume set below.
    Stop();
    auto* s = audioSource();
    s->SetPitch(1);
    s->SetClip(c);
    s->SetVolume(vol);
    s->SetLoop(l);
    // The limit is the smallest positive normal float, so 0 and negative delays play at once,
    // while 0.25 goes to PlayDelayed.
    if (delay < std::numeric_limits<float>::min())
        s->Play();
    else
        s->PlayDelayed(delay);
}

// Nothing is random here: the clip plays once, without loop or delay.
void SoundPlayer::PlayRandomly(const AudioClipPtr& c, float, float, float vol) {
    Play(c, vol, false, 1, 0);
}

engine::Tween SoundPlayer::PlayFadeIn(const AudioClipPtr& c, float duration, float vol, bool l) {
    KillFades();
    auto* s = audioSource();
    s->Stop();
    s->SetClip(c);
    s->SetVolume(0);
    s->SetLoop(l);
    s->SetPitch(1);
    s->Play();
    return FadeTo(vol, duration);
}

engine::Tween SoundPlayer::PlayCurrentFadeIn(float duration, float vol, bool l) {
    auto* s = audioSource();
    // Read before the volume is set to 0 below; afterwards the fade would have 0 as its target.
    if (vol < 0) vol = s->volume();
    KillFades();
    s->Stop();
    s->SetVolume(0);
    s->SetLoop(l);
    s->SetPitch(1);
    s->Play();
    return FadeTo(vol, duration);
}

engine::Tween SoundPlayer::StopFade(float duration) {
    KillFades();
    engine::WeakRef<SoundPlayer> self(this);
    // The source stops only when the fade has run out, so the player counts as busy until then.
    // The clip stays set.
    return FadeTo(0, duration).OnComplete([self] {
        if (self) self->audioSource()->Stop();
    });
}

void SoundPlayer::Stop() {
    KillFades();
    audioSource()->Stop();
}
// A fade cut off here is not taken up again by Unpause, which drops fades as well.
void SoundPlayer::Pause() {
    KillFades();
    audioSource()->Pause();
}
void SoundPlayer::Unpause() {
    KillFades();
    audioSource()->UnPause();
}

float SpatialVolume(float distance2) {
    // The floor of 4 caps the volume at 1 and rules out a division by zero. At 3 units the squared
    // distance is 9 and the volume 4 / 9, about 0.44.
    return 4.0f / std::max(distance2, 4.0f);
}

void PlayOnFreePlayer(const std::vector<SoundPlayer*>& players, const AudioClipPtr& clip, float vol,
                      bool loop, float pitch, float delay) {
    if (!clip) return;
    // A looping effect holds its player until it is stopped, leaving one fewer for later sounds.
    for (SoundPlayer* p : players)
        if (p && !p->isPlaying()) {
            p->Play(clip, vol, loop, pitch, delay);
            return;
        }
}

namespace {
std::vector<SoundPlayer*> MakePlayers(engine::GameObject* parent, int count,
                                      const std::string& group) {
    std::vector<SoundPlayer*> out;
    // A negative count is raised to 0 because the cast to an unsigned size would turn it into a
    // huge number; the loop then makes no players.
    out.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("sePlayer" + std::to_string(i), parent->transform());
        auto* p = go->AddComponent<SoundPlayer>();
        p->SetOutput(group);
        out.push_back(p);
    }
    return out;
}
}  // namespace

void SoundPlayerPool::Setup() {
    // Size and output group are read here once, so they must be set before this call.
    sePlayers = MakePlayers(gameObject(), sizeOfSoundSources, output);
}
void SoundPlayerPool::PlaySE(std::string_view key) {
    PlaySE(engine::AudioClip::Load(key), 1, false, 1, 0);
}
void SoundPlayerPool::PlaySE(const AudioClipPtr& clip, float vol, bool loop, float pitch,
                             float delay) {
    PlayOnFreePlayer(sePlayers, clip, vol, loop, pitch, delay);
}
void SoundPlayerPool::PlaySpatialSound(std::string_view key, float distance2, float delay) {
    const float vol = SpatialVolume(distance2);
    // Tested before the load, so an inaudible sound costs none. With a limit of 0.05, effects are
    // cut at a squared distance of about 80, nearly 9 units.
    if (vol > kMinSpatialVolume) PlaySE(engine::AudioClip::Load(key), vol, false, 1, delay);
}
void SoundPlayerPool::PlaySpatialSound(const AudioClipPtr& clip, float distance2, float delay) {
    const float vol = SpatialVolume(distance2);
    if (vol > kMinSpatialVolume) PlaySE(clip, vol, false, 1, delay);
}
void SoundPlayerPool::StopSE() {
    for (SoundPlayer* p : sePlayers) {
        p->Stop();
        p->SetClip(nullptr);
    }
}
void SoundPlayerPool::FadeOutSE(float duration) {
    // Idle players get a fade too, but a new Play on one kills it, so the new sound keeps its own
    // volume.
    for (SoundPlayer* p : sePlayers) p->StopFade(duration);
}

AudioManager* AudioManager::Find() {
    // Gives null when no audio manager is registered or the registered one is of another type.
    return dynamic_cast<AudioManager*>(Mgr::AudioOrNull());
}

void AudioManager::Setup() {
    auto* go = engine::GameObject::Create("bgmPlayer", transform());
    bgmPlayer = go->AddComponent<SoundPlayer>();
    bgmPlayer->SetOutput("BGM");
    sePlayers = MakePlayers(gameObject(), sizeOfSoundSources, "SE");
    // Registered last, so whoever finds the manager also finds its players ready.
    Mgr::SetAudio(this);
}
void AudioManager::OnDestroy() {
    engine::Service<IAudioManager>::Clear(this);
}

void AudioManager::PlayBGM(const AudioClipPtr& clip, float vol, bool loop, float pitch,
                           float delay) {
    if (!bgmPlayer) return;
    // Asking for the track already playing lets it run on without a restart; the new volume, loop
    // and delay are then ignored.
    if (bgmPlayer->isPlaying() && bgmPlayer->clip() == clip) return;
    bgmPlayer->Play(clip, vol, loop, pitch, delay);
}
void AudioManager::PlayBGM(std::string_view key, bool loop) {
    PlayBGM(engine::AudioClip::Load(key), 1, loop, 1, 0);
}
void AudioManager::StopBGM() {
    if (!bgmPlayer) return;
    bgmPlayer->Stop();
    bgmPlayer->SetClip(nullptr);
}
void AudioManager::PlayRandomlyBGM(const AudioClipPtr& clip, float from, float to, float volume) {
    if (bgmPlayer) bgmPlayer->PlayRandomly(clip, from, to, volume);
}
void AudioManager::FadeInBGM(const AudioClipPtr& clip, float duration, float vol, bool loop) {
    // Unlike PlayBGM, this starts the track from the beginning even if it is already playing.
    if (bgmPlayer) bgmPlayer->PlayFadeIn(clip, duration, vol, loop);
}
void AudioManager::FadeOutBGM(float duration) {
    if (bgmPlayer) bgmPlayer->StopFade(duration);
}
void AudioManager::PlaySE(std::string_view key) {
    PlaySE(engine::AudioClip::Load(key), 1, false, 1, 0);
}
void AudioManager::PlaySE(const AudioClipPtr& clip, float vol, bool loop, float pitch,
                          float delay) {
    PlayOnFreePlayer(sePlayers, clip, vol, loop, pitch, delay);
}
void AudioManager::StopSE() {
    for (SoundPlayer* p : sePlayers) {
        p->Stop();
        p->SetClip(nullptr);
    }
}
void AudioManager::FadeOutSE(float duration) {
    for (SoundPlayer* p : sePlayers) p->StopFade(duration);
}

}  // namespace solvane
