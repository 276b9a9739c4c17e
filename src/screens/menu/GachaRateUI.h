#pragma once
// The soldier draw's rate table, opened by the icon on the draw button: one row per rarity (its
// stars and name, the summed draw weight of the kinds of that rarity the running mode can draw,
// the abilities' weight-up factor, the weight with it and its share of the whole). The table is
// worked out again every time the screen opens. Nobody may be there to close it (a run without a
// window, or a script that does not press "gacha_rate_ok"): then it closes by itself a few frames
// later.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/SoldierMenuScreens.h"
#include "engine/Behaviour.h"
#include "masterdata/types/RarityType.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;
class RarityStarUI;

class GachaRateRowUI : public engine::Behaviour {
public:
    RarityStarUI* rarityStarUI = nullptr;
    engine::Text* rarityValueTextUI = nullptr;
    engine::Text* weightTextUI = nullptr;
    engine::Text* valueUpTextUI = nullptr;
    engine::Text* weightResultTextUI = nullptr;
    engine::Text* probabilityTextUI = nullptr;

    // `up` is the weight-up in percent; `prob` the share, 0 .. 1.
    void UpdateUI(float weight, float up, float result, float prob, RarityType rarity);
};

class GachaRateUI : public OverlayUI, public IGachaRateUI {
public:
    static constexpr int kRarities = 6;
    ~GachaRateUI() override;
    // --- scene data ---
    engine::Text* titleText = nullptr;
    engine::Text* okText = nullptr;
    // By rarity (Trash first).
    std::array<GachaRateRowUI*, kRarities> gachaRateRowUI{};
    MyButton* okButton = nullptr;

    std::string ScreenName() const override { return "GachaRateUI"; }
    void Setup(std::function<std::vector<GachaRateRow>()> rates) override;
    void UpdateUI() override;
    void Show() override;

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    std::function<std::vector<GachaRateRow>()> rates_;
    UnwatchedAnswer answer_;
};

// Builds the screen hidden under `parent` (the root UI; none: unparented and undrawn) and
// registers it (scene row "GachaRateUI").
GachaRateUI* BuildGachaRateUI(engine::Transform* parent);

}  // namespace solvane
