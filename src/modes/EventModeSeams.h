#pragma once
// The event modes' helpers around their screens (app/screens/ModeScreens.h): the defence HUD's
// look-up and a monster's parameter name.
#include <string>

#include "app/screens/ModeScreens.h"

namespace solvane {

class MonsterFighter;

// The defence HUD when one is registered.
IDefendModeUI* FindDefendModeUI();
// The name of a monster's parameter row (empty without one).
std::string MonsterParamName(const MonsterFighter& monster);

}  // namespace solvane
