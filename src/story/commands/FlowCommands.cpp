/*
 * Pauses a story, logs, runs another story inline and fires registered calls. The pause and the
 * inline story are awaited, so they can hold the run up; the log line and the engine event finish
 * in one step. Depth travels from runner to runner in `nesting`, which bounds stories that call
 * each other.
 */
#include "story/commands/FlowCommands.h"

#include <memory>
#include <stdexcept>

#include "app/Main.h"
#include "app/MainParts.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "story/StoryAssets.h"

namespace solvane::events {

int Wait::Milliseconds(float seconds) {
    // 1.2345 s becomes 1234 ms.
    return static_cast<int>(seconds * 1000.0f);
}

engine::Task<> Wait::ExecuteAsync(EvRunner&, engine::CancellationToken cancelToken) {
    co_await engine::Tasks::Delay(Milliseconds(second), engine::DelayType::Scaled,
                                  engine::FramePhase::BeforeUpdate, cancelToken);
}

std::string Wait::ToString() const {
    return "Wait(" + std::to_string(second) + ")";
}

engine::Task<> EvLog::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    if (isError)
        engine::Log::Error(msg);
    else
        engine::Log::Info(msg);
    co_return;
}

engine::Task<> EvExecuteAnotherStory::ExecuteAsync(EvRunner& runner, engine::CancellationToken) {
    Main* main = runner.main();
    Story* catalogue = main ? main->story : nullptr;
    // A missing main object, catalogue or story, or one that is no IStoryAssets, ends here as
    // null.
    auto* other = catalogue ? dynamic_cast<IStoryAssets*>(catalogue->FindStory(storyKey)) : nullptr;
    if (!other) co_return;
    // Stories that run each other without end would nest until the stack gives out.
    if (runner.nesting >= MaxNesting)
        throw std::runtime_error("story data fault: EvExecuteAnotherStory " + storyKey +
                                 " nests more than " + std::to_string(MaxNesting) + " runs deep");
    auto nested = std::make_shared<EvRunner>(other->Events(), runner.environment);
    // Set before PlayAsync so inner commands see their depth: 31 gives 32, where a further story
    // throws.
    nested->nesting = runner.nesting + 1;
    co_await nested->PlayAsync();
}

void EngineEvent::Invoke() const {
    // Calling an empty std::function would throw, so such an entry is skipped.
    for (const Call& c : calls)
        if (c.call) c.call(c.args);
}

engine::Task<> EvExecuteEvent::ExecuteAsync(EvRunner&, engine::CancellationToken) {
    executedEvent.Invoke();
    co_return;
}

}  // namespace solvane::events
