/*
 * Plays the visual side of a story: fades, camera moves, stills, template animations and the staff
 * roll. The commands reach their targets through the runner's world, main object and UI, or
 * through Screens; those that fade, zoom or play something await it and complete only afterwards,
 * while moving the camera to a spot or a boss is only started. A missing talk screen or boss ends
 * a command quietly, but a missing template or a background slot out of range throws. Stills and
 * template animations destroy their instance on both the normal and the failing path.
 */
#include "story/commands/CameraCommands.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/ResourceManager.h"
#include "app/screens/Audio.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/WorldCamera.h"
#include "battle/DungeonArea.h"
#include "battle/PlayerPools.h"
#include "battle/ViewFigure.h"
#include "battle/World.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "story/talk/EventAnimationBase.h"
#include "story/talk/TalkUI.h"

namespace solvane::events {

namespace {

// The main talk screen (the fades belong to it, whichever screen the run talks on).
TalkUI* MainTalkScreen(EvRunner& runner) {
    // The cast gives null when the root UI's talk screen is of another class; FadeIn and FadeOut
    // then end without waiting.
    SolvaneUI* ui = runner.ui();
    return ui ? dynamic_cast<TalkUI*>(ui->talkUI()) : nullptr;
}

}  // namespace

engine::Task<> FadeIn::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (TalkUI* screen = MainTalkScreen(runner)) {
        engine::Task<> fading = screen->FadeInAsync(duration);
        co_await fading;
    }
}

engine::Task<> FadeOut::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    if (TalkUI* screen = MainTalkScreen(runner)) {
        engine::Task<> fading = screen->FadeOutAsync(duration);
        co_await fading;
    }
}

engine::Task<> FadeOutBlack::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    if (IAfterDeadDarken* darken = Screens::Find<IAfterDeadDarken>()) darken->Show();
    co_return;
}

engine::Task<> EvPlayStaffRoll::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    SolvaneUI* ui = runner.ui();
    IStaffRollUI* roll = ui ? ui->staffRollUI() : nullptr;
    if (!roll) co_return;
    roll->SetBackground(true);
    engine::Task<> rolling = roll->ShowAsync();
    co_await rolling;
}

engine::Task<> ZoomCamera::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    IWorldCamera* camera = main ? main->worldCamera : nullptr;
    if (!camera) co_return;
    engine::Tween zoom = camera->DOOrthoSize(endValue, duration);
    if (!zoom) co_return;
    // With no duration there is nothing to wait for: the tween is completed here, so the zoom is
    // finished before the command ends.
    if (duration <= 0) {
        zoom.Complete();
        co_return;
    }
    // The wait ends when the tween completes or is no longer active, so a zoom that is cut short
    // does not hold up the story.
    std::function<bool()> zooming = [zoom] { return zoom.IsActive() && !zoom.IsComplete(); };
    co_await engine::Tasks::WaitWhile(zooming);
}

engine::Task<> ShowEventStill::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    IWorldCamera* camera = main ? main->worldCamera : nullptr;
    // The camera goes off before the template is loaded, so a failed load also has to pass through
    // the catch below, which turns it on again. With no camera the still plays all the same.
    if (camera) camera->SetCameraEnabled(false);
    // Declared outside the try so that the catch can tell whether there is an instance to destroy:
    // null after a failed load, set after a failed animation.
    engine::GameObject* instance = nullptr;
    try {
        const engine::Template still = Mgr::Res().LoadTemplate<engine::Template>(templateKey);
        if (!still) throw std::runtime_error("ShowEventStill: no still \"" + templateKey + "\"");
        instance = engine::Object::Instantiate(still, main ? main->transform() : nullptr);
        auto* animation = instance ? instance->GetComponent<EventAnimationBase>() : nullptr;
        if (!animation)
            throw std::runtime_error("ShowEventStill: \"" + templateKey + "\" is not a still");
        engine::Task<> playing = animation->PlayAsync(main);
        co_await playing;
    } catch (...) {
        // Left off the world would stay black until another still completes.
        if (instance) engine::Object::Destroy(instance);
        if (camera) camera->SetCameraEnabled(true);
        throw;
    }
    if (instance) engine::Object::Destroy(instance);
    if (camera) camera->SetCameraEnabled(true);
}

namespace {

// Plays an event animation template under `parent` to its end and destroys it however it ends.
engine::Task<> PlayEventTemplate(std::string key, ResType type, engine::Transform* parent,
                                 Main* main, std::string command) {
    // The strings are parameters by value, so the coroutine's frame owns them across the wait. A
    // missing template throws outside the try because nothing has been instantiated yet.
    const engine::Template animationTemplate = Mgr::Res().LoadTemplate<engine::Template>(key, type);
    if (!animationTemplate) throw std::runtime_error(command + ": no template \"" + key + "\"");
    engine::GameObject* instance = engine::Object::Instantiate(animationTemplate, parent);
    try {
        // A null instance takes the same error as a template without the component; the catch then
        // skips the destroying.
        auto* animation = instance ? instance->GetComponent<EventAnimationBase>() : nullptr;
        if (!animation)
            throw std::runtime_error(command + ": \"" + key + "\" is not an event animation");
        engine::Task<> playing = animation->PlayAsync(main);
        co_await playing;
    } catch (...) {
        if (instance) engine::Object::Destroy(instance);
        throw;
    }
    if (instance) engine::Object::Destroy(instance);
}

void PlayStorySound(const std::string& key) {
    IAudioManager* audio = Mgr::AudioOrNull();
    ResourceManager* res = Mgr::ResOrNull();
    // There is no direct load to fall back on here: without a resource manager the sound is left
    // out and the animation goes on.
    if (!audio || !res) return;
    if (engine::AudioClipPtr clip = res->Load<engine::AudioClip>(key))
        audio->PlaySE(clip, 1, false, 1, 0);
}

}  // namespace

