// Tutorial pamphlets.
#include "app/usecases/UseCase_ViewTutorial.h"

#include <optional>

#include "app/Main.h"
#include "app/screens/ActionScreens.h"
#include "app/screens/Screens.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "run/ActionSeams.h"

namespace solvane {

engine::Task<> UseCase_ViewTutorial::ViewTutorialAsync(const TutorialPamphlet& pamphlet,
                                                       bool worldStop) {
    ITutorialUI* screen = Screens::Find<ITutorialUI>();
    if (!screen) co_return;
    screen->Setup(pamphlet);
    screen->Show();
    // The lock goes with this frame of the task, so it is released however the wait ends.
    std::optional<ScopedWorldLock> lock;
    if (worldStop) lock.emplace(main ? main->world : nullptr);
    co_await engine::Tasks::WaitWhile([screen] {
        ITutorialUI* current = Screens::Find<ITutorialUI>();
        return current == screen && screen->IsShown();
    });
}

}  // namespace solvane
