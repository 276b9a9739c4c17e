#pragma once
// The designer assets an event brings besides its row: its stage table, its main goals and its
// monster-creation tuning, under "master/<path>" in the asset store (the store's own key check
// applies). A missing asset is none; an asset that is there but malformed throws MasterDataError
// naming the file and what is wrong, so a broken event never plays half loaded.
#include <optional>
#include <string>

#include "battle/MonsterCreationTuner.h"
#include "engine/Assets.h"
#include "masterdata/MainGoalTable.h"
#include "masterdata/StageTable.h"

namespace solvane {

class EventAssets {
public:
    static std::optional<StageTable> LoadStageTable(const std::string& path);
    static std::optional<MainGoalTable> LoadMainGoalTable(const std::string& path);
    static std::optional<MonsterCreationTuner> LoadMonsterCreationTuner(const std::string& path);

    // A tuner from its document (`source` names it in errors). The document may start from the
    // default curves of a stage count ("defaultStageCount") and replace any part; a wrong shape
    // or value throws MasterDataError naming the field.
    static MonsterCreationTuner ReadMonsterCreationTuner(const engine::Json& doc,
                                                         const std::string& source);

    // The asset store key of an event asset path.
    static std::string Key(const std::string& path) { return "master/" + path; }
};

}  // namespace solvane
