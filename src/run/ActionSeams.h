#pragma once
// What the player's actions and the run flow share that is not a screen: the toast and sound
// helpers, the marker a lane view's collider carries so that a touch finds the view, the revive
// ad's offer record and a world lock held for a modal flow. The screens the actions drive are
// declared in app/screens/ActionScreens.h, MenuScreens.h and TreasureScreens.h.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"

namespace solvane {

class CharaViewBase;

namespace actions {
// Toasts and sounds go to the registered ActionFeedback, else to Mgr.Toast / Mgr.ToastMiddle and
// Mgr.Audio.
void Toast(const std::string& textKey, float seconds = 2.0f);
void ToastMiddle(const std::string& textKey, float seconds);
void PlaySE(const std::string& key);
// The text of a localization key (empty without texts).
std::string Text(const std::string& key);
}  // namespace actions

// Carried by the object of a lane view's collider: the view a touch on it reaches.
class TapTarget : public engine::Behaviour {
public:
    CharaViewBase* view = nullptr;
    // A player view that ignores taps (the hero during a scripted scene).
    bool touchable = true;
};

// A fallen unique soldier as the revive ad sees it (UniqueSoldierRevival fills it).
struct ReviveOffer {
    int32_t formedIndex = -1;
    std::string name;
    std::string iconKey;
    // Only knocked out in this mode (and still alive): the ad shortens the wait instead.
    bool knockedOutOnly = false;
};

}  // namespace solvane

#include "battle/World.h"
#include "engine/Object.h"

namespace solvane {

// A numbered world lock held for a scope (a modal flow); released on every way out, also when
// the world has gone with its scene meanwhile.
class ScopedWorldLock {
public:
    explicit ScopedWorldLock(World* world) : world_(world) {
        if (world) id_ = world->Lock();
    }
    ~ScopedWorldLock() {
        if (World* w = world_.get()) w->Unlock(id_);
    }
    ScopedWorldLock(const ScopedWorldLock&) = delete;
    ScopedWorldLock& operator=(const ScopedWorldLock&) = delete;

private:
    engine::WeakRef<World> world_;
    int id_ = -1;
};

}  // namespace solvane
