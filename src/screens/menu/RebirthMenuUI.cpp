/*
 * Builds the menu shown after a death: a footer of three tabs and a rebirth button, and a separate
 * panel area that holds the seasonal shop list. The builder turns the row table into objects,
 * wires both components, leaves them hidden and registers them with Screens, from which their
 * OnDestroy clears them again. A tab press is recorded in the footer and handed to the callback
 * given to Setup; the footer itself opens no panel. Tabs, buttons, captions and click handlers
 * share one index, the value of AfterDeadMenuType, so their orders must change together.
 */
#include "screens/menu/RebirthMenuUI.h"

#include <cstddef>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "save/FlagData.h"
#include "save/PlayData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/menu/SeasonalShopListUI.h"
#include "ui/Badges.h"
#include "ui/HudCommon.h"
#include "ui/MenuPanelBase.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// The footer over the after-death shop (110), so its tabs stay in reach while the shop is open;
// the panels and their background under it (the shop tab shows the shop over them).
constexpr int kRebirthFooterSortingOrder = 112;
constexpr int kRebirthPanelsSortingOrder = 105;

constexpr engine::Color kRebirthTab{0.25f, 0.32f, 0.5f, 1};
constexpr engine::Color kRebirthStart{0.72f, 0.36f, 0.16f, 1};
// Black at 45 percent, so a covered tab still shows its caption through the tint.
constexpr engine::Color kRebirthCover{0, 0, 0, 0.45f};
constexpr engine::Color kRebirthFooterBack{0.08f, 0.09f, 0.14f, 0.96f};

// clang-format off
const std::vector<SoldierScreenRow> kRebirthMenuRows = {
    // name                      parent                  part      anchor        position    size         colour
    {"RebirthMenuUI",            "",                     P::Group, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kClear},
    {"RebirthMenuBackground",    "RebirthMenuUI",        P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"RebirthMenuPanels",        "RebirthMenuUI",        P::Group, {0.5f, 0},    {0, 90},    {720, 1100}, rp::kClear},
    {"RebirthMenuFooter",        "",                     P::Panel, {0.5f, 0},    {0, 0},     {720, 90},   kRebirthFooterBack},
    {"RebirthBtnShop",           "RebirthMenuFooter",    P::Panel, {0, 0.5f},    {12, 0},    {150, 76},   kRebirthTab},
    {"RebirthBtnShopCaption",    "RebirthBtnShop",       P::Text,  {0.5f, 0.5f}, {0, 0},     {146, 32},   rp::kWhite},
    {"RebirthBtnBar",            "RebirthMenuFooter",    P::Panel, {0, 0.5f},    {172, 0},   {150, 76},   kRebirthTab},
    {"RebirthBtnBarCaption",     "RebirthBtnBar",        P::Text,  {0.5f, 0.5f}, {0, 0},     {146, 32},   rp::kWhite},
    {"RebirthBtnSeasonal",       "RebirthMenuFooter",    P::Panel, {0, 0.5f},    {332, 0},   {150, 76},   kRebirthTab},
    {"RebirthBtnSeasonalCaption","RebirthBtnSeasonal",   P::Text,  {0.5f, 0.5f}, {0, 0},     {146, 32},   rp::kWhite},
    {"RebirthBtnRebirth",        "RebirthMenuFooter",    P::Panel, {1, 0.5f},    {-12, 0},   {200, 76},   kRebirthStart},
    {"RebirthBtnRebirthCaption", "RebirthBtnRebirth",    P::Text,  {0.5f, 0.5f}, {0, 0},     {196, 36},   rp::kWhite},
};
// clang-format on

