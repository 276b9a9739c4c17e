/*
 * Builds the footer's tab row, the menu's panel slots and the level-up count button under the root
 * UI, and carries out what the menu's callers ask of them. BuildMenuUI adds the components, links
 * their pointers and registers the menu and the count button last, when both are complete. After
 * that Setup hands the click handler to the footer, panel() turns a menu type into the panel to
 * drive, and ObjectMenuPanel forwards hooks to its screen once one is attached. Footer tabs are
 * addressed by their index in `btns`, read as a MenuType value.
 */
#include "screens/menu/MenuUI.h"

#include <cstddef>
#include <string>
#include <utility>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "growth/AbilityManager.h"
#include "save/PlayData.h"
#include "screens/menu/ShopListUI.h"
#include "ui/Badges.h"
#include "ui/HudCommon.h"
#include "ui/HudScene.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

// Black at 45% alpha; where a tab shows both of its covers they stack to about 70% (1 - 0.55 x
// 0.55).
constexpr engine::Color kCover{0, 0, 0, 0.45f};
// ResetScrollRectPositions walks the menus 0 to 6 with this; a menu with the value 7 would keep
// its scroll position until the number grows.
constexpr int kMenuCount = 7;

// The root UI's object of a layout row: its path runs through the rows' parents.
engine::GameObject* RootUIObject(const engine::GameObject& rootUI, std::string_view name) {
    std::string path(name);
    // Each step puts one parent in front: a row C under B, itself under the parentless row A, goes
    // from "C" to "B/C" to "A/B/C". A name without a row ends the walk at once and is looked up as
    // it stands. The parents must not form a loop, or the walk would not end.
    for (const HudLayoutRow* row = FindHudRow(name); row && !row->parent.empty();
         row = FindHudRow(row->parent))
        path = std::string(row->parent) + "/" + path;
    engine::Transform* found = rootUI.transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

// Sets the size only; anchors, pivot and position stay as a new RectTransform has them.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name,
                          engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    go->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return go;
}

// A rectangle of size zero that draws nothing and exists for its world position, which upperWorldY
// and bottomWorldY read. Being anchored to the parent, it follows when the parent moves.
engine::GameObject* Marker(engine::GameObject* parent, const std::string& name,
                           engine::Vector2 anchor) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, {0, 0}, {0, 0});
    return go;
}

engine::Image* Cover(engine::GameObject* parent, const std::string& name, engine::Color colour) {
    auto* image = Child(parent, name, {96, 76})->AddComponent<engine::Image>();
    image->SetColor(colour);
    // The cover is only drawn and stays out of hit testing, so a tap is judged against the tab
    // button under it.
    image->SetRaycastTarget(false);
    return image;
}

// `at` is an offset from the anchor: the badge's anchor {1, 1} with {-4, -4} moves it 4 units left
// and down from the tab's upper right corner.
engine::Image* Icon(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                    engine::Vector2 at, engine::Vector2 size, const char* sprite) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, at, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(SpriteLoader::Load(sprite));
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

// --- BottomMenuBtnUI ----------------------------------------------------------------------

BottomMenuBtn* BottomMenuBtnUI::At(int index) const {
    // Null stands both for an index outside the list and for an empty entry, so the callers have a
    // single case to test.
    if (index < 0 || static_cast<std::size_t>(index) >= btns.size()) return nullptr;
    return btns[static_cast<std::size_t>(index)];
}

void BottomMenuBtnUI::Setup(std::function<void(MenuType)> onClick, World* inWorld) {
    PlayData* play = hud::CurrentPlay();
    for (std::size_t k = 0; k < btns.size(); ++k) {
        BottomMenuBtn* btn = btns[k];
        if (!btn) continue;
        const auto type = static_cast<MenuType>(static_cast<int>(k));
        // The listener holds its own copy of the handler and of the tab's menu, since it runs long
        // after this loop. An empty handler makes a press do nothing.
        btn->SetListener([onClick, type] {
            if (onClick) onClick(type);
        });
        // Without play data there are no flags to read, and the tab counts as locked.
        btn->UpdateLock(!play || !play->flag.IsMenuUnlocked(type));
        btn->HideBadge();
    }
    world = inWorld;
}

