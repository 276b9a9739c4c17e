/*
 * Attaches the quest, power-up and cooking screens to the menu's panel objects and keeps each one
 * in its panel's `screen`, so that the panel can forward the menu's hooks to it.
 */
#include "screens/menu/MenuPanels.h"

#include "app/screens/Screens.h"
#include "screens/menu/CookingListUI.h"
#include "screens/menu/MenuUI.h"
#include "screens/menu/PowerUpListUI.h"
#include "screens/menu/QuestListUI.h"

namespace solvane {

void BuildMenuPanels(Main* main) {
    (void)main;
    // A registered menu of another class gives null here, and nothing is built.
    if (auto* menu = dynamic_cast<MenuUI*>(Screens::Find<MainMenuUI>())) BuildMenuPanels(*menu);
}

void BuildMenuPanels(MenuUI& menu) {
    if (menu.questPanel.object) menu.questPanel.screen = AddQuestListUI(menu.questPanel.object);
    if (menu.powerUpListUI.object)
        menu.powerUpListUI.screen = AddPowerUpListUI(menu.powerUpListUI.object);
    if (menu.cookingListUI.object)
        menu.cookingListUI.screen = AddCookingListUI(menu.cookingListUI.object);
}

}  // namespace solvane
