#pragma once
// The ready-computed parameter records of the player's side: one per soldier kind and one per
// party slot of unique soldiers, so spawning, the battle and the screens read parameters instead
// of recomputing them. A record is recomputed in place when a level or an ability changes, and
// the world is told when a kind's maximum HP rose, so living fighters gain the difference. It
// also holds the four temporary percentages that the skills and the potion put on the player's
// side. Registered with Mgr::SetChara.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "foundation/BigInteger.h"
#include "growth/PlayerParams.h"
#include "soldiers/UniquePlayerParams.h"

namespace solvane {

class MasterManager;
class IGameMode;
class CharaData;

class CharaManager {
public:
    // (unique, masterIndexOrUniqueId, diffHp): a record's maximum HP grew by diffHp.
    using OnCharaMaxHpUpdated = engine::Event<bool, int32_t, BigInteger>;

    CharaManager() = default;
    CharaManager(const CharaManager&) = delete;
    CharaManager& operator=(const CharaManager&) = delete;
    // Leaves the registry when it is still the registered one.
    ~CharaManager();

    // One record per row of the loaded player table, and one empty record per party slot. Runs once
    // per process; the rows are the tables read by LoadTables, before the indexes are built.
    // Registers this manager with Mgr::SetChara.
    void Setup(const MasterManager& master);
    // Over the registered master manager (Mgr.Setup, once per process).
    void Setup();
    void SetCurrentMode(IGameMode* gameMode) { currentMode = gameMode; }

    // Every kind, then every party slot; nothing while no mode is set.
    void UpdateAll();
    void UpdateAllUniques();
    // At the kind's level in the run's roster.
    void UpdateCache(int32_t index);
    // At the party slot's level in the run's roster.
    void UpdateUniqueCache(int32_t formingIndex);
    // A bad index is logged and changes nothing.
    void UpdateParam(int32_t index, int32_t newLevel);
    void UpdateUniqueParam(int32_t formingIndex, int32_t newLevel);
    // Fills a record of the caller's (a screen's preview) without events.
    void UpdateParam(PlayerParams& param, int32_t masterIndexOrUniqueId, int32_t newLevel) const;
    void UpdateUniqueParam(int32_t formingIndex, UniquePlayerParams& param, int32_t uniqueId,
                           int32_t newLevel) const;
    // Raises onCharaMaxHpUpdated (false, index, diffHp) when the HP rose.
    void UpdateCharaMaxHp(int32_t index, const BigInteger& diffHp);

    // A bad index is a programming fault (throws).
    PlayerParams& GetPlayerParam(int32_t index) const;
    // False with none for an index outside the slots; else the slot's record, true when it has
    // a master.
    bool TryGetUniquePlayerParam(int32_t formingIndex, UniquePlayerParams*& found) const;

    // The boosts as the parameter getters read them: the registered manager's, or with none the
    // neutral values (skills at 100, potion 0).
    static int32_t Skill1Value();
    static int32_t Skill2Value();
    static int32_t PotionHpUp();
    static int32_t PotionAtkUp();

    std::vector<std::unique_ptr<PlayerParams>> cachedParams;
    std::vector<std::unique_ptr<UniquePlayerParams>> cachedUniqueParams;
    int32_t skill1Value = 0;
    int32_t skill2Value = 0;
    int32_t potionHpUp = 0;
    int32_t potionAtkUp = 0;
    OnCharaMaxHpUpdated onCharaMaxHpUpdated;
    IGameMode* currentMode = nullptr;

private:
    CharaData* Roster() const;
    void Raise(bool unique, int32_t id, const BigInteger& diff);
};

}  // namespace solvane
