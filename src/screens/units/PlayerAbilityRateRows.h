#pragma once
// The drop-rate screen's rows: one row per rarity of a unit's random abilities, each with an
// icon and its draw rate per ability of that rarity. Icons are kept and reused; a row only makes
// new ones when it needs more than it holds.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/scene/PoolElement.h"
#include "masterdata/types/RarityType.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class PlayerAbilityRateRowUI;
class SoldierAbilityMaster;

class PlayerAbilityRateRowIconUI : public PoolElement {
public:
    engine::Image* iconImage = nullptr;
    engine::Text* rateText = nullptr;
    const SoldierAbilityMaster* master = nullptr;
    PlayerAbilityRateRowUI* parentUI = nullptr;

    void Setup(PlayerAbilityRateRowUI* parent) { parentUI = parent; }
    // The ability's icon and its rate in percent with one decimal.
    void UpdateUI(const SoldierAbilityMaster& ability, float dropRate);
};

class PlayerAbilityRateRowUI : public PoolElement {
public:
    engine::Text* rarityValueTextUI = nullptr;
    engine::Text* rarityStarUI = nullptr;
    engine::Transform* content = nullptr;  // holds the icons
    std::vector<PlayerAbilityRateRowIconUI*> icons;
    RarityType master = RarityType::Trash;
    // The rate screen: what a press on the row calls, and the rate of an ability (set before
    // each fill).
    std::function<void(PlayerAbilityRateRowUI&)> parentUI;
    std::function<float(const SoldierAbilityMaster&)> getDropRate;

    void Setup(std::function<void(PlayerAbilityRateRowUI&)> parent) {
        parentUI = std::move(parent);
    }
    // Hides every icon, then shows the abilities of `rarity`, in list order.
    void UpdateUI(const std::vector<SoldierAbilityMaster>& randomAbilityMasters, RarityType rarity);
    void OnCostClicked();
    int32_t shownIcons() const;

private:
    PlayerAbilityRateRowIconUI* IconAt(std::size_t index);
};

// A rate row with its own layout table under `parent`.
PlayerAbilityRateRowUI* BuildPlayerAbilityRateRow(engine::Transform* parent);

}  // namespace solvane
