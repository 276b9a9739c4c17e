/*
 * Builds the shop's rows and cards from code and fills them from shop entries. The template
 * functions create the objects and wire their parts into the row components, and ShopRowUICreator
 * instantiates a template, has the row draw its entry, binds the press and activates the object. A
 * pack becomes a card, which is the plain row plus a design area, a bonus ribbon, a recommend
 * badge and a sale price. Rows and click handlers keep raw pointers to the entries, so the master
 * data must outlive them. Price, discount and ribbon depend on one another through master_ and
 * isDiscount, which must be set before the redraw that reads them.
 */
#include "screens/menu/ShopRows.h"

#include <string>
#include <string_view>
#include <utility>

#include "app/DefineManager.h"
#include "app/UIManager.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "foundation/Mgr.h"
#include "foundation/RewardLogic.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/RewardBase.h"
#include "masterdata/ShopTable.h"
#include "platform/VendorManagers.h"
#include "run/ActionSeams.h"
#include "save/PlayData.h"
#include "server/TitleData.h"
#include "ui/Badges.h"
#include "ui/CostButtons.h"
#include "ui/CurrencyUI.h"
#include "ui/HudCommon.h"
#include "ui/HudHelpers.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

// Row and card layout: a row is a line across the list, a card a taller panel with its design.
constexpr float kShopRowWidth = 680;
// Also the height of the lower strip of a card, so a card of 236 leaves 236 - 104 = 132 for its
// design.
constexpr float kShopRowHeight = 104;
constexpr float kShopCardHeight = 236;
// Applied to a pack's content icons both as their scale and in the step between them, so the
// spacing follows the drawn size.
constexpr float kShopPackIconScale = 0.7f;
constexpr engine::Color kShopRowColour{0.2f, 0.24f, 0.34f, 1};
constexpr engine::Color kShopButtonColour{0.85f, 0.7f, 0.25f, 1};
constexpr engine::Color kShopRibbonColour{0.85f, 0.2f, 0.25f, 1};
constexpr engine::Color kShopSaleColour{1, 0.85f, 0.3f, 1};
constexpr engine::Color kShopWhite{1, 1, 1, 1};
constexpr engine::Color kShopMuted{0.8f, 0.82f, 0.9f, 1};
constexpr engine::Color kShopBar{0.1f, 0.1f, 0.14f, 1};
constexpr engine::Color kShopBarFill{0.35f, 0.75f, 0.45f, 1};

// May be null, and callers check for it. It is fetched anew on each call, so a store that appears
// later is picked up by the next redraw.
IAPManager* RowStore() {
    return Mgr::IAPOrNull();
}

// Needs both the store object and its finished initialisation. The sale display and the pack
// icon's press depend on it.
bool RowStoreReady() {
    const IAPManager* iap = RowStore();
    return iap && iap->IsInitialized();
}

// The store's price of the entry ("Connecting..." before the store is ready).
std::string RowStorePrice(const ShopMaster& m) {
    const IAPManager* iap = RowStore();
    if (!iap || !m.purchaseItemId) return "Connecting...";
    return iap->GetLocalizedPrice(*m.purchaseItemId);
}

// Null both when the master data is not there and when the id has no reward, so callers handle the
// two cases alike.
const RewardBase* RowFindReward(int32_t rewardId) {
    const IMasterLookup* lookup = MasterLookup::Get();
    return lookup ? lookup->FindRewardById(rewardId) : nullptr;
}

