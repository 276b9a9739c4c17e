/*
 * Runs the bar's list and recruiting screens: it fills them from the save and master data, keeps
 * the recruit price and the badges current, and sells lodging, party slots and the immortal potion
 * for dia. Setup wires the screens' buttons to methods here; OnModeStart draws the list, and
 * OnUpdate then refreshes price and badges about once a second. The price type found by UpdateAds
 * is shared by the badges, the price displays and the recruit click. Both expansion purchases
 * check the dia, ask for confirmation, check again, and then change and save the records in one
 * transaction before the screens are refreshed.
 */
#include "app/usecases/UseCase_ViewBar.h"

#include <functional>
#include <utility>

#include "actions/ActionRecords.h"
#include "app/Bar.h"
#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/BarScreens.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_TalkBartender.h"
#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "items/RewardManager.h"
#include "masterdata/BarLevelTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "masterdata/UnlockFormingTable.h"
#include "masterdata/types/CurrencyType.h"
#include "modes/IGameMode.h"
#include "save/BarData.h"
#include "save/ConsumeData.h"
#include "save/FlagType.h"
#include "save/MenuType.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierIndexData.h"
#include "soldiers/BarLogic.h"
#include "soldiers/UniqueRecruitLogic.h"

namespace solvane {

namespace {

// Key of the shop row that supplies the potion's price and is handed to the purchase use case.
constexpr int32_t kShopIdImmortalPotion = 9009;
// Reward id used for the list's potion row only; the purchase itself goes by the shop row.
constexpr int32_t kImmortalPotionId = 115000000;

// Gives null until all records are loaded, so the refresh methods can be called early and simply
// draw nothing.
SaveManager* SavesOrNull() {
    SaveManager* save = Mgr::SaveOrNull();
    return save != nullptr && save->IsAllLoaded() ? save : nullptr;
}
// Makes no check of its own, unlike SavesOrNull, so callers need the save manager present and its
// records loaded. UpdateBarListUI tests that before it reaches the row methods that rely on this.
BarData& ViewBarRecord() {
    return Mgr::Save().Get<BarData>(SaveRecordSlot::bar);
}
PlayData& ViewBarPlayRecord() {
    return Mgr::Save().Get<PlayData>(SaveRecordSlot::play);
}
// Having exactly the price is enough: 300 dia covers a price of 300.
bool HasDia(int32_t price) {
    return ViewBarPlayRecord().dia >= BigInteger(price);
}
// Looked up anew on each use and possibly null, so callers test the result instead of storing it.
IBarListUI* List() {
    return Screens::Find<IBarListUI>();
}
IConvocationUniqueDetailUI* Detail() {
    return Screens::Find<IConvocationUniqueDetailUI>();
}
// Records that are not loaded yet count as a locked menu, which keeps the badges hidden during
// loading.
bool BarMenuUnlocked() {
    SaveManager* save = SavesOrNull();
    return save != nullptr &&
           save->Get<PlayData>(SaveRecordSlot::play).flag.IsMenuUnlocked(MenuType::Bar);
}

}  // namespace

// Kept in the coroutines' frames, so it needs linkage.
namespace view_bar_guards {

// Clears the purchase flows' guard however the flow ends.
struct ExpandGuard {
    // Refers to the use case's own member, so the use case must outlive a running purchase flow.
    bool& flag;
    // Runs on an early co_return, at the normal end, on an exception and when the coroutine's
    // frame is destroyed. Without it one abandoned flow would leave the flag set and block later
    // purchases.
    ~ExpandGuard() { flag = false; }
};

}  // namespace view_bar_guards

// The button callbacks capture this, so the use case must live as long as the screens can call
// them. A screen that is not found is skipped, and the rest is still wired.
void UseCase_ViewBar::Setup(Main* mainRoot) {
    main = mainRoot;
    bar = mainRoot ? mainRoot->bar : nullptr;
    if (bar != nullptr) {
        bar->UpdateBartenderUI();
        bar->UpdateZovovoUI();
        bar->UpdateBartenderBadge(false);
    }
    if (IBarListUI* list = List()) {
        IBarListUI::Callbacks callbacks;
        callbacks.onConvocation = [this] { SetConvocationUniqueDetailUIVisible(true); };
        callbacks.onConvocationIcon = [this] { OnClickConvocationIcon(); };
        callbacks.onExpandLodging = [this] { OnClickExpandLodging(); };
        callbacks.onExpandForming = [this] { OnClickExpandForming(); };
        callbacks.onBuyImmortalPotion = [this] { OnBuyImmortalPotion(); };
        callbacks.onSoldierList = [this] {
            if (main && main->useCase)
                main->useCase->viewUniqueSoldierList.ShowUniqueSoldierListUI();
        };
        callbacks.onParty = [this] {
            if (main && main->useCase) main->useCase->viewUniqueSoldierParty.Show(-1);
        };
        // The callbacks are moved into the list, so they must all be set before this line.
        list->Setup(std::move(callbacks));
    }
    if (IConvocationUniqueDetailUI* detail = Detail())
        detail->Setup([this] { OnClickConvocation(); },
                      [this](const UniquePlayerParamMaster& master) { OnDetailClick(master); },
                      [this](bool isPayDia) { OnClickSwitchAds(isPayDia); });
    if (auto* rates = Screens::Find<IUniqueSoldierRateUI>())
        rates->Setup([this](const UniquePlayerParamMaster& master) { OnDetailClick(master); });
    // The row may be unavailable at this point; UpdateBarListUI looks it up again while it is
    // still null.
    if (MasterManager* master = Mgr::MasterOrNull())
        immortalPotionShopMaster = master->GetShopMaster(kShopIdImmortalPotion);
}

void UseCase_ViewBar::OnClickConvocationIcon() {
    auto* rates = Screens::Find<IUniqueSoldierRateUI>();
    if (!rates) return;
    rates->UpdateUI();
    rates->Show();
}

void UseCase_ViewBar::OnModeStart() {
    if (IBarListUI* list = List()) list->UpdatePartyLock(true);
    UpdateBarListUI();
}

// Limits the work to once in more than a second: after a run at 10.0, a call at 11.0 is skipped
// and one at 11.02 runs. The stored time becomes now rather than moving on by one second, so a
// long gap leads to one run, not a series of them.
void UseCase_ViewBar::OnUpdate() {
    const float now = engine::Time::unscaledTime();
    if (now - prevUpdateTime <= 1.0f) return;
    prevUpdateTime = now;
    OnSecsUpdate();
}

// Shares the timer with OnUpdate, so calling both in one frame still gives a single run.
void UseCase_ViewBar::OnUpdateWhenHidden() {
    OnUpdate();
}

// Redraws only on a change: the price displays when the price type differs from the one before
// UpdateAds, and the bartender's badge when GetHasBadge differs from the remembered answer.
void UseCase_ViewBar::OnSecsUpdate() {
    if (SavesOrNull() == nullptr) return;
    const RecruitPriceType before = showingPriceType;
    UpdateAds(false);
    if (before != showingPriceType) UpdateBarListConvocationUI();
    UseCase_TalkBartender* bartender =
        bar != nullptr ? bar->GetUseCase<UseCase_TalkBartender>() : nullptr;
    const bool badge = bartender != nullptr && bartender->GetHasBadge();
    if (badge != hasBartenderTalkBadge) {
        hasBartenderTalkBadge = badge;
        if (bar != nullptr) bar->UpdateBartenderBadge(badge);
    }
}

// A free draw or a waiting talk with the bartender raises this badge; an ads draw is reported
// apart by isAdsBadge. Neither shows while the bar menu is locked.
bool UseCase_ViewBar::HasBadge() const {
    return (hasBartenderTalkBadge || showingPriceType == RecruitPriceType::FreeDraw) &&
           BarMenuUnlocked();
}

bool UseCase_ViewBar::isAdsBadge() const {
    return showingPriceType == RecruitPriceType::AdsDraw && BarMenuUnlocked();
}

// Full redraw of the list. UpdateAds has to come first because the convocation price drawn next
// depends on showingPriceType.
void UseCase_ViewBar::UpdateBarListUI() {
    if (SavesOrNull() == nullptr) return;
    UpdateAds(false);
    UpdateBarListConvocationUI();
    UpdateBarListExpandLodgingRow();
    UpdateBarListLodgingNum();
    UpdateBarListTotal();
    UpdateBarListExpandFormingRow();
    UpdateBarLevel();
    // Second chance for the shop row when Setup ran without master data.
    if (immortalPotionShopMaster == nullptr)
        if (MasterManager* master = Mgr::MasterOrNull())
            immortalPotionShopMaster = master->GetShopMaster(kShopIdImmortalPotion);
    if (immortalPotionShopMaster != nullptr)
        UpdateBarListBuyImmortalPotionRow(immortalPotionShopMaster->price);
    UpdateBarListImmortalPotionNum();
    CheckShowBuyImmortalPotionRowUI();
}

// Recomputes the price type and the list's badge. While the detail screen is open this is skipped
// unless forced, so the price the player is looking at stays the one OnClickConvocation will use.
void UseCase_ViewBar::UpdateAds(bool force) {
    IConvocationUniqueDetailUI* detail = Detail();
    if (!force && detail != nullptr && detail->IsShown()) return;
    SaveManager* save = SavesOrNull();
    if (save == nullptr) return;
    // The price rule also needs to know whether the next draw is the tutorial's; without the use
    // cases it is taken as an ordinary one.
    const bool tutorial = main && main->useCase && main->useCase->recruit.IsNextTutorialDraw();
    showingPriceType =
        BarLogic::CheckRecruitPrice(save->Get<BarData>(SaveRecordSlot::bar), tutorial);
    IBarListUI* list = List();
    if (list == nullptr) return;
    const bool free = showingPriceType == RecruitPriceType::FreeDraw;
    const bool ads = showingPriceType == RecruitPriceType::AdsDraw;
    const bool show = (free || ads) && BarMenuUnlocked();
    list->SetBadge(show);
    // The normal badge wins over the ads badge when both a talk and an ads draw are waiting. With
    // neither, the type is left as it was.
    if (free || hasBartenderTalkBadge)
        list->SetBadgeType(IBarListUI::BadgeType::Normal);
    else if (ads)
        list->SetBadgeType(IBarListUI::BadgeType::Ad);
}

// Hands the same price and flags to the list and the detail screen so the two agree; only the
// detail screen also gets the player's choice to pay dia instead of watching ads.
void UseCase_ViewBar::UpdateBarListConvocationUI() {
    const bool isAds = showingPriceType == RecruitPriceType::AdsDraw;
    const bool isFree = RecruitPriceTypeExtension::IsFree(showingPriceType);
    if (IBarListUI* list = List())
        list->UpdateConvocationPrice(BarLogic::ConvocationPrice, isAds, isFree);
    UpdateBarLevel();
    if (IConvocationUniqueDetailUI* detail = Detail())
        detail->UpdateCost(BarLogic::ConvocationPrice, isAds, isFree, isPayDiaInsteadOfAds);
}

void UseCase_ViewBar::OnDetailClick(const UniquePlayerParamMaster& master) {
    auto* kind = Screens::Find<IUniqueSoldierBaseDetailUI>();
    if (!kind) return;
    kind->ShowKind();
    const MasterManager* masters = Mgr::MasterOrNull();
    // Stays null when there is no master data or no template for this index, and the null is
    // passed on to the screen.
    const UniqueSoldierTemplate* fixed =
        masters ? masters->uniqueSoldierTemplateTable.FindTemplate(master.index) : nullptr;
    kind->UpdateUI(master, fixed);
}

// The choice to pay dia counts only while the detail screen shows its switch button. Otherwise a
// choice left from earlier is ignored and the price type from UpdateAds is used.
void UseCase_ViewBar::OnClickConvocation() {
    RecruitPriceType priceType = showingPriceType;
    IConvocationUniqueDetailUI* detail = Detail();
    if (detail != nullptr && detail->ShowsSwitchButton() && isPayDiaInsteadOfAds)
        priceType = RecruitPriceType::Dia;
    if (main && main->useCase) main->useCase->recruit.OnClickConvocation(priceType);
}

void UseCase_ViewBar::OnClickExpandLodging() {
    OnClickExpandLodgingAsync(false).Forget();
}

engine::Task<> UseCase_ViewBar::OfferDiaOrToast() {
    // The shop's recommendation is not built, so it never shows: the shortage is told.
    ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::Dia), 2.0f);
    co_return;
}

