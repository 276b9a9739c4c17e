/*
 * Draws the bar's white cover and puts it in front of the bar. BuildBarScreenUI makes the objects
 * from a small table and registers the screen as the cover. The recruiting flow then awaits
 * WhiteOutAsync, changes what lies beneath, and awaits WhiteInAsync. Both go through Fade, which
 * owns the single tween, and through the image's raycast flag, which is on from the start of a
 * white-out to the end of the next white-in.
 */
#include "screens/soldiers/BarScreenUI.h"

#include <algorithm>
#include <cmath>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Tasks.h"
#include "engine/tween/TweenMath.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

constexpr engine::Color kBarClear{0, 0, 0, 0};
constexpr engine::Color kBarWhite{1, 1, 1, 0};  // faded in by the flow

using P = SoldierScreenPart;

// clang-format off
const std::vector<SoldierScreenRow> kBarScreen = {
    // name            parent         part      anchor   position     size         colour
    {"BarUI",          "",            P::Group, {0.5f, 0.5f}, {0, 0}, {720, 1280}, kBarClear},
    {"BarWhiteOut",    "BarUI",       P::Panel, {0.5f, 0.5f}, {0, 0}, {720, 1280}, kBarWhite},
};
// clang-format on

int Milliseconds(float seconds) {
    // A NaN, infinite, zero or negative length means no wait at all; 0.25 seconds gives 250.
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    return static_cast<int>(std::lround(static_cast<double>(seconds) * 1000.0));
}

}  // namespace

void BarScreenUI::BindCanvasCamera(engine::Camera* camera) {
    if (canvas) canvas->SetWorldCamera(camera);
}

// Moves the cover's alpha from where it stands now to `alpha`, so a fade cut short at 0.4 goes on
// from 0.4. The old tween is killed first, or two would write the same colour.
void BarScreenUI::Fade(float alpha, float seconds) {
    if (fade_.IsActive()) fade_.Kill();
    engine::Image* image = whiteOutImage;
    if (!image) return;
    hud::SetActiveIfDiffers(image, true);
    // The tween may outlive the image, so both closures hold it weakly.
    engine::WeakRef<engine::Image> weak = image;
    const std::function<float()> get = [weak] {
        engine::Image* i = weak.get();
        return i ? i->color().a : 0.0f;
    };
    const std::function<void(float)> set = [weak](float a) {
        if (engine::Image* i = weak.get()) {
            engine::Color c = i->color();
            c.a = a;
            i->SetColor(c);
        }
    };
    // Without a duration the alpha is set at once and fade_ stays inactive.
    if (seconds <= 0) {
        set(alpha);
        return;
    }
    fade_ = engine::Tweens::To<float>(get, set, alpha, seconds);
}

engine::Task<> BarScreenUI::WhiteOutAsync(float seconds) {
    // Touches are blocked before the fade starts, while the cover is still see-through.
    if (whiteOutImage) whiteOutImage->SetRaycastTarget(true);
    Fade(1.0f, seconds);
    engine::Task<> wait = engine::Tasks::Delay(Milliseconds(seconds));
    co_await wait;
}

engine::Task<> BarScreenUI::WhiteInAsync(float seconds) {
    engine::WeakRef<BarScreenUI> self = this;
    Fade(0.0f, seconds);
    engine::Task<> wait = engine::Tasks::Delay(Milliseconds(seconds));
    co_await wait;
    // The screen may be gone by now (a scene change mid-recruit).
    if (BarScreenUI* screen = self.get(); screen && screen->whiteOutImage)
        screen->whiteOutImage->SetRaycastTarget(false);
}

// Stops a running fade before switching the image off; Fade switches it on again.
void BarScreenUI::HideWhite() {
    if (fade_.IsActive()) fade_.Kill();
    hud::SetActiveIfDiffers(whiteOutImage, false);
}

void BarScreenUI::OnDestroy() {
    if (fade_.IsActive()) fade_.Kill();
    Screens::Clear<IBarWhiteCover>(this);
}

BarScreenUI* BuildBarScreenUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kBarScreen, parent);
    auto found = objects.find("BarUI");
    if (found == objects.end()) return nullptr;
    engine::GameObject* root = found->second;
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(BarScreenUI::kSortingOrder);
    auto* screen = root->AddComponent<BarScreenUI>();
    screen->canvas = canvas;
    if (auto white = objects.find("BarWhiteOut"); white != objects.end()) {
        screen->whiteOutImage = white->second->GetComponent<engine::Image>();
        white->second->SetActive(false);
    }
    // A test's cover registered first keeps its place.
    if (!Screens::Find<IBarWhiteCover>()) Screens::Set<IBarWhiteCover>(screen);
    return screen;
}

}  // namespace solvane