// Clears the old listeners first, because a row can be updated repeatedly and a press would
// otherwise run the action once per update. An empty action leaves the button without any.
void ReplaceRowClick(MyButton* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// Places a made object (a template copy already has its rectangle) like hud::AnchoredRect.
void PlaceMade(engine::GameObject* go, engine::Vector2 anchor, engine::Vector2 at,
               engine::Vector2 size) {
    // With a rectangle already present only its values are changed; hud::AnchoredRect is kept for
    // objects that have none.
    auto* rt = go->GetComponent<engine::RectTransform>();
    if (!rt) {
        hud::AnchoredRect(go, anchor, at, size);
        return;
    }
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    // The pivot equals the anchor, so the offset runs between matching points: anchor {0, 0.5}
    // with offset {10, 0} puts the left edge 10 inside the parent's left edge, centred in height.
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
}

engine::GameObject* RowPart(const std::string& name, engine::Transform* parent,
                            engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    return go;
}

// Text does not take raycasts, so labels placed on a button let the press through to it.
engine::Text* RowLabel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                       engine::Vector2 at, engine::Vector2 size, engine::TextAnchor align,
                       float fontSize, engine::Color colour = kShopWhite) {
    auto* text = RowPart(name, parent, anchor, at, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(colour);
    text->SetAlignment(align);
    text->SetRaycastTarget(false);
    return text;
}

// Like the labels, these images are decoration and ignore raycasts. A part that must be pressed
// gets its image added directly instead.
engine::Image* RowPanel(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 at, engine::Vector2 size, engine::Color colour) {
    auto* image = RowPart(name, parent, anchor, at, size)->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
}

// The purchase button at the row's right edge: the price (a currency amount or a centred text),
// its own text above it, the sold-out cover and the badge.
PurchaseButton* MakePurchaseButton(engine::Transform* parent, engine::Vector2 at) {
    auto* go = RowPart("Button", parent, {1, 0.5f}, at, {170, 64});
    // Raycasts are not switched off here, unlike on the parts laid over it, so this image is what
    // receives the press.
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(kShopButtonColour);
    auto* pb = go->AddComponent<PurchaseButton>();
    pb->button = MakeImageButton(go);
    pb->purchase = RowPart("Purchase", go->transform(), {0.5f, 0.5f}, {0, 0}, {170, 64});
    auto* currencyObject =
        RowPart("Currency", pb->purchase->transform(), {0.5f, 0.5f}, {0, 0}, {166, 60});
    pb->currencyUI = currencyObject->AddComponent<CurrencyUI>();
    pb->currencyUI->iconImage = RowPanel("CurrencyIcon", currencyObject->transform(), {0, 0.5f},
                                         {6, 0}, {40, 40}, kShopWhite);
    pb->currencyUI->valueText = RowLabel("Price", currencyObject->transform(), {0.5f, 0.5f}, {0, 0},
                                         {160, 56}, engine::TextAnchor::MiddleCenter, 24);
    pb->text = RowLabel("ButtonText", go->transform(), {0.5f, 1}, {0, 0}, {166, 20},
                        engine::TextAnchor::MiddleCenter, 16);
    pb->soldOut = RowLabel("SoldOut", go->transform(), {0.5f, 0.5f}, {0, 0}, {166, 56},
                           engine::TextAnchor::MiddleCenter, 24);
    SetActiveIfDiffers(pb->soldOut, false);
    pb->dark = RowPanel("Dark", go->transform(), {0.5f, 0.5f}, {0, 0}, {170, 64},
                        {0.05f, 0.05f, 0.08f, 0.6f});
    SetActiveIfDiffers(pb->dark, false);
    // The button component gets the same cover that the purchase button holds, so both act on one
    // object.
    pb->button->dark = pb->dark;
    auto* badgeIcon = RowPanel("Badge", go->transform(), {1, 1}, {4, 4}, {26, 26}, kShopWhite);
    badgeIcon->SetSprite(SpriteLoader::Load("ui/badge-new"));
    pb->badge = badgeIcon->gameObject()->AddComponent<BadgeSwitcher>();
    pb->badge->icon = badgeIcon;
    pb->badge->badgeSprs = {SpriteLoader::Load("ui/badge-new"), SpriteLoader::Load("ui/badge-info"),
                            SpriteLoader::Load("ui/badge-ok")};
    // Needs the badge and its icon to be wired already, so it follows them; a new button thus
    // starts without a badge.
    pb->HideBadge();
    return pb;
}

// The parts both forms share, laid out over the row's lower `kShopRowHeight`.
void BuildRowParts(ShopRowUI* row, engine::GameObject* root) {
    engine::Transform* t = root->transform();
    // Anchored to the bottom centre. In a plain row of 104 the line fills the whole height; in a
    // card it takes the lower 104 and leaves the rest free.
    auto* line = RowPart("Line", t, {0.5f, 0}, {0, 0}, {kShopRowWidth, kShopRowHeight});
    engine::Transform* l = line->transform();
    // The reward's icon, or a pack's own icon framed by its button.
    auto* iconObject = engine::Object::Instantiate(ItemIconTemplate(84), l);
    PlaceMade(iconObject, {0, 0.5f}, {10, 0}, {84, 84});
    row->iconUI = iconObject->GetComponent<ItemIconUI>();
    // The frame lies over the item icon in the same place and size. UpdateUI shows one and hides
    // the other, depending on whether the entry is a pack.
    auto* frame = RowPart("IconFrame", l, {0, 0.5f}, {10, 0}, {84, 84});
    frame->AddComponent<engine::Image>()->SetSprite(SpriteLoader::Load("ui/item-frame-0"));
    row->iconFrameBtn = MakeImageButton(frame);
    row->icon = RowPanel("Icon", frame->transform(), {0.5f, 0.5f}, {0, 0}, {70, 70}, kShopWhite);
    row->nameText =
        RowLabel("Name", l, {0, 1}, {104, -6}, {360, 30}, engine::TextAnchor::MiddleLeft, 24);
    row->descText = RowLabel("Desc", l, {0, 1}, {104, -38}, {360, 44},
                             engine::TextAnchor::UpperLeft, 17, kShopMuted);
    row->descText->SetEnableAutoSizing(true);
    row->heldText = RowLabel("Held", l, {0, 0}, {104, 4}, {180, 22}, engine::TextAnchor::MiddleLeft,
                             17, kShopMuted);
    SetActiveIfDiffers(row->heldText, false);
    row->limitedTxt = RowLabel("Limited", l, {1, 1}, {-8, -4}, {170, 22},
                               engine::TextAnchor::MiddleRight, 17, kShopSaleColour);
    SetActiveIfDiffers(row->limitedTxt, false);
    // The centre sits 6 below the line's middle, so the button, 64 high, spans 14 to 78 of the
    // 104. The limited text, 22 high and 4 from the top, begins exactly at 78.
    row->button = MakePurchaseButton(l, {-8, -6});
    // The cool-down of an ad entry, a bar under the button.
    auto* bar = RowPart("Time", l, {1, 0}, {-8, 4}, {170, 16});
    bar->AddComponent<engine::Image>()->SetColor(kShopBar);
    row->timeBarUI = bar->AddComponent<TimeBarUI>();
    row->timeBarUI->fillImage =
        RowPanel("TimeFill", bar->transform(), {0.5f, 0.5f}, {0, 0}, {168, 14}, kShopBarFill);
    row->timeBarUI->fillImage->SetType(engine::Image::Type::Filled);
    row->timeBarUI->fillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // Starts empty, and the bar itself starts hidden until SetTimeBarShown turns it on.
    row->timeBarUI->fillImage->SetFillAmount(0);
    row->timeBarUI->leftOfTimeText = RowLabel("TimeText", bar->transform(), {0.5f, 0.5f}, {0, 0},
                                              {168, 16}, engine::TextAnchor::MiddleCenter, 14);
    SetActiveIfDiffers(bar, false);
    // The contents of a pack, small icons in a line (a card moves them over its design).
    auto* contents = RowPart("PackContents", l, {0, 0}, {104, 4}, {360, 60});
    row->packItemIconContent = contents->transform();
    // Kept as a template rather than an object: UpdateUI makes one icon from it for each content
    // of a pack.
    row->packItemIcon = ItemIconTemplate(84);
}

}  // namespace

