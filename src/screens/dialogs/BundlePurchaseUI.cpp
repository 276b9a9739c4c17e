/*
 * Builds and runs the shop's purchase popups: a pack with its contents, a strip of reward icons,
 * and a season pass with a countdown. RegisterShopPopupTemplates ties a builder to each template
 * key; Open finds the template, instantiates it in the overlay stack, wires the buy button, fills
 * in price and contents, and shows it last. The builders share one frame, which supplies the buy
 * and close buttons and the sale price parts. A shown popup offers its buttons to scripts until it
 * is hidden or destroyed. The pass gets its data separately through SetupSeasonPassData, which
 * starts the countdown.
 */
#include "screens/dialogs/BundlePurchaseUI.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/UIManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/Utils.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "missions/SeasonalMissionConst.h"
#include "platform/VendorManagers.h"
#include "save/PlayData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/menu/ShopRows.h"
#include "server/ServerManager.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/ItemIcons.h"
#include "ui/LayoutHelpers.h"
#include "ui/MyButton.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

constexpr int kPopupSortingOrder = 120;
// An entry's rewards fit four icons across the popup.
constexpr int kRewardListSlots = 4;
constexpr engine::Color kPopupShade{0, 0, 0, 0.6f};
constexpr engine::Color kPopupBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kPopupWhite{1, 1, 1, 1};
constexpr engine::Color kPopupBuy{0.85f, 0.7f, 0.25f, 1};
constexpr engine::Color kPopupClose{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kPopupSale{1, 0.85f, 0.3f, 1};
constexpr engine::Color kPopupRed{1, 0, 0, 1};
constexpr engine::Color kPopupYellow{1, 0.92156863f, 0.015686275f, 1};

engine::GameObject* PopupPart(const std::string& name, engine::Transform* parent,
                              engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    return go;
}

engine::Text* PopupText(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 at, engine::Vector2 size, float fontSize,
                        engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    auto* text = PopupPart(name, parent, anchor, at, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(kPopupWhite);
    text->SetAlignment(align);
    // Takes no presses itself, so a label lying over a button does not catch the press meant for
    // the button.
    text->SetRaycastTarget(false);
    return text;
}

engine::Image* PopupImage(const std::string& name, engine::Transform* parent,
                          engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                          engine::Color colour) {
    auto* image = PopupPart(name, parent, anchor, at, size)->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
}

// Anchored to the bottom centre of its parent. At 240 wide, the offsets 130 and -130 used by the
// frame put the two buttons at 10 to 250 and -250 to -10, a gap of 20 between them. The label is
// handed back through `label`, which must not be null.
MyButton* PopupButton(const std::string& name, engine::Transform* parent, engine::Vector2 at,
                      engine::Color colour, engine::Text** label) {
    auto* go = PopupPart(name, parent, {0.5f, 0}, at, {240, 80});
    go->AddComponent<engine::Image>()->SetColor(colour);
    MyButton* button = MakeImageButton(go);
    *label = PopupText(name + "Text", go->transform(), {0.5f, 0.5f}, {0, 0}, {230, 70}, 28);
    return button;
}

// The shade, the body and the two buttons every popup has; returns the body.
template <class T>
T* BuildPopupFrame(const std::string& name, engine::Vector2 bodySize, engine::Transform** body) {
    // Created without a parent; the anchors from 0 to 1 with a zero size delta make it fill
    // whatever rectangle it is later placed in.
    auto* root = engine::GameObject::Create(name);
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    root->AddComponent<engine::Image>()->SetColor(kPopupShade);
    result_parts::OwnLayer(root, kPopupSortingOrder);
    auto* popup = root->AddComponent<T>();
    auto* bodyImage =
        PopupImage(name + "Body", root->transform(), {0.5f, 0.5f}, {0, 0}, bodySize, kPopupBody);
    *body = bodyImage->transform();
    engine::Text* buyLabel = nullptr;
    popup->purchaseButton = PopupButton(name + "Buy", *body, {130, 30}, kPopupBuy, &buyLabel);
    popup->priceTextUI = buyLabel;
    engine::Text* closeLabel = nullptr;
    popup->closeButton = PopupButton(name + "Close", *body, {-130, 30}, kPopupClose, &closeLabel);
    SetText(closeLabel, hud::Localized("btn-close"));
    engine::Transform* buyT = popup->purchaseButton->transform();
    // The sale price sits above the buy button and the strike line crosses its middle, over the
    // regular price. Both are children of the button and start hidden; UpdatePriceTextWithDiscount
    // turns them on.
    popup->discountPriceTextUI =
        PopupText(name + "SalePrice", buyT, {0.5f, 1}, {0, 24}, {230, 26}, 22);
    popup->discountPriceTextUI->SetColor(kPopupSale);
    SetActiveIfDiffers(popup->discountPriceTextUI, false);
    popup->discountLine =
        PopupImage(name + "Strike", buyT, {0.5f, 0.5f}, {0, 0}, {150, 3}, kPopupSale)->gameObject();
    SetActiveIfDiffers(popup->discountLine, false);
    popup->canBack = true;
    // The listener holds only a weak reference, so it neither keeps the popup alive nor touches
    // one that is gone. It is added here once, because Setup replaces the listeners of the buy
    // button alone.
    engine::WeakRef<T> self = popup;
    popup->closeButton->onClick.AddListener([self] {
        if (T* ui = self.get()) ui->Hide();
    });
    return popup;
}

engine::GameObject* BuildPackPopup() {
    engine::Transform* body = nullptr;
    auto* popup = BuildPopupFrame<ShopPackPurchaseUI>("ShopPackPurchaseUI", {640, 820}, &body);
    popup->headerText = PopupText("ShopDetailHeader", body, {0.5f, 1}, {0, -20}, {600, 50}, 34);
    popup->detailedIconParent =
        PopupPart("ShopDetailIconPlace", body, {0.5f, 1}, {0, -80}, {600, 140})->transform();
    popup->icon = PopupImage("ShopDetailIcon", body, {0.5f, 1}, {0, -90}, {120, 120}, kPopupWhite);
    popup->descText = PopupText("ShopDetailDesc", body, {0.5f, 1}, {0, -230}, {600, 70}, 22);
    popup->limitedTxt = PopupText("ShopDetailLimited", body, {0.5f, 1}, {0, -300}, {600, 30}, 22);
    popup->limitedTxt->SetColor(kPopupSale);
    // Stays hidden unless UpdateUI finds an end date for the pack.
    SetActiveIfDiffers(popup->limitedTxt, false);
    auto* list = PopupPart("ShopDetailContents", body, {0.5f, 1}, {0, -340}, {600, 340});
    auto* layout = list->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(4);
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The group only stacks the rows; with control and expansion off, each row keeps the size its
    // template gave it.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    popup->content = list->transform();
    popup->rowUI = ShopPackRowTemplate();
    // Gives the buy button a listener that just hides the popup, until Open calls Setup again with
    // the real callback.
    popup->Setup(nullptr);
    return popup->gameObject();
}

engine::GameObject* BuildRewardListPopup() {
    engine::Transform* body = nullptr;
    auto* popup = BuildPopupFrame<BundlePurchaseWithRewardsListUI>(
        "BundlePurchaseWithRewardsListUI", {640, 460}, &body);
    popup->headerText = PopupText("RewardListHeader", body, {0.5f, 1}, {0, -20}, {600, 50}, 34);
    auto* strip = PopupPart("RewardListRewards", body, {0.5f, 1}, {0, -110}, {600, 130});
    popup->rewardsUI = strip->AddComponent<HorizontalRewardsUI>();
    popup->rewardsUI->layout = strip->AddComponent<SimpleCenterLayout>();
    // Icons of 120 placed every 130 leave gaps of 10, and four of them span 3 * 130 + 120 = 510,
    // inside the strip's 600.
    popup->rewardsUI->layout->interval = 130;
    const engine::Template icon = ItemIconTemplate(120);
    std::vector<engine::RectTransform*> slots;
    for (int i = 0; i < kRewardListSlots; ++i) {
        auto* made = engine::Object::Instantiate<ItemIconUI>(icon, strip->transform());
        // An icon that could not be made is skipped in both lists, so rewardIcons and the layout's
        // slots stay in step.
        if (!made) continue;
        made->gameObject()->SetName("RewardListIcon" + std::to_string(i + 1));
        popup->rewardsUI->rewardIcons.push_back(made);
        slots.push_back(made->gameObject()->GetComponent<engine::RectTransform>());
        // Icons start hidden, so a slot without a reward does not show an empty icon.
        made->gameObject()->SetActive(false);
    }
    popup->rewardsUI->layout->UpdateLayout(std::move(slots));
    popup->Setup(nullptr);
    return popup->gameObject();
}

engine::GameObject* BuildPassPopup() {
    engine::Transform* body = nullptr;
    auto* popup = BuildPopupFrame<SeasonPremiumPassPurchaseUI>("SeasonPremiumPassPurchaseUI",
                                                               {640, 640}, &body);
    PopupText("PassHeader", body, {0.5f, 1}, {0, -20}, {600, 50}, 34)
        ->gameObject()
        ->GetComponent<engine::Text>()
        ->SetText(hud::Localized("shop-name-1040"));
    popup->largeIconImage =
        PopupImage("PassIcon", body, {0.5f, 1}, {0, -80}, {160, 160}, kPopupWhite);
    popup->largeIconImage->SetSprite(SpriteLoader::Load("items/others/icon-season_pass"));
    popup->bonusProgressDescText =
        PopupText("PassBonus", body, {0.5f, 1}, {0, -260}, {600, 60}, 24);
    popup->remainingTimeText =
        PopupText("PassRemaining", body, {0.5f, 1}, {0, -330}, {600, 40}, 26);
    popup->dealPromotionObject =
        PopupImage("PassDeal", body, {0.5f, 1}, {0, -390}, {460, 50}, {0.85f, 0.2f, 0.25f, 1})
            ->gameObject();
    popup->dealPromotionText = PopupText("PassDealText", popup->dealPromotionObject->transform(),
                                         {0.5f, 0.5f}, {0, 0}, {450, 44}, 24);
    // SetupSeasonPassData decides whether the deal banner appears.
    SetActiveIfDiffers(popup->dealPromotionObject, false);
    popup->Setup(nullptr);
    return popup->gameObject();
}

// The root UI's overlay stack (made with the first screen that needs it), else the UI
// manager's.
OverlayStackUI* PopupStack() {
    // The stack is made once and kept in the root UI, so later popups share it. Without a root UI
    // the result may be null, and Open then gives up.
    if (HudRoot::Exists()) {
        HudRoot& hud = *HudRoot::Instance();
        if (!hud.overlayStackUI) {
            auto* go = engine::GameObject::Create("OverlayStack", hud.transform());
            hud::AnchoredRect(go, {0.5f, 0.5f}, {0, 0}, {720, 1280});
            hud.overlayStackUI = go->AddComponent<OverlayStackUI>();
        }
        return hud.overlayStackUI;
    }
    UIManager* ui = Mgr::UIOrNull();
    return ui ? ui->overlayStackUI : nullptr;
}

// Pads to two digits but never cuts: 5 gives "05" and 123 gives "123". The buffer holds the
// longest 64-bit value, 20 characters with its sign, and the terminator.
std::string TwoDigits(int64_t value) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", static_cast<long long>(value));
    return buffer;
}

}  // namespace

