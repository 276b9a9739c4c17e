#pragma once
// The base of UI components: a behaviour that hears when its rectangle changes size.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UIBehaviour : public Behaviour {
public:
    UIBehaviour() { ui_detail::Bump(); }
    ~UIBehaviour() override { ui_detail::Bump(); }

    // The object's rect transform, or none.
    RectTransform* rectTransform() const {
        if (!rect_ || rectStamp_ != ui_detail::Generation()) {
            rect_ = gameObject()->GetComponent<RectTransform>();
            rectStamp_ = ui_detail::Generation();
        }
        return rect_;
    }
    bool IsActive() const { return isActiveAndEnabled(); }

    // Called by the canvas update when the object's rectangle changed size.
    virtual void OnRectTransformDimensionsChange() {}

private:
    mutable RectTransform* rect_ = nullptr;
    mutable std::uint64_t rectStamp_ = 0;
};

}  // namespace engine
