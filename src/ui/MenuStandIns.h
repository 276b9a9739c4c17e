#pragma once
// Builds the plain drawn footer, menu and quest and power-up panels into the root UI's named
// layout objects and registers them in their slots. The footer and menu answer the menu use
// case; the panels answer the quest and power-up use cases.
#include <array>
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace solvane {

using FindLayoutObject = std::function<engine::GameObject*(std::string_view)>;

// The footer's tabs in menu order, and the localization key of each tab's caption.
inline constexpr std::array<std::string_view, 7> kFooterTabs = {
    "MenuBtnPowerUp", "MenuBtnQuest", "MenuBtnSoldier", "MenuBtnCooking",
    "MenuBtnShop",    "MenuBtnEvent", "MenuBtnBar"};
inline constexpr std::array<std::string_view, 7> kFooterCaptionKeys = {
    "menu-powerup", "menu-quest", "menu-soldier", "menu-cooking",
    "menu-shop",    "menu-event", "menu-bar"};

// Needs "Footer", one "MenuBtn<menu>" per menu, "Menu", "QuestPanel" and "PowerUpPanel".
void BuildMenuStandIns(const FindLayoutObject& obj);

}  // namespace solvane