// --- BundlePurchaseUI ----------------------------------------------------------------------------

BundlePurchaseUI::~BundlePurchaseUI() {
    // The offered script buttons capture a raw `this`, so they have to be withdrawn before the
    // popup is gone, also when neither OnHidden nor OnDestroy ran first.
    ScriptButtons::WithdrawIfPlaying(this);
}

void BundlePurchaseUI::Setup(std::function<void()> onPurchaseClicked) {
    if (!purchaseButton) return;
    // Setup can run more than once on a popup: the builders call it with null and Open calls it
    // again. Clearing first keeps one press from running an earlier callback as well.
    purchaseButton->onClick.RemoveAllListeners();
    engine::WeakRef<BundlePurchaseUI> self = this;
    purchaseButton->onClick.AddListener([self, onPurchaseClicked = std::move(onPurchaseClicked)] {
        // The callback runs before the popup hides and may destroy it, so the weak reference is
        // read only afterwards. With a null callback the press just closes the popup.
        if (onPurchaseClicked) onPurchaseClicked();
        if (BundlePurchaseUI* ui = self.get()) ui->Hide();
    });
}

void BundlePurchaseUI::UpdatePriceText(const std::string& priceText) {
    SetText(priceTextUI, priceText);
    // Also clears what an earlier discount turned on, so a plain price is never shown struck
    // through.
    SetActiveIfDiffers(discountPriceTextUI, false);
    SetActiveIfDiffers(discountLine, false);
}

