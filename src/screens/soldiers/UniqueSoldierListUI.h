#pragma once
// The soldier list of the bar: every owned unique soldier as a cell of a recycling grid, the two
// counters (the party against its open places, every soldier against the lodging), the sort
// button and the two modes besides browsing: move (a tap moves a soldier between the party and
// the lodging) and delete (ticked soldiers are sent off together). The list's use case owns the
// order, the counters and what a tap does; the screen draws what it is given and reports taps.
// Cells read the soldier index's entries only, never a soldier's own file.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/screens/RosterScreens.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/world/Sprite.h"
#include "foundation/scene/PoolElement.h"
#include "masterdata/types/RarityType.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class SpriteMask;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class HumanTypeIconUI;
class LoopScrollUI;
class MyButton;
class RarityStarUI;
class UniqueSoldierFormingData;
class UniqueSoldierIndexDataIndex;
class UniqueSoldierViewUIWithId;

// "#RRGGBB" or "#RRGGBBAA"; anything else is none.
bool ParseHtmlColour(const std::string& text, engine::Color& out);

// One soldier's cell: its figure, name, age, level, stars and marks, framed by its rarity.
class UniqueSoldierItemUI : public engine::Behaviour {
public:
    using Entry = std::shared_ptr<UniqueSoldierIndexDataIndex>;

    // --- scene data ---
    UniqueSoldierViewUIWithId* uniqueSoldierViewUI = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* ageText = nullptr;
    engine::Text* levelText = nullptr;
    RarityStarUI* starUI = nullptr;
    engine::GameObject* immotalImg = nullptr;
    HumanTypeIconUI* humanTypeIconUI = nullptr;
    engine::GameObject* statObj = nullptr;
    engine::Text* statText = nullptr;
    // The sheen of the two top rarities, laid over the background.
    engine::GameObject* holoMat = nullptr;
    engine::Image* bg = nullptr;
    engine::Image* frame = nullptr;
    engine::Image* frameDecoration = nullptr;
    std::vector<engine::SpritePtr> frameDecorations;  // four
    engine::Image* pedestal = nullptr;
    engine::GameObject* dark = nullptr;
    MyButton* button = nullptr;
    MyButton* detailButton = nullptr;
    engine::GameObject* checkBoxImg = nullptr;
    engine::GameObject* checkImg = nullptr;
    engine::GameObject* FavoriteImg = nullptr;

    Entry currentSoldierData;
    std::function<void(const Entry&)> onClickItem;
    std::function<void(const Entry&)> onShowDetail;

    // The detail button shows exactly when onShowDetail is set.
    void Setup(std::function<void(const Entry&)> onClick,
               std::function<void(const Entry&)> onDetail);
    void UpdateUI(const Entry& soldier, bool isForming, bool isSelectMode, bool isSelected,
                  bool canSelect);
    void UpdateDarkUI(bool isShow);
    // The frame, decoration and pedestal colours and the sheen of a rarity; a rarity outside
    // the six leaves material and sprite as they were and paints the parts white.
    void ChangeBgAndFrame(RarityType rarity);
    void OnClickItem();
    void OnShowDetail();
    const Entry& CurrentSoldierData() const { return currentSoldierData; }
};

// A line of the grid: the pooled object the recycling view places, holding one row of cells.
class UniqueSoldierGridLine : public PoolElement {
public:
    std::vector<UniqueSoldierItemUI*> cells;
};

class UniqueSoldierListUI : public OverlayUI, public IUniqueSoldierListUI {
public:
    static constexpr int32_t kColumns = 3;

    // --- scene data ---
    LoopScrollUI* loopScrollUI = nullptr;
    // Keep the cells' battle figures inside the grid (ranges set when the screen shows).
    engine::SpriteMask* upperMask = nullptr;
    engine::SpriteMask* footerMask = nullptr;
    MyButton* moveSoldierButtonStart = nullptr;
    MyButton* moveSoldierButtonEnd = nullptr;
    MyButton* sortButton = nullptr;
    engine::Text* sortButtonText = nullptr;
    MyButton* deleteSoldierButtonStart = nullptr;
    MyButton* deleteApplyButton = nullptr;
    MyButton* cancelDeleteButton = nullptr;
    engine::GameObject* moveDescText = nullptr;
    engine::GameObject* deleteDesc = nullptr;
    engine::Text* barCountText = nullptr;
    engine::Text* lodgingCountText = nullptr;
    engine::GameObject* close = nullptr;
    engine::Image* backGround = nullptr;
    // Texts and their keys, resolved each time the screen is shown.
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    // --- state ---
    std::vector<Entry> sortSoldierData;
    // Every cell filled since the last UpdateUI.
    std::unordered_set<UniqueSoldierItemUI*> rows;
    const UniqueSoldierFormingData* currentFormingData = nullptr;
    std::vector<int32_t> selectedSoldierIds;
    bool isSelectMode = false;

    std::string ScreenName() const override { return "UniqueSoldierListUI"; }
    using OverlayUI::Setup;

    // --- IUniqueSoldierListUI ---
    void Setup(Callbacks callbacks) override;
    void UpdateUI(const std::vector<Entry>& entries,
                  const UniqueSoldierFormingData& party) override;
    void RedrawRows(const std::vector<int32_t>& selectedIds) override;
    void UpdateCount(const std::string& barCount, const std::string& lodgingCount) override;
    void UpdateSortText(const std::string& text) override;
    void StartMove() override;
    void EndMove() override;
    void StartDelete() override;
    void EndDelete() override;
    void SetApplyDeleteShown(bool shown) override;
    void OnApplyDelete() override;
    void Show() override;
    void Hide() override { OverlayUI::Hide(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }

    // God soldiers, the party's and favourites cannot be ticked.
    bool CanSelect(const UniqueSoldierIndexDataIndex& soldier) const;
    // Fills the cells of one line of the grid (the recycling view's filler).
    void ProvideData(engine::Transform* line, int32_t lineIndex);
    // The cell showing that soldier now, if any.
    UniqueSoldierItemUI* FindCell(int32_t uniqueId) const;
    const Callbacks& callbacks() const { return callbacks_; }

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void UpdateRowUI(UniqueSoldierItemUI& cell, const Entry& soldier);
    void OfferScriptButtons();
    void LogRows();
    Callbacks callbacks_;
    std::string lastLog_;
};

// Builds one cell under `parent` named `name` (the list and the party change grid).
UniqueSoldierItemUI* BuildUniqueSoldierItemUI(engine::Transform* parent, const std::string& name,
                                              engine::Vector2 at);

// Builds the list hidden under `parent` (the root UI; the scene row "UniqueSoldierListUI") and
// registers it.
UniqueSoldierListUI* BuildUniqueSoldierListUI(engine::Transform* parent);

}  // namespace solvane
