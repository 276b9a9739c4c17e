/*
 * Plays a tree of story commands as coroutines. EvRunner starts the root command with a fresh
 * cancellation token, and EvSet passes runner and token on to its entries in order, waiting for
 * each one unless it is marked async. A cancellation surfaces as an exception that unwinds the
 * waiting commands and ends in PlayAsync.
 */
#include "story/Ev.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Tasks.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace solvane::events {

namespace {

// An entry the set does not wait for, holding the runner for as long as it runs.
engine::Task<> RunDetached(std::shared_ptr<EvRunner> keep, EvPtr entry,
                           engine::CancellationToken token) {
    co_await entry->ExecuteAsync(*keep, token);
}

}  // namespace

engine::Task<> EvSet::ExecuteAsync(EvRunner& runner, engine::CancellationToken cancelToken) {
    // The count is read again before each step; an entry's failure (a cancellation too) ends
    // the set with it.
    for (std::size_t i = 0; i < events.size(); ++i) {
        // The copied pointer keeps the command alive while it is awaited, even if the list changes
        // meanwhile.
        const EvPtr entry = events[i];
        if (!entry) continue;
        if (entry->isAsync) {
            // A runner not owned by a shared_ptr can't be locked; the entry then gets a plain
            // reference, and the caller must keep the runner alive.
            if (std::shared_ptr<EvRunner> keep = runner.weak_from_this().lock())
                RunDetached(std::move(keep), entry, cancelToken).Forget();
            else
                entry->ExecuteAsync(runner, cancelToken).Forget();
            continue;
        }
        co_await entry->ExecuteAsync(runner, cancelToken);
    }
}

engine::Task<> Ev::WaitForTapAsync() {
    std::int32_t finger = -1;
    while (true) {
        const std::vector<engine::Touch>& touches = engine::Input::touches();
        if (touches.empty()) finger = -1;
        for (const engine::Touch& touch : touches) {
            // Only a touch that begins off the UI is tracked. If finger 0 lands on a button and
            // finger 1 beside it, lifting 0 is ignored and lifting 1 ends the wait.
            if (touch.phase == engine::TouchPhase::Began &&
                !engine::EventSystem::IsPointerOverUI(touch.fingerId)) {
                finger = touch.fingerId;
                break;
            }
            if (touch.fingerId == finger && touch.phase == engine::TouchPhase::Ended) co_return;
        }
        co_await engine::Tasks::Yield();
    }
}

std::string EvSet::ToString() const {
    std::string text = "EvSet[";
    for (std::size_t i = 0; i < events.size(); ++i)
        text += std::to_string(i) + ":" + (events[i] ? events[i]->ToString() : "null") + ",";
    return text + "]";
}

EvRunner::EvRunner(EvPtr entry, EvEnvironment env)
    : entryPoint(std::move(entry)), environment(env) {}

engine::Task<> EvRunner::PlayAsync() {
    // A new source for each run keeps an earlier cancellation from stopping this one.
    tokenSource.emplace();
    const engine::CancellationToken token = tokenSource->Token();
    bool cancelled = false;
    try {
        if (entryPoint) co_await entryPoint->ExecuteAsync(*this, token);
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
    (void)cancelled;
    hasFinished = true;
}

void EvRunner::Cancel() {
    if (!tokenSource) return;
    // Set before the cancellation goes out, so that code resumed by it already sees the run as
    // finished.
    hasFinished = true;
    tokenSource->Cancel();
}

}  // namespace solvane::events
