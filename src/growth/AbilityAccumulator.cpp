/*
 * Turns ability rows into totals that can be looked up by type, fighter, rarity, player, event,
 * stage, quest or skill. Each source (equipment, soldiers, unique soldiers) clears its totals,
 * works out a value for every row that applies and passes it to UpdateParamValueAt, which picks
 * the table to add it to. The queries only read, so their answers are as fresh as the last update.
 * AbilityAccumulatorList puts a query to all of its accumulators and returns the sum. Flag rows
 * differ: they switch on a flag in the player record, which clearing the totals does not undo.
 */
#include "growth/AbilityAccumulator.h"

#include <string>

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "growth/LevelLogic.h"
#include "masterdata/EquipMaster.h"
#include "masterdata/MasterManager.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/types/AbilityCategoryType.h"
#include "modes/IGameMode.h"
#include "save/CharaData.h"
#include "save/FlagData.h"
#include "save/PlayData.h"
#include "save/RunParts.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"

namespace solvane {
namespace {

PlayData* PlayRecord() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? &save->Get<PlayData>(SaveRecordSlot::play) : nullptr;
}

// A value times a roster count, kept to 32 bits like every row value.
int32_t Times(int32_t value, int32_t multiplier) {
    // Multiplied in 64 bits because overflow of a signed 32-bit product is undefined. The cast
    // then wraps: 3,000,000 times 1000 becomes -1,294,967,296.
    return static_cast<int32_t>(int64_t{value} * multiplier);
}

// A skill entry is a 32-bit sum; it wraps rather than overflowing.
void Add32(int32_t& entry, int32_t value) {
    entry = static_cast<int32_t>(int64_t{entry} + value);
}

}  // namespace

// --- AbilityAccumulatorBase: queries ---

int64_t AbilityAccumulatorBase::Get(AbilityType type) const {
    // Covers only rows without fighter, target index and event. The narrower totals are kept apart
    // and are not included here.
    return Read(ability2value_, type);
}

int64_t AbilityAccumulatorBase::GetEventAbility(int32_t eventId, AbilityType type) const {
    return Read(eventId2value_, {eventId, type});
}

// The order of the first two arguments matters: subType is matched with a row's targetIndex and
// opType with its oppositeIndex.
int64_t AbilityAccumulatorBase::GetAttrAbility(AttrType subType, AttrType opType,
                                               AbilityType type) const {
    return Read(attrTypeAndAbility2value_, {ToInt(subType), ToInt(opType), type});
}

int64_t AbilityAccumulatorBase::GetAttrAbility(int32_t playerIndex, AttrType opType,
                                               AbilityType type) const {
    return Read(playerIndexAndAttr2value_, {playerIndex, ToInt(opType), type});
}

int64_t AbilityAccumulatorBase::Get(RarityType rarityType, AbilityType type) const {
    return Read(rarityAbility2value_, {rarityType, type});
}

int64_t AbilityAccumulatorBase::Get(FighterType fType, AbilityType type) const {
    return Read(fighterAbility2value_, {fType, type});
}

// With unique set, playerIndex is the id of one unique soldier and not a player index, as the
// default case of UpdateParamValueAt files it that way.
int64_t AbilityAccumulatorBase::Get(int32_t playerIndex, AbilityType type, bool unique) const {
    return unique ? Read(uniquePlayerIndexAbility2value_, {playerIndex, type})
                  : Read(playerIndexAbility2value_, {playerIndex, type});
}

// The ability type is not part of the key, so quest rows of different types add up under the same
// quest.
int64_t AbilityAccumulatorBase::GetQuestRequiredMsecs(int32_t questId) const {
    return Read(questId2msecs_, questId);
}

int32_t AbilityAccumulatorBase::GetSkillUp(int32_t skillIndex) const {
    return ReadSkill(skillUp_, skillIndex);
}

// Stored as 1000 times the row value, so a row of 5 reads as 5000 here; GetSkillFxTime works the
// same way, GetSkillUp without the factor.
int32_t AbilityAccumulatorBase::GetSkillCoolTime(int32_t skillIndex) const {
    return ReadSkill(skillCoolTime_, skillIndex);
}

int32_t AbilityAccumulatorBase::GetSkillFxTime(int32_t skillIndex) const {
    return ReadSkill(skillFxTime_, skillIndex);
}

