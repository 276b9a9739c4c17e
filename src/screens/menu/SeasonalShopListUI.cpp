/*
 * Runs a tabbed shop panel whose lists show entries with a purchase limit. BuildSeasonalShopListUI
 * creates the objects, with tabs and lists inactive, and registers the panel. A caller then hands
 * in its callbacks through Setup and fills lists through ShowTab, in that order, because Setup
 * empties the row records and rows take the press callback when they are made. A tab press goes to
 * OnToggled, which swaps the enabled canvas and notifies the old and new list. Menu events come in
 * through the side object, and the panel passes most of them to the current list alone. Bought
 * counts are read from the save at each refresh.
 */
#include "screens/menu/SeasonalShopListUI.h"

#include <cstddef>
#include <string>
#include <utility>

#include "app/UIManager.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/RewardType.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SeasonalShopData.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "screens/menu/ShopRows.h"
#include "server/SeasonalShopTitleData.h"
#include "ui/CostButtons.h"
#include "ui/CurrencyUI.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// The panel builds this many tabs once, so ShowTab and HideTab ignore an index of 4 or more.
constexpr int kSeasonalTabCount = 4;
constexpr float kSeasonalTabWidth = 170;
constexpr engine::Color kSeasonalTab{0.85f, 0.7f, 0.25f, 1};
constexpr engine::Color kSeasonalPlate{0.2f, 0.22f, 0.32f, 1};

// A missing save, record or entry counts as zero purchases, so such a player sees 0 bought and
// unmet prerequisites.
int32_t SeasonalBuyCount(int32_t shopId) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::seasonalShopData)) return 0;
    const auto& counts =
        save->Get<SeasonalShopData>(SaveRecordSlot::seasonalShopData).seasonalShopId2BuyCount;
    // The map is keyed by CryptoInt, so the plain id is wrapped for the lookup.
    const auto it = counts.find(CryptoInt(shopId));
    return it == counts.end() ? 0 : static_cast<int32_t>(it->second);
}

engine::GameObject* SeasonalPart(const std::string& name, engine::Transform* parent,
                                 engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    return go;
}

engine::Text* SeasonalText(const std::string& name, engine::Transform* parent,
                           engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                           float fontSize) {
    auto* text = SeasonalPart(name, parent, anchor, at, size)->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetColor(result_parts::kWhite);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    // The text takes no raycasts, so a tap on a caption reaches the tab button beneath it.
    text->SetRaycastTarget(false);
    return text;
}

// The list is stretched over the whole parent, then its top edge is lowered by 140. That keeps it
// below the header and the tab row, which is placed 70 from the top and is 56 high.
SeasonalShopInnerListUI* SeasonalList(engine::Transform* parent, int index) {
    const std::string suffix = std::to_string(index);
    auto* view = engine::GameObject::Create("SeasonalShopList" + suffix, parent);
    auto* rect = view->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, -140});
    // Clips rows that are scrolled past the list's edges, which would otherwise draw over the
    // tabs.
    view->AddComponent<engine::RectMask2D>();
    engine::Transform* content = MakeShopRowScroll(view, rect, "SeasonalShopContent" + suffix);
    auto* list = view->AddComponent<SeasonalShopInnerListUI>();
    list->content = content;
    list->rowTemplate = ShopRowTemplate();
    // A canvas per list lets a tab switch turn drawing on or off without deactivating the list or
    // rebuilding its rows.
    list->canvas = view->AddComponent<engine::Canvas>();
    return list;
}

}  // namespace

// --- SeasonalShopInnerListUI -----------------------------------------------------------------

void SeasonalShopInnerListUI::Setup(OnPressed pressed,
                                    std::function<bool(const ShopMaster&)> canBuy) {
    // MakeRow passes onPressed on as each row is made, so rows made before this call keep the
    // earlier callback.
    onPressed = std::move(pressed);
    canPurchase = std::move(canBuy);
    // Only the records are dropped here. Row objects already under content stay until CreateRows
    // destroys them.
    rows.clear();
    shopId2row.clear();
}

