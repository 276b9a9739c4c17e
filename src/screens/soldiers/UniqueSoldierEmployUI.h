#pragma once
// The choice after a recruit: the three candidates side by side as a carousel, the middle one
// highlighted, arrows turning the carousel and three buttons acting on the middle candidate
// (employ, its detail, its abilities' detail). Each panel shows the candidate's battle figure,
// stars, name, age, abilities, status radar and the immortal and origin marks.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/BarScreens.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CharaFlipAnimation;
class ItemIconUI;
class MyButton;
class RarityStarUI;
class StatusRadarUI;
class UniqueSoldierViewUIWithId;

// One carousel panel.
class UniqueSoldierEmployItemUI : public engine::Behaviour {
public:
    // The battle figure's alpha beside the middle panel.
    static constexpr float kSideAlpha = 0.5f;

    // --- scene data ---
    UniqueSoldierViewUIWithId* viewUI = nullptr;
    RarityStarUI* rarityStarUI = nullptr;
    engine::Image* fighterIconUI = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* ageText = nullptr;
    std::vector<ItemIconUI*> abilityUIs;
    StatusRadarUI* statusRadarUI = nullptr;
    engine::GameObject* immortalIconUI = nullptr;
    engine::Image* humanTypeIconUI = nullptr;
    // The flip book the figure plays, owned here.
    std::unique_ptr<CharaFlipAnimation> figureAnimation;

    // --- state ---
    const UniqueSoldierData* data = nullptr;

    ~UniqueSoldierEmployItemUI() override;
    void SetUp();
    void UpdateUI(UniqueSoldierData& soldier, bool isPlayerHighLight);
    void SetSortingOrder(int order);
    UniqueSoldierViewUIWithId* ViewUI() const { return viewUI; }
};

class UniqueSoldierEmployUI : public OverlayUI, public IUniqueSoldierEmployUI {
public:
    static constexpr int kSlots = 3;
    // How long the carousel takes to turn one place.
    static constexpr float kRotateSeconds = 0.3f;

    // --- scene data ---
    std::array<UniqueSoldierEmployItemUI*, kSlots> employItemUI{};
    MyButton* employBtn = nullptr;
    MyButton* detailBtn = nullptr;
    MyButton* abilityDetailBtn = nullptr;
    MyButton* prevBtn = nullptr;
    MyButton* nextBtn = nullptr;
    // Texts and their keys, resolved each time the screen is shown.
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    // --- state ---
    int selectedIndex = 1;
    int shiftOffset = 0;
    std::vector<UniqueSoldierData> soldierData;
    engine::Sequence selectSeq;

    std::string ScreenName() const override { return "UniqueSoldierEmployUI"; }
    using OverlayUI::Setup;  // the overlay stack it shows on

    // --- IUniqueSoldierEmployUI ---
    void Setup(std::function<void(int32_t)> onEmploy, std::function<void(int32_t)> onDetail,
               std::function<void(int32_t)> onAbilityDetail) override;
    void UpdateUI(const std::vector<UniqueSoldierData>& candidates) override;
    void Show() override;
    void Hide() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }

    // d = +1 turns towards the previous candidate, d = -1 towards the next.
    void SelectSoldier(int d);
    void SelectPrevSoldier() { SelectSoldier(+1); }
    void SelectNextSoldier() { SelectSoldier(-1); }
    // The candidate at that index, or none.
    const UniqueSoldierData* GetSoldierData(int index) const;
    // Puts candidate `index` in the middle at once and presses the employ button (a script's
    // "employ_N").
    void EmployCandidate(int index);

    // "master M, rarity R, name N" of a candidate (what the log shows).
    static std::string Describe(const UniqueSoldierData& soldier);

protected:
    void OnDestroy() override;

private:
    // Fills slot i with candidate (i + shiftOffset) mod n, the middle one highlighted.
    void Refill();
    void OfferScriptButtons(bool shown);
    UnwatchedAnswer timer_;
};

// Builds the choice screen hidden under `parent` (the root UI; the scene row
// "UniqueSoldierEmployUI") and registers it.
UniqueSoldierEmployUI* BuildUniqueSoldierEmployUI(engine::Transform* parent);

}  // namespace solvane