// --- ShopRowUI -----------------------------------------------------------------------------------

void ShopRowUI::RenameFor(int32_t shopId) {
    // Redraws of the same entry come often, and the names are rebuilt only when the id changes.
    if (namedFor_ == shopId) return;
    namedFor_ = shopId;
    const std::string base = "ShopRow" + std::to_string(shopId);
    const auto name = [&base](engine::Component* part, const char* suffix) {
        if (part) part->gameObject()->SetName(base + suffix);
    };
    gameObject()->SetName(base);
    name(nameText, "Name");
    name(descText, "Desc");
    name(heldText, "Held");
    name(limitedTxt, "Limited");
    name(timeBarUI, "Time");
    name(iconFrameBtn, "Icon");
    if (button) {
        name(button, "Button");
        // The price label is reached through the currency display, which may be absent; the helper
        // accepts the null.
        name(button->currencyUI ? button->currencyUI->valueText : nullptr, "Price");
    }
    // Lets a card name its additional parts from the same base.
    NameParts(base);
}

// Chooses the button's text from the way the entry is paid for. Only the free and ad cases also
// decide here whether it can be pressed.
void ShopRowUI::UpdatePurchaseButton(const ShopMaster& m) {
    if (!button) return;
    // Sets the button's own state and its enabled look together, so that the two do not drift
    // apart.
    const auto pressable = [this](bool on) {
        if (button->button) button->button->SetInteractable(on);
        button->UpdateEnableUI(on);
    };
    // Tested before the price type, since this entry shows the detail text whatever it costs.
    if (m.shopId == SolvaneConst::shopIdSevenAfPack) {
        button->UpdateCenteringText(hud::Localized("show-detail"));
        return;
    }
    switch (m.priceType) {
        case CurrencyType::Money:
            // Store prices have their own method because they also change later, when a discount
            // arrives, without a full redraw.
            UpdateIAPPrice();
            return;
        case CurrencyType::Free:
            button->UpdateCenteringText(hud::Localized("pay-free"));
            pressable(true);
            return;
        case CurrencyType::Ads: {
            const PlayData* play = hud::CurrentPlay();
            // An entry cools down for as long as its id is a key in the elapsed-time map; the time
            // stored there does not matter here.
            const bool cooling =
                play && play->shopId2elapsedMillisecs.contains(CryptoInt(m.shopId));
            const int32_t keys = play ? static_cast<int32_t>(play->magicKey) : 0;
            // A key lets the player past the cool-down. Cooling with 3 keys shows the key text
            // with 3 and stays pressable; cooling with 0 keys shows the ad text and is blocked;
            // when not cooling, the keys are not considered. Without play data the entry counts as
            // not cooling.
            if (cooling && keys > 0) {
                button->UpdateCenteringText(hud::LocalizedFormat("magic-key-text", {keys}));
                pressable(true);
            } else {
                button->UpdateCenteringText(hud::Localized("btn-view-ads"));
                pressable(!cooling);
            }
            return;
        }
        default:
            button->UpdateUI(m.CalcPrice(), m.priceType, m.eventId);
            return;
    }
}

