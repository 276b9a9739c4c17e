/*
 * Expands a 64-bit seed into four 32-bit state words and derives all draws from them. Each kind of
 * draw goes through NextUInt32, so changing how many calls one makes shifts the later results for
 * a given seed. The static Random functions forward to one of two long-lived generators.
 */
#include "engine/Random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

std::uint32_t Rotl(std::uint32_t x, int k) {
    // k must stay within 1 to 31: a k of 0 would shift by 32, which is undefined.
    return (x << k) | (x >> (32 - k));
}

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

std::uint64_t EntropySeed() {
    std::random_device rd;
    std::uint64_t seed = (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
    seed ^= static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return seed;
}

RandomGenerator::RandomGenerator() {
    Seed(EntropySeed());
}
RandomGenerator::RandomGenerator(std::uint64_t seed) {
    Seed(seed);
}

void RandomGenerator::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    std::uint64_t a = SplitMix(x), b = SplitMix(x);
    s_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
          static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // The step uses only shifts, rotations and XOR, so an all-zero state would stay zero for good.
    if ((s_[0] | s_[1] | s_[2] | s_[3]) == 0) s_[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt32() {
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

std::uint64_t RandomGenerator::NextUInt64() {
    // Drawn in its own statement to fix which word is the high one; operands of | have no set
    // evaluation order.
    std::uint64_t hi = NextUInt32();
    return (hi << 32) | NextUInt32();
}

float RandomGenerator::Value() {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    return static_cast<float>(NextUInt32() >> 8) / 16777215.0f;
}

float RandomGenerator::Range(float min, float max) {
    return min + (max - min) * Value();
}

std::int32_t RandomGenerator::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    // Widened first because max - min can overflow 32 bits.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection sampling keeps the draw unbiased.
    std::uint64_t limit = (0x100000000ull / span) * span;
    // For a span of 10 the limit is 4294967290, and the six values from there up are redrawn.
    std::uint64_t r;
    do {
        r = NextUInt32();
    } while (r >= limit);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) +
                                     static_cast<std::int64_t>(r % span));
}

double RandomGenerator::NextDouble() {
    // Keeps 53 bits, the precision of a double, so the largest result is 1 - 2^-53.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

RandomGenerator& Random::Shared() {
    // Built on first use and seeded from entropy until InitState reseeds it.
    static RandomGenerator shared;
    return shared;
}
RandomGenerator& Random::Presentation() {
    static RandomGenerator presentation;
    return presentation;
}
void Random::InitState(std::uint64_t seed) {
    Shared().Seed(seed);
    Presentation().Seed(seed ^ 0x5D4E3C2B1A09F8E7ull);
}
float Random::value() {
    return Shared().Value();
}
float Random::Range(float min, float max) {
    return Shared().Range(min, max);
}
std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
    return Shared().Range(min, max);
}

}  // namespace engine