int64_t AbilityAccumulatorBase::GetStageAbility(GameModeType mode, int32_t stageIndex,
                                                AbilityType type) const {
    // Mode and stage are packed into one number: mode 2 and stage 15 give 2000015. A StageTarget
    // row must carry that packed number as its targetIndex, and a stage index has to stay below
    // 1000000 or it would run into the next mode.
    return Read(stage2value_, {ToInt(mode) * 1000000 + stageIndex, type});
}

int64_t AbilityAccumulatorBase::GetSkillAbility(int32_t skillIndex, AbilityType type) const {
    return Read(skillIndexAbility2value_, {skillIndex, type});
}

// Each source calls this before it files its rows. Filing adds to what is there, so without it a
// second update would double the totals, and a table added to the class has to be cleared here
// too.
void AbilityAccumulatorBase::ClearCache() {
    ability2value_.clear();
    fighterAbility2value_.clear();
    rarityAbility2value_.clear();
    playerIndexAbility2value_.clear();
    uniquePlayerIndexAbility2value_.clear();
    skillIndexAbility2value_.clear();
    eventId2value_.clear();
    attrTypeAndAbility2value_.clear();
    playerIndexAndAttr2value_.clear();
    questId2msecs_.clear();
    stage2value_.clear();
    skillUp_.fill(0);
    skillCoolTime_.fill(0);
    skillFxTime_.fill(0);
}

// --- AbilityAccumulatorBase: filing a row ---

int32_t* AbilityAccumulatorBase::SkillEntry(std::array<int32_t, SkillCount>& values,
                                            const EquipMaster& e) {
    // The index comes from a data row and is used on a fixed array. A row outside the range is
    // logged, and the null result makes the caller drop it.
    if (e.targetIndex < 0 || e.targetIndex >= SkillCount) {
        engine::Log::Error("ability row " + e.key + ": skill index " +
                           std::to_string(e.targetIndex) + " is not one of the four skills");
        return nullptr;
    }
    return &values[static_cast<std::size_t>(e.targetIndex)];
}

// The first match decides: a fighter target, then a row without target index, and only then the
// category. A row with a fighter target thus ignores its event and index.
void AbilityAccumulatorBase::UpdateParamValueAt(const EquipMaster& e, int32_t value,
                                                int32_t targetUniqueId) {
    const AbilityType type = e.abilityType;
    if (e.target != FighterType::None) {
        // The target is a set of bits, and each fighter type that shares a bit gets the full
        // value. With bits 1 and 4 set, a value of 10 adds 10 for both types and is not split.
        for (FighterType f : FighterExtensions::AllTypes())
            if ((ToInt(e.target) & ToInt(f)) != 0) fighterAbility2value_[{f, type}] += value;
        return;
    }
    // An index of -1 marks a row with no particular target; it counts in general, or for a single
    // event if it names one.
    if (e.targetIndex == -1) {
        const int32_t eventId = e.EventId();
        if (eventId == -1)
            ability2value_[type] += value;
        else
            eventId2value_[{eventId, type}] += value;
        return;
    }
    // From here on targetIndex is a real index, and the category says into what: a rarity, a
    // quest, a skill, a stage or a player.
    switch (AbilityExtensions::CheckCategory(type)) {
        case AbilityCategoryType::Rarity:
            rarityAbility2value_[{static_cast<RarityType>(e.targetIndex), type}] += value;
            break;
        case AbilityCategoryType::Quest:
            questId2msecs_[e.targetIndex] += value;
            break;
        case AbilityCategoryType::Attr:
            attrTypeAndAbility2value_[{e.targetIndex, e.oppositeIndex, type}] += value;
            break;
        case AbilityCategoryType::Flag:
            // The value plays no part, and setting the flag again on the next update changes
            // nothing.
            if (PlayData* play = PlayRecord())
                play->flag.SetOn(static_cast<FlagType>(e.targetIndex));
            else
                engine::Log::Error("ability row " + e.key + ": no player record to set flag " +
                                   std::to_string(e.targetIndex) + " in");
            break;
        case AbilityCategoryType::SkillUp:
            if (int32_t* entry = SkillEntry(skillUp_, e)) Add32(*entry, value);
            break;
        case AbilityCategoryType::SkillCoolTime:
            if (int32_t* entry = SkillEntry(skillCoolTime_, e)) Add32(*entry, Times(value, 1000));
            break;
        case AbilityCategoryType::SkillFxTime:
            if (int32_t* entry = SkillEntry(skillFxTime_, e)) Add32(*entry, Times(value, 1000));
            break;
        case AbilityCategoryType::PlayerAttr:
            playerIndexAndAttr2value_[{e.targetIndex, e.oppositeIndex, type}] += value;
            break;
        case AbilityCategoryType::StageTarget:
            stage2value_[{e.targetIndex, type}] += value;
            break;
        case AbilityCategoryType::Skill:
            skillIndexAbility2value_[{e.targetIndex, type}] += value;
            break;
        // Listed so that these rows are left out; the default case would file them under a player
        // index.
        case AbilityCategoryType::SoldierAbility:
        case AbilityCategoryType::NewQuest:
            break;
        default:
            // A given unique id takes the place of the row's own index, so the bonus goes to that
            // one soldier and not to the player index named in the row.
            if (targetUniqueId != -1)
                uniquePlayerIndexAbility2value_[{targetUniqueId, type}] += value;
            else
                playerIndexAbility2value_[{e.targetIndex, type}] += value;
            break;
    }
}