void ShopRowUI::UpdateUI(const ShopMaster& m) {
    // Stored before anything else, because UpdateIAPPrice, reached through the purchase button
    // below, returns without drawing while master_ is null.
    master_ = &m;
    RenameFor(m.shopId);
    UpdatePurchaseButton(m);
    // Can be null; the held count below is then left alone.
    const RewardBase* reward = RowFindReward(m.rewardId);
    if (m.isPack) {
        // A repeated update shows each content once: the icons it made before go first.
        for (ItemIconUI* old : packIcons_)
            if (old) engine::Object::Destroy(old->gameObject());
        // The pointers must go along with the objects, or the next update would use destroyed
        // icons.
        packIcons_.clear();
        float x = 0;
        for (const PackContent& content : m.packContents) {
            auto* made = engine::Object::Instantiate<ItemIconUI>(packItemIcon, packItemIconContent);
            if (!made) break;
            engine::Transform* t = made->transform();
            t->SetLocalScale({kShopPackIconScale, kShopPackIconScale, 1});
            if (auto* rect = made->GetComponent<engine::RectTransform>()) {
                rect->SetAnchorMin({0, 0.5f});
                rect->SetAnchorMax({0, 0.5f});
                rect->SetPivot({0, 0.5f});
                rect->SetAnchoredPosition({x, 0});
                // Advances by the scaled width plus a gap of 4. Icons 84 wide take 84 * 0.7 + 4 =
                // 62.8 each, so they start at 0, 62.8 and 125.6.
                x += rect->sizeDelta().x * kShopPackIconScale + 4;
            }
            made->Setup(RowFindReward(content.rewardId), std::to_string(content.value), true, false,
                        false);
            packIcons_.push_back(made);
        }
        if (icon) icon->SetSprite(SpriteLoader::Load(m.iconKey()));
        SetActiveIfDiffers(iconFrameBtn, true);
        SetOnClickPackIcon(m);
        // A pack shows its framed icon only. The other branch does the reverse, so a row can
        // switch between the two kinds of entry.
        SetActiveIfDiffers(iconUI, false);
    } else {
        const bool soldierEntry = m.rewardType == RewardType::CharacterUnlock ||
                                  m.rewardType == RewardType::CharacterLock;
        // For the two character types the id within the type is what remains after taking off the
        // type's block: a reward id of type * TypeDigits + 12 gives 12. Other types pass -1.
        const int32_t general =
            soldierEntry ? m.rewardId - static_cast<int32_t>(m.rewardType) * RewardLogic::TypeDigits
                         : -1;
        if (iconUI) {
            SetActiveIfDiffers(iconUI, true);
            iconUI->Setup(reward, "", true, false, false, std::nullopt, general);
        }
        SetActiveIfDiffers(iconFrameBtn, false);
    }
    const auto [name, desc] = m.GetNameAndDesc();
    SetText(nameText, name);
    SetText(descText, desc);
    // Drawn only for entries that ask for it and whose reward was found; otherwise the held text
    // stays as it was.
    if (reward && m.showHeldNum) UpdateHeldNum(Utils::GetItemSize(*reward));
    // Set on each update, both on and off, so a row reused for another entry does not keep the
    // earlier setting.
    if (button) button->IsLongTap(m.resultType == ShopResultType::LevelAndEffect);
}

void ShopRowUI::UpdateIAPPrice() {
    // Does nothing before the first UpdateUI or for entries not paid with money, so it can be
    // called on any row when store prices change.
    if (!master_ || master_->priceType != CurrencyType::Money || !button) return;
    button->UpdateCenteringText(RowStorePrice(*master_));
}

void ShopRowUI::UpdateHeldNum(int64_t leftSize) {
    // The entry's own flag decides, so callers may pass counts to rows that do not display one.
    if (!master_ || !master_->showHeldNum) return;
    UpdateHeldText(hud::LocalizedFormat("unit-held-num", {leftSize}));
}

// A blank text hides the label rather than leaving an empty one, and a later text that is not
// blank brings it back.
void ShopRowUI::UpdateHeldText(const std::string& text) {
    const bool shown = !engine::IsBlank(text);
    SetActiveIfDiffers(heldText, shown);
    SetText(heldText, text);
}