// The tabs in `AfterDeadMenuType` order: object, caption key and script button.
struct RebirthTabRow {
    const char* object;
    const char* caption;
    const char* key;
    // Name under which the tab is offered to ScriptButtons, and the name its clicks are logged
    // with.
    const char* script;
};
// The position in this array is the tab's number everywhere: the builder stores button k from row
// k, and OnClickTab looks its row up by the enum value. A new tab needs a row here, a handler at
// the same position in the builder and a slot in the footer's btns.
constexpr std::array<RebirthTabRow, 3> kRebirthTabs = {{
    {"RebirthBtnShop", "RebirthBtnShopCaption", "rebirth-menu-shop", "rebirth_shop"},
    {"RebirthBtnBar", "RebirthBtnBarCaption", "rebirth-menu-bar", "rebirth_bar"},
    {"RebirthBtnSeasonal", "RebirthBtnSeasonalCaption", "rebirth-menu-seasonal",
     "rebirth_seasonal"},
}};

// Tints a whole tab: 150 by 76 repeats the tab size in the row table, so a change there has to be
// made here too. Raycasts are off because the cover lies over the tab and would otherwise take its
// clicks.
engine::Image* RebirthCover(engine::GameObject* parent, const char* name) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, {0.5f, 0.5f}, {0, 0}, {150, 76});
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(kRebirthCover);
    image->SetRaycastTarget(false);
    return image;
}

// Like the covers, an icon ignores raycasts, so a press on the padlock or a badge still reaches
// the tab underneath.
engine::Image* RebirthIcon(engine::GameObject* parent, const char* name, engine::Vector2 anchor,
                           engine::Vector2 at, engine::Vector2 size, const char* sprite) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, at, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(SpriteLoader::Load(sprite));
    image->SetRaycastTarget(false);
    return image;
}

// Stores only the localization key; no text is set here.
void RebirthCaption(const SoldierScreenObjects& objects, const char* name, const char* key) {
    engine::Text* text = rp::CentredText(objects, name);
    text->SetFontSize(20);
    text->SetRaycastTarget(false);
    // Resolved when shown, in the language of the launch.
    rp::Object(objects, name)->AddComponent<LocalizedText>()->key = key;
}

}  // namespace

// --- RebirthMenuFooterBtnUI ------------------------------------------------------------------

BottomMenuBtn* RebirthMenuFooterBtnUI::At(int index) const {
    // The negative test comes first because the cast would turn -1 into a huge unsigned value.
    // Callers get null both for an index out of range and for a slot the builder has not filled.
    if (index < 0 || static_cast<std::size_t>(index) >= btns.size()) return nullptr;
    return btns[static_cast<std::size_t>(index)];
}

// Looked up at the first call and kept. A miss is not remembered, so a call made before the tabs
// exist returns null and a later one tries again.
engine::RectTransform* RebirthMenuFooterBtnUI::SeasonalShopBtnRectTransform() {
    if (!seasonalShopBtnRectTransform_) {
        BottomMenuBtn* seasonal = At(static_cast<int>(AfterDeadMenuType::SeasonalShop));
        if (seasonal)
            seasonalShopBtnRectTransform_ = seasonal->GetComponent<engine::RectTransform>();
    }
    return seasonalShopBtnRectTransform_;
}

// Replaces both callbacks and clears the tab badges, so badges have to be set after this call.
// Left badges are not touched by the clearing here.
void RebirthMenuFooterBtnUI::Setup(std::function<void(AfterDeadMenuType)> onClick,
                                   std::function<void()> onRebirth) {
    onClickMenu = std::move(onClick);
    onClickRebirth = std::move(onRebirth);
    HideAllBadge();
}

// Recomputes the locks from the current play data; nothing here listens for changes, so it must be
// called again once a flag changes. The after-death shop is open in every case, while the other
// two tabs stay locked when there is no play data.
void RebirthMenuFooterBtnUI::UpdateUnlock() {
    const PlayData* play = hud::CurrentPlay();
    if (BottomMenuBtn* shop = At(static_cast<int>(AfterDeadMenuType::AfterDeadShop)))
        shop->UpdateLock(false);
    if (BottomMenuBtn* bar = At(static_cast<int>(AfterDeadMenuType::Bar)))
        bar->UpdateLock(!play || !play->flag.IsMenuUnlocked(MenuType::Bar));
    // Locked until the Stage10Clear flag is set; the null test stands first so that the flag is
    // read only from existing play data.
    if (BottomMenuBtn* seasonal = At(static_cast<int>(AfterDeadMenuType::SeasonalShop)))
        seasonal->UpdateLock(!play || play->flag.IsFalse(FlagType::Stage10Clear));
}

