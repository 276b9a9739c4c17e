#pragma once
// The registry's holder of the launch state; it lives for the whole process. Its record is the
// one SessionData::Current() answers with while the manager exists.
#include "engine/Service.h"
#include "save/SessionData.h"

namespace solvane {

class SessionManager {
public:
    SessionManager() { engine::Service<SessionData>::Set(&data); }
    ~SessionManager() { engine::Service<SessionData>::Clear(&data); }
    SessionManager(const SessionManager&) = delete;
    SessionManager& operator=(const SessionManager&) = delete;

    SessionData data;

    // A new launch state in its initial state.
    void Setup() { data = SessionData(); }
};

}  // namespace solvane
