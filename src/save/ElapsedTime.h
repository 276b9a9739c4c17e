#pragma once
// Time added to the records' millisecond counters (time away, play time). The sum is taken in
// 64 bits and clamped to the counter's range: a long absence (25 days is past 2^31 ms) must
// saturate, not wrap negative, since a negative elapsed time stops a running quest or recipe at
// the next repair.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/CryptoInt.h"
#include "foundation/CryptoLong.h"

namespace solvane {

inline int32_t ClampedMillisecs(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

inline void AddClampedMillisecs(CryptoInt& counter, int64_t millisecs) {
    counter = ClampedMillisecs(static_cast<int64_t>(static_cast<int32_t>(counter)) + millisecs);
}

inline void AddClampedMillisecs(CryptoLong& counter, int64_t millisecs) {
    const int64_t old = counter;
    int64_t sum = 0;
    if (__builtin_add_overflow(old, millisecs, &sum))
        sum = millisecs > 0 ? std::numeric_limits<int64_t>::max()
                            : std::numeric_limits<int64_t>::min();
    counter = sum;
}

}  // namespace solvane