void ShopRowUI::UpdateDesc(const std::string& text) {
    SetText(descText, text);
}

// Only hides the object. A later UpdateDesc changes the text but does not show it again.
void ShopRowUI::HideDesc() {
    SetActiveIfDiffers(descText, false);
}

void ShopRowUI::UpdateIconValueText(const std::string& value) {
    if (iconUI) iconUI->SetValueText(value);
}

void ShopRowUI::SetOnClickPackIcon(const ShopMaster& m) {
    const ShopMaster* entry = &m;
    ReplaceRowClick(iconFrameBtn, [entry] {
        // Readiness is tested at the moment of the press, not when the handler is set, so a row
        // drawn before the store was ready works once it is. Entries that need no store open their
        // details at once.
        if (!entry->IsIAP() || RowStoreReady()) {
            entry->CreateDetailPopup(nullptr, false);
            return;
        }
        actions::Toast("toast-payment-not-prepared", 2.0f);
    });
}

bool ShopRowUI::HasBadge() const {
    return button && button->hasBadge();
}

bool ShopRowUI::IsActiveInScene() const {
    // Reads the row's own flag rather than the hierarchy, so a row in a hidden list still counts
    // as active.
    return gameObject()->activeSelf();
}

bool ShopRowUI::IsShown() const {
    return gameObject()->activeSelf();
}

void ShopRowUI::SetShown(bool shown) {
    SetActiveIfDiffers(gameObject(), shown);
}

void ShopRowUI::SetInteractable(bool interactable) {
    if (button && button->button) button->button->SetInteractable(interactable);
}

void ShopRowUI::SetTimeBarTotal(int32_t totalMillisecs) {
    if (timeBarUI) timeBarUI->Setup(totalMillisecs);
}

void ShopRowUI::SetTimeBarShown(bool shown) {
    SetActiveIfDiffers(timeBarUI, shown);
}

void ShopRowUI::UpdateTimeBarLeft(int32_t elapsedMillisecs, int32_t totalMillisecs) {
    if (timeBarUI) timeBarUI->UpdateLeft(elapsedMillisecs, totalMillisecs);
}

void ShopRowUI::SetLimitedTextShown(bool shown) {
    SetActiveIfDiffers(limitedTxt, shown);
}

void ShopRowUI::SetLimitedText(DateTime endDate, DateTime now) {
    // The returned value is kept and handed back on the next call, so it must be stored each time.
    cachedLimitedValue = Utils::SetLimitedTimeLeft(limitedTxt, endDate - now, cachedLimitedValue);
}

void ShopRowUI::ShowBadge(ShopBadgeKind kind) {
    // Converts by number, so the values of ShopBadgeKind and BadgeSwitcher::BadgeType must stay in
    // step; reordering one alone would show the wrong badge.
    if (button) button->ShowBadge(static_cast<BadgeSwitcher::BadgeType>(kind));
}

void ShopRowUI::HideBadge() {
    if (button) button->HideBadge();
}

// --- ShopCardRowUI -------------------------------------------------------------------------------

void ShopCardRowUI::NameParts(const std::string& base) {
    if (bonusRibbon) bonusRibbon->SetName(base + "Ribbon");
    if (recommendBadge) recommendBadge->gameObject()->SetName(base + "Badge");
}

void ShopCardRowUI::UpdateUI(const ShopMaster& m) {
    // Must come first: it sets master_, without which UpdateBonusText returns at once.
    ShopRowUI::UpdateUI(m);
    UpdateBonusText();
    UpdateMainDesign(m);
}

// One ribbon serves two purposes, and a discount takes precedence over the entry's bonus.
void ShopCardRowUI::UpdateBonusText() {
    if (!master_) return;
    if (isDiscount) {
        const IAPManager* iap = RowStore();
        // Falls back to 0 percent without a store or an item id; the ribbon is still shown, as the
        // discount flag alone decides that.
        const int percent =
            iap && master_->purchaseItemId ? iap->GetDiscountPercent(*master_->purchaseItemId) : 0;
        SetText(bonusText, hud::LocalizedFormat("item-discount-display", {percent}));
    } else {
        // A bonus of 0 or less hides the ribbon, so a card that loses its discount does not keep
        // the old text. From 1 upwards the value is put into the text.
        if (master_->bonusDisp < 1) {
            SetActiveIfDiffers(bonusRibbon, false);
            return;
        }
        SetText(bonusText, hud::LocalizedFormat("item-bonus-display", {master_->bonusDisp}));
    }
    SetActiveIfDiffers(bonusRibbon, true);
}

