#pragma once
// The detail of one unique soldier the player owns (or a recruit candidate): three tabs over the
// soldier's name and favourite mark. The overview shows the standing picture, level, fighter
// type, age and marks; the status tab one row per basic status with its value, rank gauge and
// reinforce button, the points left and the status reset; the ability tab the soldier's
// abilities on a recycling list with their level-up buttons and, for an owned soldier, the
// ability reset. The detail use case decides what every press does and refreshes the screen.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/screens/RosterScreens.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/EvalRankType.h"
#include "soldiers/SoldierAbilityLogic.h"
#include "ui/OverlayUI.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class AttrStatusPanel;
class BarTalkStatusUI;
class BattleStatusIconUI;
class CharaFlipAnimation;
class CostButton;
class EvalRankIconUI;
class FighterIconUI;
class HumanTypeIconUI;
class ImmortalIconUI;
class IStoryCharaView;
class ISoldierAbility;
class ISoldierData;
class LoopScrollUI;
class MyButton;
class ParameterDetailUI;
class PlayerAbilityRowUI;
class PlayerParamMasterBase;
class ResetAbilityMaster;
class RewardBase;
class SoldierData;
class StatusAreaUI;
class UniquePlayerParamMaster;
class UniqueSoldierAbilityMaster;
class UniqueSoldierData;
class UniqueSoldierViewUIWithId;

// One basic status of the status tab: icon, name, value, rank, the rank gauge over the full gauge
// of the rank below, and the reinforce button.
class UniqueSoldierAbilityBasicStatusRowUI : public engine::Behaviour {
public:
    BattleStatusIconUI* battleStatusIconUI = nullptr;
    EvalRankIconUI* evalRankIconUI = nullptr;
    engine::Text* statusNameText = nullptr;
    engine::Text* statusValueText = nullptr;
    engine::Image* fillBarImage = nullptr;
    engine::Image* fillBarBgImage = nullptr;
    CostButton* costButton = nullptr;
    std::function<void(BattleStatusType, UniqueSoldierAbilityBasicStatusRowUI&)> onBasicReinforced;
    BattleStatusType statusType = BattleStatusType::Hp;

    void SetType(BattleStatusType type);
    // A recruit candidate's row shows no button.
    void UpdateValue(const BigInteger& value, EvalRankType rankType, float fill, bool isEmployDisp);
    // The rank-up look: red with "btn-reinforce-2"; otherwise normal with "btn-reinforce".
    void UpdateCostBtn(bool isRankUp);
    void OnReinforceClicked();
    void PlayVfx();
    void ShowBadge();
    void HideBadge();
    void ShowCostButton();
    void HideCostButton();
    void OnUpdate();
    bool isRankUpLook() const { return rankUp_; }

private:
    bool rankUp_ = false;
};

// The status tab: a row per status (index = status type), the points and the reset row.
class UniqueSoldierBaseStatusUI : public engine::Behaviour {
public:
    std::array<UniqueSoldierAbilityBasicStatusRowUI*, 11> basicRows{};
    engine::GameObject* statusResetRow = nullptr;
    CostButton* statusResetButton = nullptr;
    engine::Text* statusPointUI = nullptr;
    UniqueSoldierData* targetUniqueSoldierData = nullptr;
    bool isEmployDisp = false;
    const RewardBase* statusResetReward = nullptr;

    void Setup(std::function<void(BattleStatusType, UniqueSoldierAbilityBasicStatusRowUI&)>
                   onBasicReinforced,
               std::function<void(const RewardBase&)> onClickStatusReset);
    void UpdateUI(UniqueSoldierData& targetData, bool employDisp, const RewardBase* reward,
                  int32_t resetPrice);
    // No badge for a candidate or without a soldier; otherwise while points are left.
    bool IsShowBadge() const;
    void UpdateBadge();
    // A status type outside the eleven is a programming error (std::out_of_range).
    void UpdateBasicRowUI(UniqueSoldierData& targetData, BattleStatusType statusType,
                          const UniquePlayerParamMaster* master, bool employDisp);
    void UpdateAllBasicRowUI(UniqueSoldierData& targetData, const UniquePlayerParamMaster* master);
    void UpdateStatusPointUI(int32_t point);
    UniqueSoldierAbilityBasicStatusRowUI* GetBasicRowUI(BattleStatusType statusType) const;
    void OnUpdate();

private:
    std::function<void(const RewardBase&)> onClickStatusReset_;
};

