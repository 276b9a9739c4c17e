#pragma once
// The one recomputation of a soldier's parameters, shared by the soldier kinds and the unique
// soldiers: copy the master row, let the record adjust itself, grow attack and HP to the level
// through the game mode, then apply every owned ability. It overwrites every value the master
// step sets, so nothing of an earlier computation survives but what the record's own hook keeps.
#include <cstdint>

namespace solvane {

class AbilityManager;
class IGameMode;
class IPlayerParams;
class PlayerParamMasterBase;

class IPlayerParamsExtension {
public:
    // indexOrUniqueId is a soldier kind's player index or a unique soldier's id.
    static void UpdateParam(IPlayerParams& param, int32_t newLevel,
                            const PlayerParamMasterBase& master, int32_t indexOrUniqueId,
                            const IGameMode& gameMode, AbilityManager& ability);
    static void ApplyMaster(IPlayerParams& param, const PlayerParamMasterBase& master);
    static void ApplyLevel(IPlayerParams& param, int32_t newLevel, const IGameMode& gameMode);
    static void ApplyAbility(IPlayerParams& param, const PlayerParamMasterBase& master,
                             int32_t index, int32_t playerSize, int32_t totalTypes,
                             const AbilityManager& ability);
};

}  // namespace solvane
