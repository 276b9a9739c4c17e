/*
 * Draws bounded random integers, and the large positive keys of the masked number types, from one
 * shared generator. The key functions and the two-argument draws pass Random() to the
 * three-argument NextInt64, which builds a 64-bit offset from two 32-bit pieces supplied by Below,
 * UpTo or a plain draw. Bounds are checked before drawing, so reversed bounds throw and equal
 * bounds leave the generator where it was.
 */
#include "foundation/EncryptionUtils.h"

#include <limits>

#include "foundation/ArgumentOutOfRangeException.h"

namespace solvane {
namespace {

[[noreturn]] void ThrowMinAboveMax() {
    throw ArgumentOutOfRangeException("minValue", "'minValue' cannot be greater than maxValue.");
}

// Uniform in [0, n) for n >= 1, without bias.
std::uint32_t Below(engine::RandomGenerator& random, std::uint32_t n) {
    // One less than the largest multiple of n up to 2^32. For n = 3 it is 4294967294, so only a
    // draw of 4294967295 is repeated; keeping that draw would favour remainder 0.
    const std::uint32_t limit = static_cast<std::uint32_t>((0x100000000ull / n) * n - 1);
    std::uint32_t r;
    do {
        r = random.NextUInt32();
    } while (r > limit && limit != 0xffffffffu);
    return r % n;
}

// Uniform in [0, n] (both ends included).
std::uint32_t UpTo(engine::RandomGenerator& random, std::uint32_t n) {
    // Here n + 1 would wrap to 0 and Below would divide by zero.
    if (n == 0xffffffffu) return random.NextUInt32();
    return Below(random, n + 1);
}

}  // namespace

engine::RandomGenerator& EncryptionUtils::Random() {
    static engine::RandomGenerator random;  // device-seeded
    return random;
}

std::int32_t EncryptionUtils::GenerateKey32() {
    // Both bounds fit in 32 bits, so the narrowing cast loses nothing.
    return static_cast<std::int32_t>(Next(1'000'000'000, std::numeric_limits<std::int32_t>::max()));
}

std::int64_t EncryptionUtils::GenerateKey64() {
    return NextInt64(1'000'000'000'000'000'000, std::numeric_limits<std::int64_t>::max());
}

std::uint32_t EncryptionUtils::NextUInt(engine::RandomGenerator& random, std::uint32_t minValue,
                                        std::uint32_t maxValue) {
    if (maxValue < minValue) ThrowMinAboveMax();
    if (maxValue == minValue) return maxValue;
    return minValue + Below(random, maxValue - minValue);
}

std::int64_t EncryptionUtils::NextInt64(engine::RandomGenerator& random, std::int64_t minValue,
                                        std::int64_t maxValue) {
    if (maxValue < minValue) ThrowMinAboveMax();
    if (maxValue == minValue) return maxValue;
    // Subtracting as unsigned avoids signed overflow: from the smallest int64 to the largest the
    // span is 2^64 - 1, which still fits.
    const std::uint64_t span =
        static_cast<std::uint64_t>(maxValue) - static_cast<std::uint64_t>(minValue);
    const std::uint32_t spanHigh = static_cast<std::uint32_t>(span >> 32);
    const std::uint32_t spanLow = static_cast<std::uint32_t>(span);
    // High word first, then the low word within what the high word leaves.
    const std::uint32_t high = UpTo(random, spanHigh);
    std::uint32_t low = 0;
    if (high < spanHigh)
        low = random.NextUInt32();
    else if (spanLow != 0)
        low = Below(random, spanLow);
    const std::uint64_t offset = (static_cast<std::uint64_t>(high) << 32) | low;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(minValue) + offset);
}

std::int64_t EncryptionUtils::Next(std::int32_t minInclusive, std::int32_t maxExclusive) {
    return NextInt64(Random(), minInclusive, maxExclusive);
}

std::int64_t EncryptionUtils::NextInt64(std::int64_t minInclusive, std::int64_t maxExclusive) {
    return NextInt64(Random(), minInclusive, maxExclusive);
}

}  // namespace solvane
