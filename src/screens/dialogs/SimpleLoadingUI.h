#pragma once
// The dimmed wait screen over everything while a backend or an ad operation runs: a plain show
// dims lightly; a show with a message dims more and writes the message as an annotation; a live
// status line (the ad unit's state) can be written under it. It decides nothing: the callers
// show and hide it, and hold the input lock while it matters.
#include <string>

#include "app/screens/RunEndScreens.h"
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace solvane {

class SimpleLoadingUI : public engine::Behaviour, public ISimpleLoadingUI {
public:
    static constexpr float kPlainAlpha = 0.42f;
    static constexpr float kMessageAlpha = 0.76f;

    engine::Image* background = nullptr;
    engine::Text* annotationTextUI = nullptr;
    engine::Text* statusTextUI = nullptr;

    // The light look without a message.
    void ShowPlain();
    // An empty message is a plain show.
    void Show(const std::string& msg) override;
    void Hide() override;
    bool IsShown() const override;
    void UpdateStatusText(const std::string& msg) override;

protected:
    void OnDestroy() override;

private:
    // The look every show starts from: the light dim, no annotation.
    void OnBeforeShown();
};

// Makes the screen on its own full-screen layer under the root UI object (sorting order 95, over
// the panels and toasts), hidden, and registers it. Without a root UI object it is still made
// and registered, undrawn, so the flows that wait on it behave the same headless.
SimpleLoadingUI* BuildSimpleLoadingUI(engine::GameObject* rootUI);

}  // namespace solvane