// Level 0 means the row is not owned and files nothing, whatever value the formula would give for
// it.
void AbilityAccumulatorBase::UpdateParamAt(const EquipMaster& e, int32_t level,
                                           int32_t overrideTargetIndex) {
    if (level > 0) UpdateParamValueAt(e, LevelLogic::CalcEquipValue(e, level), overrideTargetIndex);
}

// --- the sources ---

void AbilityAccumulator::UpdateEquipCache(const ItemData* item) {
    // Starts from nothing and asks each row for its level in the item data, so a row whose level
    // fell to 0 drops out by not being filed again.
    ClearCache();
    for (const EquipMaster* row : equipMasters) {
        const int32_t level = row->GetLevel(item);
        if (level > 0) UpdateParamValueAt(*row, LevelLogic::CalcEquipValue(*row, level), -1);
    }
}

// Adds up the ability rows of every soldier kind. A plain row depends on its level alone, while
// the other types multiply the level's value by a count from the roster: soldiers of this kind,
// different kinds, or low-ranked soldiers.
void SoldierAbilityAccumulator::UpdateFinalValue(const CharaData& charaData) {
    ClearCache();
    int lowRankTotal = 0, kindTotal = 0;
    charaData.GetSizeOfPlayer(lowRankTotal, kindTotal);
    PlayData* play = PlayRecord();
    // The totals were cleared above, so without a player record they stay empty and do not keep
    // old values.
    if (!play) return;
    const int32_t hero = currentMode ? currentMode->YouPlayerIndex() : -1;
    const auto kinds = static_cast<int32_t>(MasterManager::Current().playerTable.rows.size());
    for (int32_t p = 0; p < kinds; ++p) {
        const EachSoldierAbilityTable* each = table->GetEachTable(p);
        SoldierData* soldier = play->GetSoldierData(p);
        if (!each || !soldier) continue;
        // The hero counts as exactly one whatever the roster says. Without a mode hero is -1,
        // which equals no p.
        const int32_t playerSize = p == hero ? 1 : charaData.GetPlayerSize(p);
        auto visit = [&](const SoldierAbilityMaster& row) {
            const int32_t level = soldier->GetAbilityLevel(row.rewardId);
            int32_t multiplier = 0;
            switch (row.bufType) {
                case AbilityBufType::None:
                    if (level > 0)
                        UpdateParamValueAt(row, LevelLogic::CalcEquipValue(row, level), -1);
                    // Leaves only the lambda; the loops below go on with the next row.
                    return;
                case AbilityBufType::BufSize:
                    multiplier = playerSize;
                    break;
                case AbilityBufType::BufKind:
                    multiplier = kindTotal;
                    break;
                case AbilityBufType::BufLowRank:
                    multiplier = lowRankTotal;
                    break;
                default:
                    return;
            }
            // A count of 0 files nothing. A value of 20 with three soldiers of the kind is filed
            // as 60.
            if (multiplier >= 1)
                UpdateParamValueAt(row, Times(LevelLogic::CalcEquipValue(row, level), multiplier),
                                   -1);
        };
        // The random rows and the fixed rows go through the same steps, and their totals are added
        // together.
        for (const SoldierAbilityMaster& row : each->randomRows) visit(row);
        for (const SoldierAbilityMaster& row : each->rows) visit(row);
    }
}

