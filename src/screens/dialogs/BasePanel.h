#pragma once
// The base of the panels closed by one OK button (the artifact chest screens among them). OK
// hides the panel first, then runs the panel's own step, then the lasting listeners, and last
// the once-only listeners, which are dropped before they run so a listener that sets up the
// next panel can register anew. The button's binding to `OnOk` is the panel's layout.
#include <functional>

#include "engine/Event.h"
#include "ui/OverlayUI.h"

namespace solvane {

class BasePanel : public OverlayUI {
public:
    using OnOkPressed = std::function<void()>;

    // Stays subscribed.
    engine::Event<> onOkPressed;
    // Emptied by every OK.
    engine::Event<> onOkPressedOnce;

    // A null callback changes nothing; otherwise it is the one once-only listener.
    void SetCallback(OnOkPressed callback);
    void OnOk();

protected:
    virtual void OnOkInner() {}
};

}  // namespace solvane
