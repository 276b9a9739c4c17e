#pragma once
// The command model of a story: the command base `Ev`, the ordered list `EvSet`, the context of
// one run (`EvEnvironment`) and the runner `EvRunner` that plays one command tree with it.
// Commands and conditions are read from the story files (story/StoryReader.h) and never change
// while the game runs.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Cancellation.h"
#include "engine/Task.h"
#include "masterdata/StoryViews.h"
#include "masterdata/types/EvTriggerType.h"

namespace solvane {

class Main;
class SolvaneUI;
class World;
class TalkUIBase;

// The moment a story is chosen and played for. Commands only read it.
class EvEnvironment {
public:
    EvTriggerType trigger = EvTriggerType::Talk;
    // What a story's conditional value must equal (a boss index, a place type, an event index,
    // a daily-bonus value).
    int32_t conditionalIndex = 0;
    Main* main = nullptr;
    SolvaneUI* ui = nullptr;
    World* world = nullptr;
    TalkUIBase* talkUI = nullptr;
};

namespace events {

class EvRunner;

// One story command.
class Ev {
public:
    virtual ~Ev() = default;
    // Started without being waited for by the list that holds it.
    bool isAsync = false;
    // Performs the command; the task completes when its effect is done. Only a wait of the
    // command's own that is given `cancelToken` observes a cancellation.
    virtual engine::Task<> ExecuteAsync(EvRunner& runner,
                                        engine::CancellationToken cancelToken) = 0;
    // The node's text form for logs.
    virtual std::string ToString() const = 0;

    // For commands that wait for the player: completes once a finger that touched the screen
    // outside every control is lifted.
    static engine::Task<> WaitForTapAsync();
};

using EvPtr = std::shared_ptr<Ev>;

// The ordered command list; the only command that holds others.
class EvSet : public Ev {
public:
    std::vector<EvPtr> events;

    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override;
};

// Plays one command tree with one environment; every run gets a cancellation source of its own.
// Made with std::make_shared: entries started without waiting keep their runner alive after
// the story has ended.
class EvRunner : public std::enable_shared_from_this<EvRunner> {
public:
    EvRunner(EvPtr entryPoint, EvEnvironment environment);

    // Runs the tree; completes on its end or on a cancellation. Another error passes on and
    // leaves `hasFinished` false.
    engine::Task<> PlayAsync();
    // Cancels the current run; nothing before the first.
    void Cancel();

    Main* main() const { return environment.main; }
    World* world() const { return environment.world; }
    SolvaneUI* ui() const { return environment.ui; }

    EvPtr entryPoint;
    EvEnvironment environment;
    bool hasFinished = false;
    std::optional<engine::CancellationTokenSource> tokenSource;
    // How many runs enclose this one (another story's commands run inline count one each).
    int nesting = 0;
};

}  // namespace events
}  // namespace solvane
