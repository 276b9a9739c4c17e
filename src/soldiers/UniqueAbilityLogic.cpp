/*
 * Rolls the starting abilities of a unique soldier and tells when its life span has run out.
 * ChooseAndSetAbilities first adds the fixed abilities, from the template or the required group,
 * then fills the remaining places through Choose, which draws random rows and keeps those that
 * pass Suits. AddAbility writes each ability to both the id list and the soldier data. The id list
 * is also what Suits consults for duplicates, so fixed abilities have to be added before the
 * draws.
 */
#include "soldiers/UniqueAbilityLogic.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "masterdata/types/EnumFlags.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"

namespace solvane {
namespace {

// A draw gives up after this many picks in all, so a group with too few suitable rows ends with
// fewer abilities instead of spinning.
constexpr int32_t MaxAttempts = 1000;

const MasterManager& Master() {
    const MasterManager* master = Mgr::MasterOrNull();
    // Falls back to the current master data when the manager registry has none.
    return master ? *master : MasterManager::Current();
}

int64_t PlayerAbility(AbilityType type) {
    const AbilityManager* ability = Mgr::AbilityOrNull();
    // A missing ability manager counts as a bonus of 0, so the sums that use it still work.
    return ability ? ability->Get(type) : 0;
}

bool Holds(const UniqueAbilityLogic::AbilityIds& ids, int32_t rewardId) {
    return std::any_of(ids.begin(), ids.end(),
                       [&](const CryptoInt& id) { return static_cast<int32_t>(id) == rewardId; });
}

// Decides whether a drawn row may be added: not held yet, right fighter type, right soldier,
// condition met and rarity in range. The answer changes as ids grows, so it must be asked anew for
// each pick.
bool Suits(const UniqueSoldierAbilityMaster& row, const UniquePlayerParamMaster& master,
           const UniqueAbilityLogic::AbilityIds& ids) {
    if (Holds(ids, row.rewardId)) return false;
    if (!SharesBit(row.targetFighterType, master.type)) return false;
    const auto& indexes = row.targetPlayerIndexes;
    // An empty index list means the row is open to every soldier of a matching type.
    if (!indexes.empty() &&
        std::find(indexes.begin(), indexes.end(), master.index) == indexes.end())
        return false;
    if (!UniqueAbilityLogic::CheckCondition(row.chosenCondType, row.chosenCondValue)) return false;
    // Both rarity bounds are inclusive: a row from 2 to 4 suits rarities 2, 3 and 4.
    return ToInt(row.minRarity) <= ToInt(master.rarity) &&
           ToInt(master.rarity) <= ToInt(row.maxRarity);
}

}  // namespace

int32_t UniqueAbilityLogic::GetInitialAbilitySize(const UniquePlayerParamMaster& master,
                                                  const UniqueSoldierTemplate* /*uniqueTemplate*/) {
    // Above rarity 3 the size is a flat 10 and the player's bonus is ignored. Below that, a bonus
    // of 1 gives 8 + 1 = 9. The size covers fixed and drawn abilities together.
    if (ToInt(master.rarity) > 3) return 10;
    return static_cast<int32_t>(8 + PlayerAbility(AbilityType::IncreaseUniqueAbility));
}

// abilityIds is not cleared, so ids already in it block those rows from being drawn and end up in
// the sorted result. The return value is true even when fewer abilities than planned were found.
bool UniqueAbilityLogic::ChooseAndSetAbilities(UniqueSoldierData& data,
                                               const UniquePlayerParamMaster& master,
                                               AbilityIds& abilityIds,
                                               engine::RandomGenerator& random,
                                               const UniqueSoldierTemplate* uniqueTemplate) {
    const UniqueSoldierAbilityTable& table = Master().uniqueSoldierAbilityTable;
    int32_t size = GetInitialAbilitySize(master, uniqueTemplate);
    if (uniqueTemplate && !uniqueTemplate->abilityIds.empty()) {
        for (int32_t id : uniqueTemplate->abilityIds) {
            const UniqueSoldierAbilityMaster* row = table.Find(id);
            // An unknown template id takes up no place, because size drops only for rows actually
            // added; the optional draw below fills the gap.
            if (!row) continue;
            AddAbility(*row, data, row->initialLevel, abilityIds);
            --size;
        }
    } else {
        // Required rows are added without asking Suits, so their conditions, type and rarity
        // limits are not applied.
        const auto& required = table.Get(UniqueAbilityChooseType::Required);
        for (const UniqueSoldierAbilityMaster* row : required)
            AddAbility(*row, data, row->initialLevel, abilityIds);
        const int32_t buffs =
            Choose(1, UniqueAbilityChooseType::AttackBuff, data, master, random, abilityIds) +
            Choose(1, UniqueAbilityChooseType::HpBuff, data, master, random, abilityIds);
        // Uses the number of buffs really added. With size 10, 2 required rows and 2 buffs, 6
        // optional draws remain; if one buff group yields nothing, 7 remain.
        size -= static_cast<int32_t>(required.size()) + buffs;
    }
    // The fixed abilities may already fill or exceed the size; Choose then gets 0 or less and adds
    // nothing.
    Choose(size, UniqueAbilityChooseType::Optional, data, master, random, abilityIds);
    // Sorts only the id list, by its plain integer values; the abilities are already in the
    // soldier data by now.
    std::sort(abilityIds.begin(), abilityIds.end(), [](const CryptoInt& a, const CryptoInt& b) {
        return static_cast<int32_t>(a) < static_cast<int32_t>(b);
    });
    return true;
}

int32_t UniqueAbilityLogic::Choose(int32_t count, UniqueAbilityChooseType chooseType,
                                   UniqueSoldierData& data, const UniquePlayerParamMaster& master,
                                   engine::RandomGenerator& random, AbilityIds& abilityIds) {
    if (count < 1) return 0;
    const auto& rows = Master().uniqueSoldierAbilityTable.Get(chooseType);
    // An empty group must stop here, since the draw below would have no valid index to pick.
    if (rows.empty()) {
        engine::Log::Error("UniqueAbilityLogic.Choose: アビリティがありません: " +
                           EnumName(chooseType));
        return 0;
    }
    int32_t added = 0;
    // Rejected picks use up attempts too. If 3 are wanted and only 2 rows suit, the loop runs
    // through all 1000 and returns 2, so callers must use the returned count.
    for (int32_t attempt = 0; attempt < MaxAttempts && added < count; ++attempt) {
        const UniqueSoldierAbilityMaster& row =
            *rows[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(rows.size())))];
        if (!Suits(row, master, abilityIds)) continue;
        AddAbility(row, data, row.initialLevel, abilityIds);
        ++added;
    }
    return added;
}