// Returns null when no row can be made, for example with neither a shared creator nor a content
// parent, and callers skip that entry. The row is recorded by shop id, so a second entry with the
// same id takes over the map slot.
ShopRowUI* SeasonalShopInnerListUI::MakeRow(const ShopMaster& master) {
    ShopRowUI* row = nullptr;
    UIManager* ui = Mgr::UIOrNull();
    if (ui && ui->shopUICreator) {
        row = ui->shopUICreator->CreateRow(master, content, onPressed);
    } else if (content) {
        // Without the shared creator (a test's scene): the same row from its template.
        row = engine::Object::Instantiate<ShopRowUI>(rowTemplate, content);
        if (row) {
            row->UpdateUI(master);
            // The click keeps a pointer to the entry, so the master data must outlive the row. The
            // callback beside it is a copy and does not follow a later Setup.
            const ShopMaster* entry = &master;
            const OnPressed pressed = onPressed;
            if (row->button)
                row->button->onClick([pressed, entry] {
                    if (pressed) pressed(entry);
                });
        }
    }
    if (!row) return nullptr;
    row->UpdateIconValueText(MasterText::Format("unit-item", {TextArg(int64_t{master.value})}));
    shopId2row[master.shopId] = row;
    return row;
}

// Both records are emptied before the row objects are destroyed, so neither keeps a pointer to a
// dead row. Null entries and entries without a row are skipped, so rows can be shorter than
// masters.
void SeasonalShopInnerListUI::CreateRows(const std::vector<const ShopMaster*>& entries) {
    masters = entries;
    rows.clear();
    shopId2row.clear();
    if (content)
        for (engine::Transform* child : content->children())
            engine::Object::Destroy(child->gameObject());
    for (const ShopMaster* m : masters)
        if (m)
            if (ShopRowUI* row = MakeRow(*m)) rows.push_back(row);
    // Applies the seasonal lock, the bought count and the sold-out state to the new rows.
    OnItemOrCurrencyChanged(false);
}

// With rows for shops 1, 2 and 3 and entries 3 and 4, rows 1 and 2 stay hidden, row 3 is reused
// and row 4 is made. Hidden rows remain in shopId2row, so a later call can bring them back.
void SeasonalShopInnerListUI::UpdateUI(const std::vector<const ShopMaster*>& entries) {
    masters = entries;
    for (auto& [shopId, row] : shopId2row) {
        (void)shopId;
        if (row) hud::SetActiveIfDiffers(row->gameObject(), false);
    }
    // rows is rebuilt from the entries, so hidden leftovers get no further refreshes or updates.
    rows.clear();
    for (const ShopMaster* m : masters) {
        if (!m) continue;
        ShopRowUI* row = nullptr;
        if (const auto it = shopId2row.find(m->shopId); it != shopId2row.end() && it->second) {
            row = it->second;
            hud::SetActiveIfDiffers(row->gameObject(), true);
            row->UpdateUI(*m);
            row->UpdateIconValueText(MasterText::Format("unit-item", {TextArg(int64_t{m->value})}));
        } else {
            row = MakeRow(*m);
        }
        if (!row) continue;
        rows.push_back(row);
        // Moving each row to the end in turn leaves the listed rows in entry order, with the
        // unlisted ones ahead of them.
        row->transform()->SetAsLastSibling();
    }
    OnItemOrCurrencyChanged(false);
}

// Combines the published item data (limit and prerequisite), the save (bought counts) and the play
// data (amount held). canPurchase alone picks between price and sold-out, so without that callback
// each unlocked row looks sold out.
void SeasonalShopInnerListUI::OnItemOrCurrencyChanged(bool onlyDirty) {
    (void)onlyDirty;
    const MasterManager* master = Mgr::MasterOrNull();
    const PlayData* play = hud::CurrentPlay();
    for (ShopRowUI* row : rows) {
        const ShopMaster* m = row ? row->master() : nullptr;
        if (!m) continue;
        const OneServerSeasonalShopItemData* item = nullptr;
        if (master)
            if (const auto it = master->shopId2SeasonShopItem.find(m->shopId);
                it != master->shopId2SeasonShopItem.end())
                item = &it->second;
        // A negative unlockShopId means there is no prerequisite. With unlockShopId 12 and
        // unlockShopCount 3, the row is locked at 2 purchases of shop 12 and opens at 3.
        const bool locked = !item || (item->unlockShopId >= 0 &&
                                      SeasonalBuyCount(item->unlockShopId) < item->unlockShopCount);
        hud::SetActiveIfDiffers(row->gameObject(), !locked);
        // item is read only when the row is unlocked, because a locked row may have none. With 2
        // bought and a limit of 5 the text is "2 / 5".
        const std::string held = locked ? std::string()
                                        : std::to_string(SeasonalBuyCount(m->shopId)) + " / " +
                                              std::to_string(item->limit);
        // The cast gives null for a reward that is not an artifact, and the row then keeps the
        // description it already has.
        const auto* artifact =
            master ? dynamic_cast<const ArtifactMaster*>(master->FindRewardById(m->rewardId))
                   : nullptr;
        // For an artifact the amount held serves as its level, and it is 0 without play data.
        const int32_t level = play ? static_cast<int32_t>(play->GetSize(m->rewardId)) : 0;
        // A purchasable artifact at level 3 describes the step from 3 to 4. One that cannot be
        // bought describes level 3 alone.
        if (canPurchase && canPurchase(*m)) {
            if (artifact) row->UpdateDesc(artifact->GetLevelUpDesc(level, level + 1));
            if (row->button) row->button->UpdateUI(m->CalcPrice(), m->priceType, m->eventId);
        } else {
            if (artifact && m->rewardType == RewardType::Artifact)
                row->UpdateDesc(artifact->GetDesc(level));
            if (row->button) row->button->UpdateSoldOut(MasterText::Get("seasonal-shop-soldout"));
        }
        row->UpdateHeldText(held);
    }
    dirtyArtifactChanged = false;
}

