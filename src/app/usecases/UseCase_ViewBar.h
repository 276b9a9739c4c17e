#pragma once
// The bar's menu flow: which recruit price is shown and whether the bar's menu carries a badge,
// buying lodging and party slots with dia, buying immortal potions, the bar level gauge and the
// roster's counts. It hands the recruit draw itself to the recruit flow. The rules live with the
// unique soldiers (src/soldiers/UseCase_ViewBar.cpp).
#include <cstdint>

#include "app/usecases/PlaceUseCaseBase.h"
#include "engine/Task.h"
#include "masterdata/types/RecruitPriceType.h"

namespace solvane {

class Bar;
class ShopMaster;
class UnlockFormingMaster;
class UniquePlayerParamMaster;

class UseCase_ViewBar : public PlaceUseCaseBase {
public:
    void Setup(Main* mainRoot) override;
    void OnModeStart() override;
    void OnUpdate() override;
    void OnUpdateWhenHidden() override;

    bool HasBadge() const;
    bool isAdsBadge() const;
    bool IsFree() const { return showingPriceType == RecruitPriceType::FreeDraw; }
    bool IsAds() const { return showingPriceType == RecruitPriceType::AdsDraw; }
    bool IsTutorial() const { return showingPriceType == RecruitPriceType::TutorialDraw; }
    RecruitPriceType ShowingPriceType() const { return showingPriceType; }

    void UpdateBarListUI();
    void UpdateAds(bool force);
    void UpdateBarListConvocationUI();
    void OnClickConvocation();
    // The recruit-rate screen, refreshed.
    void OnClickConvocationIcon();
    // Shows the kind detail, then fills it with the kind and its fixed template, if it has one.
    void OnDetailClick(const UniquePlayerParamMaster& master);
    void OnClickExpandLodging();
    engine::Task<> OnClickExpandLodgingAsync(bool isFull);
    void OnExpandLodgingBought();
    void OnClickExpandForming();
    // The cheapest dia-locked slot still locked; the first of equal prices.
    bool TryGetLowestPriceUnlockForming(const UnlockFormingMaster*& result) const;
    engine::Task<> OnClickExpandFormingAsync(const UnlockFormingMaster* unlockForming);
    void OnExpandFormingBought(const UnlockFormingMaster* unlockForming);
    void OnBuyImmortalPotion();
    void OnClickSwitchAds(bool isPayDia);
    void UpdateBarListExpandLodgingRow();
    void UpdateBarListBuyImmortalPotionRow(int32_t price);
    void UpdateBarListExpandFormingRow();
    void UpdateBarListLodgingNum();
    void UpdateBarListTotal();
    void UpdateBarLevel();
    // Refreshes the immortal-potion count on the bar's list.
    void UpdateBarListImmortalPotionNum();
    void CheckShowBuyImmortalPotionRowUI();
    void UpdateBarPlayerView();
    void SetConvocationUniqueDetailUIVisible(bool value);
    engine::Task<> WhiteOutAsync(float seconds);
    engine::Task<> WhiteInAsync(float seconds);
    void HideWhite();
    // The once-per-second refresh.
    void OnSecsUpdate();

    Main* main = nullptr;
    Bar* bar = nullptr;
    const ShopMaster* immortalPotionShopMaster = nullptr;
    bool showingExpand = false;
    float prevUpdateTime = 0;
    bool hasBartenderTalkBadge = false;
    RecruitPriceType showingPriceType = RecruitPriceType::Dia;
    bool isPayDiaInsteadOfAds = false;

private:
    // The purchase flows' shared answer to too little dia: the shop's offer, else the toast.
    engine::Task<> OfferDiaOrToast();
};

}  // namespace solvane
