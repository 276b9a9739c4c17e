/*
 * Builds the footer tabs and the main menu onto objects the root UI already holds, then registers
 * the menu. A tab's position in `btns` ties the parts together: it is the MenuType given to the
 * click handler, the index taken by SetOn and the badge setters, and the menu whose lock is looked
 * up. Tabs must therefore be added in menu order, and before Setup, which binds only the buttons
 * it finds. Lock states are polled from the save, while panels just switch their object on and
 * off.
 */
#include "ui/standins/MenuStandIns.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "ui/HudCommon.h"
#include "ui/HudScene.h"
#include "ui/standins/UpgradeListStandIns.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

// A tab that is locked and not the current one wears this twice, which leaves 0.55 x 0.55, about
// 0.30, of its brightness.
constexpr engine::Color kCover{0, 0, 0, 0.45f};

// The root UI's object of a layout row: its path runs through the rows' parents.
engine::GameObject* RootUIObject(const engine::GameObject& rootUI, std::string_view name) {
    // Built from the leaf upwards: "A" under "B" under a topmost "C" grows from "A" to "B/A" to
    // "C/B/A". A name without a layout row is looked up as it is.
    std::string path(name);
    for (const HudLayoutRow* row = FindHudRow(name); row && !row->parent.empty();
         row = FindHudRow(row->parent))
        path = std::string(row->parent) + "/" + path;
    engine::Transform* found = rootUI.transform()->Find(path);
    return found ? found->gameObject() : nullptr;
}

}  // namespace

// --- BottomMenuBtnUI ----------------------------------------------------------------------

void BottomMenuBtnUI::SetOn(int index) {
    currentOn = index;
    // An index that matches no tab, such as -1, covers them all.
    for (std::size_t i = 0; i < btns.size(); ++i)
        if (btns[i].cover) SetActiveIfDiffers(btns[i].cover, static_cast<int>(i) != index);
}

void BottomMenuBtnUI::SetBadge(int index, int badgeType) {
    if (index >= 0 && static_cast<std::size_t>(index) < btns.size())
        btns[static_cast<std::size_t>(index)].badgeType = badgeType;
}

void BottomMenuBtnUI::SetLeftBadge(int index, bool shown) {
    if (index >= 0 && static_cast<std::size_t>(index) < btns.size())
        btns[static_cast<std::size_t>(index)].leftBadge = shown;
}

MyButton* BottomMenuBtnUI::ButtonOf(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= btns.size()) return nullptr;
    return btns[static_cast<std::size_t>(index)].button;
}

bool BottomMenuBtnUI::IsLocked(MenuType menuType) const {
    SaveManager* save = Mgr::SaveOrNull();
    // Without a save manager each menu counts as locked.
    return !save || !save->Get<PlayData>(SaveRecordSlot::play).flag.IsMenuUnlocked(menuType);
}

void BottomMenuBtnUI::UpdateLocks() {
    for (std::size_t i = 0; i < btns.size(); ++i)
        if (btns[i].lock)
            SetActiveIfDiffers(btns[i].lock, IsLocked(static_cast<MenuType>(static_cast<int>(i))));
}

// Unlocks come from flows all over the game; the row looks again a few times a second.
void BottomMenuBtnUI::Update() {
    // The count is raised before the test, so the first frame already checks (1 % 10 is 1), then
    // frames 11, 21 and so on.
    if (++lockFrames_ % 10 == 1) UpdateLocks();
}

// --- ObjectMenuPanel ----------------------------------------------------------------------

void ObjectMenuPanel::Show() {
    if (object) object->SetActive(true);
}

void ObjectMenuPanel::HideInstantly() {
    if (object) object->SetActive(false);
}

// --- MenuUI -------------------------------------------------------------------------------

void MenuUI::Setup(std::function<void(MenuType)> onMenuClick) {
    if (!bottomMenuBtnUI) return;
    for (std::size_t i = 0; i < bottomMenuBtnUI->btns.size(); ++i) {
        MyButton* button = bottomMenuBtnUI->btns[i].button;
        if (!button) continue;
        // Old listeners go first, so a second Setup replaces the handler instead of calling both.
        button->onClick.RemoveAllListeners();
        // The lock is not consulted here: a click on a locked tab is reported too, and the handler
        // has to decide what it does.
        button->onClick.AddListener(
            [onMenuClick, i] { onMenuClick(static_cast<MenuType>(static_cast<int>(i))); });
    }
}

