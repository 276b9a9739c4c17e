/*
 * Draws the shop menu as tab buttons with one scrolling list of rows per tab, and answers the
 * calls that fill and drive it. Build lays out the tabs and sizes the per-tab state, Setup hands
 * in the click callback, and CreateRows turns shop entries into rows that copy that callback, so
 * the calls belong in that order. Rows keep a pointer to their entry and redraw from it when their
 * tab is activated or a price or amount changes while the panel is open. currentIndex_ ties the
 * parts together: it picks the visible list and the rows to redraw.
 */
#include "screens/menu/ShopPanelStandIn.h"

#include <string>
#include <utility>

#include "app/screens/Screens.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizedComponents.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/RewardBase.h"
#include "masterdata/ShopTable.h"
#include "platform/VendorManagers.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// The distance from one row's top to the next. A row is drawn 4 shorter, so 40 high, which leaves
// the gap; CreateRows sizes the scroll content from the same value.
constexpr float kRowStep = 44;
constexpr float kTabsHeight = 46;
constexpr engine::Color kRowColour{0.2f, 0.24f, 0.34f, 1};
constexpr engine::Color kButtonColour{0.85f, 0.7f, 0.25f, 1};
constexpr engine::Color kBadgeColour{0.9f, 0.2f, 0.2f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
// Indexed by tab, so it needs a key for each tab Build makes. The order matters: diaHasBadge and
// otherHasBadge address tabs 1 and 3 by number.
constexpr const char* kTabKeys[] = {"shop-tab-pack", "shop-tab-dia", "shop-tab-func",
                                    "shop-tab-other"};

// The font size is 60% of the box height, so a label 30 high gets size 18. Raycasts are off so
// that a caption lying on a button does not take the press.
engine::Text* Label(engine::GameObject* parent, const std::string& name, engine::Vector2 anchor,
                    engine::Vector2 at, engine::Vector2 size, engine::TextAnchor align) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, at, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size.y * 0.6f);
    text->SetColor(kWhite);
    text->SetAlignment(align);
    text->SetRaycastTarget(false);
    return text;
}

// Created inactive, 2 inside the parent's top right corner. Showing and hiding only flip its
// active flag, which is also what the badge queries read back.
engine::GameObject* Badge(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, {1, 1}, {-2, -2}, {14, 14});
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(kBadgeColour);
    image->SetRaycastTarget(false);
    go->SetActive(false);
    return go;
}

std::string PriceText(const ShopMaster& m) {
    switch (m.priceType) {
        case CurrencyType::Money: {
            // A store price needs the store object, its initialisation and an item id. Until all
            // three hold the connecting text stands in, and a later refresh picks up the price.
            IAPManager* iap = Mgr::IAPOrNull();
            if (!iap || !iap->IsInitialized() || !m.purchaseItemId)
                return hud::Localized("shop-connecting");
            return iap->GetLocalizedPrice(*m.purchaseItemId);
        }
        case CurrencyType::Ads:
            return hud::Localized("shop-watch-ad");
        case CurrencyType::Free:
            return hud::Localized("shop-free");
        default:
            return m.CalcPrice().ToString() + " " + EnumName(m.priceType);
    }
}

// The entry's own name, else its reward's with the amount (most entries sell one reward).
std::string RowName(const ShopMaster& m) {
    std::string name = m.GetNameAndDesc().first;
    if (!name.empty()) return name;
    const IMasterLookup* lookup = MasterLookup::Get();
    // A pack, or an entry whose reward is not found, keeps the empty name and so draws a blank
    // label.
    const RewardBase* reward = lookup && !m.isPack ? lookup->FindRewardById(m.rewardId) : nullptr;
    if (!reward) return name;
    name = reward->name();
    // A total of 0 or 1 adds nothing; a total of 5 appends " x5".
    if (m.totalValue() > 1) name += " x" + std::to_string(m.totalValue());
    return name;
}

}  // namespace