// The ability tab: the listed abilities, then (owned soldiers only) the reset row.
class UniqueSoldierAbilityUI : public engine::Behaviour {
public:
    using CheckFound = std::function<AbilityStatusType(
        const ISoldierAbility&, const PlayerParamMasterBase&, ISoldierData&, int32_t)>;
    struct Listed {
        int32_t position = 0;
        const UniqueSoldierAbilityMaster* ability = nullptr;
        AbilityStatusType status = AbilityStatusType::NotFound;
    };

    LoopScrollUI* loopScrollUI = nullptr;
    engine::Text* currencyUI = nullptr;
    UniqueSoldierData* targetUniqueSoldierData = nullptr;
    const UniquePlayerParamMaster* playerMaster = nullptr;
    bool canTrain = false;
    std::map<int32_t, Listed> rowIndexToNormalAbilityDictionary;
    bool isShowBadge = false;
    std::unordered_map<int32_t, bool> isShowBadges;
    CheckFound checkFound;
    std::function<void(PlayerAbilityRowUI&)> onClicked;
    std::function<bool(const UniqueSoldierAbilityMaster&, SoldierData&)> canAbilityLevelUp;
    bool isEmployDisp = false;
    int32_t resetPickRowIndex = -1;
    const ResetAbilityMaster* resetAbilityMaster = nullptr;
    std::vector<const UniqueSoldierAbilityMaster*> masters;

    void UpdateUI(UniqueSoldierData& targetData, bool train,
                  const std::vector<const UniqueSoldierAbilityMaster*>& abilities, bool employDisp);
    void UpdateBadge();
    void UpdatePointUI(int32_t point);
    void Refresh() { ResetRow(true); }
    void ReDraw() { ResetRow(false); }
    void OnOverlayShown();
    void ResetRow(bool isRefresh);
    void ProvideData(engine::Transform* cell, int32_t index);
    // How many rows the list has (abilities listed and the reset row).
    int32_t RowCount() const { return rowCount_; }

private:
    int32_t rowCount_ = 0;
};

class UniqueSoldierDetailUI : public OverlayUI, public IUniqueSoldierDetailUI {
public:
    static constexpr int32_t kTabs = 3;

