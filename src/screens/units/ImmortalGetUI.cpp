/*
 * Runs the full-screen scene for one soldier as a coroutine: the figure and two light effects with
 * a sound, then the message, then a wait that a touch or an automatic answer ends.
 * BuildImmortalGetUI creates the objects from the layout table, hands them to the component and
 * registers it hidden. WaitForImmortalEffect then drives one showing from Show to Hide. The
 * coroutine can outlive the screen, so it holds a weak reference and a shared flag. OnDestroy sets
 * that flag, which lets a pending wait finish.
 */
#include "screens/units/ImmortalGetUI.h"

#include <functional>
#include <string>
#include <vector>

#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/scene/PlatformUtils.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "presentation/CharaAnimation.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// The root canvas sorts at this order and the figure one above it, at 89, so the soldier is drawn
// over the shade and the effects.
constexpr int kImmortalSortingOrder = 88;
constexpr float kImmortalFigureScale = 260;

constexpr engine::Color kImmortalShade{0.02f, 0.02f, 0.06f, 0.85f};
constexpr engine::Color kImmortalLens{1, 0.95f, 0.7f, 0.35f};
constexpr engine::Color kImmortalWips{0.7f, 0.8f, 1, 0.25f};
constexpr engine::Color kImmortalPanel{0.12f, 0.13f, 0.2f, 0.95f};
constexpr engine::Color kImmortalGold{1, 0.86f, 0.45f, 1};
constexpr engine::Color kImmortalClear{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kImmortalLayout = {
    // name              parent           part      anchor        position    size         colour
    {"ImmortalGetUI",    "",              P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kImmortalShade},
    {"ImmortalLens",     "ImmortalGetUI", P::Panel, {0.5f, 0.5f}, {0, 120},   {520, 520},  kImmortalLens},
    {"ImmortalWips",     "ImmortalGetUI", P::Panel, {0.5f, 0.5f}, {0, 120},   {680, 300},  kImmortalWips},
    {"ImmortalFigure",   "ImmortalGetUI", P::Group, {0.5f, 0.5f}, {0, 0},     {10, 10},    kImmortalClear},
    {"ImmortalInfo",     "ImmortalGetUI", P::Panel, {0.5f, 0},    {0, 180},   {620, 160},  kImmortalPanel},
    {"ImmortalDesc",     "ImmortalInfo",  P::Text,  {0.5f, 0.5f}, {0, 0},     {580, 140},  kImmortalGold},
};
// clang-format on

void PlayImmortalSE(const char* key) {
    // Without an audio manager the scene simply runs silent.
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE(key);
}

}  // namespace

engine::Task<> ImmortalGetUI::WaitForTap() {
    // A touch that ends in the very frame the wait starts is not taken as the answer.
    co_await engine::Tasks::DelayFrame(1);
    const std::function<bool()> notEnded = [] {
        // The count is tested first, so GetTouch(0) is not asked for when there are no touches;
        // with a count of 0 the wait goes on.
        return !(TouchUtils::touchCount() >= 1 &&
                 TouchUtils::GetTouch(0).phase == engine::TouchPhase::Ended);
    };
    co_await engine::Tasks::WaitWhile(notEnded);
}

