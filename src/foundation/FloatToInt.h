#pragma once
// The one way game code turns a floating value into an integer. A plain cast truncates toward
// zero but is undefined when the value does not fit; these helpers truncate (or round) the same
// way and then saturate: values beyond the range give the nearest end, NaN gives 0.
#include <cmath>
#include <cstdint>
#include <limits>

namespace solvane {

namespace detail {
template <class I>
constexpr I SaturateTruncated(double t) {
    // t is already a whole number (or NaN / infinite).
    if (t != t) return 0;
    // 2^31 and 2^63 are exact doubles; anything at or above them does not fit.
    constexpr double upper = -static_cast<double>(std::numeric_limits<I>::min());
    if (t >= upper) return std::numeric_limits<I>::max();
    if (t < -upper) return std::numeric_limits<I>::min();
    return static_cast<I>(t);
}
}  // namespace detail

// Truncation toward zero, as a cast does for values in range.
inline std::int32_t TruncateToInt(double v) {
    return detail::SaturateTruncated<std::int32_t>(std::trunc(v));
}
inline std::int64_t TruncateToLong(double v) {
    return detail::SaturateTruncated<std::int64_t>(std::trunc(v));
}

// Rounding to the nearest whole number with halves to even (2.5 -> 2, 3.5 -> 4).
inline std::int32_t RoundToInt(double v) {
    return detail::SaturateTruncated<std::int32_t>(std::nearbyint(v));
}
inline std::int64_t RoundToLong(double v) {
    return detail::SaturateTruncated<std::int64_t>(std::nearbyint(v));
}

// Rounding up / down to a whole number.
inline std::int32_t CeilToInt(double v) {
    return detail::SaturateTruncated<std::int32_t>(std::ceil(v));
}
inline std::int64_t CeilToLong(double v) {
    return detail::SaturateTruncated<std::int64_t>(std::ceil(v));
}
inline std::int32_t FloorToInt(double v) {
    return detail::SaturateTruncated<std::int32_t>(std::floor(v));
}
inline std::int64_t FloorToLong(double v) {
    return detail::SaturateTruncated<std::int64_t>(std::floor(v));
}

}  // namespace solvane
