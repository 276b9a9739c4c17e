#pragma once
// The party of unique soldiers that goes into battle: one place per party slot, each a soldier, an
// empty place with a plus sign or a locked place with its unlock condition, and the save,
// strongest and removal buttons. A tap on a place hands its index to the party's use case, which
// holds the working party; the screen holds no rules. Also the status-difference row of a
// change (a status's rank before and after).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/RosterScreens.h"
#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/world/Sprite.h"
#include "masterdata/types/BattleStatusType.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class BattleStatusIconUI;
class EvalRankIconUI;
class MyButton;
class UniqueSoldierData;
class UniqueSoldierViewUIWithId;

// One place: the soldier's figure with its name and level, or the plus sign, or the lock with
// the unlock condition.
class UniqueSoldierPartyRowUI : public engine::Behaviour {
public:
    UniqueSoldierViewUIWithId* uniqueSoldierViewUI = nullptr;
    engine::Image* plusCircleImage = nullptr;
    engine::Image* plusImage = nullptr;
    MyButton* button = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* lvText = nullptr;
    engine::Text* unlockText = nullptr;
    engine::RectTransform* nameTextBackground = nullptr;
    engine::RectTransform* lvTextBackground = nullptr;
    engine::RectTransform* unlockTextBackground = nullptr;
    engine::GameObject* LockImage = nullptr;
    engine::SpritePtr enablePlusCircle;
    engine::SpritePtr disablePlusCircle;
    UniqueSoldierData* UniqueSoldierData_ = nullptr;

    void InitAsEmpty(std::function<void()> onSelected, bool showPlusImage);
    void InitAsUniqueSoldier(UniqueSoldierData& data, std::function<void()> onSelected,
                             bool showText);
    // Open: no condition, a white plus sign; locked: the condition, a grey plus sign, the lock.
    void SetEnable(bool enable, const std::string& unlock);
    // The background takes its text's size (a text too small to measure: its preferred size).
    static void AdjustedBackgroundRect(engine::Text* text, engine::RectTransform* background);
    // Sizes the background to its text now (by the text's preferred size while it has not been
    // laid out to a usable size), then again to the laid-out text at the end of the frame, when
    // the layouts of the frame have settled. Either going away meanwhile ends the fit.
    static engine::Task<> AdjustedBackgroundRectAsync(
        engine::WeakRef<engine::Text> text, engine::WeakRef<engine::RectTransform> background);
    void SetOrder(int order);
    MyButton* Button() const { return button; }

private:
    void Bind(std::function<void()> onSelected);
};

class UniqueSoldierPartyStatusDifUI : public engine::Behaviour {
public:
    BattleStatusIconUI* statusIconUI = nullptr;
    EvalRankIconUI* oldIcon = nullptr;
    EvalRankIconUI* newIcon = nullptr;

    // A level of 0 hides that side's rank.
    void UpdateUI(BattleStatusType status, float oldValue, float newValue);
};

class UniqueSoldierPartyUI : public OverlayUI, public IUniqueSoldierPartyUI {
public:
    static constexpr int32_t kPlaces = 12;

    MyButton* saveButton = nullptr;
    MyButton* strongestButton = nullptr;
    MyButton* removalButton = nullptr;
    MyButton* closeButton = nullptr;
    std::array<UniqueSoldierPartyRowUI*, kPlaces> rows{};
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    std::string ScreenName() const override { return "UniqueSoldierPartyUI"; }
    using OverlayUI::Setup;

    // --- IUniqueSoldierPartyUI ---
    void Setup(std::function<void()> onSave, std::function<void()> onStrongest,
               std::function<void()> onRemoval) override;
    void ApplyForming(int32_t maxShownCount, const std::array<int32_t, 12>& uniqueIds,
                      std::function<void(int32_t)> onSelected) override;
    void Show() override;
    void Hide() override { OverlayUI::Hide(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }

    UniqueSoldierPartyRowUI* GetRow(int32_t index) const;

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
    void Log() const;
    std::array<int32_t, 12> ids_{};
    int32_t maxShown_ = kPlaces;
    std::function<void(int32_t)> onSelected_;
};

// Builds one place named `name` under `parent` (the party's places and the change screen's two
// sides).
UniqueSoldierPartyRowUI* BuildUniqueSoldierPartyRowUI(engine::Transform* parent,
                                                      const std::string& name,
                                                      engine::Vector2 anchor, engine::Vector2 at);

// Builds the party screen hidden under `parent` (the root UI; the scene row
// "UniqueSoldierPartyUI") and registers it.
UniqueSoldierPartyUI* BuildUniqueSoldierPartyUI(engine::Transform* parent);

}  // namespace solvane