void RebirthMenuFooterBtnUI::HideAllBadge() {
    for (BottomMenuBtn* btn : btns)
        if (btn) btn->HideBadge();
}

// Selects one tab and turns the others off in the same pass. A number that matches no tab, such as
// -1, leaves every tab off.
void RebirthMenuFooterBtnUI::SetOn(int menuType) {
    for (std::size_t k = 0; k < btns.size(); ++k) {
        if (!btns[k]) continue;
        if (static_cast<int>(k) == menuType)
            btns[k]->SetOn();
        else
            btns[k]->SetOff();
    }
}

// A negative badgeType hides the badge. Other values are cast without a range check, so the caller
// must pass a valid BadgeType.
void RebirthMenuFooterBtnUI::SetBadge(int index, int badgeType) {
    BottomMenuBtn* btn = At(index);
    if (!btn) return;
    if (badgeType < 0)
        btn->HideBadge();
    else
        btn->ShowBadge(static_cast<BadgeSwitcher::BadgeType>(badgeType));
}

void RebirthMenuFooterBtnUI::SetLeftBadge(int index, bool shown) {
    BottomMenuBtn* btn = At(index);
    if (!btn) return;
    if (shown)
        btn->ShowLeftBadge();
    else
        btn->HideLeftBadge();
}

MyButton* RebirthMenuFooterBtnUI::ButtonOf(int index) {
    BottomMenuBtn* btn = At(index);
    return btn ? btn->btn : nullptr;
}

// Reads the object's own active flag, which Show and Hide use to skip repeated calls.
bool RebirthMenuFooterBtnUI::IsShown() const {
    return gameObject()->activeSelf();
}

// The early return keeps the script buttons from being offered a second time while the footer is
// already up.
void RebirthMenuFooterBtnUI::Show() {
    if (IsShown()) return;
    gameObject()->SetActive(true);
    OfferScriptButtons();
}

// The script buttons are withdrawn along with the footer, so a script cannot press a tab that is
// hidden. Show offers them again.
void RebirthMenuFooterBtnUI::Hide() {
    if (!IsShown()) return;
    ScriptButtons::WithdrawIfPlaying(this);
    gameObject()->SetActive(false);
}

// The lambdas hold plain button pointers, not weak ones. That relies on the offers being withdrawn
// under the same owner, this, in both Hide and OnDestroy before the buttons go away.
void RebirthMenuFooterBtnUI::OfferScriptButtons() {
    for (std::size_t k = 0; k < kRebirthTabs.size(); ++k) {
        MyButton* button = btns[k] ? btns[k]->btn : nullptr;
        ScriptButtons::OfferIfPlaying(
            kRebirthTabs[k].script, [button] { rp::Press(button); }, this);
    }
    MyButton* rebirth = rebirthBtn;
    ScriptButtons::OfferIfPlaying(
        "rebirth", [rebirth] { rp::Press(rebirth); }, this);
}

void RebirthMenuFooterBtnUI::OnClickTab(AfterDeadMenuType type) {
    // Recorded before the flow may refuse the tab.
    currentMenuType = type;
    // Used only to find the log name. A negative enum value becomes a huge index here and is
    // logged as "none", as is any value past the last tab.
    const auto index = static_cast<std::size_t>(type);
    engine::Log::Info(std::string("RebirthMenuFooterBtnUI: tab ") +
                      (index < kRebirthTabs.size() ? kRebirthTabs[index].script : "none"));
    if (onClickMenu) onClickMenu(type);
}

