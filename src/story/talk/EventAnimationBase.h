#pragma once
// The base of the stills and animations a story command plays to their end: the command makes a
// template carrying one, awaits PlayAsync and destroys it afterwards.
#include "engine/Behaviour.h"
#include "engine/Task.h"

namespace solvane {

class Main;

class EventAnimationBase : public engine::Behaviour {
public:
    virtual engine::Task<> PlayAsync(Main* main) = 0;
};

}  // namespace solvane
