#pragma once
// One rarity row of the recruit-rate screen: the rarity's name and stars and one icon per soldier
// kind that can be recruited at that rarity, each with its recruit chance; a tap on an icon opens
// the kind's detail. Icons are made once and afterwards only refilled and shown or hidden.
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/scene/PoolElement.h"
#include "masterdata/types/RarityType.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;
class RarityStarUI;
class UniquePlayerParamMaster;
class UniqueSoldierRateRowUI;

class UniqueSoldierRateRowIconUI : public PoolElement {
public:
    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* rateText = nullptr;
    engine::GameObject* outlineGod = nullptr;
    engine::GameObject* outlineIllusion = nullptr;
    MyButton* button = nullptr;
    const UniquePlayerParamMaster* master = nullptr;
    UniqueSoldierRateRowUI* parentUI = nullptr;

    // A press opens the kind's detail through the row.
    void Setup(UniqueSoldierRateRowUI* parent);
    void UpdateUI(const UniquePlayerParamMaster& kind);
    // A rate that is not a number reads "msg-acquired"; any other the percentage, two decimals.
    void UpdateDropRate(float dropRate);
    void OnClick(const UniquePlayerParamMaster* kind);
};

class UniqueSoldierRateRowUI : public PoolElement {
public:
    engine::Text* rarityValueTextUI = nullptr;
    RarityStarUI* rarityStarUI = nullptr;
    engine::Transform* content = nullptr;
    std::vector<UniqueSoldierRateRowIconUI*> icons;
    // The rate screen's detail opening (the screen sets it when it makes the row).
    std::function<void(const UniquePlayerParamMaster&)> parentUI;
    bool InstantiatedIcons = false;

    void Setup(std::function<void(const UniquePlayerParamMaster&)> parent) {
        parentUI = std::move(parent);
    }
    // Every icon hidden, then one per candidate, made when the row has too few.
    void InstantiateIconsAndUpdateUI(const std::vector<const UniquePlayerParamMaster*>& candidates,
                                     RarityType rarity);
    // Every candidate's icon shows the rarity's rate for one of its kinds.
    void UpdateRateUI(const std::vector<const UniquePlayerParamMaster*>& candidates,
                      RarityType rarity);
    void OnDetailClick(const UniquePlayerParamMaster& kind);
    int32_t ShownIcons() const;

private:
    UniqueSoldierRateRowIconUI* MakeIcon(std::size_t index);
};

// A rate row with its own layout table under `parent`.
UniqueSoldierRateRowUI* BuildUniqueSoldierRateRow(engine::Transform* parent);

}  // namespace solvane
