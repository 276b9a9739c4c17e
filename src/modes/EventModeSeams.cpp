/*
 * Looks up the defence HUD and monster names for the event modes, and routes their music. Each
 * music call goes to the registered ModeMusic screen if there is one, otherwise to the audio
 * manager, and does nothing when neither exists.
 */
#include "modes/EventModeSeams.h"

#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "battle/Fighter.h"
#include "battle/MonsterParams.h"
#include "engine/Service.h"
#include "engine/audio/AudioDevice.h"
#include "foundation/Mgr.h"

namespace solvane {

IDefendModeUI* FindDefendModeUI() {
    return Screens::Find<IDefendModeUI>();
}

std::string MonsterParamName(const MonsterFighter& monster) {
    // The cast gives null for a missing parameter row and for one of another type, and both end as
    // an empty name.
    const auto* params = dynamic_cast<const MonsterParams*>(monster.param);
    return params ? params->name() : std::string();
}

void ModeMusic::PlayLoop(const std::string& key) {
    // The return skips the fallback, so a track is never started in both places; the clip is
    // loaded only for the audio manager.
    if (ModeMusic* music = Screens::Find<ModeMusic>()) return music->Play(key);
    if (IAudioManager* audio = Mgr::AudioOrNull())
        audio->PlayBGM(engine::AudioClip::Load(key), 1.0f, true, 1.0f, 0.0f);
}

void ModeMusic::FadeInLoop(const std::string& key, float duration) {
    if (ModeMusic* music = Screens::Find<ModeMusic>()) return music->FadeIn(key, duration);
    if (IAudioManager* audio = Mgr::AudioOrNull())
        audio->FadeInBGM(engine::AudioClip::Load(key), duration, 1.0f, true);
}

void ModeMusic::FadeOutAll(float duration) {
    if (ModeMusic* music = Screens::Find<ModeMusic>()) return music->FadeOut(duration);
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->FadeOutBGM(duration);
}

void ModeMusic::StopAll() {
    if (ModeMusic* music = Screens::Find<ModeMusic>()) return music->Stop();
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->StopBGM();
}

}  // namespace solvane
