/*
 * Builds a popup with two animated figures of one soldier kind and updates them from a reward row.
 * The build makes both figures, stores their animation objects in the screen and registers it
 * under its interface. A caller then passes a reward to UpdateUI, which picks the kind, and calls
 * Show; the two steps are separate, so UpdateUI has to come first for the right kind to appear.
 */
#include "screens/dialogs/EliteDetailUI.h"

#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/world/Sprite.h"
#include "foundation/scene/FlipAnimation.h"
#include "masterdata/SoldierAbilityTable.h"
#include "presentation/CharaAnimation.h"
#include "presentation/CharacterViewUI.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// Above the reward popups (100) and shops (110) whose icons open it, under the questions at 120.
constexpr int kEliteSortingOrder = 117;
// Enlarges the sprite renderers to the scale of the popup's layout; it is set on the holder, so
// everything below it grows alike.
constexpr float kEliteFigureScale = 90;

// clang-format off
const std::vector<SoldierScreenRow> kEliteRows = {
    // name                 parent          part      anchor        position     size         colour
    {"EliteDetailUI",       "",             P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, rp::kShade},
    {"EliteDetailArea",     "EliteDetailUI", P::Panel, {0.5f, 0.5f}, {0, 0},     {600, 520},  rp::kBody},
    {"EliteDetailLeft",     "EliteDetailArea", P::Group, {0.5f, 0.5f}, {-140, 40}, {220, 300}, rp::kClear},
    {"EliteDetailRight",    "EliteDetailArea", P::Group, {0.5f, 0.5f}, {140, 40},  {220, 300}, rp::kClear},
    {"EliteDetailOk",       "EliteDetailArea", P::Panel, {0.5f, 0},    {0, 30},    {240, 80},  rp::kOk},
    {"EliteDetailOkText",   "EliteDetailOk",   P::Text,  {0.5f, 0.5f}, {0, 0},     {230, 70},  rp::kWhite},
};
// clang-format on

PlayerViewUI* MakeEliteFigure(engine::Transform* place, const char* name,
                              std::unique_ptr<CharaFlipAnimation>& animation) {
    // Makes a chain of three objects: the scaled holder with the view, a root the view can move,
    // and the sprite with its renderer and flip driver.
    auto* holder = engine::GameObject::Create(name, place);
    holder->transform()->SetLocalScale({kEliteFigureScale, kEliteFigureScale, 1});
    auto* root = engine::GameObject::Create(std::string(name) + "Root", holder->transform());
    auto* sprite = engine::GameObject::Create(std::string(name) + "Sprite", root->transform());
    auto* renderer = sprite->AddComponent<engine::SpriteRenderer>();
    auto* driver = sprite->AddComponent<DraviUtils::FlipAnimSprRenderer>();
    driver->sprRenderer = renderer;
    driver->autoUpdate = true;
    auto* view = holder->AddComponent<PlayerViewUI>();
    view->root = root->transform();
    view->spriteRenderer = renderer;
    // The caller's unique_ptr owns the animation and the view gets a bare pointer, so the owner
    // has to live as long as the view uses it. Each figure needs its own: passing one twice would
    // free the first figure's animation.
    animation = std::make_unique<CharaFlipAnimation>();
    animation->animator = driver;
    view->flipAnimation = animation.get();
    return view;
}

}  // namespace

// Defined here because the header only declares CharaFlipAnimation, and the unique_ptr members
// need the full type to delete it.
EliteDetailUI::~EliteDetailUI() = default;

void EliteDetailUI::UpdateUI(const RewardBase& rewardBase) {
    // Goes through the pointer version, where a failed cast gives null; a cast to a reference
    // would throw instead.
    UpdateUI(&rewardBase);
}

void EliteDetailUI::UpdateUI(const RewardBase* rewardBase) {
    // Null or another kind of reward ends here with the figures and shownIndex untouched, so a
    // Show after it displays the previous kind.
    const auto* ability = dynamic_cast<const SoldierAbilityMaster*>(rewardBase);
    if (!ability) return;
    shownIndex = ability->PlayerIndex();
    // Both views get the same kind and the same idle animation; the variation is the sole
    // difference between left and right.
    if (playerViewUI1)
        playerViewUI1->UpdateUI(shownIndex, CharaAnimType::Idle, FighterVariationType::None);
    if (playerViewUI2)
        playerViewUI2->UpdateUI(shownIndex, CharaAnimType::Idle, FighterVariationType::Elite);
}

void EliteDetailUI::OnDestroy() {
    Screens::Clear<IEliteDetailUI>(this);
}

EliteDetailUI* BuildEliteDetailUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kEliteRows, parent);
    engine::GameObject* root = rp::Object(objects, "EliteDetailUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kEliteSortingOrder);
    auto* ui = root->AddComponent<EliteDetailUI>();
    ui->showAnimationSecs = 0.15f;
    ui->hideAnimationSecs = 0.15f;
    // The screen's own animation1 is filled through the reference parameter, which ties the
    // animation's life to the screen; the right figure uses animation2 in the same way.
    ui->playerViewUI1 = MakeEliteFigure(rp::Object(objects, "EliteDetailLeft")->transform(),
                                        "EliteDetailView1", ui->animation1);
    ui->playerViewUI2 = MakeEliteFigure(rp::Object(objects, "EliteDetailRight")->transform(),
                                        "EliteDetailView2", ui->animation2);
    ui->okBtn = rp::Button(objects, "EliteDetailOk");
    ui->okBtn->onClick.AddListener([ui] { ui->Hide(); });
    rp::FixedLabel(objects, "EliteDetailOkText", "btn-ok");
    ui->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    // Comes after the figures, the button and the hiding, so the registered popup is ready for
    // UpdateUI and Show.
    Screens::Set<IEliteDetailUI>(ui);
    return ui;
}

}  // namespace solvane