void BottomMenuBtnUI::UpdateUnlock() {
    PlayData* play = hud::CurrentPlay();
    for (std::size_t k = 0; k < btns.size(); ++k) {
        if (!btns[k]) continue;
        const int index = static_cast<int>(k);
        // Either lock is enough: a tab whose flag is set stays locked while the mode locks it.
        // Nothing here watches the mode or the flags, so this has to be called again after either
        // changes.
        const bool byMode = world && world->IsFooterMenuBtnLocked(index);
        btns[k]->UpdateLock(byMode || !play ||
                            !play->flag.IsMenuUnlocked(static_cast<MenuType>(index)));
    }
}

// An index that matches no tab, such as -1, turns every tab off, as SetOffAll does.
void BottomMenuBtnUI::SetOn(int index) {
    for (std::size_t k = 0; k < btns.size(); ++k) {
        if (!btns[k]) continue;
        if (static_cast<int>(k) == index)
            btns[k]->SetOn();
        else
            btns[k]->SetOff();
    }
}

void BottomMenuBtnUI::SetOffAll() {
    for (BottomMenuBtn* btn : btns)
        if (btn) btn->SetOff();
}

void BottomMenuBtnUI::Show() {
    SetActiveIfDiffers(gameObject(), true);
}

void BottomMenuBtnUI::Hied() {
    SetActiveIfDiffers(gameObject(), false);
}

bool BottomMenuBtnUI::IsLocked(MenuType type) const {
    const BottomMenuBtn* btn = At(static_cast<int>(type));
    // A tab without a button answers locked as well, so asking first also covers a menu that
    // cannot be reached from the footer.
    return !btn || btn->IsLocked();
}

void BottomMenuBtnUI::SetBadge(int index, int badgeType) {
    BottomMenuBtn* btn = At(index);
    if (!btn) return;
    // Any negative number hides the badge, not just -1. The others are cast without a check, so
    // the caller has to pass a BadgeType value.
    if (badgeType < 0)
        btn->HideBadge();
    else
        btn->ShowBadge(static_cast<BadgeSwitcher::BadgeType>(badgeType));
}

void BottomMenuBtnUI::SetLeftBadge(int index, bool shown) {
    BottomMenuBtn* btn = At(index);
    if (!btn) return;
    if (shown)
        btn->ShowLeftBadge();
    else
        btn->HideLeftBadge();
}

MyButton* BottomMenuBtnUI::ButtonOf(int index) {
    BottomMenuBtn* btn = At(index);
    return btn ? btn->btn : nullptr;
}

// --- LevelUpNumUI -------------------------------------------------------------------------

engine::RectTransform* LevelUpNumUI::BtnRectTransform() {
    // Looked up once and then kept. While the button is not set the result is null, and the next
    // call tries again.
    if (!btnRectTransform_ && levelUpNumBtn)
        btnRectTransform_ = levelUpNumBtn->GetComponent<engine::RectTransform>();
    return btnRectTransform_;
}

void LevelUpNumUI::Setup(std::function<void()> onClickLevelUpNum) {
    if (levelUpNumBtn) {
        // Cleared first, because SetOnClick runs this set-up again for each new handler and the
        // old one would otherwise fire along with it.
        levelUpNumBtn->onClick.RemoveAllListeners();
        levelUpNumBtn->onClick.AddListener([onClickLevelUpNum] {
            if (onClickLevelUpNum) onClickLevelUpNum();
        });
    }
    // The ability is read at set-up only. Show, Hide and the menu's SetLevelUpNumVisible change
    // the visibility later without asking it. No ability manager means hidden.
    AbilityManager* ability = Mgr::AbilityOrNull();
    if (ability && ability->Get(AbilityType::ShowLevelUpNum) > 0)
        Show();
    else
        Hide();
}

