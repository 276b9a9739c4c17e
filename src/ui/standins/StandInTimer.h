#pragma once
// A stand-in screen's timer: answers the default after a few frames unless a button (or a
// script) answered first; in a window without a script the player answers, so it waits for a
// press. Held by the screen; a screen gone meanwhile is not called back.
#include <functional>
#include <memory>

#include "engine/Task.h"

namespace solvane {

class StandInTimer {
public:
    static constexpr int kAnswerFrames = 30;
    StandInTimer() : alive_(std::make_shared<int>(0)) {}
    // Starts a new wait; an earlier wait is forgotten. `answer` runs after the frames while
    // `stillWaiting` holds.
    void Start(std::function<bool()> stillWaiting, std::function<void()> answer);
    void Cancel() { ++*alive_; }
    // A player watching the window answers (no script plays): nothing answers by itself.
    static bool PlayerAnswers();

private:
    static engine::Task<> Run(std::weak_ptr<int> alive, int generation,
                              std::function<bool()> stillWaiting, std::function<void()> answer);
    std::shared_ptr<int> alive_;
};

}  // namespace solvane