// One drawn row: its objects live under the tab's panel and go with it.
class StandInShopRow : public IShopRowUI {
public:
    // The entry must not be null, and it must outlive the row, because both the row and its button
    // keep the pointer.
    StandInShopRow(engine::GameObject* tabPanel, const ShopMaster* m, int index,
                   const std::function<void(const ShopMaster*)>& onClick)
        : master_(m) {
        const std::string name = "ShopRow" + std::to_string(m->shopId);
        root_ = engine::GameObject::Create(name, tabPanel->transform());
        // Rows hang from the top centre of the list: row 0 starts at -4, row 1 at -48, row 2 at
        // -92.
        hud::AnchoredRect(root_, {0.5f, 1}, {0, -4 - kRowStep * static_cast<float>(index)},
                          {680, kRowStep - 4});
        root_->AddComponent<engine::Image>()->SetColor(kRowColour);
        rootRef_ = root_;
        // The columns are fixed offsets in a row 680 wide: name 8 to 238, held 244 to 314, time
        // 318 to 418, limited 420 to 520, button 524 to 674. Widening one means moving those after
        // it.
        nameText_ = Label(root_, name + "Name", {0, 0.5f}, {8, 0}, {230, 30},
                          engine::TextAnchor::MiddleLeft);
        held_ = Label(root_, name + "Held", {0, 0.5f}, {244, 0}, {70, 26},
                      engine::TextAnchor::MiddleLeft);
        time_ = Label(root_, name + "Time", {0, 0.5f}, {318, 0}, {100, 26},
                      engine::TextAnchor::MiddleLeft);
        limited_ = Label(root_, name + "Limited", {0, 0.5f}, {420, 0}, {100, 26},
                         engine::TextAnchor::MiddleLeft);
        auto* buttonObject = engine::GameObject::Create(name + "Button", root_->transform());
        hud::AnchoredRect(buttonObject, {1, 0.5f}, {-6, 0}, {150, 34});
        auto* image = buttonObject->AddComponent<engine::Image>();
        image->SetColor(kButtonColour);
        button_ = buttonObject->AddComponent<MyButton>();
        button_->SetTargetGraphic(image);
        const ShopMaster* entry = m;
        // The listener has its own copy of the callback, so a later Setup does not reach rows that
        // already exist.
        button_->onClick.AddListener([onClick, entry] {
            if (onClick) onClick(entry);
        });
        price_ = Label(buttonObject, name + "Price", {0.5f, 0.5f}, {0, 0}, {146, 28},
                       engine::TextAnchor::MiddleCenter);
        badge_ = Badge(buttonObject, name + "Badge");
        held_->gameObject()->SetActive(m->showHeldNum);
        time_->gameObject()->SetActive(false);
        limited_->gameObject()->SetActive(false);
        // Comes last because it writes to the name and price labels made above.
        UpdateUI(*m);
    }
    ~StandInShopRow() override {
        // The weak reference tells whether the object went with the panel first; destroying
        // through root_ would then use a dangling pointer.
        if (engine::GameObject* root = rootRef_.get()) engine::Object::Destroy(root);
    }

