#pragma once
// Totals of masked counts (a run's result adds up masked per-kind counts).
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "foundation/CryptoInt.h"

namespace solvane {

class CryptoIntEnumerableExtensions {
public:
    // The plain values added as 32-bit integers; std::overflow_error past either end.
    template <class Range>
    static CryptoInt Sum(const Range& values) {
        std::int32_t total = 0;
        for (const CryptoInt& v : values) {
            if (__builtin_add_overflow(total, static_cast<std::int32_t>(v), &total))
                throw std::overflow_error("Arithmetic operation resulted in an overflow.");
        }
        return CryptoInt(total);
    }
};

}  // namespace solvane