void UniqueSoldierAbilityAccumulator::UpdateFinalValue(
    const CharaData& charaData, const std::vector<UniqueSoldierData*>& uniqueSoldierList) {
    // Works like the soldier version, but goes through the given list and files under the
    // soldier's unique id where the default case applies. There is no case for BufSize, so such a
    // row is skipped.
    ClearCache();
    int lowRankTotal = 0, kindTotal = 0;
    charaData.GetSizeOfPlayer(lowRankTotal, kindTotal);
    for (UniqueSoldierData* soldier : uniqueSoldierList) {
        if (!soldier) continue;
        const int32_t uniqueId = soldier->UniqueId();
        for (const UniqueSoldierAbilityMaster* row : soldier->GetCapableAbilities()) {
            const int32_t level = soldier->GetAbilityLevel(row->rewardId);
            int32_t multiplier = 0;
            switch (row->bufType) {
                case AbilityBufType::None:
                    if (level > 0)
                        UpdateParamValueAt(*row, LevelLogic::CalcEquipValue(*row, level), uniqueId);
                    // Inside the switch, continue acts on the row loop and moves on to the next
                    // ability, past the multiplier step.
                    continue;
                case AbilityBufType::BufKind:
                    multiplier = kindTotal;
                    break;
                case AbilityBufType::BufLowRank:
                    multiplier = lowRankTotal;
                    break;
                default:
                    continue;
            }
            if (multiplier >= 1)
                UpdateParamValueAt(*row, Times(LevelLogic::CalcEquipValue(*row, level), multiplier),
                                   uniqueId);
        }
    }
}

// --- AbilityAccumulatorList ---

#define SOLVANE_SUM_OVER_ACCUMULATORS(T, CALL)          \
    int64_t total = 0;                                  \
    for (const IAbilityAccumulator* a : accumulators) { \
        total += a->CALL;                               \
    }                                                   \
    return static_cast<T>(total)

// The macro supplies the whole body, return included. It adds in 64 bits and converts to the
// result type once at the end; with no accumulators the answer is 0.
int64_t AbilityAccumulatorList::Get(AbilityType type) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, Get(type));
}
int64_t AbilityAccumulatorList::GetEventAbility(int32_t eventId, AbilityType type) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, GetEventAbility(eventId, type));
}
int64_t AbilityAccumulatorList::GetAttrAbility(AttrType subType, AttrType opType,
                                               AbilityType type) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, GetAttrAbility(subType, opType, type));
}
int64_t AbilityAccumulatorList::GetAttrAbility(int32_t playerIndex, AttrType opType,
                                               AbilityType type) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, GetAttrAbility(playerIndex, opType, type));
}
int64_t AbilityAccumulatorList::Get(RarityType rarityType, AbilityType type) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, Get(rarityType, type));
}
int64_t AbilityAccumulatorList::Get(FighterType fType, AbilityType type) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, Get(fType, type));
}
int64_t AbilityAccumulatorList::Get(int32_t playerIndex, AbilityType type, bool unique) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, Get(playerIndex, type, unique));
}
int64_t AbilityAccumulatorList::GetQuestRequiredMsecs(int32_t questId) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, GetQuestRequiredMsecs(questId));
}
// The skill queries return 32 bits, so here the final conversion narrows the 64-bit sum.
int32_t AbilityAccumulatorList::GetSkillUp(int32_t skillIndex) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int32_t, GetSkillUp(skillIndex));
}
int32_t AbilityAccumulatorList::GetSkillCoolTime(int32_t skillIndex) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int32_t, GetSkillCoolTime(skillIndex));
}
int32_t AbilityAccumulatorList::GetSkillFxTime(int32_t skillIndex) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int32_t, GetSkillFxTime(skillIndex));
}
// Mode and stage are passed on separately, as each accumulator builds its own key from them.
int64_t AbilityAccumulatorList::GetStageAbility(GameModeType mode, int32_t stageIndex,
                                                AbilityType type) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, GetStageAbility(mode, stageIndex, type));
}
int64_t AbilityAccumulatorList::GetSkillAbility(int32_t skillIndex, AbilityType type) const {
    SOLVANE_SUM_OVER_ACCUMULATORS(int64_t, GetSkillAbility(skillIndex, type));
}
#undef SOLVANE_SUM_OVER_ACCUMULATORS

// Empties the accumulators but keeps them in the list. They answer with new totals only after
// their own update has run again.
void AbilityAccumulatorList::ClearCache() {
    for (IAbilityAccumulator* a : accumulators) a->ClearCache();
}

}  // namespace solvane
