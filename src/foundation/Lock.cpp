/*
 * Issues ids from one shared counter, stepped before use: after ResetCounter(5) the next id is 6.
 */
#include "foundation/Lock.h"

namespace solvane {

Lock Lock::Create() {
    currentId = currentId >= 2147483646 ? 0 : currentId + 1;
    return Lock(currentId);
}

void Lock::ResetCounter(std::int32_t value) {
    currentId = value;
}

}  // namespace solvane
