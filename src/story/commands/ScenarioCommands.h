#pragma once
// The scenario commands that end a run from a story (the hero's death or return), refresh the
// footer and the bar's list after a story unlocked something, close the Sophie episode and let
// the heroine report the scenario's counts.
#include <cstdint>
#include <string>
#include <utility>

#include "battle/World.h"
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

// Spawns the monster row `key` in the area under lane position `x`, at that area's level (as
// the area's boss with `isBoss`).
class AddMonster : public Ev {
public:
    std::string key;
    float x = 0;
    bool isBoss = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "AddMonster(" + key + ")"; }
};

// Aur's lightning: one overwhelming hit on every soldier and unique soldier but the hero.
class AttackByAurgelmir : public Ev {
public:
    static constexpr int kAttackExponent = 59;
    static constexpr float kMultipleRange = 20;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "AttackByAurgelmir"; }
};

// Moves to another place, then sets up the after-death line-up and opens its shop.
class ChangePlace : public Ev {
public:
    PlaceType placeType = PlaceType::World;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "ChangePlace"; }
};

// The run's voluntary return.
class YouReturn : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "YouReturn"; }
};

// The bar's list shows what a story changed (the bar place's own refresh).
class UpdateBarListUI : public Ev {
public:
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "UpdateBarListUI"; }
};

// Closes the Sophie episode: she leaves the roster, her three flags are cleared, the bar shows
// its figures again and the episode's count goes up by one (both records saved).
class SophieEventClear : public Ev {
public:
    static void ResetSofiaEvent();
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "SophieEventClear"; }
};

// A line of the heroine's with numbers of the scenario in it ("{0}", "{1}"), played on the run's
// talk screen like any line; done when it has been tapped away.
class ReportLine : public Ev {
public:
    std::string key;
    std::string voiceKey;
    bool noMouse = false;
    ReportLine() = default;
    explicit ReportLine(std::string k) : key(std::move(k)) {}
    ReportLine(std::string k, std::string voice) : key(std::move(k)), voiceKey(std::move(voice)) {}
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    // The line with its numbers.
    virtual std::string Compose() const = 0;
};

// The share of the 31 body parts (artifact rewards 301501000 to 301501030) the player holds, in
// percent.
class ReportDeadBodyParts : public ReportLine {
public:
    static constexpr int32_t kFirstPart = 301501000;
    static constexpr int32_t kPartCount = 31;
    using ReportLine::ReportLine;
    static float CollectedPercent();
    std::string Compose() const override;
    std::string ToString() const override { return "ReportDeadBodyParts(" + key + ")"; }
};

// Sophie's loop number n and n + 1: a base set once (30,000 + the lifetime rebirths, saved) plus
// how often the episode was closed.
class ReportSophieCount : public ReportLine {
public:
    static constexpr int32_t kLoopBase = 30000;
    using ReportLine::ReportLine;
    // Sets the base on the first call; the loop number.
    static int32_t LoopNumber();
    std::string Compose() const override;
    std::string ToString() const override { return "ReportSophieCount(" + key + ")"; }
};

}  // namespace solvane::events
