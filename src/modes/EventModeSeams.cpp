#include "modes/EventModeSeams.h"

#include "battle/Fighter.h"
#include "battle/MonsterParams.h"
#include "engine/Service.h"
#include "engine/audio/AudioDevice.h"
#include "foundation/Mgr.h"
#include "presentation/AudioManager.h"

namespace solvane {

IDefendModeUI* FindDefendModeUI() {
    return engine::Service<IDefendModeUI>::Find();
}

std::string MonsterParamName(const MonsterFighter& monster) {
    const auto* params = dynamic_cast<const MonsterParams*>(monster.param);
    return params ? params->name() : std::string();
}

void ModeMusic::PlayLoop(const std::string& key) {
    if (ModeMusic* music = engine::Service<ModeMusic>::Find()) return music->Play(key);
    if (AudioManager* audio = Mgr::AudioOrNull())
        audio->PlayBGM(engine::AudioClip::Load(key), 1.0f, true, 1.0f, 0.0f);
}

void ModeMusic::FadeInLoop(const std::string& key, float duration) {
    if (ModeMusic* music = engine::Service<ModeMusic>::Find()) return music->FadeIn(key, duration);
    if (AudioManager* audio = Mgr::AudioOrNull())
        audio->FadeInBGM(engine::AudioClip::Load(key), duration, 1.0f, true);
}

void ModeMusic::FadeOutAll(float duration) {
    if (ModeMusic* music = engine::Service<ModeMusic>::Find()) return music->FadeOut(duration);
    if (AudioManager* audio = Mgr::AudioOrNull()) audio->FadeOutBGM(duration);
}

void ModeMusic::StopAll() {
    if (ModeMusic* music = engine::Service<ModeMusic>::Find()) return music->Stop();
    if (AudioManager* audio = Mgr::AudioOrNull()) audio->StopBGM();
}

}  // namespace solvane