    const ShopMaster* master() const override { return master_; }
    // The row's own state: the panel and its tab lists hide and show as the player moves, and
    // their rows stay registered for the cool times and badges meanwhile.
    bool IsActiveInScene() const override { return root_->activeSelf(); }
    bool IsShown() const override { return root_->activeSelf(); }
    void SetShown(bool shown) override { hud::SetActiveIfDiffers(root_, shown); }
    void SetInteractable(bool interactable) override { button_->SetInteractable(interactable); }
    // This row shows the remaining time as text only, and UpdateTimeBarLeft receives the total on
    // each call, so there is nothing to store.
    void SetTimeBarTotal(int32_t totalMillisecs) override { (void)totalMillisecs; }
    void SetTimeBarShown(bool shown) override {
        hud::SetActiveIfDiffers(time_->gameObject(), shown);
    }
    void UpdateTimeBarLeft(int32_t elapsedMillisecs, int32_t totalMillisecs) override {
        // Widened to 64 bits before subtracting so that extreme values cannot overflow. A total of
        // 5000 with 7000 elapsed gives -2000, which is shown as zero.
        const int64_t left = static_cast<int64_t>(totalMillisecs) - elapsedMillisecs;
        hud::SetText(time_, Utils::ToColonSeparatedText(TimeSpan::FromMilliseconds(
                                static_cast<double>(left > 0 ? left : 0))));
    }
    void SetLimitedTextShown(bool shown) override {
        hud::SetActiveIfDiffers(limited_->gameObject(), shown);
    }
    void SetLimitedText(DateTime end, DateTime now) override {
        hud::SetText(limited_, Utils::ToColonSeparatedText(end - now));
    }
    // Draws from the entry passed in without adopting it; Refresh goes back to master_.
    void UpdateUI(const ShopMaster& m) override {
        hud::SetText(nameText_, RowName(m));
        hud::SetText(price_, PriceText(m));
    }
    void UpdateHeldNum(int64_t count) override { hud::SetText(held_, "x" + std::to_string(count)); }
    // All kinds look alike here, a plain coloured square.
    void ShowBadge(ShopBadgeKind kind) override {
        (void)kind;
        hud::SetActiveIfDiffers(badge_, true);
    }
    void HideBadge() override { hud::SetActiveIfDiffers(badge_, false); }
    // A hidden row does not count, even if its badge is on. Only the objects' own flags are read,
    // so rows of a tab that is not in view still answer.
    bool HasBadge() const { return badge_->activeSelf() && root_->activeSelf(); }
    void Refresh() { UpdateUI(*master_); }

private:
    const ShopMaster* master_;
    // Not owned through this pointer and not checked before use: apart from the destructor, the
    // methods need the row's object to be alive.
    engine::GameObject* root_ = nullptr;
    // The row's object, which may already be gone with the panel's.
    engine::WeakRef<engine::GameObject> rootRef_;
    engine::Text* nameText_ = nullptr;
    engine::Text* held_ = nullptr;
    engine::Text* time_ = nullptr;
    engine::Text* limited_ = nullptr;
    engine::Text* price_ = nullptr;
    engine::GameObject* badge_ = nullptr;
    MyButton* button_ = nullptr;
};

// Both are defined here rather than in the header because rows_ holds unique_ptr to
// StandInShopRow, which is a complete type only in this file.
ShopPanelStandIn::ShopPanelStandIn() = default;
ShopPanelStandIn::~ShopPanelStandIn() = default;

// Withdraws the panel from the screen registry so that it is not reached there after its
// destruction.
void ShopPanelStandIn::OnDestroy() {
    Screens::Clear<IShopListUI>(this);
}