// Goes through the purchase limit, the running-flow check, the dia and the confirmation, in that
// order. The isFull argument changes nothing but the text.
engine::Task<> UseCase_ViewBar::OnClickExpandLodgingAsync(bool isFull) {
    // Tested before the flag, so the message about the limit appears even while another purchase
    // flow is open.
    if (ViewBarRecord().expandLodgingDiaCount >= BarLogic::ExpandLodgingDiaMax) {
        ShowToast(MasterText::Get("expand-lodging-max-msg"), 2.0f);
        co_return;
    }
    // The flag is shared with the party slot flow and stays set across the awaits below, so a
    // second click on either button cannot open another dialog.
    if (showingExpand) co_return;
    showingExpand = true;
    view_bar_guards::ExpandGuard guard{showingExpand};
    if (!HasDia(BarLogic::ExpandLodgingPrice)) {
        co_await OfferDiaOrToast();
        co_return;
    }
    std::string text = MasterText::Get("buy-expand-lodging-msg");
    // When the player arrives because the lodging is full, that message goes on a line above the
    // question.
    if (isFull) text = MasterText::Get("employ-lodging-max-msg") + "\n" + text;
    if (auto* confirm = Screens::Find<IBuyConfirmUI>()) {
        std::function<void()> onOk = [this] { OnExpandLodgingBought(); };
        co_await confirm->ShowAsync(text, CurrencyType::Dia, BarLogic::ExpandLodgingPrice,
                                    BarLogic::ExpandLodgingRewardId, std::move(onOk));
    } else {
        // With no confirmation screen the purchase is carried out directly; OnExpandLodgingBought
        // checks the dia itself.
        OnExpandLodgingBought();
    }
}

