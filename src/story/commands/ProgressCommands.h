#pragma once
// The progress commands a story changes the player's record with: a progress flag (in memory
// only), the main goal, saves of the play and consumables records, and a free next purchase.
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

// Sets the main goal, saves the play record and shows the new goal when a mode is running.
class SetMainGoalIndex : public Ev {
public:
    int32_t index = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override {
        return "SetMainGoalIndex(" + std::to_string(index) + ")";
    }
};

// Saves the consumables record without a backup copy.
class EvSaveConsumeData : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvSaveConsumeData"; }
};

}  // namespace solvane::events
