/*
 * Waits kAnswerFrames frames in a detached task, then answers for the screen unless the wait has
 * been replaced, cancelled or settled.
 */
#include "screens/soldiers/UnwatchedAnswer.h"

#include <utility>

#include "app/GameDisplay.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/ScriptButtons.h"

namespace solvane {

void UnwatchedAnswer::Start(std::function<bool()> stillWaiting, std::function<void()> answer,
                            bool scriptAnswers) {
    // Raised even if no new wait follows, so an earlier Run sees a foreign number at its next
    // frame and ends.
    const int generation = ++*alive_;
    const bool script = engine::Service<ScriptButtons>::Find() != nullptr;
    // Under a script only scriptAnswers counts; otherwise a shown window does.
    if (script ? scriptAnswers : GameDisplay::windowShown()) return;
    Run(alive_, generation, std::move(stillWaiting), std::move(answer)).Forget();
}

engine::Task<> UnwatchedAnswer::Run(std::weak_ptr<int> alive, int generation,
                                    std::function<bool()> stillWaiting,
                                    std::function<void()> answer) {
    int waited = 0;
    while (true) {
        co_await engine::Tasks::DelayFrame(1);
        auto life = alive.lock();
        if (!life || *life != generation) co_return;
        if (!stillWaiting()) co_return;
        if (++waited >= kAnswerFrames) break;
    }
    answer();
}

}  // namespace solvane
