#pragma once
// The scripted scene in which the gathered parts of a demon's body change form and the demon is
// born: a template a story command loads, places under the root UI, awaits and destroys. Every
// wait counts in the engine's scaled time, so the scene follows the time scale. Beside it, the
// pulse of the dead-parts figure's outline.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Task.h"
#include "presentation/SoundPlayer.h"
#include "story/talk/EventAnimationBase.h"

namespace engine {
class Animator;
class AudioSource;
class Canvas;
class GameObject;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace solvane {

class Main;

class PartsCompAnimation : public EventAnimationBase {
public:
    static constexpr const char* kDemonTemplateKey = "Story/asmodeus/asmodeus";

    engine::Task<> PlayAsync(Main* main) override;
    // Sets the source's pitch (it stays for later sounds) and plays clip `index` once.
    void PlaySE(int index, float pitch, float volume);
    void FadeScreen();
    void FlashScreen();

    engine::AudioSource* source = nullptr;
    std::vector<AudioClipPtr> clip;
    engine::GameObject* bodyObj = nullptr;
    engine::Transform* asmodeusPos = nullptr;
    engine::Animator* bodyAnimator = nullptr;
    engine::Canvas* flashCanvas = nullptr;
    engine::Image* fade = nullptr;
    engine::Image* flash = nullptr;
    // The demon figure made during the scene (stays until the scene is destroyed).
    engine::GameObject* demon = nullptr;
};

// Makes the outline of the dead-parts figure pulse for as long as it lives.
class DeadPartsFade : public engine::Behaviour {
public:
    std::vector<engine::SpriteRenderer*> bodyOutline;

protected:
    void Start() override;
};

}  // namespace solvane