// Checks the dia again because the balance may have changed while the dialog was open. The order
// matters: everything that can refuse the purchase comes before the transaction.
void UseCase_ViewBar::OnExpandLodgingBought() {
    if (!HasDia(BarLogic::ExpandLodgingPrice)) {
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::Dia), 2.0f);
        return;
    }
    // Looked up before anything is changed, so a missing reward costs no dia and does not use up
    // one of the limited purchases.
    const RewardBase* row = Mgr::Master().FindRewardById(BarLogic::ExpandLodgingRewardId);
    if (row == nullptr) {
        engine::Log::ErrorF("the lodging expansion's reward {} is not in the master data",
                            BarLogic::ExpandLodgingRewardId);
        return;
    }
    SaveManager& save = Mgr::Save();
    {
        // The purchase count, the reward and the dia are changed and both records saved before the
        // commit, so they are written as one. The braces end the transaction before the screens
        // are touched.
        auto transaction = save.Transaction();
        BarData& barData = ViewBarRecord();
        // This count is compared with ExpandLodgingDiaMax: one below the limit still sells, and
        // that purchase closes the offer.
        barData.expandLodgingDiaCount = barData.expandLodgingDiaCount + 1;
        Mgr::Reward().AddReward(*row, BigInteger(1));
        World* world = main ? main->world : nullptr;
        IGameMode* mode = world ? world->currentMode : nullptr;
        OnePlayData* one = mode ? mode->one() : nullptr;
        Utils::ConsumeCurrency(CurrencyType::Dia, BigInteger(BarLogic::ExpandLodgingPrice),
                               one ? &one->stats : nullptr, -1);
        ViewBarPlayRecord().Save(false);
        barData.Save(false);
        transaction.Commit();
    }
    // Redraws the lodging number together with whether more can be bought, as both may have just
    // changed.
    UpdateBarListLodgingNum();
    if (main && main->useCase) main->useCase->receiveReward.OnCurrencyChanged(CurrencyType::Dia);
    if (auto* popup = Screens::Find<IRewardGetUI>()) {
        popup->ClearUI();
        // The popup's amount is the row's Index(), not the 1 passed to AddReward.
        popup->AddReward(row->rewardId, BigInteger(row->Index()));
        popup->Show();
    }
    if (auto* confirm = Screens::Find<IBuyConfirmUI>()) confirm->Hide();
}