    // --- scene data ---
    engine::GameObject* menu = nullptr;  // the tabs and their contents
    std::array<MyButton*, kTabs> tabButtons{};
    std::array<engine::Image*, kTabs> tabImages{};
    std::array<engine::GameObject*, kTabs> badges{};  // index 0 never shows
    std::array<engine::GameObject*, kTabs> panels{};
    engine::RectTransform* nameArea = nullptr;
    engine::Text* nameText = nullptr;
    MyButton* charaShowButton = nullptr;
    MyButton* backgroundButton = nullptr;
    MyButton* favoriteToggle = nullptr;
    engine::GameObject* favoriteOn = nullptr;
    MyButton* closeButton = nullptr;
    // The overview.
    engine::Text* levelText = nullptr;
    engine::Text* fighterTypeText = nullptr;
    engine::Text* ageText = nullptr;
    engine::GameObject* immortalIcon = nullptr;
    ImmortalIconUI* immortalIconUI = nullptr;
    HumanTypeIconUI* humanTypeIconUI = nullptr;
    // The soldier's own attribute and flight type (its party place's while it has one).
    AttrStatusPanel* selfAttrPanel = nullptr;
    // The soldier's battle figure in its Idle animation; it stands and goes with the overview.
    UniqueSoldierViewUIWithId* playerViewUI = nullptr;
    std::unique_ptr<CharaFlipAnimation> figureAnimation;
    // The one tooltip the attribute panel and the two marks open (found at set-up when not
    // given).
    ParameterDetailUI* detailUI = nullptr;
    // The overview's figures: the computed ones of the soldier's party place while the toggle
    // is on, else its own status levels over its kind's row; the toggle only for a party member.
    StatusAreaUI* statusAreaUI = nullptr;
    // The talk status block (the soldier's name and its statuses' radar, as beside a bar talk)
    // and the two see-through groups the overview fades its panel and that block with.
    BarTalkStatusUI* talkStatusUI = nullptr;
    engine::CanvasGroup* panelUICanvasGroup = nullptr;
    engine::CanvasGroup* statusUICanvasGroup = nullptr;
    engine::GameObject* statusToggle = nullptr;
    MyButton* statusToggleButton = nullptr;
    engine::Text* statusToggleText = nullptr;
    bool statusToggleOn = true;
    engine::Transform* place = nullptr;  // the standing picture's parent
    UniqueSoldierBaseStatusUI* statusUI = nullptr;
    UniqueSoldierAbilityUI* abilityUI = nullptr;
    std::vector<std::pair<engine::WeakRef<engine::Text>, std::string>> labels;

    // --- state ---
    bool isShowInner = false;
    int32_t prevPanelNo = -1;
    // Standing pictures by master index, made once per screen and then only hidden and shown.
    std::unordered_map<int32_t, IStoryCharaView*> uniqueCharaViews;
    IStoryCharaView* currentCharaView = nullptr;
    int32_t pictureLoads = 0;

    ~UniqueSoldierDetailUI() override;
    std::string ScreenName() const override { return "UniqueSoldierDetailUI"; }
    using OverlayUI::Setup;

    // --- IUniqueSoldierDetailUI ---
    void Setup(Callbacks callbacks) override;
    void UpdateUI(UniqueSoldierData& soldier, const UniquePlayerParams* params, bool employment,
                  const RewardBase* resetRow, int32_t resetPrice) override;
    void UpdateStatusRow(BattleStatusType type) override;
    void UpdateStatusPoint(int32_t points) override;
    void UpdateAbilityPoint(int32_t ap) override;
    void Refresh() override;
    void SelectTab(int32_t toggleNo) override { OnToggled(toggleNo); }
    void AddOnExit(std::function<void()> onExit) override;
    void Show() override;
    void Hide() override { OverlayUI::Hide(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void OnUpdate() override;

    void OnToggled(int32_t no);
    void ShowInner();
    void HideInner();
    void OnClickCharaShowButton();
    void OnClickBackground();
    // The overview's figures again, from the stored soldier and parameters.
    void UpdateOverviewStatus();
    void OnChangeToggle(bool isOn);
    // The battle figure's drawing order.
    void UpdateSoldierLayer(int order);
    // The figure's cheer at a level-up: one Attack at 0.75 speed, then what it played before.
    void PlayLevelUp();
    void UpdateStatusBadge();
    void UpdateAbilityBadgeUI();
    // Hides the current picture and shows the master's, loading it on its first showing; a
    // picture that cannot be loaded is logged and left out.
    void ShowStandingPicture(const UniquePlayerParamMaster& master);

protected:
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
    Callbacks callbacks_;
    std::vector<std::function<void()>> onExit_;
    UniqueSoldierData* soldier_ = nullptr;
    const UniquePlayerParams* params_ = nullptr;
    bool employment_ = false;
};

// Builds the detail hidden under `parent` (the root UI; the scene row "UniqueSoldierDetailUI")
// and registers it.
UniqueSoldierDetailUI* BuildUniqueSoldierDetailUI(engine::Transform* parent);

}  // namespace solvane