// Menus without a panel give null, so callers must check. The others are addresses of members and
// end with this object.
MenuPanel* MenuUI::panel(MenuType menu) {
    if (menu == MenuType::Quest) return &questPanel;
    if (menu == MenuType::PowerUp) return &powerUpListUI;
    if (menu == MenuType::Soldier) return &playerListUI;
    if (menu == MenuType::Cooking) return &cookingListUI;
    return nullptr;
}

void MenuUI::OnDestroy() {
    // Undoes the registration made in BuildMenuStandIns, which holds this object's address.
    Screens::Clear<MainMenuUI>(this);
}

void BuildMenuStandIns(const engine::GameObject* rootUI) {
    if (!rootUI) return;
    const auto obj = [rootUI](std::string_view name) { return RootUIObject(*rootUI, name); };
    // "Footer", "Menu" and the tab objects must be in the layout, as they are used without a
    // check.
    engine::GameObject* footerObject = obj("Footer");
    auto* footer = footerObject->AddComponent<BottomMenuBtnUI>();
    // One index reads both the tab names and the caption keys, so the two arrays must keep the
    // same length and order.
    for (std::size_t i = 0; i < kFooterTabs.size(); ++i) {
        const std::string name(kFooterTabs[i]);
        engine::GameObject* go = obj(name);
        auto* captionObject = engine::GameObject::Create(name + "Caption", go->transform());
        captionObject->AddComponent<engine::RectTransform>()->SetSizeDelta({92, 32});
        auto* caption = captionObject->AddComponent<engine::Text>();
        caption->SetFontSize(18);
        caption->SetColor({1, 1, 1, 1});
        caption->SetAlignment(engine::TextAnchor::MiddleCenter);
        // Neither the caption nor the covers laid on the tab take pointer hits, which leaves them
        // to the tab's button.
        caption->SetRaycastTarget(false);
        // Resolved when shown, in the language of the launch.
        captionObject->AddComponent<LocalizedText>()->key = std::string(kFooterCaptionKeys[i]);
        BottomMenuBtnUI::Btn btn;
        // May be null; Setup then skips this tab.
        btn.button = go->GetComponent<MyButton>();
        auto* cover = engine::GameObject::Create("Cover", go->transform());
        cover->AddComponent<engine::RectTransform>()->SetSizeDelta({96, 76});
        btn.cover = cover->AddComponent<engine::Image>();
        btn.cover->SetColor(kCover);
        btn.cover->SetRaycastTarget(false);
        // An object of its own, so that one switch shows or hides the dark cover and the padlock
        // together.
        btn.lock = engine::GameObject::Create("Lock", go->transform());
        btn.lock->AddComponent<engine::RectTransform>()->SetSizeDelta({96, 76});
        auto* lockCover = btn.lock->AddComponent<engine::Image>();
        lockCover->SetColor(kCover);
        lockCover->SetRaycastTarget(false);
        auto* padlock = engine::GameObject::Create("Padlock", btn.lock->transform());
        padlock->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
        auto* padlockImage = padlock->AddComponent<engine::Image>();
        padlockImage->SetSprite(SpriteLoader::Load("ui/lock"));
        padlockImage->SetRaycastTarget(false);
        footer->btns.push_back(btn);
    }

    auto* menu = obj("Menu")->AddComponent<MenuUI>();
    menu->bottomMenuBtnUI = footer;
    // A panel object that is not found stays null, and showing or hiding that panel then does
    // nothing.
    menu->questPanel.object = obj("QuestPanel");
    menu->powerUpListUI.object = obj("PowerUpPanel");
    menu->playerListUI.object = obj("SoldierPanel");
    menu->cookingListUI.object = obj("CookingPanel");
    // Registered last, once the footer is set: footer() dereferences that pointer.
    Screens::Set<MainMenuUI>(menu);
}

}  // namespace solvane
