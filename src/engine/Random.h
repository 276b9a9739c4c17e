#pragma once
// Random numbers. `Random` is the engine's shared uniform source (seedable, for tests and
// simulators); `RandomGenerator` is a separate seeded generator object for code that keeps its
// own seed. Both use one fixed algorithm (xoshiro128**), so a seed gives the same draws on every
// run and machine.
#include <array>
#include <cstdint>

namespace engine {

class RandomGenerator {
public:
    RandomGenerator();  // seeded from the device's entropy
    explicit RandomGenerator(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    std::uint32_t NextUInt32();
    std::uint64_t NextUInt64();

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, max], both ends included (min and max may be swapped).
    float Range(float min, float max);
    // Uniform in [min, max) with the upper end excluded; returns min when max <= min.
    std::int32_t Range(std::int32_t min, std::int32_t max);
    // Uniform double in [0, 1), the upper end excluded.
    double NextDouble();

    using State = std::array<std::uint32_t, 4>;
    State GetState() const { return s_; }
    void SetState(const State& s) { s_ = s; }

private:
    State s_{};
};

// The game's draws (spawns, rolls, drops) come from the shared source; looks (where a damage
// number sits, the turn of an effect, whether a still shows) from the presentation's own, so
// switching effects off or drawing a window never moves a draw of the game. `InitState` seeds
// both, the presentation's from a seed of its own derived from the given one.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static float value();
    static float Range(float min, float max);
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    static RandomGenerator& Shared();
    static RandomGenerator& Presentation();
};

// A seed from the device's entropy source.
std::uint64_t EntropySeed();

}  // namespace engine
