#pragma once
// The scenario commands that end a run from a story (the hero's death or return) and refresh
// the footer after a story unlocked a menu.
#include <cstdint>
#include <string>

#include "story/Ev.h"

namespace solvane::events {

// The footer (and the rebirth menu's footer) show the menus unlocked since, through the
// runner's main object.
class UpdateUnlockBottomMenu : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "UpdateUnlockBottomMenu"; }
};

// The same, through the environment's root UI.
class EvUpdateUnlockMenu : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvUpdateUnlockMenu"; }
};

// Ends the run by the hero's death, never with a retry offer; `nextMode` (-1: unchanged) is the
// mode the next run starts in, and the death's own story plays only for `isReturn`.
class YouDie : public Ev {
public:
    static constexpr int32_t kModeChangeRewardBase = 704000000;
    int32_t nextMode = 0;
    bool isReturn = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "YouDie"; }
};

// The run's voluntary return.
class YouReturn : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "YouReturn"; }
};

}  // namespace solvane::events