void ShopCardRowUI::UpdateMainDesign(const ShopMaster& m) {
    // Cleared before the old design is destroyed, since these pointers lead into it. Each early
    // return below then leaves an empty list rather than stale entries.
    particles.clear();
    if (!designPlace) return;
    for (engine::Transform* child : designPlace->children())
        engine::Object::Destroy(child->gameObject());
    // A card without a design is a normal case and stays blank above the line; a name that cannot
    // be found is logged as an error.
    if (m.mainCardDesignTemplate.empty()) return;
    const engine::Template design = engine::Templates::Find(m.mainCardDesignTemplate);
    if (!design) {
        engine::Log::Error("ShopCardRowUI: no card design " + m.mainCardDesignTemplate);
        return;
    }
    engine::GameObject* made = engine::Object::Instantiate(design, designPlace);
    if (!made) return;
    particles = made->GetComponentsInChildren<engine::ParticleSystem>(true);
    // Effects start switched off and run only once SetParticlesActive turns them on, for example
    // through OnActivated.
    for (engine::ParticleSystem* p : particles) SetActiveIfDiffers(p, false);
}

// Null data means no recommendation: no badge type, no discount and the normal grade. That also
// resets a card that had one before.
void ShopCardRowUI::UpdateRecommendedUI(const RecommendedData* data) {
    const RecommendBadgeType badgeType = data ? data->badgeType : RecommendBadgeType::None;
    // Needs the server's data as well; a recommendation without it counts as not discounted.
    const bool discount = data && data->serverData && data->serverData->isDiscount;
    const bool changed = discount != isDiscount;
    // Stored before UpdateIAPPrice, which reads it to choose between the sale and the normal
    // display.
    isDiscount = discount;
    if (recommendBadge) recommendBadge->UpdateUI(badgeType);
    // The price is redrawn only when the discount flag flips. That redraw refreshes the ribbon
    // too.
    if (changed) UpdateIAPPrice();
    const ShopPanelGradeType grade = data ? data->CheckGradeType() : ShopPanelGradeType::Normal;
    const DefineManager* define = Mgr::DefineOrNull();
    if (backImage && define) {
        engine::SpritePtr sprite = define->GetShopGradeSprite(grade);
        // Without a sprite for the grade the current background stays, rather than being replaced
        // by nothing.
        if (sprite) backImage->SetSprite(std::move(sprite));
    }
}

void ShopCardRowUI::UpdateIAPPrice() {
    if (!master_ || master_->priceType != CurrencyType::Money || !button) return;
    // Both conditions are needed: while the store is not ready, a discounted entry is shown
    // without a sale price and strike line.
    const bool sale = isDiscount && RowStoreReady();
    if (sale) {
        button->HideText();
        SetActiveIfDiffers(discountLine, true);
        SetActiveIfDiffers(discountText, true);
        const IAPManager* iap = RowStore();
        // An entry without an item id clears the sale text, so the price of an earlier entry
        // cannot linger.
        SetText(discountText, master_->purchaseItemId
                                  ? iap->GetLocalizedSalePrice(*master_->purchaseItemId)
                                  : std::string());
    } else {
        // Undoes each step of the sale branch, since the same card can go from sale to normal.
        button->ShowText();
        SetActiveIfDiffers(discountLine, false);
        SetActiveIfDiffers(discountText, false);
    }
    button->UpdateCenteringText(RowStorePrice(*master_));
    // The ribbon's percentage comes from the store as well, so it is refreshed together with the
    // price.
    UpdateBonusText();
}

void ShopCardRowUI::SetParticlesActive(bool isActive) {
    for (engine::ParticleSystem* p : particles) SetActiveIfDiffers(p, isActive);
}

// For the moment the card comes into view: the badge width is fitted to its text and the design's
// effects are switched on.
void ShopCardRowUI::OnActivated() {
    AdjustRecommendBadge();
    SetParticlesActive(true);
}

void ShopCardRowUI::AdjustRecommendBadge() {
    if (recommendBadge) recommendBadge->AdjustWidthSize();
}

// --- ShopPackRowUI -------------------------------------------------------------------------------

void ShopPackRowUI::UpdateUI(const PackContent& packContent) {
    const RewardBase* reward = RowFindReward(packContent.rewardId);
    if (icon) icon->Setup(reward, "", true);
    // With an unknown reward the name and description keep their former text, while the amount is
    // still written and the line still shown.
    if (reward) {
        SetText(nameText, reward->name());
        // Artifacts take their description from GetDesc with 1; the other reward types use the
        // plain one.
        SetText(descText,
                reward->rewardType == RewardType::Artifact ? reward->GetDesc(1) : reward->desc());
    }
    SetText(unitText, hud::LocalizedFormat("unit-material", {packContent.value}));
    SetActiveIfDiffers(gameObject(), true);
}

// --- ShopRowUICreator ----------------------------------------------------------------------------