void UseCase_ViewBar::OnClickExpandForming() {
    const UnlockFormingMaster* row = nullptr;
    if (TryGetLowestPriceUnlockForming(row)) OnClickExpandFormingAsync(row).Forget();
}

// Finds the cheapest party slot that is locked by dia and not yet open. The result is set to null
// first, so it is null whenever false is returned; otherwise it points into the master table.
bool UseCase_ViewBar::TryGetLowestPriceUnlockForming(const UnlockFormingMaster*& result) const {
    result = nullptr;
    const auto& flags = ViewBarRecord().isUnlockForming;
    for (const UnlockFormingMaster& row : Mgr::Master().unlockFormingTable.rows) {
        if (row.unlockType != LockFormingType::LockedByDia) continue;
        const auto slot = static_cast<std::size_t>(row.Index());
        // A slot index beyond the saved flags counts as locked, so it stays on offer.
        if (slot < flags.size() && flags[slot]) continue;
        // The strict comparison keeps the earlier row on a tie: with 500 already open and two rows
        // at 300, the first of the two is returned.
        if (result == nullptr || row.unlockValue < result->unlockValue) result = &row;
    }
    return result != nullptr;
}

// Uses the same search as OnClickExpandForming, so the slot and price shown are the ones a click
// will offer.
void UseCase_ViewBar::UpdateBarListExpandFormingRow() {
    IBarListUI* list = List();
    if (list == nullptr) return;
    const UnlockFormingMaster* row = nullptr;
    if (TryGetLowestPriceUnlockForming(row)) {
        list->UpdateExpandFormingRow(row->rewardId, row->unlockValue);
        return;
    }
    // Nothing left to buy: the first dia-locked row, disabled; with none, an empty disabled row.
    for (const UnlockFormingMaster& first : Mgr::Master().unlockFormingTable.rows)
        if (first.unlockType == LockFormingType::LockedByDia) {
            // The price of -1 is what marks the row as disabled.
            list->UpdateExpandFormingRow(first.rewardId, -1);
            return;
        }
    list->UpdateExpandFormingRow(0, -1);
}