void RebirthMenuFooterBtnUI::OnClickRebirth() {
    engine::Log::Info("RebirthMenuFooterBtnUI: rebirth");
    if (onClickRebirth) onClickRebirth();
}

// Withdraws here as well because the footer can be destroyed while shown, without Hide having run.
void RebirthMenuFooterBtnUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IRebirthMenuFooterBtnUI>(this);
}

// --- RebirthMenuUI ---------------------------------------------------------------------------

MenuPanel* RebirthMenuUI::panelAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panelSides.size()) return nullptr;
    return panelSides[static_cast<std::size_t>(index)];
}

// Relies on the builder putting the seasonal list at index 0. The cast yields null if another kind
// of panel stands there.
SeasonalShopListUI* RebirthMenuUI::seasonalShopListUI() const {
    return menuPanels.empty() ? nullptr : dynamic_cast<SeasonalShopListUI*>(menuPanels[0]);
}

void RebirthMenuUI::ResetScrollRectPositions() {
    for (MenuPanelBase* panel : menuPanels)
        if (panel) panel->ResetScrollRectPosition();
}

// Shows or hides the general shop screen only while the after-death shop is open, as told by the
// predicate the builder sets; otherwise the shop may be in use for something else and is left
// alone. The IsShown tests make a repeated call do nothing.
void RebirthMenuUI::SetAfterDeadShopShown(bool shown) {
    IGeneralShopUI* shop = Screens::Find<IGeneralShopUI>();
    if (!shop || !isAfterDeadShopOpen || !isAfterDeadShopOpen()) return;
    if (shown && !shop->IsShown()) shop->Show();
    if (!shown && shop->IsShown()) shop->Hide();
}

// Switches the panels only. The background is a sibling in the row table, not a child, so it needs
// its own call to SetBackgroundShown.
void RebirthMenuUI::SetShown(bool shown) {
    hud::SetActiveIfDiffers(panelArea, shown);
}

void RebirthMenuUI::SetBackgroundShown(bool shown) {
    hud::SetActiveIfDiffers(background, shown);
}

void RebirthMenuUI::OnDestroy() {
    Screens::Clear<IRebirthMenuUI>(this);
}

// --- the builder ---------------------------------------------------------------------------

