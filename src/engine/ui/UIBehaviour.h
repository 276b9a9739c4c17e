#pragma once
// The base of UI components: a behaviour that hears when its rectangle changes size.
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UIBehaviour : public Behaviour {
public:
    // The object's rect transform, or none.
    RectTransform* rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }
    bool IsActive() const { return isActiveAndEnabled(); }

    // Called by the canvas update when the object's rectangle changed size.
    virtual void OnRectTransformDimensionsChange() {}
};

}  // namespace engine
