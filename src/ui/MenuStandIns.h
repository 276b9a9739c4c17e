#pragma once
// Builds the plain drawn footer, menu and quest and power-up panels into the root UI's named
// layout objects and registers them in their slots. The footer and menu answer the menu use
// case; the panels answer the quest and power-up use cases.
#include <functional>
#include <string_view>

namespace engine {
class GameObject;
}

namespace solvane {

using FindLayoutObject = std::function<engine::GameObject*(std::string_view)>;

// Needs "Footer", one "MenuBtn<menu>" per menu, "Menu", "QuestPanel" and "PowerUpPanel".
void BuildMenuStandIns(const FindLayoutObject& obj);
// The quest and power-up panels on their objects, registered; both start hidden.
void AddUpgradeListStandIns(engine::GameObject* questPanel, engine::GameObject* powerUpPanel);

}  // namespace solvane