// Makes no duplicate test: drawn rows were checked by Suits, while other callers answer for their
// own ids.
bool UniqueAbilityLogic::AddAbility(const UniqueSoldierAbilityMaster& abMaster,
                                    UniqueSoldierData& data, int32_t newLevel,
                                    AbilityIds& abilityIds) {
    abilityIds.emplace_back(abMaster.rewardId);
    data.soldierData.AddAbility(abMaster.rewardId, newLevel, abMaster.maxLevel);
    return true;
}

bool UniqueAbilityLogic::AddAbility(int32_t abilityId, UniqueSoldierData& data, int32_t newLevel,
                                    AbilityIds& abilityIds) {
    const UniqueSoldierAbilityMaster* row = nullptr;
    // An unknown id leaves both the list and the soldier data untouched.
    if (!Master().TryGetReward(abilityId, row)) return false;
    return AddAbility(*row, data, newLevel, abilityIds);
}

bool UniqueAbilityLogic::CheckCondition(UniqueAbilityChosenCond foundCondType, int32_t value) {
    switch (foundCondType) {
        case UniqueAbilityChosenCond::None:
            return true;
        case UniqueAbilityChosenCond::HasArtifact: {
            SaveManager* save = Mgr::SaveOrNull();
            // Without a save manager the condition fails, so rows that need an artifact are not
            // drawn.
            return save && save->Get<PlayData>(SaveRecordSlot::play).GetSize(value) >= 1;
        }
        default:
            return false;
    }
}

bool UniqueAbilityLogic::IsLifeSpanOver(UniqueSoldierData& data) {
    // The limit is the soldier's own span plus its long-life ability level plus the player's
    // bonus. With 60, 5 and 3 it is 68, and an age of exactly 68 already counts as over.
    const double limit =
        static_cast<double>(data.GetAbilityLevel(SolvaneConst::LongLifeSpanAbilityId)) +
        static_cast<double>(PlayerAbility(AbilityType::LifeSpanUp)) +
        static_cast<double>(data.lifeSpan);
    return data.Age().Value() >= limit;
}

}  // namespace solvane