// The soldier is taken by reference and its name is read after the delay, so the caller must keep
// it alive until then.
engine::Task<> ImmortalGetUI::WaitForImmortalEffect(const UniqueSoldierData& soldier) {
    engine::Log::InfoF("ImmortalGetUI: id {} is immortal", soldier.UniqueId());
    const MasterManager* master = Mgr::MasterOrNull();
    const int32_t index = soldier.MasterIndex();
    // A negative index or one past the table skips only the figure; the effects, the message and
    // the wait still run.
    if (uniqueSoldierViewUI && master && index >= 0 &&
        static_cast<std::size_t>(index) < master->uniquePlayerTable.rows.size()) {
        // The parameters live in the member, not in a local, because the figure goes on using them
        // after this block.
        visual_.emplace(master->uniquePlayerTable.rows[static_cast<std::size_t>(index)], soldier);
        uniqueSoldierViewUI->SetSortingOrder(kImmortalSortingOrder + 1);
        uniqueSoldierViewUI->UpdateUI(*visual_, CharaAnimType::Idle, FighterVariationType::None);
        uniqueSoldierViewUI->SetAlpha(1);
    }
    // The end of a showing leaves the info panel active, so a second showing must reset it here or
    // the message would be visible from the start.
    hud::SetActiveIfDiffers(vfxLens, false);
    hud::SetActiveIfDiffers(vfxWips, false);
    hud::SetActiveIfDiffers(infoPanel, false);
    Show();
    engine::WeakRef<ImmortalGetUI> self = this;
    hud::SetActiveIfDiffers(vfxLens, true);
    hud::SetActiveIfDiffers(vfxWips, true);
    PlayImmortalSE("se/lvup-10");
    co_await engine::Tasks::Delay(kEffectMs);
    // The screen may have been destroyed during the delay; members are out of bounds after a
    // suspension until this is checked.
    if (!self.get()) co_return;
    hud::SetActiveIfDiffers(infoPanel, true);
    PlayImmortalSE("se/crafting-completed");
    hud::SetText(descTextUI, MasterText::Format("get-immortal-msg", {soldier.Name()}));
    engine::Log::Info("ImmortalGetUI: " + (descTextUI ? descTextUI->text() : std::string()));
    *tapped_ = false;
    // The coroutine and its lambdas share ownership of the flag, so reading it stays valid when
    // the screen is gone.
    std::shared_ptr<bool> tapped = tapped_;
    if (answerWhenNobodyCan)
        unwatched_.Start([tapped] { return !*tapped; }, [tapped] { *tapped = true; },
                         /*scriptAnswers=*/false);
    // A tap, or (nobody to tap) the answer given for it.
    auto tap = WaitForTap();
    // Becomes true through the automatic answer or through OnDestroy, so the wait does not hang on
    // a tap that can no longer come.
    const std::function<bool()> answered = [tapped] { return *tapped; };
    std::vector<engine::Task<>> either;
    either.push_back(std::move(tap));
    either.push_back(engine::Tasks::WaitUntil(answered));
    auto first = engine::Tasks::WhenAny(std::move(either));
    co_await first;
    *tapped = true;
    ImmortalGetUI* screen = self.get();
    if (!screen) co_return;
    // After a real tap the automatic answer is no longer needed and must not stay pending.
    screen->unwatched_.Cancel();
    hud::SetActiveIfDiffers(screen->vfxLens, false);
    hud::SetActiveIfDiffers(screen->vfxWips, false);
    screen->Hide();
}

void ImmortalGetUI::OnDestroy() {
    unwatched_.Cancel();
    *tapped_ = true;
    // The animation is owned by this component through figureAnimation and is freed with it, so
    // the view lets go of it first.
    if (uniqueSoldierViewUI) uniqueSoldierViewUI->flipAnimation = nullptr;
    Screens::Clear<IImmortalGetUI>(this);
}

ImmortalGetUI* BuildImmortalGetUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kImmortalLayout, parent);
    engine::GameObject* root = objects.at("ImmortalGetUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kImmortalSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<ImmortalGetUI>();
    screen->vfxLens = objects.at("ImmortalLens");
    screen->vfxWips = objects.at("ImmortalWips");
    screen->infoPanel = objects.at("ImmortalInfo");
    screen->descTextUI = objects.at("ImmortalDesc")->GetComponent<engine::Text>();
    screen->descTextUI->SetAlignment(engine::TextAnchor::MiddleCenter);
    screen->uniqueSoldierViewUI =
        MakeScreenFigure(objects.at("ImmortalFigure")->transform(), "ImmortalFigureView",
                         kImmortalFigureScale, screen->figureAnimation);
    // Hidden only after the components and references are in place; WaitForImmortalEffect shows
    // it.
    root->SetActive(false);
    Screens::Set<IImmortalGetUI>(screen);
    return screen;
}

}  // namespace solvane
