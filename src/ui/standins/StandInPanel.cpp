/*
 * Builds and runs a scrolling column of menu rows out of plain engine objects. EnsureRows makes
 * the scroll view and then the missing rows, appending each finished one to `rows`. ShowRowState
 * later turns a row's lock and purchase state into its look, while LayOutRows closes the gaps of
 * hidden rows and sizes the content. Update hands one row a frame to the virtual CheckRow, where a
 * derived panel can refresh it. A row is known by its index in `rows`, which its button callbacks
 * carry too.
 */
#include "ui/standins/StandInPanel.h"

#include <cstddef>
#include <string>

#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/scene/SpriteLoader.h"
#include "screens/menu/MenuListRows.h"
#include "ui/HudCommon.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

constexpr float kStandInRowHeight = 52;
// Row height plus a gap of 6. EnsureRows and LayOutRows both place rows by it, so a fresh row
// already stands where a layout without hidden rows would put it.
constexpr float kStandInRowStep = 58;

constexpr engine::Color kStandInRow{0.2f, 0.24f, 0.34f, 1};
constexpr engine::Color kStandInWhite{1, 1, 1, 1};
// The cover of a cost button that cannot be bought.
constexpr engine::Color kStandInCostDark{0.05f, 0.05f, 0.08f, 0.6f};
constexpr engine::Color kStandInLockText{1, 0.85f, 0.4f, 1};

// The font follows the height of the box: a box 40 high gets size 24.
engine::Text* StandInText(const std::string& name, engine::Transform* parent,
                          engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                          engine::TextAnchor align) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size.y * 0.6f);
    text->SetColor(kStandInWhite);
    text->SetAlignment(align);
    return text;
}

}  // namespace

// --- StandInPanel -------------------------------------------------------------------------

void StandInPanel::Show() {
    gameObject()->SetActive(true);
}

void StandInPanel::HideInstantly() {
    gameObject()->SetActive(false);
}

// Also false while a parent object is inactive, even if the panel itself was shown.
bool StandInPanel::open() const {
    return gameObject()->activeInHierarchy();
}

// Null until `world_` is set, so callers must be ready for no mode.
IGameMode* StandInPanel::mode() const {
    return world_ ? world_->currentMode : nullptr;
}

// An unknown index is ignored. The button's look also depends on the row's `level`, which is only
// read here, so set the level before calling this.
void StandInPanel::ShowRowState(int32_t index, bool canUnlock, bool buyable, bool isReturn,
                                const std::string& lockCondition) {
    MenuRowUI* r = row(index);
    if (!r) return;
    r->canUnlock = canUnlock;
    r->buyable = buyable;
    // The lock and the level text take turns: exactly one of them shows. The condition text is a
    // child of the lock and hides with it, so an unlocked row can keep its old text.
    SetActiveIfDiffers(r->lock, !canUnlock);
    SetActiveIfDiffers(r->levelText, canUnlock);
    if (!canUnlock) SetText(r->lockText, lockCondition);
    CostButton* cost = r->costButton;
    cost->UpdateEnableUI(buyable);
    switch (RowCostLook(r->level, buyable, isReturn)) {
        case CostLook::Yellow:
            cost->UpdateYellow(!isReturn);
            break;
        case CostLook::Red:
            cost->UpdateRed();
            break;
        case CostLook::Normal:
            cost->UpdateNormal();
            break;
    }
}

