/*
 * Plays a timed demon birth of about 16 s and, separately, a pulsing outline. PlayAsync is one
 * straight line of waits that triggers the animators, plays numbered clips on a shared audio
 * source and starts screen tweens without awaiting them. At 6.6 s it swaps the body for a demon
 * figure made from a template, which later triggers then act on. Missing parts are skipped and the
 * waits still run, so the timing does not depend on them.
 */
#include "presentation/PartsCompAnimation.h"

#include "app/ResourceManager.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/Template.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/Animator.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"

namespace solvane {

namespace {

engine::Template DemonTemplate() {
    // The resource manager comes first; without one, the same key is looked up among the engine's
    // templates.
    if (ResourceManager* res = Mgr::ResOrNull())
        return res->LoadTemplate<engine::Template>(PartsCompAnimation::kDemonTemplateKey);
    return engine::Templates::Find(PartsCompAnimation::kDemonTemplateKey);
}

void Trigger(engine::GameObject* figure, const char* name) {
    if (!figure) return;
    if (auto* animator = figure->GetComponentInChildren<engine::Animator>(true))
        animator->SetTrigger(name);
}

}  // namespace

void PartsCompAnimation::PlaySE(int index, float pitch, float volume) {
    if (!source) return;
    source->SetPitch(pitch);
    // An index outside the clip list plays nothing, though the pitch has already been changed.
    if (index >= 0 && index < static_cast<int>(clip.size()))
        source->PlayOneShot(clip[static_cast<std::size_t>(index)], volume);
}

void PartsCompAnimation::FadeScreen() {
    if (fade) engine::TweenTo::Fade(fade, 0.8f, 2.0f);
}

void PartsCompAnimation::FlashScreen() {
    // The flash canvas takes over the sorting layer of this object's own canvas, so the flash is
    // drawn in the layer the scene is in at that moment.
    if (flashCanvas)
        if (auto* own = GetComponent<engine::Canvas>())
            flashCanvas->SetSortingLayerName(own->sortingLayerName());
    if (!flash) return;
    engine::Tweens::NewSequence()
        .Append(engine::TweenTo::Fade(flash, 1.0f, 0.1f))
        .Append(engine::TweenTo::Fade(flash, 0.0f, 0.2f));
}

engine::Task<> PartsCompAnimation::PlayAsync(Main* /*main*/) {
    using engine::Tasks;
    gameObject()->SetActive(true);
    co_await Tasks::Delay(1000);
    // The 2 s fade runs on its own and ends within the 3 s wait below.
    FadeScreen();
    PlaySE(0, 0.7f, 1);
    co_await Tasks::Delay(3000);
    if (bodyAnimator) bodyAnimator->SetTrigger("changeForm");
    co_await Tasks::Delay(200);
    PlaySE(1, 1, 1);
    co_await Tasks::Delay(1200);
    PlaySE(2, 1, 1);
    co_await Tasks::Delay(200);
    PlaySE(3, 1, 1);
    co_await Tasks::Delay(200);
    PlaySE(4, 1, 1);
    co_await Tasks::Delay(800);
    // No wait separates hiding the body, making the demon and starting the flash, so no frame is
    // left between them with neither figure.
    if (bodyObj) bodyObj->SetActive(false);
    demon = engine::Object::Instantiate(DemonTemplate(), asmodeusPos);
    Trigger(demon, "transform");
    FlashScreen();
    co_await Tasks::Delay(600);
    PlaySE(5, 0.2f, 1);
    co_await Tasks::Delay(3400);
    Trigger(demon, "born");
    co_await Tasks::Delay(400);
    // Each sound sets the pitch again, so the low pitch of the last one does not carry over.
    PlaySE(6, 1, 1);
    PlaySE(7, 1, 1);
    PlaySE(8, 1, 0.4f);
    FlashScreen();
    co_await Tasks::Delay(5000);
}

void DeadPartsFade::Start() {
    // Each outline gets its own endless sequence; one pass takes 0.4 + 0.4 = 0.8 s.
    for (engine::SpriteRenderer* outline : bodyOutline) {
        if (!outline) continue;
        engine::Tweens::NewSequence()
            .Append(engine::TweenTo::Fade(outline, 0.0f, 0.4f))
            .Append(engine::TweenTo::Fade(outline, 0.8f, 0.4f))
            .SetLoops(-1);
    }
}

}  // namespace solvane
