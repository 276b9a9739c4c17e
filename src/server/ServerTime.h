#pragma once
// The backend's clock as the master rows read it; the server manager implements it.
#include "foundation/DateTime.h"

namespace solvane {

class IServerTime {
public:
    virtual ~IServerTime() = default;
    // False (and Sunday) until the server time has been fetched; else the current server weekday.
    virtual bool TryGetServerTimeDayOfWeek(DayOfWeek& dayOfWeek) const = 0;
};

}  // namespace solvane
