#pragma once
// The recruit-rate screen over the bar: a row per rarity recruiting can bring (God, Illusion,
// Legend, Rare from the top), each with an icon per unique soldier of that rarity and its chance;
// a tap on one opens its detail. The rows and their icons are made on first opening and only
// refreshed after. Nobody may be there to close it (a run without a window, or a script that
// does not press "unique_rate_ok"): then it closes by itself a few frames later.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/screens/BarScreens.h"
#include "masterdata/types/RarityType.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;
class UniquePlayerParamMaster;
class UniqueSoldierRateRowUI;

class UniqueSoldierRateUI : public OverlayUI, public IUniqueSoldierRateUI {
public:
    ~UniqueSoldierRateUI() override;
    // --- scene data ---
    engine::Text* titleText = nullptr;
    engine::Text* annotationText = nullptr;
    engine::Text* okText = nullptr;
    MyButton* okButton = nullptr;
    engine::Transform* scrollContents = nullptr;

    // Run when the screen has closed (optional).
    std::function<void()> onExit;
    // The unique soldiers of each rarity, in table order.
    std::map<int, std::vector<const UniquePlayerParamMaster*>> rarity2candidates;
    // The rarities that get a row, rarest last.
    std::vector<RarityType> existRarity;
    bool instantiated = false;
    std::vector<UniqueSoldierRateRowUI*> rows;

    std::string ScreenName() const override { return "UniqueSoldierRateUI"; }
    void Setup(std::function<void(const UniquePlayerParamMaster&)> onDetailClicked) override;
    void UpdateUI() override;
    void Show() override;
    void InstantiateRowIfNonExists();
    void OnDetailClick(const UniquePlayerParamMaster& master);

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    std::function<void(const UniquePlayerParamMaster&)> onDetailClicked_;
    UnwatchedAnswer answer_;
};

// Builds the screen hidden under `parent` (the root UI; none: unparented and undrawn) and
// registers it (scene row "UniqueSoldierRateUI").
UniqueSoldierRateUI* BuildUniqueSoldierRateUI(engine::Transform* parent);

}  // namespace solvane
