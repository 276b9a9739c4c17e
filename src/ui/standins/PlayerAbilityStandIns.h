#pragma once
// Plain drawn stand-ins of a soldier type's ability screens. The ability screen
// (`IPlayerAbilityUI`) fills the root UI's "AbilityPanel" with one row per entry (the random draw
// "AbilityRow0", the reset "AbilityRow1", then the learnable abilities and the next level-limit
// break), each with its name, level and button ("AbilityRow<i>Cost"), the type's ability points
// ("AbilityPoints") and the close button ("AbilityExit"). The rate screen, the draw's effect and
// the level-up popup log what they are given; the shop's confirmation logs and offers
// "shop_confirm_buy" and "shop_confirm_close" to scripted play (drawn as a plain panel in a
// window).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/PlayerAbilityScreens.h"
#include "ui/standins/StandInPanelView.h"
#include "ui/standins/UpgradeListStandIns.h"

namespace solvane {

class Main;

class PlayerAbilityStandIn : public StandInPanel, public IPlayerAbilityUI {
public:
    void Setup(PlayerAbilityCallbacks callbacks) override;
    void UpdateUI(const PlayerParamMaster& master, SoldierData& data, int32_t number,
                  bool canTrain) override;
    void UpdateAbilityList(int32_t playerIndex) override;
    void Show() override { StandInPanel::Show(); }
    void Hide() override;
    bool isShown() const override { return open(); }
    void PlayLevelUp() override {}
    void UpdateStatusUI(const PlayerParamMaster& master) override { (void)master; }
    void OnItemOrCurrencyChanged(int32_t ap) override;
    void Refresh() override;
    void ReDraw() override { Refresh(); }
    void UpdateRowLevel(const RewardBase& master, int32_t level) override;
    void HideRow(const RewardBase& master) override;
    void UpdateRandomRow(bool freeDraw, bool drawable) override;

    engine::Text* pointsText = nullptr;

protected:
    void OnDestroy() override;

private:
    void ShowRow(std::size_t i);
    PlayerAbilityCallbacks callbacks_;
    std::vector<const RewardBase*> masters_;
    SoldierData* data_ = nullptr;
    int32_t playerIndex_ = -1;
};

class StandInPlayerAbilityRateUI : public IPlayerAbilityRateUI {
public:
    void Setup(std::function<float(const SoldierAbilityMaster&)> dropRate) override;
    void UpdateAbilityList(int32_t playerIndex, const RandomAbilityMaster* draw) override;
    void Show() override;

private:
    std::function<float(const SoldierAbilityMaster&)> dropRate_;
    int32_t playerIndex_ = -1;
};

class StandInPlayerRandomAbilityGetUI : public IPlayerRandomAbilityGetUI {
public:
    engine::Task<> WaitForDrawAndPlayEffect(const SoldierAbilityMaster& chosen,
                                            const PlayerParamMaster& player, int32_t oldLevel,
                                            int32_t newLevel) override;
};

class StandInGeneralLvUpUI : public IGeneralLvUpUI {
public:
    void ShowAndPlay(const RewardBase& master, int32_t oldLevel, int32_t newLevel) override;
};

class StandInShopConfirmUI : public IShopConfirmUI {
public:
    StandInShopConfirmUI() : view_("ShopConfirm") {}
    ~StandInShopConfirmUI() override;
    void SetOnClick(std::function<void()> purchase, bool hasConfirmation) override;
    void UpdateUI(const RewardBase& master, bool hasConfirmation) override;
    void UpdatePriceUI(CurrencyType currency, int32_t price, int32_t eventId) override;
    void SetCautionText(const std::string& text) override { caution_ = text; }
    void Show() override;
    void Hide();

private:
    StandInPanelView view_;
    std::function<void()> purchase_;
    std::string name_;
    std::string caution_;
    int32_t price_ = 0;
};

// The ability screen on the root UI's "AbilityPanel"; the others among the scene's stand-ins.
void BuildPlayerAbilityStandIns(Main* main);

}  // namespace solvane