// Must run once only: the tab vectors are appended to, so a second run would add a second set of
// tabs and break the match between index and tab.
void ShopPanelStandIn::Build() {
    engine::GameObject* panel = gameObject();
    rows_.resize(kTabCount);
    dirtyArtifactChanged_.assign(kTabCount, false);
    for (int i = 0; i < kTabCount; ++i) {
        const std::string name = "ShopTab" + std::to_string(i);
        auto* tab = engine::GameObject::Create(name, panel->transform());
        // Tabs are 164 wide at a step of 172, which leaves gaps of 8: tab 0 starts at 8 and tab 3
        // at 524.
        hud::AnchoredRect(tab, {0, 1}, {8 + 172.0f * static_cast<float>(i), -4}, {164, 38});
        auto* image = tab->AddComponent<engine::Image>();
        image->SetColor(kButtonColour);
        auto* button = tab->AddComponent<MyButton>();
        button->SetTargetGraphic(image);
        button->onClick.AddListener([this, i] { OnToggled(i); });
        // Resolved when shown, in the language of the launch.
        Label(tab, name + "Caption", {0.5f, 0.5f}, {0, 0}, {160, 30},
              engine::TextAnchor::MiddleCenter)
            ->gameObject()
            ->AddComponent<LocalizedText>()
            ->key = kTabKeys[i];
        tabBadges_.push_back(Badge(tab, name + "Badge"));
        // Below the tabs, the tab's rows scroll vertically, clipped to the panel.
        auto* list =
            engine::GameObject::Create("ShopTabPanel" + std::to_string(i), panel->transform());
        auto* rect = list->AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        // Stretched over the panel but 46 shorter. Moving the centre down by 23 takes the whole
        // cut from the top, where the tab buttons are.
        rect->SetSizeDelta({0, -kTabsHeight});
        rect->SetAnchoredPosition({0, -kTabsHeight / 2});
        list->AddComponent<engine::RectMask2D>();
        auto* content =
            engine::GameObject::Create("ShopTabContent" + std::to_string(i), list->transform());
        // The height starts at 0 and is set by CreateRows once the number of rows is known.
        auto* contentRect = hud::AnchoredRect(content, {0.5f, 1}, {0, 0}, {700, 0});
        auto* scroll = list->AddComponent<engine::ScrollRect>();
        scroll->SetContent(contentRect);
        scroll->SetViewport(rect);
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
        // Matches the initial currentIndex_ of 0.
        list->SetActive(i == 0);
        tabPanels_.push_back(list);
        tabContents_.push_back(content);
    }
}

void ShopPanelStandIn::Show() {
    gameObject()->SetActive(true);
}

void ShopPanelStandIn::HideInstantly() {
    gameObject()->SetActive(false);
}

void ShopPanelStandIn::OnActive() {
    OnActivated(currentIndex_);
}

bool ShopPanelStandIn::IsOpen() const {
    // Looks at the whole hierarchy, so a hidden parent also makes the panel count as closed.
    return gameObject()->activeInHierarchy();
}

// The index is stored and the lists are switched before the rows refresh, and the outside callback
// runs last, so it already sees the new tab through currentIndex.
void ShopPanelStandIn::OnToggled(int index) {
    if (index < 0 || index >= kTabCount) return;
    currentIndex_ = index;
    for (int i = 0; i < static_cast<int>(tabPanels_.size()); ++i)
        hud::SetActiveIfDiffers(tabPanels_[static_cast<std::size_t>(i)], i == index);
    OnActivated(index);
    if (onToggled_) onToggled_(index);
}

void ShopPanelStandIn::OnActivated(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    dirtyArtifactChanged_[static_cast<std::size_t>(tab)] = false;
    RefreshRows(tab);
}

// Indexes rows_ directly, so Build must have run and the caller must pass a valid tab.
void ShopPanelStandIn::RefreshRows(int tab) {
    for (auto& row : rows_[static_cast<std::size_t>(tab)]) row->Refresh();
}

void ShopPanelStandIn::OnItemOrCurrencyChanged() {
    // A closed panel skips the work; OnActive refreshes the current tab later.
    if (IsOpen()) RefreshRows(currentIndex_);
}

// True as soon as one tab button carries a badge.
bool ShopPanelStandIn::OnUpdate() {
    for (int i = 0; i < static_cast<int>(tabBadges_.size()); ++i)
        if (tabBadges_[static_cast<std::size_t>(i)]->activeSelf()) return true;
    return false;
}

void ShopPanelStandIn::Setup(std::function<void(const ShopMaster*)> onClick,
                             std::function<bool(const ShopMaster&)> canPurchase) {
    onClick_ = std::move(onClick);
    canPurchase_ = std::move(canPurchase);
}

void ShopPanelStandIn::SetOnToggled(std::function<void(int)> onToggled) {
    onToggled_ = std::move(onToggled);
}