void ShopRowUICreator::Bind(ShopRowUI& row, const ShopMaster& m, const OnPressed& onPressed) {
    if (!row.button) return;
    const ShopMaster* entry = &m;
    row.button->onClick([onPressed, entry] {
        if (onPressed) onPressed(entry);
    });
}

// Only packs make use of the recommendation data; a plain entry goes on with its master alone. A
// missing master gives null, so callers must check the result.
ShopRowUI* ShopRowUICreator::CreateRow(const RecommendedData& data, engine::Transform* content,
                                       const OnPressed& onPressed) {
    if (!data.master) return nullptr;
    if (data.master->isPack) return CreateCardUI(data, content, onPressed);
    return CreateRow(*data.master, content, onPressed);
}

ShopCardRowUI* ShopRowUICreator::CreateCardUI(const RecommendedData& data,
                                              engine::Transform* content,
                                              const OnPressed& onPressed) {
    if (!data.master) return nullptr;
    auto* card = engine::Object::Instantiate<ShopCardRowUI>(templateCard, content);
    if (!card) return nullptr;
    // The entry is drawn first because UpdateRecommendedUI may redraw the price, which needs
    // master_. The other order would drop that redraw.
    card->UpdateUI(*data.master);
    Bind(*card, *data.master, onPressed);
    SetActiveIfDiffers(card->gameObject(), true);
    card->UpdateRecommendedUI(&data);
    return card;
}

// The route for an entry without recommendation data. The row belongs to the content object; the
// caller gets a borrowed pointer, or null if instantiation failed.
ShopRowUI* ShopRowUICreator::CreateRow(const ShopMaster& m, engine::Transform* content,
                                       const OnPressed& onPressed) {
    ShopRowUI* row = nullptr;
    if (m.isPack) {
        auto* card = engine::Object::Instantiate<ShopCardRowUI>(templateCard, content);
        // Resets badge, discount and background. No price is drawn at this point, as the card has
        // no entry yet; UpdateUI below does that with the discount already off.
        if (card) card->UpdateRecommendedUI(nullptr);
        row = card;
    } else {
        row = engine::Object::Instantiate<ShopRowUI>(templateRow, content);
    }
    if (!row) return nullptr;
    row->UpdateUI(m);
    Bind(*row, m, onPressed);
    SetActiveIfDiffers(row->gameObject(), true);
    return row;
}

void ShopRowUICreator::OnDestroy() {
    UIManager* ui = Mgr::UIOrNull();
    // Clears the registration only if it still points here, so a creator registered in the
    // meantime is not removed by the old one's end.
    if (ui && ui->shopUICreator == this) ui->shopUICreator = nullptr;
}

// --- templates -----------------------------------------------------------------------------------

engine::Transform* MakeShopRowScroll(engine::GameObject* view, engine::RectTransform* viewport,
                                     const std::string& contentName) {
    auto* contentObject = engine::GameObject::Create(contentName, view->transform());
    auto* contentRect = hud::AnchoredRect(contentObject, {0.5f, 1}, {0, 0}, {700, 0});
    auto* layout = contentObject->AddComponent<engine::VerticalLayoutGroup>();
    layout->SetSpacing(6);
    layout->SetPadding({10, 10, 6, 6});
    layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
    // The layout only places the children and leaves their sizes alone, so rows 104 high and cards
    // 236 high can share one list.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    // Derives the content height from the children, so adding or removing rows needs no sizing by
    // hand. Three rows of 104 with spacing 6 take 324, plus the vertical padding.
    contentObject->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetContent(contentRect);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    return contentObject->transform();
}

// The builder captures nothing and sets only what is the same for any entry; texts, price and the
// final name come with UpdateUI.
engine::Template ShopRowTemplate() {
    return engine::Template("ShopRow", []() -> engine::GameObject* {
        auto* root = engine::GameObject::Create("ShopRow");
        hud::AnchoredRect(root, {0.5f, 1}, {0, 0}, {kShopRowWidth, kShopRowHeight});
        root->AddComponent<engine::Image>()->SetColor(kShopRowColour);
        auto* row = root->AddComponent<ShopRowUI>();
        BuildRowParts(row, root);
        return root;
    });
}

