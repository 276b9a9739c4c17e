#pragma once
// The main scene's row for the menu's upgrade panels: the quest, power-up and cooking panels on
// the root UI's "QuestPanel", "PowerUpPanel" and "CookingPanel" objects, registered, closed and
// handed to the menu, which passes them its hooks.

namespace solvane {

class Main;
class MenuUI;

// Nothing without the menu (`BuildMenuUI` first) or without a panel's object.
void BuildMenuPanels(Main* main);
void BuildMenuPanels(MenuUI& menu);

}  // namespace solvane
