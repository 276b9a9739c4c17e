#pragma once
// The HUD elements that are bound to a place: each is tagged with a kind, gathered in groups, and
// switched on or off by the group when the player changes place. Elements can also be moved out
// of the way and back; the first move remembers where they started, and every later move is
// measured from there.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "masterdata/types/TarvoUIType.h"

namespace solvane {

class World;

class TarvoUIBase : public engine::Behaviour {
public:
    TarvoUIType uiType = TarvoUIType::None;

    TarvoUIType UiType() const { return uiType; }
    bool IsActivated() const { return isActivated_; }

    void Activate();
    void Deactivate();

    // The starting local position; the first read stores the current one.
    engine::Vector3 OriginalPosition();
    // Relative to the starting position: two calls with 90 leave it 90 up, not 180.
    void ChangeLocalYRelatively(float up);
    void ChangeLocalPosition(engine::Vector3 newPosition);
    // Nothing when it was never moved.
    void RestoreOriginalPosition();

private:
    bool isActivated_ = false;
    engine::Vector3 originalPosition_{};
    bool storedOriginalPosition_ = false;
};

class TarvoUIGroup : public engine::Behaviour {
public:
    std::vector<TarvoUIBase*> tarvoUIs;

    // Every element shows when its kind is listed and the game state does not hold it back.
    virtual void OnPlaceChanged(const std::vector<TarvoUIType>& activatedTypes, World* world);
};

class TarvoUITypeExtensions {
public:
    // True when the element of that kind must stay hidden even in a place that lists it.
    static bool CheckDeactive(TarvoUIType type, World* world);
};

}  // namespace solvane
