#pragma once
// The details an item icon opens on a tap: a reward's name, description and icon, and a chest's
// with the chance of each artifact rarity it gives (one row per rarity, each written on every
// opening, 0 for a rarity the chest never gives). Each opening sets every element; the screens
// keep nothing between openings and hold no rule. A tap outside the body or the close button
// closes them (scripts press "item_detail_close", "chest_detail_close").
#include <cstdint>
#include <string>
#include <vector>

#include "app/screens/ItemDetailScreens.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ItemIconUI;
class Main;
class MyButton;

// One rarity's chance: its name and the percentage.
class ArtifactRateRowUI : public engine::Behaviour {
public:
    engine::Text* nameText = nullptr;
    engine::Text* rateText = nullptr;
    float shownPercent = -1;

    void UpdateUI(int32_t rarity, float percent);
    // "12.5%": one decimal at most.
    static std::string PercentText(float percent);
};

class ItemDetailUI : public OverlayUI, public IItemDetailUI {
public:
    ItemIconUI* itemIcon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descText = nullptr;
    MyButton* closeButton = nullptr;

    std::string ScreenName() const override { return "ItemDetailUI"; }
    void UpdateUI(int32_t rewardId) override;
    void Show() override { OverlayUI::Show(); }

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

class ItemChestDetailUI : public OverlayUI, public IItemChestDetailUI {
public:
    ItemIconUI* itemIcon = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* descText = nullptr;
    // Indexed by rarity, one for each.
    std::vector<ArtifactRateRowUI*> artifactRateRowUI;
    MyButton* closeButton = nullptr;
    Main* main = nullptr;

    std::string ScreenName() const override { return "ItemChestDetailUI"; }
    void Setup(Main* root) { main = root; }
    void UpdateUI(int32_t rewardId) override;
    void Show() override { OverlayUI::Show(); }

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

// Build the screens hidden under `parent` (the root UI; the scene rows "ItemDetailUI" and
// "ItemChestDetailUI") and register them.
ItemDetailUI* BuildItemDetailUI(engine::Transform* parent);
ItemChestDetailUI* BuildItemChestDetailUI(engine::Transform* parent, Main* main);

}  // namespace solvane
