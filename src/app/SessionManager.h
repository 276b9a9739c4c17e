#pragma once
// The registry's holder of the launch state; it lives for the whole process.
#include "save/SessionData.h"

namespace solvane {

class SessionManager {
public:
    SessionData data;

    // A new launch state in its initial state.
    void Setup() { data = SessionData(); }
};

}  // namespace solvane