void LevelUpNumUI::Show() {
    isShown = true;
    gameObject()->SetActive(true);
}

void LevelUpNumUI::Hide() {
    isShown = false;
    gameObject()->SetActive(false);
}

void LevelUpNumUI::UpdateUI(int32_t num) {
    // -1 is the mark for as many levels as can be paid; any other number goes into the text, so 10
    // gives the "unit-item" text filled with 10.
    SetText(btnText, num == -1 ? hud::Localized("levelup-to-max")
                               : hud::LocalizedFormat("unit-item", {num}));
}

// --- ObjectMenuPanel ----------------------------------------------------------------------

void ObjectMenuPanel::Show() {
    if (object) object->SetActive(true);
}

void ObjectMenuPanel::HideInstantly() {
    if (object) object->SetActive(false);
}

void ObjectMenuPanel::OnActive() {
    // A panel may have an object and no screen: it can still be shown and hidden, and its hooks do
    // nothing.
    if (screen) screen->OnActive();
}

void ObjectMenuPanel::OnDeactive() {
    if (screen) screen->OnDeactive();
}

void ObjectMenuPanel::OnOverlayAdded() {
    if (screen) screen->OnOverlayAdded(nullptr);
}

void ObjectMenuPanel::OnOverlayHidden() {
    if (screen) screen->OnOverlayHidden(nullptr);
}

void ObjectMenuPanel::OnItemOrCurrencyChanged() {
    if (screen) screen->OnItemOrCurrencyChanged();
}

bool ObjectMenuPanel::OnUpdate() {
    // False without a screen, so an empty panel reports nothing.
    return screen && screen->OnUpdate();
}

// --- MenuUI -------------------------------------------------------------------------------

void MenuUI::Setup(std::function<void(MenuType)> onMenuClick) {
    // The footer receives the world stored by the builder; with none stored, only the flags lock
    // tabs.
    if (bottomMenuBtnUI) bottomMenuBtnUI->Setup(std::move(onMenuClick), world);
}

// The quest, power-up, soldier and cooking panels are returned even when their layout object is
// missing, as their methods test for it. The event and bar tabs give null until they have an
// object, the shop tab until its panel is built, so callers must expect null.
MenuPanel* MenuUI::panel(MenuType menu) {
    switch (menu) {
        case MenuType::PowerUp:
            return &powerUpListUI;
        case MenuType::Quest:
            return &questPanel;
        case MenuType::Soldier:
            return &playerListUI;
        case MenuType::Cooking:
            return &cookingListUI;
        case MenuType::Shop:
            return shopListUI;
        case MenuType::Event:
            return eventListUI.object ? &eventListUI : nullptr;
        case MenuType::Bar:
            return barListUI.object ? &barListUI : nullptr;
        default:
            return nullptr;
    }
}

// Null unlinks the list: both fields are emptied and panel() gives null for the bar tab again. The
// list is not owned here and is not destroyed.
void MenuUI::SetBarList(MenuPanelBase* list) {
    barListUI.object = list ? list->gameObject() : nullptr;
    barListUI.screen = list;
}

void MenuUI::SetLevelUpNumVisible(bool visible) {
    if (!levelUpNumUI) return;
    if (visible)
        levelUpNumUI->Show();
    else
        levelUpNumUI->Hide();
}

void MenuUI::SetMenuCanvasEnabled(bool enabled) {
    if (canvas) canvas->SetEnabled(enabled);
}

void MenuUI::UpdateFooterUnlock() {
    if (bottomMenuBtnUI) bottomMenuBtnUI->UpdateUnlock();
}

