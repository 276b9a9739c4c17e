#pragma once
// The commands that shape a story's flow: a pause, a log line, another story's commands run
// inline, and an engine event (calls the main scene's builder registered by name).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "story/Ev.h"

namespace solvane::events {

// A pause of scaled game time, bound to the run's cancellation.
class Wait : public Ev {
public:
    float second = 0;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override;
    // The delay in whole milliseconds (cut, not rounded).
    static int Milliseconds(float seconds);
};

class EvLog : public Ev {
public:
    std::string msg;
    bool isError = false;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvLog"; }
};

// Runs the commands of the story of `storyKey` inside this one: not chosen, not marked as
// played, with the current environment and a cancellation of its own. A key no story has
// does nothing. Stories that run each other in a cycle stop with an error past
// `MaxNesting` nested runs.
class EvExecuteAnotherStory : public Ev {
public:
    static constexpr int MaxNesting = 32;
    std::string storyKey;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvExecuteAnotherStory(" + storyKey + ")"; }
};

// A call the main scene's builder registers for the story data to name, with its arguments as
// texts.
using StoryCall = std::function<void(const std::vector<std::string>& args)>;
using StoryCalls = std::map<std::string, StoryCall, std::less<>>;

// An engine event: calls invoked in order; every name was resolved when the stories were read.
struct EngineEvent {
    struct Call {
        std::string name;
        std::vector<std::string> args;
        StoryCall call;
    };
    std::vector<Call> calls;
    void Invoke() const;
};

class EvExecuteEvent : public Ev {
public:
    EngineEvent executedEvent;
    engine::Task<> ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) override;
    std::string ToString() const override { return "EvExecuteEvent"; }
};

class EvEngineEvent : public EvExecuteEvent {
public:
    std::string ToString() const override { return "EvEngineEvent"; }
};

}  // namespace solvane::events
