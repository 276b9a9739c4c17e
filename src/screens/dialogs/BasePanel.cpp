/*
 * Closes a panel on OK; the once-only listeners move to a local before they run, so one registered
 * meanwhile waits for the next OK.
 */
#include "screens/dialogs/BasePanel.h"

#include <utility>

namespace solvane {

void BasePanel::SetCallback(OnOkPressed callback) {
    if (!callback) return;
    onOkPressedOnce.Clear();
    onOkPressedOnce.Subscribe(std::move(callback));
}

void BasePanel::OnOk() {
    Hide();
    OnOkInner();
    onOkPressed.Invoke();
    engine::Event<> once = std::move(onOkPressedOnce);
    onOkPressedOnce = engine::Event<>();
    once.Invoke();
}

}  // namespace solvane
