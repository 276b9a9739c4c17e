#pragma once
// The parameter record of one party slot of unique soldiers, as far as the chara manager and the
// ability manager use it. The unique-soldier subsystem implements it (the soldier's own base
// values come from its status levels) and registers a UniquePlayerParamsFactory.
#include <cstdint>
#include <memory>

#include "growth/IPlayerParams.h"

namespace solvane {

class UniquePlayerParams : public IPlayerParams {
public:
    // The soldier in the slot.
    virtual int32_t uniqueId() const = 0;
    // An empty slot has no master row.
    virtual bool hasMaster() const = 0;
    virtual void ClearMaster() = 0;
    // Recomputes the record for the soldier at a level (the shared recomputation with the
    // soldier's master row and its unique id).
    virtual void Update(int32_t formingIndex, int32_t uniqueSoldierId, int32_t newLevel,
                        const IGameMode& gameMode, AbilityManager& ability) = 0;
};

// Makes the records of the party slots.
class UniquePlayerParamsFactory {
public:
    virtual ~UniquePlayerParamsFactory() = default;
    virtual std::unique_ptr<UniquePlayerParams> Create() = 0;
};

}  // namespace solvane
