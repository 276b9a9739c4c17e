#pragma once
// What a bar screen does when nobody is there to answer it: a few frames later it answers by
// itself, so the flow waiting on it goes on. A player at the window (no script) always answers
// instead; a script does too unless the screen lets it pass (a welcome a script need not tap).
// Held by the screen; a screen gone meanwhile is not called back.
#include <functional>
#include <memory>

#include "engine/Task.h"

namespace solvane {

class UnwatchedAnswer {
public:
    static constexpr int kAnswerFrames = 30;
    UnwatchedAnswer() : alive_(std::make_shared<int>(0)) {}
    // Starts a new wait (an earlier one is forgotten): `answer` runs after the frames while
    // `stillWaiting` holds, unless a player (or, with `scriptAnswers`, a script) answers.
    void Start(std::function<bool()> stillWaiting, std::function<void()> answer,
               bool scriptAnswers = true);
    void Cancel() { ++*alive_; }

private:
    static engine::Task<> Run(std::weak_ptr<int> alive, int generation,
                              std::function<bool()> stillWaiting, std::function<void()> answer);
    std::shared_ptr<int> alive_;
};

}  // namespace solvane
