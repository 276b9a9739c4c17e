#pragma once
// The backend client as far as the records need it: whether the server time is known in this
// launch and what it is now. The backend subsystem derives the working client from this class
// and registers it with Mgr::SetServer; until then (and in tests) a stand-in answers.
#include "foundation/DateTime.h"

namespace solvane {

class ServerManager {
public:
    virtual ~ServerManager() = default;
    // One-time set-up of the client, once per process (the registry's set-up).
    virtual void Setup() {}
    // True once the backend's time has been fetched in this launch.
    virtual bool hasServerTimeFetched() const { return false; }
    // The fetched server time in the device's local zone plus the time elapsed since the fetch.
    virtual DateTime serverTimeNow() const { return DateTime::MinValue; }
    // The same moment in UTC.
    virtual DateTime UtcNow() const { return DateTime::MinValue; }
};

}  // namespace solvane
