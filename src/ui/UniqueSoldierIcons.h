#pragma once
// The icon of a unique soldier's master row (portrait, stars by rarity, the outline of the two top
// rarities, a disabled cover, an optional tap action), and the small button beside a soldier's
// status that puts the world camera on that soldier.
#include <functional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/MyButton.h"

namespace solvane {

class UniquePlayerParamMaster;
class Fighter;
class UseCase_TapPlayer;

class UniqueSoldierIconUI : public engine::Behaviour {
public:
    std::vector<engine::Image*> starImages;
    engine::GameObject* outlineIllusion = nullptr;
    engine::GameObject* outlineGod = nullptr;
    engine::Image* iconImage = nullptr;
    engine::GameObject* disableUI = nullptr;
    MyButton* myButton = nullptr;
    const UniquePlayerParamMaster* master = nullptr;

    // Without isClick the button keeps the listeners it had.
    void Setup(const UniquePlayerParamMaster& row,
               std::function<void(const UniquePlayerParamMaster&)> onClick, bool isClick = false,
               bool disable = false, bool isHideStar = false);
};

class UniqueSoldierCameraFocusUI : public engine::Behaviour {
public:
    Fighter* targetFighter = nullptr;
    UseCase_TapPlayer* useCase_tapPlayer = nullptr;

    void Setup(Fighter* target, UseCase_TapPlayer* useCase);
    // Bound to the button: the camera goes to the fighter's view (nothing unless both are set).
    void OnClicked();
};

}  // namespace solvane
