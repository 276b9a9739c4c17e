/*
 * Runs a tabbed shop panel whose tabs each own a scrolling list of purchasable rows. The panel
 * passes calls from the menu and the shop flow to a list picked by tab index, and the list passes
 * them to its rows. A list gets its rows either by a rebuild, which destroys the old ones, or by
 * an update in place, which reuses them by shop id; both end in a refresh pass that decides
 * visibility, prices and descriptions. A changed artifact sets a dirty flag on the lists, so a
 * hidden tab catches up when it is activated. The builder has to run first, then Setup with the
 * callbacks, and then the rows can be created, since each row is given the purchase callback as it
 * is made.
 */
#include "screens/menu/ShopListUI.h"

#include <string>
#include <utility>

#include "app/UIManager.h"
#include "app/screens/Screens.h"
#include "app/usecases/UseCase_RecommendItem.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardBase.h"
#include "masterdata/ShopTable.h"
#include "save/PlayData.h"
#include "screens/menu/ShopRows.h"
#include "ui/Badges.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"
#include "ui/ToggleGroups.h"

namespace solvane {

using hud::SetActiveIfDiffers;

namespace {

// Taken off the height of every list, which also moves down by half of it.
constexpr float kShopListTabsHeight = 46;
constexpr engine::Color kShopListTabColour{0.85f, 0.7f, 0.25f, 1};
constexpr engine::Color kShopListWhite{1, 1, 1, 1};
// Indexed by tab, so the order has to match the lists in BuildShopListUI, and there must be at
// least IShopListUI::kTabCount entries.
constexpr const char* kShopListTabKeys[] = {"shop-tab-pack", "shop-tab-dia", "shop-tab-func",
                                            "shop-tab-other"};

// Null while there is no UI manager; the lists then make no new rows but still record their
// masters.
ShopRowUICreator* ShopListCreator() {
    UIManager* ui = Mgr::UIOrNull();
    return ui ? ui->shopUICreator : nullptr;
}

const RewardBase* ShopListFindReward(int32_t rewardId) {
    const IMasterLookup* lookup = MasterLookup::Get();
    return lookup ? lookup->FindRewardById(rewardId) : nullptr;
}

}  // namespace

// --- ShopInnerListUI -----------------------------------------------------------------------------

void ShopInnerListUI::Setup(std::function<void(const ShopMaster*)> onPressedCallback,
                            std::function<bool(const ShopMaster&)> canPurchasePredicate) {
    onPressed = std::move(onPressedCallback);
    canPurchase = std::move(canPurchasePredicate);
    // Only the pointers are dropped here. The row objects stay under `content` until BeginRows
    // destroys them.
    rows.clear();
    shopId2row.clear();
}

// Empties everything that points at rows before new ones are made. The dirty flag can go too,
// because both callers finish with a full refresh.
void ShopInnerListUI::BeginRows() {
    dirtyArtifactChanged = false;
    rows.clear();
    shopId2row.clear();
    // The old rows go at the frame's end: nothing may reach them through a cached pointer.
    ForgetRows();
    if (content)
        for (engine::Transform* child : content->children())
            engine::Object::Destroy(child->gameObject());
}

// Skips a null row or one without a master, as the map needs its shop id. If two rows share an id,
// `rows` keeps both while the map keeps the later one.
void ShopInnerListUI::AddRow(ShopRowUI* row) {
    if (!row || !row->master()) return;
    rows.push_back(row);
    shopId2row[row->master()->shopId] = row;
}

// `list` must not be this object's own `masters`, which is cleared before `list` is read. The
// closing full refresh hides the entries that `canPurchase` refuses, so rows are made for those as
// well.
void ShopInnerListUI::CreateRows(const std::vector<const ShopMaster*>& list) {
    masters.clear();
    for (const ShopMaster* m : list)
        if (m) masters.push_back(m);
    BeginRows();
    if (ShopRowUICreator* creator = ShopListCreator())
        for (const ShopMaster* m : masters) AddRow(creator->CreateRow(*m, content, onPressed));
    OnItemOrCurrencyChanged(false);
}

// Works like the other overload, but hands the whole record to the creator, so that a row can use
// more than its master.
void ShopInnerListUI::CreateRows(const std::vector<RecommendedData>& dataList) {
    masters.clear();
    for (const RecommendedData& data : dataList)
        if (data.master) masters.push_back(data.master);
    BeginRows();
    if (ShopRowUICreator* creator = ShopListCreator())
        for (const RecommendedData& data : dataList)
            if (data.master) AddRow(creator->CreateRow(data, content, onPressed));
    OnItemOrCurrencyChanged(false);
}

// Reuses rows through `shopId2row`, which also keeps the rows of entries that have left the list,
// hidden, for their return. With rows A, B, C and new data C, D, A, row B is hidden, D is created,
// and the children end up as B, C, D, A.
void ShopInnerListUI::UpdateUI(const std::vector<RecommendedData>& dataList) {
    masters.clear();
    for (const RecommendedData& data : dataList)
        if (data.master) masters.push_back(data.master);
    dirtyArtifactChanged = false;
    // `rows` restarts empty and takes the entries of this update alone, so later refreshes pass
    // over the rows hidden below.
    rows.clear();
    for (auto& [id, row] : shopId2row) SetActiveIfDiffers(row->gameObject(), false);
    ShopRowUICreator* creator = ShopListCreator();
    for (const RecommendedData& data : dataList) {
        if (!data.master) continue;
        ShopRowUI* row = nullptr;
        if (auto it = shopId2row.find(data.master->shopId); it != shopId2row.end()) {
            row = it->second;
            // Undoes the hiding above. A row the purchase rules refuse is hidden again by the
            // refresh at the end.
            SetActiveIfDiffers(row->gameObject(), true);
            if (auto* card = dynamic_cast<ShopCardRowUI*>(row)) card->UpdateRecommendedUI(&data);
        } else if (creator) {
            row = creator->CreateRow(data, content, onPressed);
            if (row) shopId2row[data.master->shopId] = row;
        }
        if (!row) continue;
        rows.push_back(row);
        // Moving each row to the end in data order leaves the shown rows in the order of
        // `dataList`, whatever their order was before.
        row->transform()->SetAsLastSibling();
    }
    OnItemOrCurrencyChanged(false);
}

// Treats the owned amount of the reward as its level. At level 3 of 5 the row offers the price and
// describes level 4, for an artifact as the step from 3 to 4; at level 5 it describes level 5 and
// reads as sold out.
void ShopInnerListUI::RefreshArtifactRow(ShopRowUI& row, const ShopMaster& m) {
    const RewardBase* reward = ShopListFindReward(m.rewardId);
    const PlayData* play = hud::CurrentPlay();
    const int32_t level = play ? play->GetSize(m.rewardId) : 0;
    const IMasterLookup* lookup = MasterLookup::Get();
    const ShopArtifactMaster* shopArtifact =
        lookup ? lookup->FindShopArtifactByRewardId(m.rewardId) : nullptr;
    // Without a shop entry for the artifact the maximum is 0, so even level 0 takes the sold-out
    // branch.
    const int32_t maxLevel = shopArtifact ? shopArtifact->maxLevel : 0;
    if (level < maxLevel) {
        if (row.button) row.button->UpdateUI(m.CalcPrice(), m.priceType, m.eventId);
        if (reward) {
            const auto* artifact = dynamic_cast<const ArtifactMaster*>(reward);
            row.UpdateDesc(artifact ? artifact->GetLevelUpDesc(level, level + 1)
                                    : reward->GetDesc(level + 1));
        }
    } else {
        if (reward) row.UpdateDesc(reward->GetDesc(level));
        if (row.button) row.button->UpdateSoldOut();
    }
    if (m.showHeldNum && reward) row.UpdateHeldNum(Utils::GetItemSize(*reward));
}

// With `onlyDirty`, touches just the rows unlocked by owning an artifact, and those only if the
// dirty flag is set; otherwise it goes through all rows.
void ShopInnerListUI::OnItemOrCurrencyChanged(bool onlyDirty) {
    const PlayData* play = hud::CurrentPlay();
    const bool adsRemoved = play && (play->flag.IsTrue(FlagType::ShopRemoveAds) ||
                                     play->flag.IsTrue(FlagType::NoLimitAdsRemoved));
    for (ShopRowUI* row : rows) {
        const ShopMaster* m = row->master();
        if (!m) continue;
        if (onlyDirty && !(dirtyArtifactChanged && m->unlockType == ShopUnlockType::HasArtifact))
            continue;
        if (canPurchase && !canPurchase(*m)) {
            SetActiveIfDiffers(row->gameObject(), false);
            // Remembers that this pass hid the row. Rows made inactive elsewhere lack the mark, so
            // the step below does not show them by mistake.
            row->hiddenByList = true;
            continue;
        }
        if (row->hiddenByList) {
            SetActiveIfDiffers(row->gameObject(), true);
            row->hiddenByList = false;
        }
        // The epic key is an artifact reward without the level handling, so it falls through to
        // the plain steps below. Other artifact rows are finished here, their held number
        // included.
        if (m->rewardType == RewardType::Artifact && m->shopId != SolvaneConst::shopIdKeyEpic) {
            RefreshArtifactRow(*row, *m);
            continue;
        }
        // Comes after the step that shows marked rows again, so an ad removal already owned ends
        // each full pass hidden. Should the flags be cleared, the next full pass brings the row
        // back.
        if (m->rewardType == RewardType::RemoveAds && adsRemoved) {
            SetActiveIfDiffers(row->gameObject(), false);
            row->hiddenByList = true;
        }
        if (m->showHeldNum)
            if (const RewardBase* reward = ShopListFindReward(m->rewardId))
                row->UpdateHeldNum(Utils::GetItemSize(*reward));
    }
    // A full pass clears the flag as well, since it has just refreshed the artifact rows too.
    dirtyArtifactChanged = false;
}

// The rows are activated first; then the pass catches up on an artifact change marked while the
// tab was hidden.
void ShopInnerListUI::OnActivated() {
    for (ShopRowUI* row : rows) row->OnActivated();
    OnItemOrCurrencyChanged(true);
}

void ShopInnerListUI::OnDeactivated() {
    for (ShopRowUI* row : rows) row->OnHidden();
}

void ShopInnerListUI::OnOverlayAdded(OverlayUI* ui) {
    for (ShopRowUI* row : rows) row->OnOverlayAdded(ui);
}

void ShopInnerListUI::OnOverlayHidden(OverlayUI* ui) {
    for (ShopRowUI* row : rows) row->OnOverlayHidden(ui);
}

void ShopInnerListUI::UpdateIAPPrice() {
    for (ShopRowUI* row : rows)
        if (row->master() && row->master()->priceType == CurrencyType::Money) row->UpdateIAPPrice();
}

void ShopInnerListUI::OnUpdate() {
    for (ShopRowUI* row : rows)
        if (row->button) row->button->OnUpdate();
}

// Searches `rows`, not the map, so an entry dropped by UpdateUI is not found although its hidden
// row still exists.
ShopRowUI* ShopInnerListUI::FindRow(int32_t shopId) const {
    for (ShopRowUI* row : rows)
        if (row->master() && row->master()->shopId == shopId) return row;
    return nullptr;
}

// --- the lists with cached rows ------------------------------------------------------------------

namespace {

// The cached row, looked up again while none was found.
ShopRowUI* ShopListCached(engine::WeakRef<ShopRowUI>& cache, ShopRowUI* found) {
    // `found` is worked out before this call, so the callers test the cache themselves first to
    // save the search through the rows.
    if (ShopRowUI* row = cache.get()) return row;
    // Storing a null result is harmless: the cache still reads as empty and the next call searches
    // again.
    cache = found;
    return found;
}

}  // namespace

ShopRowUI* ShopDiaInnerListUI::coinRow() {
    if (ShopRowUI* row = coinRow_.get()) return row;
    return ShopListCached(coinRow_, FindRow(SolvaneConst::shopIdBuyCoin));
}

bool ShopDiaInnerListUI::hasBadge() {
    ShopRowUI* row = adsDiaRow_.get();
    if (!row) row = ShopListCached(adsDiaRow_, FindRow(SolvaneConst::shopIdAdsDia));
    return row && row->HasBadge();
}

// Does nothing while the list has no buy-coin row, so a coin update may come before the rows are
// created.
void ShopDiaInnerListUI::UpdateCoin(const BigInteger& newValue) {
    ShopRowUI* row = coinRow();
    if (!row || !row->master()) return;
    row->UpdateDesc(MasterText::Format(row->master()->descKey(), {newValue.ToReadableString()}));
}

// Called by BeginRows while the old rows are still alive, when a weak reference would still return
// them. Once emptied, the next lookup finds the new row.
void ShopDiaInnerListUI::ForgetRows() {
    coinRow_ = nullptr;
    adsDiaRow_ = nullptr;
}

ShopRowUI* ShopOtherInnerListUI::skillRecoveryRow() {
    if (ShopRowUI* row = skillRecoveryRow_.get()) return row;
    return ShopListCached(skillRecoveryRow_, FindRow(SolvaneConst::shopIdSkillRecovery));
}

bool ShopOtherInnerListUI::hasBadge() {
    ShopRowUI* row = adsRouletteRow_.get();
    if (!row) row = ShopListCached(adsRouletteRow_, FindRow(SolvaneConst::shopIdAdsRoulette));
    return row && row->HasBadge();
}

void ShopOtherInnerListUI::UpdateSkillRecoveryPrice(int32_t newPrice, bool isActive) {
    ShopRowUI* row = skillRecoveryRow();
    if (!row || !row->button) return;
    // The state goes both to the inner button and to the price button around it, so the two have
    // to be set together.
    if (row->button->button) row->button->button->SetInteractable(isActive);
    row->button->UpdateEnableUI(isActive);
    row->button->UpdatePriceValue(newPrice);
}

void ShopOtherInnerListUI::ForgetRows() {
    skillRecoveryRow_ = nullptr;
    adsRouletteRow_ = nullptr;
}

// --- ShopListUI ----------------------------------------------------------------------------------

ShopInnerListUI* ShopListUI::List(int index) const {
    // An index out of range gives null, and callers take that as nothing to do. This also covers
    // calls made before the lists are built.
    if (index < 0 || index >= static_cast<int>(innerPanels.size())) return nullptr;
    return innerPanels[static_cast<std::size_t>(index)];
}

// The fixed indices here and in the next two accessors follow the order of `innerPanels`. A list
// of another type at that place gives null.
ShopPackInnerListUI* ShopListUI::packListUI() const {
    return dynamic_cast<ShopPackInnerListUI*>(List(0));
}

ShopDiaInnerListUI* ShopListUI::currencyListUI() const {
    return dynamic_cast<ShopDiaInnerListUI*>(List(1));
}

ShopOtherInnerListUI* ShopListUI::otherListUI() const {
    return dynamic_cast<ShopOtherInnerListUI*>(List(3));
}

void ShopListUI::OnDestroy() {
    Screens::Clear<IShopListUI>(this);
}

void ShopListUI::Setup(std::function<void(const ShopMaster*)> onPurchase,
                       std::function<bool(const ShopMaster&)> canPurchase) {
    if (toggleGroup) {
        // The callback is held by the toggle group, so it keeps a weak reference and does nothing
        // once the panel is gone.
        engine::WeakRef<ShopListUI> self = this;
        toggleGroup->onClick = [self](int32_t i) {
            if (ShopListUI* panel = self.get()) panel->OnToggled(i);
        };
        toggleGroup->Setup();
    }
    currentIndex_ = 0;
    for (ShopInnerListUI* list : innerPanels)
        if (list) list->Setup(onPurchase, canPurchase);
    for (int i = 0; i < static_cast<int>(innerPanels.size()); ++i)
        if (ShopInnerListUI* list = List(i)) SetActiveIfDiffers(list->canvas, i == 0);
    // Selects the first tab without running OnToggled, so Setup neither activates a list nor calls
    // the handler. The index, the visible list and the toggle all agree on tab 0.
    if (toggleGroup) toggleGroup->SetActiveToggleWithoutCallback(0);
}

void ShopListUI::SetOnToggled(std::function<void(int)> handler) {
    onToggled = std::move(handler);
}

// Creates nothing: it only matches the pack list's visibility to the current tab.
void ShopListUI::CreatePackInnerPanel() {
    if (ShopInnerListUI* list = List(0)) SetActiveIfDiffers(list->canvas, currentIndex_ == 0);
}

void ShopListUI::UpdateIAPPrice() {
    for (ShopInnerListUI* list : innerPanels)
        if (list) list->UpdateIAPPrice();
}

// Going from tab 0 to 2 calls the handler with 2, deactivates list 0, stores 2, then shows and
// activates list 2. The handler runs before the index changes, so currentIndex() still gives it
// the old tab. Tapping the current tab again skips the deactivation but activates the list once
// more.
void ShopListUI::OnToggled(int newIndex) {
    if (onToggled) onToggled(newIndex);
    if (newIndex != currentIndex_)
        if (ShopInnerListUI* current = List(currentIndex_)) current->OnDeactivated();
    currentIndex_ = newIndex;
    for (int i = 0; i < static_cast<int>(innerPanels.size()); ++i) {
        ShopInnerListUI* list = List(i);
        if (!list) continue;
        SetActiveIfDiffers(list->canvas, i == newIndex);
        if (i == newIndex) list->OnActivated();
    }
}

void ShopListUI::Show() {
    gameObject()->SetActive(true);
}

void ShopListUI::HideInstantly() {
    gameObject()->SetActive(false);
}

// Also false while a parent is inactive, even if the panel itself is switched on.
bool ShopListUI::IsOpen() const {
    return gameObject()->activeInHierarchy();
}

// The full refresh comes first and clears the dirty flag, so the list's activation does not
// refresh the artifact rows a second time.
void ShopListUI::OnActive() {
    OnItemOrCurrencyChanged();
    if (ShopInnerListUI* list = List(currentIndex_)) list->OnActivated();
}

void ShopListUI::OnDeactive() {
    if (ShopInnerListUI* list = List(currentIndex_)) list->OnDeactivated();
}

// The menu hook does not say which overlay it was, so the rows receive null here and in
// OnOverlayHidden.
void ShopListUI::OnOverlayAdded() {
    if (ShopInnerListUI* list = List(currentIndex_)) list->OnOverlayAdded(nullptr);
}

void ShopListUI::OnOverlayHidden() {
    if (ShopInnerListUI* list = List(currentIndex_)) list->OnOverlayHidden(nullptr);
}

void ShopListUI::OnItemOrCurrencyChanged() {
    OnItemOrCurrencyChanged(currentIndex_);
}

void ShopListUI::OnItemOrCurrencyChanged(int index) {
    if (ShopInnerListUI* list = List(index)) list->OnItemOrCurrencyChanged(false);
}

// Badges are gathered even while the panel is closed, because the result is needed then too; the
// buttons' long taps run only while it is open.
bool ShopListUI::OnUpdate() {
    bool badge = false;
    for (int i = 0; i < static_cast<int>(innerPanels.size()); ++i)
        if (toggleGroup && toggleGroup->HasBadge(i)) badge = true;
    if (IsOpen())
        if (ShopInnerListUI* list = List(currentIndex_)) list->OnUpdate();
    return badge;
}

void ShopListUI::CreateRows(int tab, const std::vector<RecommendedData>& records) {
    if (ShopInnerListUI* list = List(tab)) list->CreateRows(records);
}

void ShopListUI::CreateRows(int tab, const std::vector<const ShopMaster*>& masters) {
    if (ShopInnerListUI* list = List(tab)) list->CreateRows(masters);
}

// Keeps the existing pack rows and reorders them, unlike CreateRows, which destroys and rebuilds
// them.
void ShopListUI::UpdatePackRows(const std::vector<RecommendedData>& records) {
    if (ShopInnerListUI* list = List(0)) list->UpdateUI(records);
    CreatePackInnerPanel();
}

// Returns a copy of the pointers, including rows hidden by the purchase rules. They must not be
// kept past the next CreateRows for that tab, which destroys the rows.
std::vector<IShopRowUI*> ShopListUI::rows(int tab) {
    std::vector<IShopRowUI*> out;
    if (ShopInnerListUI* list = List(tab))
        for (ShopRowUI* row : list->rows) out.push_back(row);
    return out;
}

void ShopListUI::OnActivated(int tab) {
    if (ShopInnerListUI* list = List(tab)) list->OnActivated();
}

void ShopListUI::ShowBadge(int tab, ShopBadgeKind kind) {
    // Converts by number, so ShopBadgeKind and BadgeSwitcher::BadgeType have to keep matching
    // values.
    if (toggleGroup) toggleGroup->ShowBadge(tab, static_cast<BadgeSwitcher::BadgeType>(kind));
}

void ShopListUI::HideBadge(int tab) {
    if (toggleGroup) toggleGroup->HideBadge(tab);
}

// Asks the row itself, not the badge on the tab, so the answer does not depend on ShowBadge or
// HideBadge.
bool ShopListUI::diaHasBadge() const {
    ShopDiaInnerListUI* list = currencyListUI();
    return list && list->hasBadge();
}

bool ShopListUI::otherHasBadge() const {
    ShopOtherInnerListUI* list = otherListUI();
    return list && list->hasBadge();
}

void ShopListUI::UpdateCoin(const BigInteger& coins) {
    if (ShopDiaInnerListUI* list = currencyListUI()) list->UpdateCoin(coins);
}

void ShopListUI::UpdateSkillRecoveryPrice(const BigInteger& price, bool isActive) {
    // The price is narrowed to 32 bits for the button, so it has to fit in that range.
    if (ShopOtherInnerListUI* list = otherListUI())
        list->UpdateSkillRecoveryPrice(static_cast<int32_t>(price.Value()), isActive);
}

// Marks every list but refreshes at most the current one; the others wait for their activation.
// Without `refreshNow` the current list waits as well, until its next refresh or activation.
void ShopListUI::MarkArtifactChanged(bool refreshNow) {
    for (ShopInnerListUI* list : innerPanels)
        if (list) list->SetArtifactDirty(true);
    if (refreshNow)
        if (ShopInnerListUI* list = List(currentIndex_)) list->OnItemOrCurrencyChanged(true);
}

// --- the panel's objects -------------------------------------------------------------------------

namespace {

template <class List>
List* ShopListMakeList(engine::GameObject* panel, int index) {
    // Below the tabs, the tab's rows scroll vertically, clipped to the panel.
    auto* view =
        engine::GameObject::Create("ShopTabPanel" + std::to_string(index), panel->transform());
    auto* rect = view->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    // Stretched to the panel, the view loses 46 in height and moves down 23. In a panel 600 high
    // it is 554 high, with its top 46 below the panel's top and its bottom edge level with the
    // panel's.
    rect->SetSizeDelta({0, -kShopListTabsHeight});
    rect->SetAnchoredPosition({0, -kShopListTabsHeight / 2});
    view->AddComponent<engine::RectMask2D>();
    engine::Transform* content =
        MakeShopRowScroll(view, rect, "ShopTabContent" + std::to_string(index));
    auto* list = view->AddComponent<List>();
    list->content = content;
    // The list sits on the very object that is switched on and off as its canvas, so hiding a tab
    // makes its list component inactive too. The panel still calls it directly.
    list->canvas = view;
    view->SetActive(index == 0);
    return list;
}

}  // namespace

// Adds the components to `panel` itself, so it should be called once per panel object. The
// purchase callbacks are still unset on return; Setup supplies them.
ShopListUI* BuildShopListUI(engine::GameObject* panel) {
    auto* shop = panel->AddComponent<ShopListUI>();
    auto* group = panel->AddComponent<MyBadgedToggleGroup>();
    for (int i = 0; i < IShopListUI::kTabCount; ++i) {
        const std::string name = "ShopTab" + std::to_string(i);
        auto* tab = engine::GameObject::Create(name, panel->transform());
        // Tabs start at 8, 180, 352 and 524: each is 164 wide with a gap of 8 to the next.
        hud::AnchoredRect(tab, {0, 1}, {8 + 172.0f * static_cast<float>(i), -4}, {164, 38});
        tab->AddComponent<engine::Image>()->SetColor(kShopListTabColour);
        MyButton* button = MakeImageButton(tab);
        auto* caption = engine::GameObject::Create(name + "Caption", tab->transform());
        hud::AnchoredRect(caption, {0.5f, 0.5f}, {0, 0}, {160, 30});
        auto* text = caption->AddComponent<engine::Text>();
        text->SetFontSize(18);
        text->SetColor(kShopListWhite);
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        // The caption, the dark cover and the badge lie over the tab and ignore raycasts, so that
        // a tap reaches the button beneath.
        text->SetRaycastTarget(false);
        // Resolved when shown, in the language of the launch.
        caption->AddComponent<LocalizedText>()->key = kShopListTabKeys[i];
        // The dark cover of a tab not shown.
        auto* dark = engine::GameObject::Create(name + "Dark", tab->transform());
        hud::AnchoredRect(dark, {0.5f, 0.5f}, {0, 0}, {164, 38});
        button->dark = dark->AddComponent<engine::Image>();
        button->dark->SetColor({0.05f, 0.05f, 0.08f, 0.45f});
        button->dark->SetRaycastTarget(false);
        // Tab 0 starts uncovered, matching the list that starts active.
        dark->SetActive(i != 0);
        auto* badgeObject = engine::GameObject::Create(name + "Badge", tab->transform());
        hud::AnchoredRect(badgeObject, {1, 1}, {-2, -2}, {20, 20});
        auto* badgeIcon = badgeObject->AddComponent<engine::Image>();
        badgeIcon->SetRaycastTarget(false);
        auto* badge = badgeObject->AddComponent<BadgeSwitcher>();
        badge->icon = badgeIcon;
        badge->badgeSprs = {SpriteLoader::Load("ui/badge-new"), SpriteLoader::Load("ui/badge-info"),
                            SpriteLoader::Load("ui/badge-ok")};
        badge->HideBadge();
        // The two vectors are filled together, so one index means the same tab in both.
        group->toggles.push_back(button);
        group->badgedToggles.push_back(badge);
    }
    // Sized after the loop, to give each tab a badge slot that starts off.
    group->hasBadges.assign(group->badgedToggles.size(), false);
    shop->toggleGroup = group;
    // This order defines the tab numbers used by List and the typed accessors; changing it means
    // changing those and the caption keys.
    shop->innerPanels = {ShopListMakeList<ShopPackInnerListUI>(panel, 0),
                         ShopListMakeList<ShopDiaInnerListUI>(panel, 1),
                         ShopListMakeList<ShopFuncInnerListUI>(panel, 2),
                         ShopListMakeList<ShopOtherInnerListUI>(panel, 3)};
    // Registered last, so whoever finds the panel through Screens gets one with its toggle group
    // and lists in place.
    Screens::Set<IShopListUI>(shop);
    return shop;
}

}  // namespace solvane
