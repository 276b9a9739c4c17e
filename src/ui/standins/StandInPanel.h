#pragma once
// The base of the plain drawn list stand-ins of the menu (the soldier list): each row shows a
// name, a level and a cost button, so that a tab can be used in the window before its screen
// exists. What a stand-in does not draw it ignores.
#include <cstdint>
#include <string>
#include <vector>

#include "app/screens/UpgradeScreens.h"
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/CostButtons.h"

namespace solvane {

class IGameMode;

// One list row: its name, its level, the cost button that buys the next level, and the lock
// mark with its condition while the row cannot be unlocked yet.
struct MenuRowUI {
    engine::GameObject* root = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* levelText = nullptr;
    CostButton* costButton = nullptr;
    engine::GameObject* lock = nullptr;
    engine::Text* lockText = nullptr;
    // As the rows' owners last set them.
    int32_t level = 0;
    bool canUnlock = true;
    bool buyable = false;
};

// A menu panel drawn as a column of rows.
class StandInPanel : public engine::Behaviour {
public:
    std::vector<MenuRowUI> rows;
    // Where the rows go, and the row builder's name prefix ("QuestRow", "PowerUpRow").
    engine::Transform* content = nullptr;
    std::string rowPrefix;
    // The scroll view over the rows (made with the first rows).
    engine::ScrollRect* scrollRect = nullptr;

    void Show();
    void HideInstantly();
    bool open() const;
    // The row's lock mark (with its condition text) and its cost button's look and cover.
    void ShowRowState(int32_t index, bool canUnlock, bool buyable, bool isReturn = false,
                      const std::string& lockCondition = {});

protected:
    // Makes rows until there are `count` of them, each calling back with its index.
    void EnsureRows(int32_t count, const UpgradeRowCallbacks& callbacks);
    MenuRowUI* row(int32_t index);
    IGameMode* mode() const;
    // The shown rows stand one under the other, without the gaps of hidden rows.
    void LayOutRows();
    void EnsureScrollView();
    // While the panel is open, one row a frame re-checks what it can buy.
    void Update() override;
    virtual void CheckRow(int32_t index) { (void)index; }
    World* world_ = nullptr;

private:
    int32_t nextCheck_ = 0;
};

}  // namespace solvane