// The refresh catches up on changes made while another tab was current, since the panel forwards
// those to the current list only.
void SeasonalShopInnerListUI::OnActivated() {
    for (ShopRowUI* row : rows)
        if (row) row->OnActivated();
    OnItemOrCurrencyChanged(false);
}

// The rows are only told that they are hidden. Their objects stay active, because the panel hides
// a list through its canvas.
void SeasonalShopInnerListUI::OnDeactivated() {
    for (ShopRowUI* row : rows)
        if (row) row->OnHidden();
}

void SeasonalShopInnerListUI::OnOverlayAdded(OverlayUI* ui) {
    for (ShopRowUI* row : rows)
        if (row) row->OnOverlayAdded(ui);
}

void SeasonalShopInnerListUI::OnOverlayHidden(OverlayUI* ui) {
    for (ShopRowUI* row : rows)
        if (row) row->OnOverlayHidden(ui);
}

// Locked rows are in rows too, so their buttons are also updated while their objects are inactive.
void SeasonalShopInnerListUI::OnUpdate() {
    for (ShopRowUI* row : rows)
        if (row && row->button) row->button->OnUpdate();
}

// --- SeasonalShopPanelSide -------------------------------------------------------------------

void SeasonalShopPanelSide::Show() {
    // The side object does nothing by itself and forwards to ui, which the builder sets. Until
    // then these calls have no effect.
    if (ui) ui->Show(0);
}
void SeasonalShopPanelSide::HideInstantly() {
    if (ui) ui->HideInstantly(0);
}
void SeasonalShopPanelSide::OnActive() {
    if (ui) ui->OnActive();
}
void SeasonalShopPanelSide::OnDeactive() {
    if (ui) ui->OnDeactive();
}
void SeasonalShopPanelSide::OnOverlayAdded() {
    // This menu event names no overlay, so the rows receive null here and must not rely on the
    // pointer.
    if (ui) ui->OnOverlayAdded(nullptr);
}
void SeasonalShopPanelSide::OnOverlayHidden() {
    if (ui) ui->OnOverlayHidden(nullptr);
}
void SeasonalShopPanelSide::OnItemOrCurrencyChanged() {
    if (ui) ui->OnItemOrCurrencyChanged();
}
bool SeasonalShopPanelSide::OnUpdate() {
    return ui && ui->OnUpdate();
}

// --- SeasonalShopListUI ----------------------------------------------------------------------

SeasonalShopInnerListUI* SeasonalShopListUI::Current() const {
    // OnToggled stores the index it is given without checking it, so the range is checked here.
    // Callers take null to mean that no list is current.
    if (currentIndex_ < 0 || currentIndex_ >= tabCount()) return nullptr;
    return innerPanels[static_cast<std::size_t>(currentIndex_)];
}

