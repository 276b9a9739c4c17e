#pragma once
// The progress commands a story changes the player's record with: a progress flag (in memory
// only) and a save of the play record.
#include <string>

#include "save/FlagType.h"
#include "story/Ev.h"

namespace solvane::events {

class SetFlag : public Ev {
public:
    FlagType flagType = static_cast<FlagType>(0);
    bool isOn = true;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "SetFlag(" + FlagTypeName(flagType) + ")"; }
};

// Saves the play record without a backup copy.
class EvSavePlayData : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvSavePlayData"; }
};

}  // namespace solvane::events