engine::Task<> FocusCamera::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    World* world = runner.world();
    Main* main = runner.main();
    IWorldCamera* camera = main ? main->worldCamera : nullptr;
    // Having no world or no background manager counts as a missing background, which is a warning
    // and not an error. A slot out of range is the one result that throws.
    const BgSpotSearch found = world && world->bgManager
                                   ? world->bgManager->FindSpot(bgIndex, spotName)
                                   : BgSpotSearch{BgSpotSearch::Result::NoBackground, nullptr};
    switch (found.result) {
        case BgSpotSearch::Result::OutOfRange:
            throw std::runtime_error("FocusCamera: no background slot " + std::to_string(bgIndex));
        case BgSpotSearch::Result::NoBackground:
            engine::Log::Warning("指定の bg は見つかりません: " + std::to_string(bgIndex));
            break;
        case BgSpotSearch::Result::NoSpots:
            engine::Log::Warning("指定の bg に BgSpots は見つかりません: " +
                                 std::to_string(bgIndex));
            break;
        case BgSpotSearch::Result::NoSpot:
            engine::Log::Warning("指定の BgSpot は見つかりません: " + spotName);
            break;
        case BgSpotSearch::Result::Found:
            if (camera && found.spot) camera->FocusPortal(found.spot->position().x);
            break;
    }
    co_return;
}

engine::Task<> FocusCurrentBoss::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    World* world = runner.world();
    Main* main = runner.main();
    IWorldCamera* camera = main ? main->worldCamera : nullptr;
    OnePlayData* run = world && world->currentMode ? world->currentMode->one() : nullptr;
    // run can only be set when world is, so testing run first lets world->dungeon be read without
    // a test of world itself.
    if (!camera || !run || !world->dungeon) co_return;
    DungeonArea* area = world->dungeon->FindByBossIndex(run->dungeon.currentBossIndex());
    MonsterFighter* boss = area ? area->assignedBoss : nullptr;
    // An area with no assigned boss, or a boss whose view is not a CharaViewBase, gives null here
    // and the camera stays where it is.
    auto* view = boss ? dynamic_cast<CharaViewBase*>(boss->view) : nullptr;
    if (view) camera->FocusPortal(view->x());
}

engine::Task<> ShowEventAnimation::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    // The root UI is a scene component in the game (none in a bare test scene).
    auto* root = main ? dynamic_cast<engine::Behaviour*>(main->ui) : nullptr;
    engine::Task<> playing =
        PlayEventTemplate(templateKey, isStatic ? ResType::Persistent : ResType::Mode,
                          root ? root->transform() : nullptr, main, "ShowEventAnimation");
    co_await playing;
}

CharaViewBase* PlayAurYouAnimation::FindYou(World* world) {
    if (!world || !world->playerPool || !world->currentMode) return nullptr;
    const int32_t you = world->currentMode->YouPlayerIndex();
    CharaViewBase* found = nullptr;
    // The callback cannot stop ForEach, so the test of found keeps the first view with the hero's
    // index if several have it.
    world->playerPool->ForEach([&found, you](PlayerView& view) {
        if (!found && view.fighterRef().masterIndex == you) found = &view;
    });
    return found;
}

engine::Task<> PlayAurYouAnimation::ExecuteAsync(EvRunner& runner,
                                                 engine::CancellationToken cancelToken) {
    CharaViewBase* you = FindYou(runner.world());
    if (!you) {
        engine::Log::Error(kNotFound);
        co_return;
    }
    IViewFigure* figure = you->figure();
    // Asked before the first sound and camera move, so a figure that cannot be prepared ends the
    // command with neither of them started.
    if (!figure || !figure->PrepareCarriedOff()) co_return;
    PlayStorySound("se/story/gravity");
    Main* main = runner.main();
    if (main && main->worldCamera) main->worldCamera->FocusForce(*you);
    // The four waits add up to 7600 ms: 400 before Lift, 1600 until Away, 2600 until Jail and 3000
    // after it. Lift therefore comes at 0.4 s, Away at 2.0 s and Jail at 4.6 s; changing one wait
    // shifts every later step.
    engine::Task<> gravity = engine::Tasks::Delay(400, cancelToken);
    co_await gravity;
    figure->PlayCarriedOff(CarriedOffStep::Lift);
    engine::Task<> lifted = engine::Tasks::Delay(1600, cancelToken);
    co_await lifted;
    figure->PlayCarriedOff(CarriedOffStep::Away);
    engine::Task<> away = engine::Tasks::Delay(2600, cancelToken);
    co_await away;
    PlayStorySound("se/story/you_jailed");
    figure->PlayCarriedOff(CarriedOffStep::Jail);
    engine::Task<> jailed = engine::Tasks::Delay(3000, cancelToken);
    co_await jailed;
}

}  // namespace solvane::events
