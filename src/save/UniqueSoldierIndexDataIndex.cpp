/*
 * Fills, caches, ranks and saves the summary entry of one soldier. CopyFrom takes the summary from
 * another view of the soldier, while SetStatusLevelCache takes status levels from the full record;
 * the rank getters then work from that cache without touching the record. WriteFields and
 * ReadFields both go through the one list in Fields, so the saved and the loaded members stay the
 * same.
 */
#include "save/UniqueSoldierIndexDataIndex.h"

#include "battle/World.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/RecordFields.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierFormingData.h"
#include "soldiers/UniqueLevelLogic.h"
#include "soldiers/UniqueRecruitLogic.h"

namespace solvane {

void UniqueSoldierIndexDataIndex::SetMaster(const UniquePlayerParamMaster& master) {
    masterIndex_ = master.index;
    // Only the address is kept, so the row must outlive this entry; Master() then returns it
    // without a table lookup.
    cachedMaster_ = &master;
    isDirty_ = true;
}

void UniqueSoldierIndexDataIndex::CopyFrom(const UniqueSoldierVisualData& visualData) {
    uniqueId_ = visualData.UniqueId();
    nameIndex_ = visualData.NameIndex();
    nickname_ = visualData.Nickname();
    alive_ = visualData.Alive();
    isImmortal_ = visualData.IsImmortal();
    age_ = visualData.Age();
    level_ = visualData.Level();
    humanType_ = visualData.HumanType();
    masterIndex_ = visualData.MasterIndex();
    isFavorite_ = visualData.IsFavorite();
    // The cached row belongs to the previous masterIndex_. If it stayed, Master() would return it
    // without looking at the new index.
    cachedMaster_ = nullptr;
}

// Takes a snapshot: later changes to uniqueStatus don't reach the cache until this runs again.
void UniqueSoldierIndexDataIndex::SetStatusLevelCache(const UniqueSoldierData& data) {
    for (BattleStatusType type : BattleStatusTypeExtensions::All())
        statusLevel[type] = data.uniqueStatus.GetTotalLevel(type);
    TotalStatusLevelCache = UniqueRecruitLogic::EvaluateUniqueStatus(data).second;
    InitializedStatusCache = true;
}

float UniqueSoldierIndexDataIndex::GetStatusLevel(BattleStatusType type) {
    return statusLevel[type];
}

EvalRankType UniqueSoldierIndexDataIndex::GetStatusRank(BattleStatusType type) {
    return UniqueLevelLogic::EvaluationStatusRank(GetStatusLevel(type));
}

EvalRankType UniqueSoldierIndexDataIndex::GetTotalStatusRank() const {
    return UniqueLevelLogic::EvaluationStatusRank(TotalStatusLevelCache);
}

template <class V>
void UniqueSoldierIndexDataIndex::Fields(V& v) {
    v("TotalStatusLevelCache", TotalStatusLevelCache);
    v("InitializedStatusCache", InitializedStatusCache);
    v.Map("statusLevel", statusLevel);
    v("uniqueId", uniqueId_);
    v("masterIndex", masterIndex_);
    v("nameIndex", nameIndex_);
    v("nickname", nickname_);
    v("alive", alive_);
    v("isImmortal", isImmortal_);
    v("age", age_);
    v("level", level_);
    v("humanType", humanType_);
    v("isFavorite", isFavorite_);
    // Loading replaces masterIndex_ directly, so a row cached before the read must be dropped.
    v.AfterRead([&] { cachedMaster_ = nullptr; });
}

void UniqueSoldierIndexDataIndex::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void UniqueSoldierIndexDataIndex::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

bool UniqueSoldierIndexDataIndex::IsForming(const World& world,
                                            const UniqueSoldierIndexDataIndex& index) {
    // With no current party, no soldier counts as forming.
    const UniqueSoldierFormingData* forming = world.GetCurrentFormingData();
    return forming != nullptr && forming->IsForming(index.UniqueId());
}

}  // namespace solvane
