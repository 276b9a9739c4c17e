#pragma once
// How a scene row puts a plain stand-in screen into the scene: a component of the scene's
// "StandIns" object holds it and registers it as the screen of its interface while it lives. A
// screen registered before it (a test's fake) keeps its slot. Tests that run a flow without a
// scene register a stand-in for their scope with `engine::ScopedService<I>` instead.
#include "app/screens/Screens.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace solvane {

template <class I, class StandIn>
class StandInSlot : public engine::Behaviour {
public:
    StandInSlot() {
        if (!Screens::Find<I>()) Screens::Set<I>(&standIn);
    }
    ~StandInSlot() override { Screens::Clear<I>(&standIn); }
    StandIn standIn;

protected:
    void OnDestroy() override { Screens::Clear<I>(&standIn); }
};

// The scene's holder of the stand-ins, made by the first stand-in row.
inline engine::GameObject* StandInsObject() {
    if (engine::GameObject* found = engine::GameObject::Find("StandIns")) return found;
    return engine::GameObject::Create("StandIns");
}

// Adds the stand-in of interface I to the scene and registers it; returns it for wiring.
template <class I, class StandIn>
StandIn& AddStandIn() {
    return StandInsObject()->AddComponent<StandInSlot<I, StandIn>>()->standIn;
}

}  // namespace solvane
