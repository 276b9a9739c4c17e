/*
 * Runs the start-up loading screen: a builder assembles the bar, text line and walking hero, and
 * small methods then push progress, text and visibility into those parts. The builder stores the
 * screen's pointer in the UI manager and the resource manager, where they exist, and OnDestroy
 * takes it back out. Showing the screen from hidden reads the unlock and lock state from the save,
 * filters the master's hero rows by it and draws one hero to display. The parts are checked for
 * null before use because a screen built without a root has no hero view.
 */
#include "screens/dialogs/AssetsLoadingUI.h"

#include "app/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/world/SpriteRenderer.h"
#include "foundation/Mgr.h"
#include "foundation/scene/FlipAnimation.h"
#include "masterdata/MasterManager.h"
#include "presentation/CharaAnimation.h"
#include "presentation/CharacterViewUI.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

// Over the loading cover and the HUD, under the wait screen.
constexpr int kStartUpSortingOrder = 92;
// One above the layer's own order, so the hero's sprite draws in front of the opaque backdrop.
constexpr int kStartUpHeroSortingOrder = kStartUpSortingOrder + 1;
constexpr engine::Color kStartUpBackColour{0.05f, 0.06f, 0.09f, 1};
constexpr engine::Color kStartUpTrackColour{0.18f, 0.2f, 0.26f, 1};
constexpr engine::Color kStartUpFillColour{0.95f, 0.75f, 0.25f, 1};
// The hero stands on the bar, its units turned into pixels.
constexpr float kStartUpHeroScale = 300;
constexpr float kStartUpHeroFeetY = -120;

}  // namespace

// Defined here rather than in the header, where CharaFlipAnimation is only forward-declared and
// the unique_ptr could not delete it.
AssetsLoadingUI::~AssetsLoadingUI() = default;

void AssetsLoadingUI::SetProgress(float percent) {
    if (slider) slider->SetValueWithoutNotify(percent);
}

void AssetsLoadingUI::UpdateText(const std::string& text) {
    hud::SetText(loadingTextUI, text);
}

// The old state is read before the object is activated, since IsShown would report true
// afterwards. A repeated Show on a visible screen therefore keeps its hero instead of switching it
// midway.
void AssetsLoadingUI::Show() {
    const bool wasShown = IsShown();
    hud::SetActiveIfDiffers(gameObject(), true);
    if (!wasShown) RandomSetPlayerImage();
}

void AssetsLoadingUI::Hide() {
    hud::SetActiveIfDiffers(gameObject(), false);
}

// Reads the object's own active flag, so an inactive parent does not change the answer.
bool AssetsLoadingUI::IsShown() const {
    return gameObject()->activeSelf();
}

// The index is recorded even when there is no hero view, so shownHero still tells what was picked
// on an undrawn screen.
void AssetsLoadingUI::SetPlayerImage(int playerIndex) {
    shownHero_ = playerIndex;
    if (playerViewUI)
        playerViewUI->UpdateUI(playerIndex, CharaAnimType::Walk, FighterVariationType::None);
}

// The returned values are row positions in the player table, not positions in the returned list.
// An empty list covers both "no hero qualifies" and "master or save data is not there yet".
std::vector<int> AssetsLoadingUI::ShowableHeroes() {
    std::vector<int> heroes;
    const MasterManager* master = Mgr::MasterOrNull();
    const SaveManager* save = Mgr::SaveOrNull();
    // Both records must exist before either is read below; early in the start-up they may not.
    if (!master || !save || !save->HasRecord(SaveRecordSlot::play) ||
        !save->HasRecord(SaveRecordSlot::config))
        return heroes;
    const PlayData& play = save->Get<PlayData>(SaveRecordSlot::play);
    const ConfigData& config = save->Get<ConfigData>(SaveRecordSlot::config);
    const auto& rows = master->playerTable.rows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!play.flag.IsCharacterUnlocked(index) || config.IsCharacterLocked(index)) continue;
        // The required flag is looked up only for rows that have one; the others pass on the
        // unlock and lock checks alone.
        if (rows[i].HasRequireFlag() && play.flag.IsFalse(rows[i].requiredFlagType)) continue;
        heroes.push_back(index);
    }
    return heroes;
}

void AssetsLoadingUI::RandomSetPlayerImage() {
    const std::vector<int> heroes = ShowableHeroes();
    if (heroes.empty()) return;
    // A single hero needs no draw, so the looks drawn after it stay where they were.
    if (heroes.size() == 1) {
        SetPlayerImage(heroes.front());
        return;
    }
    // The upper bound is the list size and the result is used directly as an index. With rows 0, 2
    // and 5 showable, the draw is over 0 to 2, and a pick of 1 shows hero 2.
    const std::int32_t pick =
        engine::Random::Presentation().Range(0, static_cast<std::int32_t>(heroes.size()));
    SetPlayerImage(heroes[static_cast<std::size_t>(pick)]);
}

