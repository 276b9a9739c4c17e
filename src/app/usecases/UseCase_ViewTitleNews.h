#pragma once
// A player-facing flow; its rules come with its feature. Until then it only keeps the root.
#include "engine/Task.h"

namespace solvane {

class Main;

class UseCase_ViewTitleNews {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }

    engine::Task<> FetchTitleNewsAsync() { co_return; }
    engine::Task<> CheckSurveyReusltAsync() { co_return; }
    // The news list screen.
    engine::Task<> OpenNewsAsync() { co_return; }
    Main* main = nullptr;
};

}  // namespace solvane