// Reached from the list with the cheapest slot and from UseCase_TapBarPlayer::UnlockByDia with the
// slot that was tapped. The row is held by pointer across the awaits, so it must stay in place in
// the master table meanwhile.
engine::Task<> UseCase_ViewBar::OnClickExpandFormingAsync(const UnlockFormingMaster* row) {
    if (showingExpand) co_return;
    showingExpand = true;
    view_bar_guards::ExpandGuard guard{showingExpand};
    // Slots opened by bar level are not for sale and end the flow here; the guard clears the flag
    // on the way out.
    if (row == nullptr || row->unlockType != LockFormingType::LockedByDia) co_return;
    if (!HasDia(row->unlockValue)) {
        co_await OfferDiaOrToast();
        co_return;
    }
    if (auto* confirm = Screens::Find<IBuyConfirmUI>()) {
        // Captures the row's pointer by value, so the dialog can call it after this statement has
        // finished.
        std::function<void()> onOk = [this, row] { OnExpandFormingBought(row); };
        co_await confirm->ShowAsync(MasterText::Get("buy-expand-forming-msg"), CurrencyType::Dia,
                                    row->unlockValue, row->rewardId, std::move(onOk));
    } else {
        OnExpandFormingBought(row);
    }
}

// Repeats the type and dia checks because it runs from the dialog's callback, some time after the
// flow made them.
void UseCase_ViewBar::OnExpandFormingBought(const UnlockFormingMaster* row) {
    if (row == nullptr || row->unlockType != LockFormingType::LockedByDia) return;
    if (!HasDia(row->unlockValue)) {
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::Dia), 2.0f);
        return;
    }
    // The dia and the slot land together, as for the lodging.
    {
        auto transaction = Mgr::Save().Transaction();
        // No unlock flag is set in this method: opening the slot is left to the reward, which is
        // why the bar record is saved after it.
        Mgr::Reward().AddReward(*row, BigInteger(1));
        World* world = main ? main->world : nullptr;
        IGameMode* mode = world ? world->currentMode : nullptr;
        OnePlayData* one = mode ? mode->one() : nullptr;
        Utils::ConsumeCurrency(CurrencyType::Dia, BigInteger(row->unlockValue),
                               one ? &one->stats : nullptr, -1);
        ViewBarPlayRecord().Save(false);
        ViewBarRecord().Save(false);
        transaction.Commit();
    }
    // The bought slot drops out of the search, so the row moves on to the next cheapest one or to
    // its disabled form.
    UpdateBarListExpandFormingRow();
    if (main && main->useCase) main->useCase->receiveReward.OnCurrencyChanged(CurrencyType::Dia);
    if (auto* popup = Screens::Find<IRewardGetUI>()) {
        popup->ClearUI();
        popup->AddReward(row->rewardId, BigInteger(1));
        popup->Show();
    }
    if (auto* confirm = Screens::Find<IBuyConfirmUI>()) confirm->Hide();
}