RebirthMenuFooterBtnUI* BuildRebirthMenuUI(engine::Transform* parent, Main* main) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kRebirthMenuRows, parent);

    engine::GameObject* menuRoot = rp::Object(objects, "RebirthMenuUI");
    rp::OwnLayer(menuRoot, kRebirthPanelsSortingOrder);
    auto* menu = menuRoot->AddComponent<RebirthMenuUI>();
    menu->panelArea = rp::Object(objects, "RebirthMenuPanels");
    menu->background = rp::Object(objects, "RebirthMenuBackground")->GetComponent<engine::Image>();
    // Asked afresh at each call through a weak reference, so the answer is simply false once Main
    // is gone or while it has no use case.
    menu->isAfterDeadShopOpen = [owner = engine::WeakRef<Main>(main)] {
        Main* m = owner.get();
        return m && m->useCase && m->useCase->afterDead.IsAfterDeadShown();
    };
    SeasonalShopListUI* seasonal = BuildSeasonalShopListUI(menu->panelArea->transform());
    menu->menuPanels = {seasonal};
    // Points into the seasonal list itself, so it is valid only as long as that component lives.
    // Entry k here must belong to entry k of menuPanels.
    menu->panelSides = {&seasonal->side};
    // The panels and their background wait hidden for the seasonal shop tab.
    menu->panelArea->SetActive(false);
    menu->background->gameObject()->SetActive(false);

    engine::GameObject* footerObject = rp::Object(objects, "RebirthMenuFooter");
    rp::OwnLayer(footerObject, kRebirthFooterSortingOrder);
    // Lets the bar itself take touches, so one that lands between two tabs does not reach the
    // screens beneath.
    footerObject->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* footer = footerObject->AddComponent<RebirthMenuFooterBtnUI>();
    footer->main = main;
    for (std::size_t k = 0; k < kRebirthTabs.size(); ++k) {
        const RebirthTabRow& row = kRebirthTabs[k];
        engine::GameObject* go = rp::Object(objects, row.object);
        RebirthCaption(objects, row.caption, row.key);
        auto* btn = go->AddComponent<BottomMenuBtn>();
        btn->btn = rp::Button(objects, row.object);
        // The cover of a tab not selected, then the cover and padlock of a locked one.
        btn->black = RebirthCover(go, "Cover");
        btn->denableBlack = RebirthCover(go, "Lock");
        // The padlock is a child of the lock cover, so it appears and disappears together with it.
        btn->lockImage = RebirthIcon(btn->denableBlack->gameObject(), "Padlock", {0.5f, 0.5f},
                                     {0, 0}, {40, 40}, "ui/lock");
        auto* badgeIcon = RebirthIcon(go, "Badge", {1, 1}, {-4, -4}, {24, 24}, "ui/badge-new");
        btn->badge = badgeIcon->gameObject()->AddComponent<BadgeSwitcher>();
        btn->badge->icon = badgeIcon;
        // The order of the sprites matters, as the badge type picks among them.
        btn->badge->badgeSprs = {SpriteLoader::Load("ui/badge-new"),
                                 SpriteLoader::Load("ui/badge-info"),
                                 SpriteLoader::Load("ui/badge-ok")};
        btn->badge->HideBadge();
        btn->leftBadge = RebirthIcon(go, "LeftBadge", {0, 1}, {4, -4}, {24, 24}, "ui/badge-info");
        btn->HideLeftBadge();
        // Starting state only: unlocked and not selected. UpdateUnlock and SetOn bring the real
        // one.
        btn->UpdateLock(false);
        btn->SetOff();
        // Must be filled before the listeners are bound below, since that loop uses each slot
        // without a null test.
        footer->btns[k] = btn;
    }
    footer->rebirthBtn = rp::Button(objects, "RebirthBtnRebirth");
    RebirthCaption(objects, "RebirthBtnRebirthCaption", "rebirth-menu-rebirth");
    // Bound here as the editor would bind them.
    engine::WeakRef<RebirthMenuFooterBtnUI> self = footer;
    // Same order as kRebirthTabs: handler 0 goes to the after-death shop tab, 1 to the bar, 2 to
    // the seasonal shop.
    const std::array<void (RebirthMenuFooterBtnUI::*)(), 3> handlers = {
        &RebirthMenuFooterBtnUI::OnClickAfterDeadShop, &RebirthMenuFooterBtnUI::OnClickBar,
        &RebirthMenuFooterBtnUI::OnClickSeasonal};
    for (std::size_t k = 0; k < handlers.size(); ++k) {
        const auto handler = handlers[k];
        // The weak reference makes a click that arrives after the footer is destroyed do nothing.
        // The handler is copied into the lambda because the loop variable ends with each pass.
        footer->btns[k]->SetListener([self, handler] {
            if (RebirthMenuFooterBtnUI* ui = self.get()) (ui->*handler)();
        });
    }
    footer->rebirthBtn->onClick.AddListener([self] {
        if (RebirthMenuFooterBtnUI* ui = self.get()) ui->OnClickRebirth();
    });
    // Switched off directly, not through Hide, since no script buttons have been offered yet.
    // Starting inactive also lets the first Show get past its early return and offer them.
    footerObject->SetActive(false);

    // Registered last, so whoever finds either interface through Screens gets a fully wired
    // object.
    Screens::Set<IRebirthMenuUI>(menu);
    Screens::Set<IRebirthMenuFooterBtnUI>(footer);
    return footer;
}

}  // namespace solvane