void MenuUI::ResetScrollRectPositions() {
    // The cast gives null for a tab without a panel and for a panel of another class, so both are
    // passed over by the same test.
    for (int i = 0; i < kMenuCount; ++i)
        if (auto* p = dynamic_cast<ObjectMenuPanel*>(panel(static_cast<MenuType>(i)))) {
            // A vertical position of 1 is the top of the content, 0 its bottom.
            for (engine::ScrollRect* scroll : p->scrollRects)
                if (scroll) scroll->SetVerticalNormalizedPosition(1);
            // The list a panel's screen made on the panel's object itself.
            if (auto* own = p->object ? p->object->GetComponent<engine::ScrollRect>() : nullptr)
                own->SetVerticalNormalizedPosition(1);
        }
}

float MenuUI::upperWorldY() const {
    // Read from the marker at each call, so a shift made by ChangeArea is included; 0 without the
    // marker.
    return upper ? upper->position().y : 0.0f;
}

float MenuUI::bottomWorldY() const {
    return bottom ? bottom->position().y : 0.0f;
}

void MenuUI::ChangeArea(float y, float height) {
    // The two values go to different rectangles: `height` resizes the footer object's, while `y`
    // moves the menu object's and with it its children, among them the edge markers and the
    // level-up count button.
    if (bottomBackground) bottomBackground->SetSizeDelta({bottomBackground->sizeDelta().x, height});
    if (area) area->SetAnchoredPosition({area->anchoredPosition().x, y});
}

void MenuUI::OnDestroy() {
    // The slots hold plain pointers, so an entry left behind would lead to a destroyed component.
    Screens::Clear<MainMenuUI>(this);
    // The shop panel waits hidden, so it may never have woken to clear its own slot.
    if (shopListUI) Screens::Clear<IShopListUI>(shopListUI);
    // The count button is a child of the menu object and is destroyed with it, so its slot is
    // given up here too.
    if (levelUpNumUI) Screens::Clear<ILevelUpNumUI>(levelUpNumUI);
}

// --- the builder --------------------------------------------------------------------------

void BuildMenuUI(Main* main) {
    if (main && main->uiObject) BuildMenuUI(main->uiObject, main->world);
}