// Returns the panel to its first tab and can be called again. Lists must be filled afterwards,
// because each list's Setup clears its row records.
void SeasonalShopListUI::Setup(std::function<void(const ShopMaster*)> onPurchase,
                               std::function<bool(const ShopMaster&)> canPurchase,
                               std::function<void(int)> onToggledTab) {
    onToggled = std::move(onToggledTab);
    for (std::size_t k = 0; k < toggles.size(); ++k) {
        if (!toggles[k]) continue;
        // Without this, a second Setup would make one tap call OnToggled twice.
        toggles[k]->onClick.RemoveAllListeners();
        const int index = static_cast<int>(k);
        // The weak reference lets a tap that arrives after the panel is gone do nothing.
        engine::WeakRef<SeasonalShopListUI> self = this;
        toggles[k]->onClick.AddListener([self, index] {
            if (SeasonalShopListUI* ui = self.get()) ui->OnToggled(index);
        });
    }
    // The index is set directly, so neither the tab callback nor a list's activation runs here.
    currentIndex_ = 0;
    for (std::size_t k = 0; k < innerPanels.size(); ++k) {
        SeasonalShopInnerListUI* list = innerPanels[k];
        if (!list) continue;
        list->Setup(onPurchase, canPurchase);
        if (list->canvas) list->canvas->SetEnabled(k == 0);
    }
}

// The callback runs first, so currentIndex() still gives the old tab inside it, and rows it fills
// are in place before OnActivated.
void SeasonalShopListUI::OnToggled(int newIndex) {
    if (onToggled) onToggled(newIndex);
    // Pressing the current tab again skips the deactivation but still activates and refreshes its
    // list.
    if (newIndex != currentIndex_)
        if (SeasonalShopInnerListUI* current = Current()) current->OnDeactivated();
    currentIndex_ = newIndex;
    for (std::size_t k = 0; k < innerPanels.size(); ++k)
        if (innerPanels[k] && innerPanels[k]->canvas)
            innerPanels[k]->canvas->SetEnabled(static_cast<int>(k) == newIndex);
    if (SeasonalShopInnerListUI* current = Current()) current->OnActivated();
}

// Activates the list object but leaves its canvas alone, so a tab that is not current is filled
// without being drawn.
void SeasonalShopListUI::ShowTab(int index, const std::string& name, const std::string& iconKey,
                                 const std::vector<const ShopMaster*>& entries) {
    if (index < 0 || index >= tabCount()) return;
    const auto k = static_cast<std::size_t>(index);
    // tabCount() follows innerPanels, so the other three vectors are checked for their own size.
    if (k < toggles.size() && toggles[k]) hud::SetActiveIfDiffers(toggles[k]->gameObject(), true);
    if (k < toggleTexts.size() && toggleTexts[k]) toggleTexts[k]->SetText(name);
    // An empty key keeps the icon that is already set.
    if (k < toggleIcons.size() && toggleIcons[k] && !iconKey.empty())
        toggleIcons[k]->SetSprite(SpriteLoader::Load(iconKey));
    if (SeasonalShopInnerListUI* list = innerPanels[k]) {
        hud::SetActiveIfDiffers(list->gameObject(), true);
        list->CreateRows(entries);
    }
}

// The rows and currentIndex_ stay as they are, so a hidden tab can still be the current one.
void SeasonalShopListUI::HideTab(int index) {
    if (index < 0 || index >= tabCount()) return;
    const auto k = static_cast<std::size_t>(index);
    if (k < toggles.size() && toggles[k]) hud::SetActiveIfDiffers(toggles[k]->gameObject(), false);
    if (innerPanels[k]) hud::SetActiveIfDiffers(innerPanels[k]->gameObject(), false);
}

// The plate starts hidden, and this call is what shows it.
void SeasonalShopListUI::UpdateCurrencyUI(const CurrencyMaster& currencyMaster,
                                          const BigInteger& balance) {
    if (!currency) return;
    hud::SetActiveIfDiffers(currency->gameObject(), true);
    currency->UpdateUI(currencyMaster, balance);
}

void SeasonalShopListUI::HideCurrencyUI() {
    if (currency) hud::SetActiveIfDiffers(currency->gameObject(), false);
}

void SeasonalShopListUI::UpdateHeaderTextUI(const std::string& text) {
    if (headerText) headerText->SetText(text);
}

// Other lists are left stale here and catch up in OnActivated when their tab is chosen.
bool SeasonalShopListUI::OnItemOrCurrencyChanged() {
    if (SeasonalShopInnerListUI* current = Current()) current->OnItemOrCurrencyChanged(false);
    return false;
}

bool SeasonalShopListUI::OnUpdate() {
    for (SeasonalShopInnerListUI* list : innerPanels)
        if (list) list->OnUpdate();
    return false;
}