// Turns the player away early when the dia is short; the purchase itself is left to the purchase
// use case. The callback ignores the result it is given and reads the potion count again either
// way.
void UseCase_ViewBar::OnBuyImmortalPotion() {
    if (immortalPotionShopMaster == nullptr) return;
    if (!HasDia(immortalPotionShopMaster->price)) {
        ShowToast(CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType::Dia), 2.0f);
        return;
    }
    if (main && main->useCase)
        main->useCase->purchase.OnPurchaseClickedWithCallback(
            immortalPotionShopMaster, [this](bool) { UpdateBarListImmortalPotionNum(); });
}

// Stores the choice that OnClickConvocation reads later, then redraws so the price shown matches
// it.
void UseCase_ViewBar::OnClickSwitchAds(bool isPayDia) {
    isPayDiaInsteadOfAds = isPayDia;
    UpdateBarListConvocationUI();
}

void UseCase_ViewBar::UpdateBarListExpandLodgingRow() {
    if (IBarListUI* list = List())
        list->UpdateExpandLodgingRow(BarLogic::ExpandLodgingRewardId, BarLogic::ExpandLodgingPrice);
}

void UseCase_ViewBar::UpdateBarListBuyImmortalPotionRow(int32_t price) {
    if (IBarListUI* list = List()) list->UpdateBuyImmortalPotionRow(kImmortalPotionId, price);
}

void UseCase_ViewBar::UpdateBarListLodgingNum() {
    IBarListUI* list = List();
    if (list == nullptr || SavesOrNull() == nullptr) return;
    const BarData& barData = ViewBarRecord();
    // The second value tells the list whether another expansion can still be bought.
    list->UpdateLodgingNum(barData.lodgingMax,
                           barData.expandLodgingDiaCount < BarLogic::ExpandLodgingDiaMax);
}

