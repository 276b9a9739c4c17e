#pragma once
// Key source and key step of the masked number types, and the bounded draws they use.
#include <bit>
#include <cstdint>

#include "engine/Random.h"

namespace solvane {

class EncryptionUtils {
public:
    // A double and a 64-bit integer over the same 8 bytes; built from either.
    struct DoubleLongUnion {
        double doubleValue = 0;
        std::int64_t longValue = 0;
        explicit DoubleLongUnion(double v)
            : doubleValue(v), longValue(std::bit_cast<std::int64_t>(v)) {}
        explicit DoubleLongUnion(std::int64_t v)
            : doubleValue(std::bit_cast<double>(v)), longValue(v) {}
    };
    // A float and a 32-bit integer over the same 4 bytes; built from either.
    struct FloatIntUnion {
        float floatValue = 0;
        std::int32_t intValue = 0;
        explicit FloatIntUnion(float v) : floatValue(v), intValue(std::bit_cast<std::int32_t>(v)) {}
        explicit FloatIntUnion(std::int32_t v) : floatValue(std::bit_cast<float>(v)), intValue(v) {}
    };

    // The family's random source: one generator for the process, seeded by the device.
    static engine::RandomGenerator& Random();

    // Fresh keys: large positive values (at least ten digits for 32 bits, nineteen for 64).
    static std::int32_t GenerateKey32();
    static std::int64_t GenerateKey64();

    // One xorshift step of a key, in place (13 left, 17 right arithmetic, 5 left; 16-bit keys
    // 7, 9, 8).
    static void GetNext(std::int64_t& key) {
        key ^= static_cast<std::int64_t>(static_cast<std::uint64_t>(key) << 13);
        key ^= key >> 17;
        key ^= static_cast<std::int64_t>(static_cast<std::uint64_t>(key) << 5);
    }
    static void GetNext(std::int32_t& key) {
        key ^= static_cast<std::int32_t>(static_cast<std::uint32_t>(key) << 13);
        key ^= key >> 17;
        key ^= static_cast<std::int32_t>(static_cast<std::uint32_t>(key) << 5);
    }
    static void GetNext(std::int16_t& key) {
        key = static_cast<std::int16_t>(
            key ^ static_cast<std::int16_t>(static_cast<std::uint16_t>(key) << 7));
        key = static_cast<std::int16_t>(key ^ (key >> 9));
        key = static_cast<std::int16_t>(
            key ^ static_cast<std::int16_t>(static_cast<std::uint16_t>(key) << 8));
    }
    static void GetNext(std::uint16_t& key) {
        key = static_cast<std::uint16_t>(key ^ (key << 7));
        key = static_cast<std::uint16_t>(key ^ (key >> 9));
        key = static_cast<std::uint16_t>(key ^ (key << 8));
    }

    // Uniform in [minValue, maxValue); equal bounds give maxValue without a draw; reversed bounds
    // throw ArgumentOutOfRangeException for "minValue".
    static std::uint32_t NextUInt(engine::RandomGenerator& random, std::uint32_t minValue,
                                  std::uint32_t maxValue);
    static std::int64_t NextInt64(engine::RandomGenerator& random, std::int64_t minValue,
                                  std::int64_t maxValue);
    // The same draws from the family's own source.
    static std::int64_t Next(std::int32_t minInclusive, std::int32_t maxExclusive);
    static std::int64_t NextInt64(std::int64_t minInclusive, std::int64_t maxExclusive);
};

}  // namespace solvane
