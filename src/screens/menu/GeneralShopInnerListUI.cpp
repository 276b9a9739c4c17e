/*
 * Builds the rows of one shop list and keeps them up to date. Setup collects the entries, replaces
 * the old rows through CreateRow and ends with OnItemOrCurrencyChanged, which alone decides what
 * stays in sight and is to be called again when items or money change. Rows and press handlers
 * keep pointers to the entries, so these must outlive the list.
 */
#include "screens/menu/GeneralShopInnerListUI.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/PlayerRecords.h"
#include "masterdata/RewardBase.h"
#include "masterdata/ShopTable.h"
#include "save/ConfigData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "screens/menu/ShopRows.h"
#include "ui/CostButtons.h"
#include "ui/HudCommon.h"

namespace solvane {

namespace {

const RewardBase* GeneralShopFindReward(int32_t rewardId) {
    const IMasterLookup* lookup = MasterLookup::Get();
    return lookup ? lookup->FindRewardById(rewardId) : nullptr;
}

// Without player records the condition counts as met, so the entry is not hidden.
bool GeneralShopMeetsFlags(const ShopMaster& m) {
    const IPlayerRecords* records = PlayerRecords::Get();
    return !records || m.MeetsFlagCondition(records->Flags());
}

// A soldier-unlock entry that cannot be bought any more (already bought) stays in sight while
// its soldier is not unlocked, and then only while the player has that soldier locked.
bool GeneralShopKeepsUnlockRow(const ShopMaster& m) {
    // The soldier is the last three digits of the shop id: 2015 gives 15.
    const int character = m.shopId % 1000;
    const PlayData* play = hud::CurrentPlay();
    // Without play data the soldier counts as not unlocked, so the row stays.
    if (!play || !play->flag.IsCharacterUnlocked(character)) return true;
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::config)) return false;
    return save->Get<ConfigData>(SaveRecordSlot::config).IsCharacterLocked(character);
}

}  // namespace

void GeneralShopInnerListUI::Setup(OnPressed onPressed,
                                   std::function<bool(const ShopMaster&)> canPurchasePredicate) {
    // Stored before the rows are made, since the refresh at the end already asks it.
    canPurchase = std::move(canPurchasePredicate);
    masters.clear();
    if (GetShopMasters) {
        for (const ShopMaster* m : GetShopMasters())
            if (m) masters.push_back(m);
    } else {
        engine::Log::Error("GetShopMasters is null");
    }
    made_ = true;
    // Clears everything under content, not just rows made here, so nothing lasting may be placed
    // there.
    if (content)
        for (engine::Transform* child : content->children())
            engine::Object::Destroy(child->gameObject());
    rows.clear();
    for (const ShopMaster* m : masters) CreateRow(*m, onPressed);
    OnItemOrCurrencyChanged();
}

ShopRowUI* GeneralShopInnerListUI::CreateRow(const ShopMaster& master, const OnPressed& onPressed) {
    // Only soldier-lock entries use their own template.
    const engine::Template& made =
        master.rewardType == RewardType::CharacterLock ? charaLockTemplate : rowTemplate;
    auto* row = engine::Object::Instantiate<ShopRowUI>(made, content);
    if (!row) return nullptr;
    if (master.isPack) row->HideDesc();
    row->UpdateUI(master);
    if (row->button) {
        // The handler keeps the entry's address and its own copy of onPressed.
        const ShopMaster* entry = &master;
        row->button->onClick([onPressed, entry] {
            if (onPressed) onPressed(*entry);
        });
    }
    // Provisional: the refresh that ends Setup hides rows that should not show.
    hud::SetActiveIfDiffers(row->gameObject(), true);
    rows.push_back(row);
    return row;
}

// The number held serves as the level. With a maximum of 5, level 2 shows the price and the step
// from 2 to 3; level 5 shows its own description and sold out.
void GeneralShopInnerListUI::RefreshArtifactRow(ShopRowUI& row, const ShopMaster& m) {
    const auto* artifact = dynamic_cast<const ArtifactMaster*>(GeneralShopFindReward(m.rewardId));
    if (!artifact) {
        engine::Log::Error("artifactMaster is null: " + std::to_string(m.rewardId));
        return;
    }
    const PlayData* play = hud::CurrentPlay();
    const int32_t level = play ? static_cast<int32_t>(play->GetSize(m.rewardId)) : 0;
    if (level < artifact->MaxLevel()) {
        if (row.button) row.button->UpdateUI(m.CalcPrice(), m.priceType, m.eventId);
        row.UpdateDesc(artifact->GetLevelUpDesc(level, level + 1));
    } else {
        row.UpdateDesc(artifact->GetDesc(level));
        if (row.button) row.button->UpdateSoldOut();
    }
}

void GeneralShopInnerListUI::OnItemOrCurrencyChanged() {
    for (ShopRowUI* row : rows) {
        const ShopMaster* m = row ? row->master() : nullptr;
        if (!m) continue;
        // Failing the flags overrules everything else: the row is hidden and its single-row action
        // is not run.
        if (!GeneralShopMeetsFlags(*m)) {
            hud::SetActiveIfDiffers(row->gameObject(), false);
            continue;
        }
        if (m->showHeldNum)
            if (const RewardBase* reward = GeneralShopFindReward(m->rewardId))
                row->UpdateHeldNum(Utils::GetItemSize(*reward));
        // With no predicate set, nothing counts as purchasable and only kept unlock rows remain.
        if (canPurchase && canPurchase(*m)) {
            hud::SetActiveIfDiffers(row->gameObject(), true);
            if (m->rewardType == RewardType::Artifact) RefreshArtifactRow(*row, *m);
        } else {
            const bool keep =
                m->rewardType == RewardType::CharacterUnlock && GeneralShopKeepsUnlockRow(*m);
            hud::SetActiveIfDiffers(row->gameObject(), keep);
        }
        // Also runs for rows just hidden as not purchasable.
        if (OnItemOrCurrencyChangedActionSingle) OnItemOrCurrencyChangedActionSingle(*row);
    }
    // Runs once per refresh, after each row has its final state.
    if (OnItemOrCurrencyChangedAction) OnItemOrCurrencyChangedAction(rows);
}

void GeneralShopInnerListUI::OnUpdate() {
    // Before the first Setup there are no rows to update.
    if (!made_) return;
    for (ShopRowUI* row : rows)
        if (row && row->button) row->button->OnUpdate();
}

}  // namespace solvane