void UseCase_ViewBar::UpdateBarListTotal() {
    SaveManager* save = SavesOrNull();
    if (save == nullptr) return;
    const int32_t count =
        save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex).CountOfSoldiers();
    if (IBarListUI* list = List()) list->UpdateTotal(count);
    // Shows the draws left until the ceiling: if the ceiling were 50 and the counter stood at 12,
    // it would show 38.
    if (IConvocationUniqueDetailUI* detail = Detail())
        detail->UpdateTotal(
            count, UniqueRecruitLogic::SizeOfCeiling - ViewBarRecord().currentRecruitCeiling);
}

// Levels count from 1 and rows from 0, so row level - 1 is the present level and row level the
// next one. A level below 1 or beyond the table draws nothing.
void UseCase_ViewBar::UpdateBarLevel() {
    IBarListUI* list = List();
    if (list == nullptr || SavesOrNull() == nullptr) return;
    const BarData& barData = ViewBarRecord();
    const int32_t level = barData.barLevel;
    if (level < 1) return;
    const auto& table = Mgr::Master().barLevelTable;
    if (level - 1 >= table.Count()) return;
    const BarLevelMaster& current = table[level - 1];
    // Must be tested before table[level] is read, since the last level has no row there.
    if (level >= table.Count()) {
        // The last level has no next row: its gauge stands full.
        list->UpdateBarLevel(level, 1, 1);
        return;
    }
    const BarLevelMaster& next = table[level];
    // Experience is a running total, so the present level's requirement is taken off both numbers.
    // With 100 required for this level, 250 for the next and 160 earned, the gauge shows 60 of
    // 150.
    list->UpdateBarLevel(level, barData.barExp - current.requiredExperience,
                         next.requiredExperience - current.requiredExperience);
}

void UseCase_ViewBar::UpdateBarListImmortalPotionNum() {
    IBarListUI* list = List();
    SaveManager* save = SavesOrNull();
    if (list == nullptr || save == nullptr) return;
    list->UpdateImmortalPotionNum(save->Get<ConsumeData>(SaveRecordSlot::consume).immortalPotion);
}

// The potion row stays hidden until the Tutorial_Immortal flag is set in the play record.
void UseCase_ViewBar::CheckShowBuyImmortalPotionRowUI() {
    IBarListUI* list = List();
    if (list == nullptr || SavesOrNull() == nullptr) return;
    list->SetImmortalPotionRowShown(ViewBarPlayRecord().flag.IsTrue(FlagType::Tutorial_Immortal));
}

void UseCase_ViewBar::UpdateBarPlayerView() {
    if (bar != nullptr) bar->UpdatePlayerView();
}

// On opening, the prices and totals are filled in from the present state. The price type is not
// worked out again here: it keeps the value of the last UpdateAds, which then leaves it alone
// while the screen is open.
void UseCase_ViewBar::SetConvocationUniqueDetailUIVisible(bool value) {
    if (IConvocationUniqueDetailUI* detail = Detail()) {
        detail->SetVisible(value);
        if (value) {
            UpdateBarListConvocationUI();
            UpdateBarListTotal();
        }
    }
}

// With no cover screen the task finishes at once, so a flow awaiting it carries on without the
// fade.
engine::Task<> UseCase_ViewBar::WhiteOutAsync(float seconds) {
    if (auto* cover = Screens::Find<IBarWhiteCover>()) co_await cover->WhiteOutAsync(seconds);
}

engine::Task<> UseCase_ViewBar::WhiteInAsync(float seconds) {
    if (auto* cover = Screens::Find<IBarWhiteCover>()) co_await cover->WhiteInAsync(seconds);
}

void UseCase_ViewBar::HideWhite() {
    if (auto* cover = Screens::Find<IBarWhiteCover>()) cover->HideWhite();
}

}  // namespace solvane
