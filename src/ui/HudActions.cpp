#include "ui/HudActions.h"

#include <charconv>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider2D.h"
#include "foundation/ActionScript.h"

namespace solvane {

namespace {

// A finger number of its own, so a scripted tap never joins a real touch.
constexpr int32_t kScriptFinger = 9;
// A screen may take a moment to show the object (a fade, a panel opening).
constexpr int64_t kWaitFrames = 600;
// The frames a scripted drag takes between its press and its release.
constexpr int kDragSteps = 8;
// The longest scripted hold (a minute at 60 frames a second).
constexpr int kMaxHoldFrames = 3600;

engine::GameObject* FindShown(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    return go && go->activeInHierarchy() ? go : nullptr;
}

// The centre of the object's rectangle in screen pixels.
engine::Vector2 ScreenCentre(const engine::RectTransform& rect) {
    const engine::Rect r = rect.rect();
    const engine::Vector3 centre =
        rect.transform()->TransformPoint({r.x + r.width / 2, r.y + r.height / 2, 0});
    const auto* canvas = rect.GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera =
        canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay
            ? canvas->worldCamera()
            : nullptr;
    return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

// Where a world object with a collider (a bar figure) shows on screen: through the topmost
// camera that sees its layer and has it in view; none when no camera shows it.
bool WorldScreenPoint(engine::GameObject& go, engine::Vector2& at) {
    const std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const engine::Camera* camera = *it;
        if (!camera->Sees(go.layer())) continue;
        const engine::Vector3 view = camera->WorldToViewportPoint(go.transform()->position());
        if (view.z <= 0 || view.x < 0 || view.x > 1 || view.y < 0 || view.y > 1) continue;
        const engine::Vector3 screen = camera->WorldToScreenPoint(go.transform()->position());
        at = {screen.x, screen.y};
        return true;
    }
    return false;
}

engine::Task<> Lift(engine::Vector2 at) {
    co_await engine::Tasks::DelayFrame(1);
    engine::Input::InjectTouch(kScriptFinger, at, engine::TouchPhase::Ended);
}

// The finger of a drag moves in even steps, one a frame, and lifts where it ends: enough steps
// that a scroll view or slider sees a motion past its drag threshold, not a jump.
engine::Task<> Slide(engine::Vector2 from, engine::Vector2 by) {
    for (int step = 1; step <= kDragSteps; ++step) {
        co_await engine::Tasks::DelayFrame(1);
        const float t = static_cast<float>(step) / kDragSteps;
        engine::Input::InjectTouch(kScriptFinger, {from.x + by.x * t, from.y + by.y * t},
                                   engine::TouchPhase::Moved);
    }
    co_await engine::Tasks::DelayFrame(1);
    engine::Input::InjectTouch(kScriptFinger, {from.x + by.x, from.y + by.y},
                               engine::TouchPhase::Ended);
}

engine::Task<> Release(engine::Vector2 at, int frames) {
    co_await engine::Tasks::DelayFrame(frames);
    engine::Input::InjectTouch(kScriptFinger, at, engine::TouchPhase::Ended);
}

// A hold's length: a whole number of frames, 1 to kMaxHoldFrames.
bool ParseHoldFrames(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty() && out >= 1 && out <= kMaxHoldFrames;
}

// A drag's distance: a whole number of pixels, either sign.
bool ParsePixels(const std::string& text, float& out) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] =
        std::from_chars(text.data() + (text.size() > 1 && text[0] == '+'), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return false;
    out = static_cast<float>(value);
    return true;
}

std::string TextOf(engine::GameObject& go) {
    if (auto* text = go.GetComponent<engine::Text>()) return text->text();
    if (auto* text = go.GetComponentInChildren<engine::Text>()) return text->text();
    throw ActionScriptError("\"" + go.name() + "\" shows no text");
}

ActionVerb WaitingVerb(const char* name) {
    ActionVerb v;
    v.name = name;
    v.usage = "NAME";
    v.minArgs = v.maxArgs = 1;
    v.ready = [](const ActionCall& call) { return FindShown(call.args[0]) != nullptr; };
    v.maxWaitFrames = kWaitFrames;
    v.waitFailure = [](const ActionCall& call) {
        return "no shown scene object is named \"" + call.args[0] + "\" within " +
               std::to_string(kWaitFrames) + " frames";
    };
    return v;
}

}  // namespace