engine::Template ShopCardTemplate() {
    return engine::Template("ShopCard", []() -> engine::GameObject* {
        // Carries the same name as a plain row, since RenameFor replaces it with the id's name on
        // the first update.
        auto* root = engine::GameObject::Create("ShopRow");
        hud::AnchoredRect(root, {0.5f, 1}, {0, 0}, {kShopRowWidth, kShopCardHeight});
        auto* card = root->AddComponent<ShopCardRowUI>();
        card->backImage = root->AddComponent<engine::Image>();
        card->backImage->SetColor(kShopRowColour);
        // The design fills the card above the line.
        card->designPlace = RowPart("Design", root->transform(), {0.5f, 1}, {0, 0},
                                    {kShopRowWidth, kShopCardHeight - kShopRowHeight})
                                ->transform();
        // Has to run before the rest, which moves the contents strip and attaches parts to the
        // button that it creates.
        BuildRowParts(card, root);
        // A pack's contents sit over the foot of its design, clear of the description.
        if (auto* contents = card->packItemIconContent->GetComponent<engine::RectTransform>()) {
            // Anchored to the line's top left corner with the pivot at the strip's own foot, so it
            // rises from there: 60 high at an offset of 4, it covers 108 to 168 of the card's 236.
            contents->SetAnchorMin({0, 1});
            contents->SetAnchorMax({0, 1});
            contents->SetPivot({0, 0});
            contents->SetAnchoredPosition({10, 4});
        }
        auto* ribbon =
            RowPanel("Ribbon", root->transform(), {0, 1}, {0, 0}, {200, 36}, kShopRibbonColour);
        card->bonusRibbon = ribbon->gameObject();
        card->bonusText = RowLabel("RibbonText", ribbon->transform(), {0.5f, 0.5f}, {0, 0},
                                   {196, 32}, engine::TextAnchor::MiddleCenter, 20);
        SetActiveIfDiffers(card->bonusRibbon, false);
        auto* badge = RowPanel("Badge", root->transform(), {1, 1}, {-6, -6}, {150, 34}, kShopWhite);
        card->recommendBadge = badge->gameObject()->AddComponent<RecommendBadge>();
        // The badge gets its background, rectangle and text before HideBadge is called on it
        // below.
        card->recommendBadge->badgeBg = badge;
        card->recommendBadge->areaRect = badge->GetComponent<engine::RectTransform>();
        card->recommendBadge->marginX = 24;
        card->recommendBadge->textUI =
            RowLabel("BadgeText", badge->transform(), {0.5f, 0.5f}, {0, 0}, {146, 30},
                     engine::TextAnchor::MiddleCenter, 18, {0.15f, 0.15f, 0.2f, 1});
        card->recommendBadge->HideBadge();
        // The sale price over the button, with the strike line over the normal one.
        engine::Transform* buttonT = card->button->transform();
        card->discountText = RowLabel("SalePrice", buttonT, {0.5f, 0}, {0, -20}, {166, 22},
                                      engine::TextAnchor::MiddleCenter, 18, kShopSaleColour);
        SetActiveIfDiffers(card->discountText, false);
        card->discountLine =
            RowPanel("Strike", buttonT, {0.5f, 0.5f}, {0, 0}, {120, 3}, kShopRibbonColour)
                ->gameObject();
        SetActiveIfDiffers(card->discountLine, false);
        return root;
    });
}

engine::Template ShopPackRowTemplate() {
    return engine::Template("ShopPackRow", []() -> engine::GameObject* {
        auto* root = engine::GameObject::Create("ShopPackRow");
        hud::AnchoredRect(root, {0.5f, 1}, {0, 0}, {560, 96});
        auto* row = root->AddComponent<ShopPackRowUI>();
        auto* iconObject = engine::Object::Instantiate(ItemIconTemplate(80), root->transform());
        // The icon is an instantiated template and may already have a rectangle, hence PlaceMade
        // rather than a plain placement.
        PlaceMade(iconObject, {0, 0.5f}, {8, 0}, {80, 80});
        row->icon = iconObject->GetComponent<ItemIconUI>();
        row->nameText = RowLabel("Name", root->transform(), {0, 1}, {100, -4}, {330, 30},
                                 engine::TextAnchor::MiddleLeft, 22);
        row->descText = RowLabel("Desc", root->transform(), {0, 1}, {100, -36}, {330, 54},
                                 engine::TextAnchor::UpperLeft, 16, kShopMuted);
        row->descText->SetEnableAutoSizing(true);
        row->unitText = RowLabel("Unit", root->transform(), {1, 0.5f}, {-8, 0}, {110, 30},
                                 engine::TextAnchor::MiddleRight, 22);
        return root;
    });
}

// Registers the creator with the UI manager last, once both templates are set. Without a manager
// the object is still built but is not registered; ShopRowUICreator::OnDestroy undoes the
// registration.
void BuildShopRowUICreator(engine::Transform* parent) {
    UIManager* ui = Mgr::UIOrNull();
    auto* go = engine::GameObject::Create("ShopRowUICreator", parent);
    auto* creator = go->AddComponent<ShopRowUICreator>();
    creator->templateRow = ShopRowTemplate();
    creator->templateCard = ShopCardTemplate();
    if (ui) ui->shopUICreator = creator;
}

}  // namespace solvane
