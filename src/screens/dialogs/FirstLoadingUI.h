#pragma once
// The loading cover of a first launch: an opaque screen with its loading text, made hidden with
// the scene for the flows that want it. Nothing in the game opens it yet.
#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace solvane {

class FirstLoadingUI : public engine::Behaviour {
public:
    engine::Text* loadingTextUI = nullptr;

    void Show();
    void Hide();
    bool IsShown() const;
};

// Makes the cover on its own full-screen layer under the root UI object (with the start-up
// loading screen's order), hidden. Without a root UI object it is made undrawn.
FirstLoadingUI* BuildFirstLoadingUI(engine::GameObject* rootUI);

}  // namespace solvane
