#pragma once
// The choice of a soldier for one party place: the soldier now in the place (before) and the
// chosen replacement (after) side by side, each with its status radar, over a grid of every owned
// soldier. A tap on a cell fills the after side; save hands the after soldier (or nobody, which
// empties the place) to the party's use case, cancel hands nothing. The use case orders the grid
// and holds the working party; the screen only marks the party's soldiers.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/screens/RosterScreens.h"
#include "masterdata/types/BattleStatusType.h"
#include "ui/OverlayUI.h"

namespace engine {
class SpriteMask;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class LoopScrollUI;
class MyButton;
class StatusRadarUI;
class UniqueSoldierData;
class UniqueSoldierIndexDataIndex;
class UniqueSoldierItemUI;
class UniqueSoldierPartyRowUI;
class UniqueSoldierPartyStatusDifUI;

class UniqueSoldierPartyChangeUI : public OverlayUI, public IUniqueSoldierPartyChangeUI {
public:
    static constexpr int32_t kColumns = 3;

    // --- scene data ---
    UniqueSoldierPartyRowUI* uniqueSoldierBefore = nullptr;
    UniqueSoldierPartyRowUI* uniqueSoldierAfter = nullptr;
    StatusRadarUI* statusRadarBefore = nullptr;
    StatusRadarUI* statusRadarAfter = nullptr;
    LoopScrollUI* loopScrollUI = nullptr;
    // Keep the cells' battle figures inside the grid (ranges set when the screen shows).
    engine::SpriteMask* upperMask = nullptr;
    engine::SpriteMask* footerMask = nullptr;
    MyButton* cancelButton = nullptr;
    MyButton* saveButton = nullptr;
    engine::Text* saveButtonText = nullptr;
    MyButton* sortButton = nullptr;
    engine::Text* sortButtonText = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    // --- state ---
    std::vector<Entry> uniqueSoldierContentsList;
    std::array<int32_t, 12> currentFormingUniqueIds{};
    std::function<void(const Entry&)> onShowDetail;
    // Every cell filled since the grid was last set up.
    std::unordered_set<UniqueSoldierItemUI*> rows;

    std::string ScreenName() const override { return "UniqueSoldierPartyChangeUI"; }
    using OverlayUI::Setup;

    // --- IUniqueSoldierPartyChangeUI ---
    void Setup(std::function<void(bool, UniqueSoldierData*)> onHide,
               std::function<void(int32_t)> onDetail, std::function<void()> onSort) override;
    // Shows `before` against nobody and sets the grid up.
    void ApplyContents(UniqueSoldierData* before, const std::vector<Entry>& candidates,
                       const std::array<int32_t, 12>& formingUniqueIds) override;
    void UpdateContents(const std::vector<Entry>& candidates,
                        const std::array<int32_t, 12>& formingUniqueIds) override;
    void UpdateSortText(const std::string& text) override;
    void Show() override;
    void Hide() override { OverlayUI::Hide(); }

    // Each side shows its soldier and radar, or the empty look; the save caption follows after.
    void ApplySoldiers(UniqueSoldierData* before, UniqueSoldierData* after);
    // Loads the entry's soldier onto the after side; an entry that does not load changes nothing.
    void OnClickItem(const Entry& entry);
    // Fills the cells of one line of the grid (the recycling view's filler).
    void ProvideData(engine::Transform* line, int32_t lineIndex);
    // The grid cell showing the list entry at rowIndex now, if any.
    UniqueSoldierItemUI* FindRow(int32_t rowIndex) const;
    UniqueSoldierData* Before() const;
    UniqueSoldierData* After() const;
    // The total level of `status` on each side (0 for nobody) into a status-difference row.
    static void UpdateStatusUI(UniqueSoldierPartyStatusDifUI& row, BattleStatusType status,
                               const UniqueSoldierData* before, const UniqueSoldierData* after);

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void SetUpGrid();
    void OfferScriptButtons();
    void Log() const;
    std::function<void(bool, UniqueSoldierData*)> onHide_;
};

// Builds the change screen hidden under `parent` (the root UI; the scene row
// "UniqueSoldierPartyChangeUI") and registers it.
UniqueSoldierPartyChangeUI* BuildUniqueSoldierPartyChangeUI(engine::Transform* parent);

}  // namespace solvane