engine::Vector2 ShownScreenPoint(engine::GameObject* go, const std::string& name) {
    auto* rect = go ? go->GetComponent<engine::RectTransform>() : nullptr;
    engine::Vector2 at;
    if (rect) {
        at = ScreenCentre(*rect);
    } else if (go == nullptr || go->GetComponent<engine::Collider2D>() == nullptr) {
        throw ActionScriptError("\"" + name + "\" is not a shown UI object");
    } else if (!WorldScreenPoint(*go, at)) {
        throw ActionScriptError("no camera shows \"" + name + "\"");
    }
    return at;
}

void TapShownObject(engine::GameObject* go, const std::string& name) {
    const engine::Vector2 at = ShownScreenPoint(go, name);
    engine::Input::InjectTouch(kScriptFinger, at, engine::TouchPhase::Began);
    Lift(at).Forget();
}

void DragShownObject(engine::GameObject* go, const std::string& name, engine::Vector2 by) {
    const engine::Vector2 from = ShownScreenPoint(go, name);
    engine::Input::InjectTouch(kScriptFinger, from, engine::TouchPhase::Began);
    Slide(from, by).Forget();
}

void HoldShownObject(engine::GameObject* go, const std::string& name, int frames) {
    const engine::Vector2 at = ShownScreenPoint(go, name);
    engine::Input::InjectTouch(kScriptFinger, at, engine::TouchPhase::Began);
    Release(at, frames).Forget();
}

void RegisterHudActions(ActionVerbs& verbs) {
    ActionVerb tap = WaitingVerb("tap");
    tap.run = [](const ActionCall& call) { TapShownObject(FindShown(call.args[0]), call.args[0]); };
    verbs.Add(std::move(tap));

    ActionVerb drag = WaitingVerb("drag");
    drag.usage = "NAME DX DY";
    drag.minArgs = drag.maxArgs = 3;
    drag.check = [](const std::vector<std::string>& args) -> std::string {
        float px = 0;
        for (std::size_t i = 1; i < 3; ++i)
            if (!ParsePixels(args[i], px))
                return "\"" + args[i] + "\" is not a whole number of pixels";
        return {};
    };
    drag.run = [](const ActionCall& call) {
        engine::Vector2 by;
        ParsePixels(call.args[1], by.x);
        ParsePixels(call.args[2], by.y);
        DragShownObject(FindShown(call.args[0]), call.args[0], by);
    };
    verbs.Add(std::move(drag));

    ActionVerb hold = WaitingVerb("hold");
    hold.usage = "NAME FRAMES";
    hold.minArgs = hold.maxArgs = 2;
    hold.check = [](const std::vector<std::string>& args) -> std::string {
        int frames = 0;
        if (!ParseHoldFrames(args[1], frames))
            return "\"" + args[1] + "\" is not a number of frames from 1 to " +
                   std::to_string(kMaxHoldFrames);
        return {};
    };
    hold.run = [](const ActionCall& call) {
        int frames = 0;
        ParseHoldFrames(call.args[1], frames);
        HoldShownObject(FindShown(call.args[0]), call.args[0], frames);
    };
    verbs.Add(std::move(hold));

    ActionVerb log = WaitingVerb("log");
    log.run = [](const ActionCall& call) {
        engine::GameObject* go = FindShown(call.args[0]);
        if (!go) throw ActionScriptError("no shown scene object is named \"" + call.args[0] + "\"");
        engine::Log::Info(call.args[0] + ": " + TextOf(*go));
    };
    verbs.Add(std::move(log));
}

}  // namespace solvane
