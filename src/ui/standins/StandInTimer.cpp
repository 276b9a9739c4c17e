#include "ui/standins/StandInTimer.h"

#include <utility>

#include "app/GameDisplay.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "foundation/ScriptButtons.h"

namespace solvane {

bool StandInTimer::PlayerAnswers() {
    return GameDisplay::windowShown() && !engine::Service<ScriptButtons>::Find();
}

void StandInTimer::Start(std::function<bool()> stillWaiting, std::function<void()> answer) {
    const int generation = ++*alive_;
    if (PlayerAnswers()) return;
    Run(alive_, generation, std::move(stillWaiting), std::move(answer)).Forget();
}

engine::Task<> StandInTimer::Run(std::weak_ptr<int> alive, int generation,
                                 std::function<bool()> stillWaiting, std::function<void()> answer) {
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
