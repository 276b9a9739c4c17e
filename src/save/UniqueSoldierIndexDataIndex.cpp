#include "save/UniqueSoldierIndexDataIndex.h"

#include "masterdata/UniquePlayerParamTable.h"
#include "save/RecordFields.h"
#include "save/UniqueSoldierData.h"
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

void UniqueSoldierIndexDataIndex::WriteFields(Json& data) const {
    WriteField(data, "TotalStatusLevelCache", TotalStatusLevelCache);
    WriteField(data, "InitializedStatusCache", InitializedStatusCache);
    WriteMap(data, "statusLevel", statusLevel);
    WriteField(data, "uniqueId", uniqueId);
    WriteField(data, "masterIndex", masterIndex);
    WriteField(data, "nameIndex", nameIndex);
    WriteField(data, "nickname", nickname);
    WriteField(data, "alive", alive);
    WriteField(data, "isImmortal", isImmortal);
    WriteField(data, "age", age);
    WriteField(data, "level", level);
    WriteField(data, "humanType", humanType);
    WriteField(data, "isFavorite", isFavorite);
}

void UniqueSoldierIndexDataIndex::ReadFields(const Json& data) {
    ReadField(data, "TotalStatusLevelCache", TotalStatusLevelCache);
    ReadField(data, "InitializedStatusCache", InitializedStatusCache);
    ReadMap(data, "statusLevel", statusLevel);
    ReadField(data, "uniqueId", uniqueId);
    ReadField(data, "masterIndex", masterIndex);
    ReadField(data, "nameIndex", nameIndex);
    ReadField(data, "nickname", nickname);
    ReadField(data, "alive", alive);
    ReadField(data, "isImmortal", isImmortal);
    ReadField(data, "age", age);
    ReadField(data, "level", level);
    ReadField(data, "humanType", humanType);
    ReadField(data, "isFavorite", isFavorite);
    _cachedMaster = nullptr;
}

}  // namespace solvane