// Refreshes before the rows' activation hook runs, and OnActivated refreshes once more after it.
void SeasonalShopListUI::OnActive() {
    OnItemOrCurrencyChanged();
    if (SeasonalShopInnerListUI* current = Current()) current->OnActivated();
}

void SeasonalShopListUI::OnDeactive() {
    if (SeasonalShopInnerListUI* current = Current()) current->OnDeactivated();
}

void SeasonalShopListUI::OnOverlayAdded(OverlayUI* ui) {
    if (SeasonalShopInnerListUI* current = Current()) current->OnOverlayAdded(ui);
}

void SeasonalShopListUI::OnOverlayHidden(OverlayUI* ui) {
    if (SeasonalShopInnerListUI* current = Current()) current->OnOverlayHidden(ui);
}

// Takes the panel out of the registry that the builder put it in, so a lookup does not reach a
// destroyed panel.
void SeasonalShopListUI::OnDestroy() {
    Screens::Clear<ISeasonalShopListUI>(this);
}

// One loop adds to all four tab vectors, so index i means the same tab in each of them.
SeasonalShopListUI* BuildSeasonalShopListUI(engine::Transform* parent) {
    auto* root = SeasonalPart("SeasonalShopListUI", parent, {0.5f, 0.5f}, {0, 0}, {720, 1100});
    root->AddComponent<engine::Image>()->SetColor(result_parts::kBody);
    root->AddComponent<engine::CanvasGroup>();
    auto* panel = root->AddComponent<SeasonalShopListUI>();
    // Connects the menu-facing object to the panel. It is a member of the panel, so the two share
    // one lifetime.
    panel->side.ui = panel;
    panel->headerText =
        SeasonalText("SeasonalShopHeader", root->transform(), {0, 1}, {20, -16}, {440, 40}, 24);
    panel->headerText->SetAlignment(engine::TextAnchor::MiddleLeft);
    auto* plate =
        SeasonalPart("SeasonalShopCurrency", root->transform(), {1, 1}, {-20, -14}, {240, 44});
    plate->AddComponent<engine::Image>()->SetColor(kSeasonalPlate);
    panel->currency = plate->AddComponent<CurrencyUI>();
    auto* icon =
        SeasonalPart("SeasonalShopCurrencyIcon", plate->transform(), {0, 0.5f}, {6, 0}, {34, 34})
            ->AddComponent<engine::Image>();
    icon->SetRaycastTarget(false);
    panel->currency->iconImage = icon;
    panel->currency->valueText = SeasonalText("SeasonalShopCurrencyText", plate->transform(),
                                              {1, 0.5f}, {-10, 0}, {180, 40}, 24);
    panel->currency->valueText->SetAlignment(engine::TextAnchor::MiddleRight);
    for (int i = 0; i < kSeasonalTabCount; ++i) {
        const std::string name = "SeasonalShopTab" + std::to_string(i);
        // Tabs step by 176, which gives x offsets of 10, 186, 362 and 538. A fifth would sit at
        // 714 on a panel 720 wide.
        auto* tab = SeasonalPart(name, root->transform(), {0, 1},
                                 {10 + (kSeasonalTabWidth + 6) * static_cast<float>(i), -70},
                                 {kSeasonalTabWidth, 56});
        tab->AddComponent<engine::Image>()->SetColor(kSeasonalTab);
        panel->toggles.push_back(MakeImageButton(tab));
        auto* tabIcon = SeasonalPart(name + "Icon", tab->transform(), {0, 0.5f}, {6, 0}, {40, 40})
                            ->AddComponent<engine::Image>();
        tabIcon->SetRaycastTarget(false);
        panel->toggleIcons.push_back(tabIcon);
        // The caption is 170 - 52 = 118 wide and anchored to the right, which leaves the left side
        // for the icon of 40 at offset 6.
        panel->toggleTexts.push_back(SeasonalText(name + "Caption", tab->transform(), {1, 0.5f},
                                                  {-4, 0}, {kSeasonalTabWidth - 52, 48}, 18));
        // The tab and its list both stay inactive until ShowTab fills them.
        tab->SetActive(false);
        SeasonalShopInnerListUI* list = SeasonalList(root->transform(), i);
        list->gameObject()->SetActive(false);
        panel->innerPanels.push_back(list);
    }
    panel->HideCurrencyUI();
    // Registered last, so a lookup finds a panel with its tabs and lists in place.
    Screens::Set<ISeasonalShopListUI>(panel);
    return panel;
}

}  // namespace solvane
