#pragma once
// The full loading cover over the game while the next run is set up or the scene reloads: an
// opaque screen with its loading text. It decides nothing; its callers show and hide it (a scene
// reload takes it away with the scene).
#include "app/screens/RunEndScreens.h"
#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace solvane {

class LoadingUI : public engine::Behaviour, public ILoadingUI {
public:
    engine::Text* loadingTextUI = nullptr;

    void Show() override;
    void Hide() override;
    bool IsShown() const override;

protected:
    void OnDestroy() override;
};

// Makes the cover on its own full-screen layer under the root UI object (sorting order 90, under
// the wait screen), hidden, and registers it. Without a root UI object it is still made and
// registered, undrawn.
LoadingUI* BuildLoadingUI(engine::GameObject* rootUI);

}  // namespace solvane
