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
    masterIndex = master.index;
    _cachedMaster = &master;
    isDirty = true;
}

void UniqueSoldierIndexDataIndex::CopyFrom(const UniqueSoldierVisualData& visualData) {
    uniqueId = visualData.UniqueId();
    nameIndex = visualData.NameIndex();
    nickname = visualData.Nickname();
    alive = visualData.Alive();
    isImmortal = visualData.IsImmortal();
    age = visualData.Age();
    level = visualData.Level();
    humanType = visualData.HumanType();
    masterIndex = visualData.MasterIndex();
    isFavorite = visualData.IsFavorite();
    _cachedMaster = nullptr;
}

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
    v("uniqueId", uniqueId);
    v("masterIndex", masterIndex);
    v("nameIndex", nameIndex);
    v("nickname", nickname);
    v("alive", alive);
    v("isImmortal", isImmortal);
    v("age", age);
    v("level", level);
    v("humanType", humanType);
    v("isFavorite", isFavorite);
    v.AfterRead([&] { _cachedMaster = nullptr; });
}

void UniqueSoldierIndexDataIndex::WriteFields(Json& data) const {
    WriteFieldsOf(*this, data);
}

void UniqueSoldierIndexDataIndex::ReadFields(const Json& data) {
    ReadFieldsOf(*this, data);
}

bool UniqueSoldierIndexDataIndex::IsForming(const World& world,
                                            const UniqueSoldierIndexDataIndex& index) {
    const UniqueSoldierFormingData* forming = world.GetCurrentFormingData();
    return forming != nullptr && forming->IsForming(index.UniqueId());
}

}  // namespace solvane
