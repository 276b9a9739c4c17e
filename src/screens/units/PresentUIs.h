#pragma once
// The bar's presents: the list of inheritance items (and immortality potions) the player holds,
// one recycled cell per kind, and the confirmation popup of one item, which shows what the item
// does to the receiving soldier before and after, and how many to give.
//
// The talk's present use case sets both up and decides what a present does; these screens only
// show and ask. Script buttons: "present_item_<i>" (entry i of the list), "present_close",
// "present_one" (the present button with the count chosen), "present_plus", "present_minus",
// "present_cancel".
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/RosterScreens.h"
#include "foundation/scene/PoolElement.h"
#include "masterdata/types/InheritanceType.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class BattleStatusIconUI;
class CurrencyUI;
class EvalRankIconUI;
class InheritanceItemNumUI;
class ItemIconUI;
class LoopScrollUI;
class MyButton;
class NumberInputUI;
class ParameterIconUI;
class RewardBase;
class UniqueSoldierData;

// One cell of the list: the item with the count held and the icon of what it raises.
class InheritanceItemUI : public PoolElement {
public:
    ItemIconUI* iconUI = nullptr;
    engine::Image* statusIconImg = nullptr;
    engine::Text* nameText = nullptr;
    MyButton* button = nullptr;
    std::function<void(const RewardBase&, int64_t)> onClickItem;
    const RewardBase* rewardBase = nullptr;
    int64_t value = 0;

    void Setup(std::function<void(const RewardBase&, int64_t)> onClick);
    void UpdateUI(const RewardBase& reward, int64_t held);
    void OnClickInheritanceItemBtn();
};

class InheritanceItemListUI : public OverlayUI, public IInheritanceItemListUI {
public:
    // --- scene data ---
    LoopScrollUI* loopScrollUI = nullptr;
    MyButton* closeButton = nullptr;

    // --- state ---
    std::vector<Item> inheritanceItem;
    std::function<void(const RewardBase&, int64_t)> onClickItem;
    std::function<void(int32_t)> onClickClose;

    std::string ScreenName() const override { return "InheritanceItemListUI"; }

    // IInheritanceItemListUI
    void Setup(std::function<void(const RewardBase&, int64_t)> onClick,
               std::function<void(int32_t)> onClose) override;
    void UpdateUI(const std::vector<Item>& items) override;
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }
    bool IsShown() const override { return OverlayUI::IsShown(); }

    void ProvideData(engine::Transform* cell, int32_t index);
    void OnClickClose();

protected:
    void OnBeforeShown() override;
    void OnAfterShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
};

class PresentConfirmUI : public OverlayUI, public IPresentConfirmUI {
public:
    // The after text's x with and without the before text beside it.
    static constexpr float kAfterTextXWithBefore = 200;
    static constexpr float kAfterTextXAlone = 60;

    // --- scene data ---
    InheritanceItemNumUI* itemNumUI = nullptr;
    ItemIconUI* itemIconUI = nullptr;
    NumberInputUI* numberInputUI = nullptr;
    engine::GameObject* statusDiffObj = nullptr;
    BattleStatusIconUI* battleStatusIconUI = nullptr;
    CurrencyUI* currencyIconUI = nullptr;
    ParameterIconUI* parameterIconUI = nullptr;
    EvalRankIconUI* beforeRankUI = nullptr;
    EvalRankIconUI* afterRankUI = nullptr;
    engine::Text* beforeStatusNumText = nullptr;
    engine::Text* afterStatusNumText = nullptr;
    MyButton* presentButton = nullptr;
    MyButton* cancelButton = nullptr;
    engine::Text* anotationText = nullptr;
    engine::GameObject* arrowObj = nullptr;
    engine::Text* msgText = nullptr;
    engine::Text* itemNameText = nullptr;

    // --- state ---
    std::function<void(const RewardBase&, int32_t)> onClickPresent;
    const RewardBase* currentRewardBase = nullptr;
    int32_t currentBattleStatusType = -1;
    UniqueSoldierData* currentUniqueSoldierData = nullptr;
    InheritanceType currentInheritanceType = InheritanceType::None;

    std::string ScreenName() const override { return "PresentConfirmUI"; }

    // IPresentConfirmUI
    void Setup(std::function<void(const RewardBase&, int32_t)> onPresent) override {
        SetAction(std::move(onPresent));
    }
    void UpdateUI(const RewardBase& reward, int64_t held, int32_t initialCount,
                  UniqueSoldierData& soldier) override;
    void Show() override { OverlayUI::Show(); }
    void Hide() override { OverlayUI::Hide(); }

    void SetAction(std::function<void(const RewardBase&, int32_t)> onPresent);
    void OnChangePresentNum(int32_t num);
    void OnClickPresent();
    void OnClickCancel() { Hide(); }

    void UpdateIconObj(bool isShow, bool isCurrency, bool isParameter);
    void UpdateBeforeAfterObj(bool isShow);
    void UpdateAfterStatus(float addLevel);

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

// Build both screens hidden under `parent` (the root UI; scene rows "InheritanceItemListUI" and
// "PresentConfirmUI") and register them.
InheritanceItemListUI* BuildInheritanceItemListUI(engine::Transform* parent);
PresentConfirmUI* BuildPresentConfirmUI(engine::Transform* parent);

}  // namespace solvane
