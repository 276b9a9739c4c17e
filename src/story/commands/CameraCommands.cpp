#include "story/commands/CameraCommands.h"

#include <functional>
#include <stdexcept>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/ResourceManager.h"
#include "app/screens/RunEndScreens.h"
#include "app/screens/Screens.h"
#include "app/screens/WorldCamera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "foundation/Mgr.h"
#include "story/talk/EventAnimationBase.h"
#include "story/talk/TalkUI.h"

namespace solvane::events {

namespace {

// The main talk screen (the fades belong to it, whichever screen the run talks on).
TalkUI* MainTalkScreen(EvRunner& runner) {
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
    StaffRollUI* roll = ui ? ui->staffRollUI() : nullptr;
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
    if (duration <= 0) {
        zoom.Complete();
        co_return;
    }
    std::function<bool()> zooming = [zoom] { return zoom.IsActive() && !zoom.IsComplete(); };
    co_await engine::Tasks::WaitWhile(zooming);
}

engine::Task<> ShowEventStill::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    IWorldCamera* camera = main ? main->worldCamera : nullptr;
    if (camera) camera->SetCameraEnabled(false);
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

}  // namespace solvane::events
