#pragma once
// The detail of a soldier kind as the recruit screens show it: name, figure, rarity, fighter
// type, a status radar of the kind's initial statuses, immortality, human type and the kind's
// own unique abilities. One scratch soldier record is made at set-up and refilled for every kind
// shown; standing pictures are made once per kind and then only hidden and shown.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/screens/BarScreens.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CharaFlipAnimation;
class FighterIconUI;
class HumanTypeIconUI;
class ImmortalIconUI;
class IStoryCharaView;
class ItemIconUI;
class MyButton;
class RarityStarUI;
class StatusRadarUI;
class UniquePlayerParamMaster;
class UniqueSoldierData;
class UniqueSoldierViewUIWithId;
struct UniqueSoldierTemplate;

class UniqueSoldierBaseDetailUI : public OverlayUI, public IUniqueSoldierBaseDetailUI {
public:
    UniqueSoldierViewUIWithId* viewUI = nullptr;
    RarityStarUI* rarityStarUI = nullptr;
    FighterIconUI* fighterIconUI = nullptr;
    engine::Transform* place = nullptr;
    engine::Text* nameText = nullptr;
    std::vector<ItemIconUI*> abilityUIs;
    engine::GameObject* abilityEmptyText = nullptr;
    StatusRadarUI* statusRadarUI = nullptr;
    engine::GameObject* immortalIconUI = nullptr;
    HumanTypeIconUI* humanTypeIconUI = nullptr;
    std::unordered_map<int32_t, IStoryCharaView*> uniqueCharaViews;
    IStoryCharaView* currentCharaView = nullptr;
    std::unique_ptr<UniqueSoldierData> soldierData;
    int32_t pictureLoads = 0;
    MyButton* closeButton = nullptr;
    // What the figure plays, owned here.
    std::unique_ptr<CharaFlipAnimation> figureAnimation;

    UniqueSoldierBaseDetailUI();
    ~UniqueSoldierBaseDetailUI() override;
    std::string ScreenName() const override { return "UniqueSoldierBaseDetailUI"; }

    // Once: the scratch record.
    void SetUp();
    // The kind with its fixed template, if it has one: a template's initial level above 0 wins
    // over the master's.
    void UpdateUI(const UniquePlayerParamMaster& master,
                  const UniqueSoldierTemplate* uniqueTemplate) override;
    void ShowKind() override { Show(); }
    bool IsKindShown() const override { return IsShown(); }
    void SetSortingOrder(int order);

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

// Builds the kind detail hidden under `parent` (set up once) and registers it; a tap on it closes
// it.
UniqueSoldierBaseDetailUI* BuildUniqueSoldierBaseDetailUI(engine::Transform* parent);

}  // namespace solvane
