#pragma once
// The drop rates of a soldier type's random abilities: one row per rarity that occurs among
// them, the highest first, each ability with its rate, and a note with the price of a draw.
// Filled by the ability screen's flow (and by an item icon that opens a type's information);
// opened from the ability screen's rate icon and from a random-ability item icon.
//
// Logs "PlayerAbilityRateUI: <key> <rate> ..." when shown; scripted play presses
// "ability_rate_ok". Built by the scene row "PlayerAbilityRateUI" on the root UI.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/PlayerAbilityScreens.h"
#include "engine/Object.h"
#include "masterdata/types/RarityType.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class LoopScrollUI;
class Main;
class MyButton;
class PlayerAbilityRateRowUI;
class RandomAbilityMaster;
class SoldierAbilityMaster;

class PlayerAbilityRateUI : public OverlayUI, public IPlayerAbilityRateUI {
public:
    ~PlayerAbilityRateUI() override;

    // --- scene data ---
    engine::Text* annotationText = nullptr;
    MyButton* okButton = nullptr;
    LoopScrollUI* loopScrollUI = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    const RandomAbilityMaster* randomAbilityMaster = nullptr;
    const std::vector<SoldierAbilityMaster>* masters = nullptr;
    const std::vector<SoldierAbilityMaster>* randomMasters = nullptr;
    std::vector<RarityType> existRarity;
    std::function<void(PlayerAbilityRateRowUI&)> onClicked;
    std::function<void()> onExit;
    std::function<float(const SoldierAbilityMaster&)> getDropRate;

    std::string ScreenName() const override { return "PlayerAbilityRateUI"; }

    // --- IPlayerAbilityRateUI ---
    void Setup(std::function<float(const SoldierAbilityMaster&)> dropRate) override {
        getDropRate = std::move(dropRate);
    }
    // The type's ability rows (none for an unknown type: the list is left as it was).
    void UpdateAbilityList(int32_t playerIndex, const RandomAbilityMaster* draw) override;
    void Show() override { OverlayUI::Show(); }

    void Refresh();
    void UpdateText(const RandomAbilityMaster& draw);
    void ProvideData(engine::Transform* content, int32_t idx);
    void OnClicked(PlayerAbilityRateRowUI& row);

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void LogShown() const;
};

// Builds the screen hidden under `parent` (the root UI) and registers it.
PlayerAbilityRateUI* BuildPlayerAbilityRateUI(engine::Transform* parent);

}  // namespace solvane