// Call this after rows are shown or hidden. With three rows and the middle one hidden, the third
// moves up to -8 - 58 = -66 and the content becomes 8 + 2 * 58 = 124 high. It tests each row's own
// active flag, so it also works while the whole panel is hidden.
void StandInPanel::LayOutRows() {
    int32_t shown = 0;
    for (MenuRowUI& r : rows) {
        if (!r.root || !r.root->activeSelf()) continue;
        if (auto* rt = r.root->GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition({0, -8 - kStandInRowStep * static_cast<float>(shown)});
        ++shown;
    }
    // The content is as tall as its shown rows, so the view scrolls exactly over them.
    if (auto* rt = content ? content->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
        rt->SetSizeDelta({rt->sizeDelta().x, 8 + kStandInRowStep * static_cast<float>(shown)});
}

// The rows stand in a content rectangle that scrolls vertically inside the panel, clipped to it.
void StandInPanel::EnsureScrollView() {
    // `content` doubles as the mark that the view exists, which makes repeated calls harmless.
    if (content) return;
    auto* viewport = engine::GameObject::Create(rowPrefix + "Viewport", transform());
    auto* viewRect = viewport->AddComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size stretch the viewport over the whole panel.
    viewRect->SetAnchorMin({0, 0});
    viewRect->SetAnchorMax({1, 1});
    viewRect->SetSizeDelta({0, 0});
    viewport->AddComponent<engine::RectMask2D>();
    auto* contentObject = engine::GameObject::Create(rowPrefix + "Content", viewport->transform());
    // Hung from the top centre with no height yet; LayOutRows supplies the height, so it has to
    // run after rows are made.
    auto* contentRect = hud::AnchoredRect(contentObject, {0.5f, 1}, {0, 0}, {700, 0});
    scrollRect = gameObject()->AddComponent<engine::ScrollRect>();
    scrollRect->SetContent(contentRect);
    scrollRect->SetViewport(viewRect);
    scrollRect->SetHorizontal(false);
    scrollRect->SetVertical(true);
    scrollRect->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    content = contentObject->transform();
}

void StandInPanel::Update() {
    if (rows.empty()) return;
    // The wrap happens here because the counter may have run past the end: with three rows, 3
    // becomes 0. The empty check above keeps the divisor from being zero.
    nextCheck_ = nextCheck_ % static_cast<int32_t>(rows.size());
    // A hidden row still uses up its frame, so with ten rows each one comes up every tenth frame.
    if (rows[static_cast<std::size_t>(nextCheck_)].root->activeSelf()) CheckRow(nextCheck_);
    ++nextCheck_;
}

// The pointer goes into the vector and is good only until EnsureRows adds rows; fetch it again
// afterwards.
MenuRowUI* StandInPanel::row(int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

// Only grows the list. With three rows and a count of five it makes rows 3 and 4; a smaller count
// removes nothing, and rows that already exist keep the callbacks they were made with.
void StandInPanel::EnsureRows(int32_t count, const UpgradeRowCallbacks& callbacks) {
    EnsureScrollView();
    engine::Transform* parent = content;
    for (auto i = static_cast<int32_t>(rows.size()); i < count; ++i) {
        const std::string name = rowPrefix + std::to_string(i);
        MenuRowUI r;
        r.root = engine::GameObject::Create(name, parent);
        hud::AnchoredRect(r.root, {0.5f, 1}, {0, -8 - kStandInRowStep * static_cast<float>(i)},
                          {680, kStandInRowHeight});
        r.root->AddComponent<engine::Image>()->SetColor(kStandInRow);
        r.nameText = StandInText(name + "Name", r.root->transform(), {0, 0.5f}, {12, 0}, {330, 40},
                                 engine::TextAnchor::MiddleLeft);
        r.levelText = StandInText(name + "Level", r.root->transform(), {0, 0.5f}, {350, 0},
                                  {120, 40}, engine::TextAnchor::MiddleLeft);
        auto* costObject = engine::GameObject::Create(name + "Cost", r.root->transform());
        hud::AnchoredRect(costObject, {1, 0.5f}, {-6, 0}, {190, 44});
        auto* costImage = costObject->AddComponent<engine::Image>();
        costImage->SetColor(kStandInWhite);
        auto* button = costObject->AddComponent<MyButton>();
        button->SetTargetGraphic(costImage);
        auto* cost = costObject->AddComponent<CostButton>();
        cost->button = button;
        cost->normalSprite = SpriteLoader::Load("ui/cost-normal");
        cost->yellowSprite = SpriteLoader::Load("ui/cost-yellow");
        cost->redSprite = SpriteLoader::Load("ui/cost-red");
        cost->UpdateNormal();
        cost->text = StandInText(name + "CostText", costObject->transform(), {0.5f, 0.5f}, {0, 0},
                                 {180, 36}, engine::TextAnchor::MiddleCenter);
        // The text lies over the button, so it is kept out of hit testing and leaves the press to
        // the button. The dark cover below is treated the same way.
        cost->text->SetRaycastTarget(false);
        cost->currencyUI = costObject->AddComponent<CurrencyUI>();
        cost->currencyUI->valueText = cost->text;
        // Over the button (and its text) while it cannot be bought.
        auto* dark = engine::GameObject::Create(name + "CostDark", costObject->transform());
        hud::AnchoredRect(dark, {0.5f, 0.5f}, {0, 0}, {190, 44});
        button->dark = dark->AddComponent<engine::Image>();
        button->dark->SetColor(kStandInCostDark);
        button->dark->SetRaycastTarget(false);
        dark->SetActive(false);
        // The lock mark and its condition, over the level while the row is locked.
        r.lock = engine::GameObject::Create(name + "Lock", r.root->transform());
        hud::AnchoredRect(r.lock, {0, 0.5f}, {300, 0}, {36, 36});
        auto* lockImage = r.lock->AddComponent<engine::Image>();
        lockImage->SetSprite(SpriteLoader::Load("ui/lock"));
        lockImage->SetRaycastTarget(false);
        r.lockText = StandInText(name + "LockText", r.lock->transform(), {0, 0.5f}, {40, 0},
                                 {160, 32}, engine::TextAnchor::MiddleLeft);
        r.lockText->SetColor(kStandInLockText);
        r.lockText->SetRaycastTarget(false);
        // Matches the row's starting `canUnlock` of true, until ShowRowState says otherwise.
        r.lock->SetActive(false);
        // The handler keeps its own copy of the callback and the index, because `callbacks` is
        // only borrowed for this call and a row's address changes when the vector grows.
        if (callbacks.onClick) cost->onClick([f = callbacks.onClick, i] { f(i); });
        if (callbacks.onPointerDown)
            cost->onPointerDown = [f = callbacks.onPointerDown, i] { f(i); };
        if (callbacks.onPointerUp) cost->onPointerUp = [f = callbacks.onPointerUp, i] { f(i); };
        r.costButton = cost;
        // The row is stored as a copy of its pointers; the objects themselves hang in the scene
        // under `content`.
        rows.push_back(r);
    }
}

}  // namespace solvane