// The regular price stays on the button, crossed out by the line, and the reduced price appears
// above it.
void BundlePurchaseUI::UpdatePriceTextWithDiscount(const std::string& priceText,
                                                   const std::string& discountPriceText) {
    SetText(priceTextUI, priceText);
    SetText(discountPriceTextUI, discountPriceText);
    SetActiveIfDiffers(discountPriceTextUI, true);
    SetActiveIfDiffers(discountLine, true);
}

void BundlePurchaseUI::OnAfterShown() {
    // Withdrawn first, so showing the popup again does not leave two offers under one name.
    ScriptButtons::WithdrawIfPlaying(this);
    // A buy button that was switched off, as for a pass past its time limit, is not offered; close
    // always is.
    if (purchaseButton && purchaseButton->interactable())
        ScriptButtons::OfferIfPlaying(
            "shop_detail_buy", [this] { result_parts::Press(purchaseButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "shop_detail_close", [this] { result_parts::Press(closeButton); }, this);
}

void BundlePurchaseUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void BundlePurchaseUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
}

// --- ShopPackPurchaseUI --------------------------------------------------------------------------

// --- BundlePurchaseWithRewardsListUI -------------------------------------------------------------

void BundlePurchaseWithRewardsListUI::OnBeforeShown() {
    // Reads shopId, so SetShopId has to come before Show. If the master data or the entry is
    // missing, the header and the icons stay as they were built.
    const MasterManager* masters = Mgr::MasterOrNull();
    const ShopMaster* master = masters ? masters->GetShopMaster(shopId) : nullptr;
    if (!master) return;
    if (rewardsUI) rewardsUI->UpdateUI(master->ToRewardList());
    SetText(headerText, master->name());
}

void ShopPackPurchaseUI::UpdateUI(const std::string& header, const std::string& desc,
                                  const std::string& iconKey,
                                  const std::vector<PackContent>& packContents, int32_t shopId) {
    SetText(headerText, header);
    SetText(descText, desc);
    if (icon) icon->SetSprite(SpriteLoader::Load(iconKey));
    // Rows are added to whatever `content` already holds; Open calls this once for each popup it
    // makes.
    for (const PackContent& packContent : packContents) {
        auto* row = engine::Object::Instantiate<ShopPackRowUI>(rowUI, content);
        if (row) row->UpdateUI(packContent);
    }
    const PlayData* play = hud::CurrentPlay();
    const ServerManager* server = Mgr::ServerOrNull();
    // The time left is measured against the server's clock, so until that has been fetched the
    // limited line stays hidden, as it does for a pack with no entry in limitedPackDate.
    if (!play || !server || !server->hasServerTimeFetched()) return;
    const auto it = play->limitedPackDate.find(CryptoInt(shopId));
    if (it == play->limitedPackDate.end()) return;
    SetText(limitedTxt, Utils::GetLimitedTimeLeft(it->second - server->serverTimeNow()));
    SetActiveIfDiffers(limitedTxt, true);
}

void ShopPackPurchaseUI::UpdateMainIcon(const ShopMaster& shopMaster) {
    if (!detailedIconParent) return;
    for (engine::Transform* child : detailedIconParent->children())
        engine::Object::Destroy(child->gameObject());
    // An entry that names no detailed icon keeps the plain one set by UpdateUI. The same happens
    // below when the named template is not found, except that this is logged.
    if (shopMaster.detailedIconTemplate.empty()) return;
    const engine::Template design = engine::Templates::Find(shopMaster.detailedIconTemplate);
    if (!design) {
        engine::Log::Error("ShopPackPurchaseUI: no detailed icon " +
                           shopMaster.detailedIconTemplate);
        return;
    }
    engine::Object::Instantiate(design, detailedIconParent);
    // The detailed icon takes the place of the plain one.
    SetActiveIfDiffers(icon, false);
}

// --- SeasonPremiumPassPurchaseUI -----------------------------------------------------------------

void SeasonPremiumPassPurchaseUI::Awake() {
    // The base runs first, so the popup is set up before others can reach it through the slot.
    // OnDestroy clears the slot again.
    BundlePurchaseUI::Awake();
    // The mission flow finds the popup it just opened through this slot.
    Screens::Set<ISeasonPremiumPassPurchaseUI>(this);
}

void SeasonPremiumPassPurchaseUI::OnDestroy() {
    BundlePurchaseUI::OnDestroy();
    Screens::Clear<ISeasonPremiumPassPurchaseUI>(this);
}

void SeasonPremiumPassPurchaseUI::SetupSeasonPassData(const Parameter& p) {
    parameter = p;
    engine::Log::Info("SeasonPremiumPassPurchaseUI: bonus " + std::to_string(p.bonusProgress) +
                      ", deal " + std::to_string(static_cast<int32_t>(p.dealPercentage)) + "%");
    // The countdown runs to the moment buying stops, not to the end of the season. With a cutoff
    // of one hour, for example, a season ending in three hours would start the count at two.
    remainingTimeSpan =
        (p.end - p.now) - TimeSpan::FromSeconds(static_cast<double>(
                              SeasonalMissionConst::DisablePurchaseRemainingSeconds));
    // These three restart the count, so data given a second time does not inherit the elapsed time
    // or the expired state of the first.
    elapsed = 0;
    nextRefleshElapse = 0;
    isOverTimeLimit = false;
    // The deal must exceed the threshold; one exactly equal to it shows no banner. The percentage
    // is rounded down, so 33.7 reads as 33 and the text never promises more than the deal gives.
    if (p.dealPercentage > SeasonalMissionConst::DealPromotionThreshold) {
        SetText(dealPromotionText,
                MasterText::Format(SeasonalMissionConst::LocalizeKey::Purchase_Promotion,
                                   {static_cast<double>(std::floor(p.dealPercentage))}));
        SetActiveIfDiffers(dealPromotionObject, true);
    } else {
        SetActiveIfDiffers(dealPromotionObject, false);
    }
    SetText(bonusProgressDescText,
            MasterText::Format(SeasonalMissionConst::LocalizeKey::Benefit_Mission_Progress,
                               {int64_t{p.bonusProgress}}));
    // When the time is already up, ValidateLeftTime has written the red zeros, and writing the
    // remaining time after it would replace them.
    if (ValidateLeftTime()) WriteRemainingTime();
}

// Returns true while time is left and changes nothing then. At zero or below it switches the buy
// button off, writes the red zero clock and sets isOverTimeLimit, which stops Update from counting
// further.
bool SeasonPremiumPassPurchaseUI::ValidateLeftTime() {
    if (remainingTimeSpan.TotalSeconds() > 0) return true;
    if (purchaseButton) {
        purchaseButton->SetInteractable(false);
        purchaseButton->UpdateEnableUI(false);
    }
    if (remainingTimeText) {
        remainingTimeText->SetColor(kPopupRed);
        remainingTimeText->SetText(MasterText::Format(
            SeasonalMissionConst::LocalizeKey::ListUI_RemainingTime_Short, {"00:00:00"}));
    }
    isOverTimeLimit = true;
    // Withdrawing takes away both offers, so close is offered again by itself; a script can then
    // still leave the popup but no longer buy.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "shop_detail_close", [this] { result_parts::Press(closeButton); }, this);
    return false;
}

void SeasonPremiumPassPurchaseUI::WriteRemainingTime() {
    if (!remainingTimeText) return;
    const TimeSpan& left = remainingTimeSpan;
    const std::string clock =
        TwoDigits(left.Hours()) + ":" + TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
    // Above one day the text takes the days and the clock separately: 90061 seconds give 1 day and
    // "01:01:01". Up to one day the clock stands alone.
    if (left.TotalSeconds() > 86400.0)
        remainingTimeText->SetText(
            MasterText::Format(SeasonalMissionConst::LocalizeKey::ListUI_RemainingTime_Long,
                               {int64_t{left.Days()}, clock}));
    else
        remainingTimeText->SetText(MasterText::Format(
            SeasonalMissionConst::LocalizeKey::ListUI_RemainingTime_Short, {clock}));
    // Set on every write, so the text turns yellow on the first step that falls below the warning
    // time.
    remainingTimeText->SetColor(
        left.TotalSeconds() <
                static_cast<double>(SeasonalMissionConst::WarningPurchaseRemainingSeconds)
            ? kPopupYellow
            : kPopupWhite);
}

void SeasonPremiumPassPurchaseUI::Update() {
    if (isOverTimeLimit) return;
    // Unscaled time, so slowing or pausing the game does not hold up the countdown.
    elapsed += engine::Time::unscaledDeltaTime();
    if (elapsed <= nextRefleshElapse) return;
    // Each step takes one fixed second off the count, so RefhleshInterval sets how fast the clock
    // runs. At most one step is taken per frame: after a long frame `elapsed` is ahead, and the
    // next frames take a step each until the count has caught up.
    nextRefleshElapse += RefhleshInterval;
    remainingTimeSpan = remainingTimeSpan - TimeSpan::FromSeconds(1);
    if (!ValidateLeftTime()) return;
    WriteRemainingTime();
}

// --- ShopDetailPopupOpener -----------------------------------------------------------------------

BundlePurchaseUI* ShopDetailPopupOpener::Open(const ShopDetailPopupRequest& request) {
    // Returns null if the key has no template, if there is no stack, or if the template makes no
    // popup; a caller has to expect that. Each successful call makes a new popup.
    const engine::Template popupTemplate = engine::Templates::Find(request.templateKey);
    OverlayStackUI* stack = PopupStack();
    if (!popupTemplate) {
        engine::Log::Error("ShopDetailPopup: no popup template " + request.templateKey);
        return nullptr;
    }
    if (!stack) return nullptr;
    BundlePurchaseUI* popup = stack->InstantiateUI<BundlePurchaseUI>(popupTemplate);
    if (!popup) {
        engine::Log::Error("ShopDetailPopup: " + request.templateKey + " makes no popup");
        return nullptr;
    }
    // Built without a parent: placed again in the stack's rectangle, which it now has (it came
    // out of the copy half a screen up and right).
    if (auto* rect = popup->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, 0});
    const ShopMaster* master = request.master;
    // A price text in the request wins over the store's. Otherwise the store is asked by product
    // id, which is empty if the entry has none, and without a store manager the button reads
    // "Connecting...".
    if (request.onPurchaseClicked) {
        popup->Setup(request.onPurchaseClicked);
        if (request.priceText) {
            popup->UpdatePriceText(*request.priceText);
        } else {
            const IAPManager* iap = Mgr::IAPOrNull();
            const std::string product =
                master && master->purchaseItemId ? *master->purchaseItemId : std::string();
            const std::string price = iap ? iap->GetLocalizedPrice(product) : "Connecting...";
            // The sale price also comes from the store, so a discounted entry shows a plain price
            // text while there is no store manager.
            if (request.isDiscount && iap)
                popup->UpdatePriceTextWithDiscount(price, iap->GetLocalizedSalePrice(product));
            else
                popup->UpdatePriceText(price);
        }
    } else {
        // A look at the entry: the button only closes.
        popup->Setup(nullptr);
        // The button carries the request's price, or the OK text if it has none.
        popup->UpdatePriceText(request.priceText.value_or(MasterText::Get("btn-ok")));
    }
    // Has to happen before Show, since OnBeforeShown looks the rewards up by this id. Popups of
    // other types are left alone.
    if (auto* list = dynamic_cast<BundlePurchaseWithRewardsListUI*>(popup);
        list && request.rewardListShopId)
        list->SetShopId(*request.rewardListShopId);
    if (auto* pack = dynamic_cast<ShopPackPurchaseUI*>(popup)) {
        static const std::vector<PackContent> kNoContents;
        pack->UpdateUI(request.packName, request.packDesc, request.packIconKey,
                       request.packContents ? *request.packContents : kNoContents, request.shopId);
        // Follows UpdateUI, which sets the plain icon; a detailed icon then hides it.
        if (master) pack->UpdateMainIcon(*master);
    }
    engine::Log::Info("ShopDetailPopup: " + std::to_string(request.shopId) + " " +
                      request.packName);
    // Comes last, so the popup appears with its texts, price and contents already in place.
    popup->Show();
    return popup;
}

void ShopDetailPopupOpener::OnDestroy() {
    Screens::Clear<IShopDetailPopupOpener>(this);
}

// A request's templateKey has to match one of these keys exactly, or Open logs an error and
// returns null. Each builder returns the root object of its popup.
void RegisterShopPopupTemplates() {
    engine::Templates::Register("shop/BundlePurchasePopup", [] { return BuildPackPopup(); });
    engine::Templates::Register("shop/SeasonPremiumPassPopup", [] { return BuildPassPopup(); });
    engine::Templates::Register("shop/RewardListPopup", [] { return BuildRewardListPopup(); });
}

// Registers the templates before the opener can be reached, so the first Open already finds them.
void BuildShopDetailPopupOpener() {
    RegisterShopPopupTemplates();
    auto* opener =
        engine::GameObject::Create("ShopDetailPopupOpener")->AddComponent<ShopDetailPopupOpener>();
    Screens::SetUnlessFaked<IShopDetailPopupOpener>(opener);
}

}  // namespace solvane