void AssetsLoadingUI::OnDestroy() {
    // The managers outlive the scene: leave them no screen that is gone.
    if (UIManager* ui = Mgr::UIOrNull(); ui && ui->assetsLoadingUI == this)
        ui->assetsLoadingUI = nullptr;
    // Each manager is cleared only if it still points at this screen, so a newer screen that has
    // already registered is left in place.
    if (ResourceManager* res = Mgr::ResOrNull(); res && res->assetsLoadingUI == this)
        res->assetsLoadingUI = nullptr;
}

AssetsLoadingUI* BuildAssetsLoadingUI(engine::GameObject* rootUI) {
    auto* layer =
        engine::GameObject::Create("AssetsLoading", rootUI ? rootUI->transform() : nullptr);
    hud::AnchoredRect(layer, {0.5f, 0.5f}, {0, 0}, {720, 1280});
    auto* ui = layer->AddComponent<AssetsLoadingUI>();

    auto* track = engine::GameObject::Create("LoadingBar", layer->transform());
    hud::AnchoredRect(track, {0.5f, 0.5f}, {0, -160}, {520, 28});
    ui->slider = track->AddComponent<engine::Slider>();
    ui->slider->SetMinValue(0);
    ui->slider->SetMaxValue(100);
    ui->slider->SetInteractable(false);
    auto* fill = engine::GameObject::Create("LoadingBarFill", track->transform());
    // The fill starts with no width: both anchors sit at the left edge, x 0, while y runs from 0
    // to 1 to span the track's height. Zero offsets keep it flush with those anchors as the slider
    // drives it.
    engine::RectTransform* fillRect = hud::AnchoredRect(fill, {0, 0.5f}, {0, 0}, {0, 0});
    fillRect->SetAnchorMin({0, 0});
    fillRect->SetAnchorMax({0, 1});
    fillRect->SetOffsetMin({0, 0});
    fillRect->SetOffsetMax({0, 0});
    ui->slider->SetFillRect(fillRect);

    auto* textObject = engine::GameObject::Create("LoadingText", layer->transform());
    hud::AnchoredRect(textObject, {0.5f, 0.5f}, {0, -220}, {640, 60});
    ui->loadingTextUI = textObject->AddComponent<engine::Text>();

    // Everything that draws is added only under a root. Without one the slider and text component
    // still exist, so progress and text calls keep working, but playerViewUI stays null.
    if (rootUI) {
        auto* canvas = layer->AddComponent<engine::Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(kStartUpSortingOrder);
        // Opaque; the start-up locks nothing, so it takes the touches meant for what it covers.
        layer->AddComponent<engine::Image>()->SetColor(kStartUpBackColour);
        auto* trackImage = track->AddComponent<engine::Image>();
        trackImage->SetColor(kStartUpTrackColour);
        trackImage->SetRaycastTarget(false);
        auto* fillImage = fill->AddComponent<engine::Image>();
        fillImage->SetColor(kStartUpFillColour);
        fillImage->SetRaycastTarget(false);
        ui->loadingTextUI->SetFontSize(32);
        ui->loadingTextUI->SetColor({1, 1, 1, 1});
        ui->loadingTextUI->SetAlignment(engine::TextAnchor::MiddleCenter);
        ui->loadingTextUI->SetRaycastTarget(false);

        auto* holder = engine::GameObject::Create("LoadingHero", layer->transform());
        // The holder carries position and scale, so the root and sprite below it can be animated
        // in the hero's own units.
        holder->transform()->SetLocalPosition({0, kStartUpHeroFeetY, 0});
        holder->transform()->SetLocalScale({kStartUpHeroScale, kStartUpHeroScale, 1});
        auto* root = engine::GameObject::Create("LoadingHeroRoot", holder->transform());
        auto* sprite = engine::GameObject::Create("LoadingHeroSprite", root->transform());
        auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
        renderer->SetSortingOrder(kStartUpHeroSortingOrder);
        auto* driver = sprite->AddComponent<DraviUtils::FlipAnimSprRenderer>();
        driver->sprRenderer = renderer;
        driver->autoUpdate = true;
        ui->playerViewUI = holder->AddComponent<PlayerViewUI>();
        ui->playerViewUI->root = root->transform();
        ui->playerViewUI->spriteRenderer = renderer;
        // The screen owns the animation object; the view receives only a raw pointer to it, so the
        // two must go together.
        ui->animation_ = std::make_unique<CharaFlipAnimation>();
        ui->animation_->animator = driver;
        ui->playerViewUI->flipAnimation = ui->animation_.get();
    }
    // Hidden before it is registered, so the first Show finds it inactive and picks a hero.
    layer->SetActive(false);
    if (UIManager* manager = Mgr::UIOrNull()) manager->assetsLoadingUI = ui;
    if (ResourceManager* res = Mgr::ResOrNull()) res->assetsLoadingUI = ui;
    return ui;
}

}  // namespace solvane