void ShopPanelStandIn::CreateRows(int tab, const std::vector<RecommendedData>& records) {
    std::vector<const ShopMaster*> masters;
    for (const RecommendedData& r : records) masters.push_back(r.master);
    CreateRows(tab, masters);
}

void ShopPanelStandIn::CreateRows(int tab, const std::vector<const ShopMaster*>& masters) {
    // An empty rows_ means that Build has not run yet, so there is no list to fill.
    if (tab < 0 || tab >= kTabCount || rows_.empty()) return;
    auto& list = rows_[static_cast<std::size_t>(tab)];
    // Destroys the old rows, so pointers handed out earlier by rows() for this tab are invalid
    // from here on.
    list.clear();

    engine::GameObject* content = tabContents_[static_cast<std::size_t>(tab)];
    int index = 0;
    // The index advances only for entries that are not null, so a null leaves no gap: A, null, B
    // land in places 0 and 1.
    for (const ShopMaster* m : masters)
        if (m) list.push_back(std::make_unique<StandInShopRow>(content, m, index++, onClick_));
    // Keeps the width and fits the height to the rows: three rows give 8 + 132 = 140, and an empty
    // list gives 8.
    if (auto* rt = content->GetComponent<engine::RectTransform>())
        rt->SetSizeDelta({rt->sizeDelta().x, 8 + kRowStep * static_cast<float>(index)});
}

// The pointers are borrowed and last until the tab is filled again or the panel goes. An unknown
// tab gives an empty vector.
std::vector<IShopRowUI*> ShopPanelStandIn::rows(int tab) {
    std::vector<IShopRowUI*> out;
    if (tab < 0 || tab >= static_cast<int>(rows_.size())) return out;
    for (auto& row : rows_[static_cast<std::size_t>(tab)]) out.push_back(row.get());
    return out;
}

void ShopPanelStandIn::ShowBadge(int tab, ShopBadgeKind kind) {
    (void)kind;
    if (tab >= 0 && tab < static_cast<int>(tabBadges_.size()))
        hud::SetActiveIfDiffers(tabBadges_[static_cast<std::size_t>(tab)], true);
}

void ShopPanelStandIn::HideBadge(int tab) {
    if (tab >= 0 && tab < static_cast<int>(tabBadges_.size()))
        hud::SetActiveIfDiffers(tabBadges_[static_cast<std::size_t>(tab)], false);
}

// Looks at the rows' own badges, not at the badge on the tab button, which ShowBadge and HideBadge
// set separately.
bool ShopPanelStandIn::TabHasBadge(int tab) const {
    if (tab < 0 || tab >= static_cast<int>(rows_.size())) return false;
    for (const auto& row : rows_[static_cast<std::size_t>(tab)])
        if (row->HasBadge()) return true;
    return false;
}

bool ShopPanelStandIn::diaHasBadge() const {
    return TabHasBadge(1);
}

bool ShopPanelStandIn::otherHasBadge() const {
    return TabHasBadge(3);
}

void ShopPanelStandIn::UpdateCoin(const BigInteger& coins) {
    (void)coins;  // the coin row is the Dia tab's own entry; its price text is refreshed
    if (IsOpen()) RefreshRows(1);
}

// The arguments are not needed, since each row of tab 3 works out its price text again from its
// entry.
void ShopPanelStandIn::UpdateSkillRecoveryPrice(const BigInteger& price, bool anyCooling) {
    (void)price;
    (void)anyCooling;
    if (IsOpen()) RefreshRows(3);
}

void ShopPanelStandIn::MarkArtifactChanged(bool refreshNow) {
    // Marks each tab; OnActivated clears the mark of the tab it refreshes, so with refreshNow the
    // current tab ends up unmarked and the others stay marked.
    for (std::size_t i = 0; i < dirtyArtifactChanged_.size(); ++i) dirtyArtifactChanged_[i] = true;
    if (refreshNow) OnActivated(currentIndex_);
}

}  // namespace solvane