void BuildMenuUI(const engine::GameObject* rootUI, World* world) {
    if (!rootUI) return;
    const auto obj = [rootUI](std::string_view name) { return RootUIObject(*rootUI, name); };
    engine::GameObject* footerObject = obj("Footer");
    engine::GameObject* menuObject = obj("Menu");
    // Tested before the first component is added, so a layout lacking either object is left
    // untouched.
    if (!footerObject || !menuObject) return;
    auto* footer = footerObject->AddComponent<BottomMenuBtnUI>();
    // The names and caption keys are read with the same index, so both arrays need the same order:
    // index 2 pairs "MenuBtnSoldier" with "menu-soldier".
    for (std::size_t i = 0; i < kFooterTabs.size(); ++i) {
        const std::string name(kFooterTabs[i]);
        engine::GameObject* go = obj(name);
        if (!go) continue;
        auto* captionObject = Child(go, name + "Caption", {92, 32});
        auto* caption = captionObject->AddComponent<engine::Text>();
        caption->SetFontSize(18);
        caption->SetColor({1, 1, 1, 1});
        caption->SetAlignment(engine::TextAnchor::MiddleCenter);
        caption->SetRaycastTarget(false);
        // Resolved when shown, in the language of the launch.
        captionObject->AddComponent<LocalizedText>()->key = std::string(kFooterCaptionKeys[i]);
        auto* btn = go->AddComponent<BottomMenuBtn>();
        // The button comes from the layout object and is not made here; ButtonOf hands out this
        // pointer.
        btn->btn = go->GetComponent<MyButton>();
        // The cover of a tab not selected, then the cover and padlock of a locked one.
        btn->black = Cover(go, "Cover", kCover);
        btn->denableBlack = Cover(go, "Lock", kCover);
        // A child of the lock cover, so hiding that cover's object hides the padlock with it.
        btn->lockImage = Icon(btn->denableBlack->gameObject(), "Padlock", {0.5f, 0.5f}, {0, 0},
                              {40, 40}, "ui/lock");
        auto* badgeIcon = Icon(go, "Badge", {1, 1}, {-4, -4}, {24, 24}, "ui/badge-new");
        btn->badge = badgeIcon->gameObject()->AddComponent<BadgeSwitcher>();
        btn->badge->icon = badgeIcon;
        btn->badge->badgeSprs = {SpriteLoader::Load("ui/badge-new"),
                                 SpriteLoader::Load("ui/badge-info"),
                                 SpriteLoader::Load("ui/badge-ok")};
        btn->badge->HideBadge();
        btn->leftBadge = Icon(go, "LeftBadge", {0, 1}, {4, -4}, {24, 24}, "ui/badge-info");
        btn->HideLeftBadge();
        // Locked until the menu use case's set-up reads the flags.
        btn->UpdateLock(true);
        footer->btns.push_back(btn);
    }

    auto* menu = menuObject->AddComponent<MenuUI>();
    menu->bottomMenuBtnUI = footer;
    menu->world = world;
    menu->area = menuObject->GetComponent<engine::RectTransform>();
    // The footer's own rectangle serves as the background that ChangeArea resizes.
    menu->bottomBackground = footerObject->GetComponent<engine::RectTransform>();
    menu->canvas = menuObject->GetComponent<engine::Canvas>();
    // The markers of the lists' visible part: the menu area's upper and lower edges.
    menu->upper = Marker(menuObject, "MenuUpper", {0.5f, 1})->transform();
    menu->bottom = Marker(menuObject, "MenuBottom", {0.5f, 0})->transform();

    // Objects missing from the layout stay null in their slots. The screens are still unset here;
    // BuildMenuPanels adds three of them and so has to run after this function.
    menu->questPanel.object = obj("QuestPanel");
    menu->powerUpListUI.object = obj("PowerUpPanel");
    menu->playerListUI.object = obj("SoldierPanel");
    menu->cookingListUI.object = obj("CookingPanel");
    menu->eventListUI.object = obj("EventPanel");
    // Hidden like the shop panel until its list is built and its tab opens.
    if (menu->eventListUI.object) menu->eventListUI.object->SetActive(false);
    if (engine::GameObject* shopObject = obj("ShopPanel")) {
        menu->shopListUI = BuildShopListUI(shopObject);
        // Hidden until its tab opens, so it covers none of the other panels.
        shopObject->SetActive(false);
    }
    // The panels' own screens, added next on their still active objects, close them (a
    // component added to an inactive object would never start, nor clear its slot when
    // destroyed); the menu's set-up closes them all again before the first tab opens.

    // The level-up count button sits on the menu's upper right edge, hidden until a level-up
    // tab opens with the ability to show it.
    auto* numObject = engine::GameObject::Create("LevelUpNumBtn", menuObject->transform());
    hud::AnchoredRect(numObject, {1, 1}, {-8, 44}, {120, 40});
    numObject->AddComponent<engine::Image>()->SetSprite(SpriteLoader::Load("ui/button"));
    auto* num = numObject->AddComponent<LevelUpNumUI>();
    num->levelUpNumBtn = numObject->AddComponent<MyButton>();
    auto* numTextObject = Child(numObject, "LevelUpNumText", {116, 36});
    num->btnText = numTextObject->AddComponent<engine::Text>();
    num->btnText->SetFontSize(20);
    num->btnText->SetColor({1, 1, 1, 1});
    num->btnText->SetAlignment(engine::TextAnchor::MiddleCenter);
    num->btnText->SetRaycastTarget(false);
    // Gives the button a text from the start, for a count of one level, before any caller has set
    // a count.
    num->UpdateUI(1);
    num->Hide();
    menu->levelUpNumUI = num;

    // footer() dereferences the footer pointer without a test, so it has to be set before the menu
    // can be found through Screens.
    Screens::Set<MainMenuUI>(menu);
    Screens::Set<ILevelUpNumUI>(num);
}

}  // namespace solvane
