/*
 * Carries out the story's sound commands by handing each one to the player that owns the sound:
 * the audio manager, the battle world's music controller, or the current place's own player. Clips
 * are loaded by key just before they are played. StopBgm and ResumeBgm look for a place other than
 * the battle world first and turn to the world's music only when there is none. A null manager,
 * clip or player makes a command do nothing rather than fail.
 */
#include "story/commands/AudioCommands.h"

#include "app/Main.h"
#include "app/ResourceManager.h"
#include "app/UseCases.h"
#include "app/screens/Audio.h"
#include "battle/World.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/Mgr.h"
#include "presentation/BgmCtrl.h"
#include "presentation/SoundPlayer.h"

namespace solvane::events {

namespace {

// With no resource manager the clip is loaded directly by its key, so playing a sound does not
// depend on one.
engine::AudioClipPtr LoadClip(const std::string& key) {
    ResourceManager* res = Mgr::ResOrNull();
    return res ? res->Load<engine::AudioClip>(key) : engine::AudioClip::Load(key);
}

BgmCtrl* WorldMusic(const EvRunner& runner) {
    World* world = runner.world();
    return world ? world->bgmCtrl : nullptr;
}

// The place the player is in when it is not the battle world, else none.
IPlace* OtherPlace(const EvRunner& runner) {
    Main* main = runner.main();
    IPlace* place = main && main->useCase ? main->useCase->changePlace.currentPlace : nullptr;
    return place && place->placeType() != PlaceType::World ? place : nullptr;
}

}  // namespace

engine::Task<> PlaySE::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    IAudioManager* audio = Mgr::AudioOrNull();
    if (audio && !clip.empty())
        if (engine::AudioClipPtr loaded = LoadClip(clip)) audio->PlaySE(loaded, 1, false, 1, 0);
    // The body awaits nothing, so this co_return is what makes it a coroutine with a task to
    // return.
    co_return;
}

engine::Task<> PlaySound::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    if (IAudioManager* audio = Mgr::AudioOrNull())
        if (engine::AudioClipPtr loaded = LoadClip("se/" + key))
            audio->PlaySE(loaded, 1, false, 1, 0);
    co_return;
}

engine::Task<> StopSE::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    if (IAudioManager* audio = Mgr::AudioOrNull()) {
        if (fadeOut)
            audio->FadeOutSE(FadeSeconds);
        else
            audio->StopSE();
    }
    co_return;
}

engine::Task<> ChangeBgm::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    IAudioManager* audio = Mgr::AudioOrNull();
    BgmCtrl* world = WorldMusic(runner);
    // stop is tested before resume, so a command with both set stops. global counts only for a
    // stop, and boss only for a resume.
    if (stop) {
        if (global) {
            if (!audio) co_return;
            if (fadeOut)
                audio->FadeOutBGM(GlobalFadeSeconds);
            else
                audio->StopBGM();
        } else if (world) {
            if (fadeOut)
                world->FadeOutBgm(WorldFadeSeconds);
            else
                world->StopBgm();
        }
        co_return;
    }
    if (!resume) {
        // The manager leaves a clip that already plays where it is.
        if (audio)
            if (engine::AudioClipPtr clip = LoadClip("bgm/" + key))
                audio->PlayBGM(clip, 1, true, 1, 0);
        co_return;
    }
    if (!world) co_return;
    if (boss)
        world->StartBgmPlayer2(ResumeSeconds);
    else
        world->StartBgmPlayer1(ResumeSeconds);
}

engine::Task<> StopBgm::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    // With ShortestFade at 0.01, a duration of 0.005 stops at once, while the default of 5 fades.
    const bool fade = duration >= ShortestFade;
    if (global) {
        if (IAudioManager* audio = Mgr::AudioOrNull()) {
            if (fade)
                audio->FadeOutBGM(duration);
            else
                audio->StopBGM();
        }
        co_return;
    }
    // A place without a music player still ends the command here, so the battle world's music is
    // left alone while the player is elsewhere.
    if (IPlace* place = OtherPlace(runner)) {
        if (SoundPlayer* player = place->bgmPlayer()) {
            if (fade)
                player->StopFade(duration);
            else
                player->Stop();
        }
        co_return;
    }
    if (BgmCtrl* world = WorldMusic(runner)) {
        if (fade)
            world->FadeOutBgm(duration);
        else
            world->StopBgm();
    }
}

engine::Task<> ResumeBgm::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (IPlace* place = OtherPlace(runner)) {
        if (SoundPlayer* player = place->bgmPlayer()) player->PlayCurrentFadeIn(duration, 1, true);
        co_return;
    }
    // Unlike ChangeBgm with boss set, this brings back the first of the world's two tracks.
    if (BgmCtrl* world = WorldMusic(runner)) world->StartBgmPlayer1(duration);
}

engine::Task<> TransitAudioMixerSnapshot::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    engine::AudioMixer* mixer = Mgr::MixserOrNull();
    if (engine::AudioMixerSnapshot* snapshot = mixer ? mixer->FindSnapshot(name) : nullptr)
        snapshot->TransitionTo(duration);
    co_return;
}

}  // namespace solvane::events
