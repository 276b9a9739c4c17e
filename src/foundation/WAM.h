#pragma once
// Weighted random choice by Walker's alias method: the table is built once from the weights in
// O(n) and every draw then costs one uniform value and at most two array reads. All arithmetic
// is single precision, in a fixed order, so a given random value always selects the same column.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace engine {
class RandomGenerator;
}

namespace solvane {

class WAM {
public:
    explicit WAM(std::span<const float> weightArray);
    WAM(std::initializer_list<float> weightArray);
    explicit WAM(const std::vector<float>& weightArray)
        : WAM(std::span<const float>(weightArray)) {}

    // Rebuilds the total, the keep probabilities and the aliases from the weights.
    void Setup();

    float GetWeight(int index) const;
    void SetWeight(int index, float weight, bool autoSetup);

    // One draw with the engine's shared uniform source. An empty table has nothing to draw:
    // it logs one error and returns -1 (callers read -1 as "none").
    int SelectOne() const;
    // One draw with the given seeded generator; a null generator falls back to SelectOne().
    int SelectOne(engine::RandomGenerator* random) const;

    std::vector<float> ToWeights() const { return weights_; }
    std::string ToString() const;

    int Length() const { return static_cast<int>(weights_.size()); }
    float TotalWight() const { return wsm_; }

    // The built tables, for inspection.
    const std::vector<float>& P() const { return p_; }
    const std::vector<std::int32_t>& A() const { return a_; }

private:
    int Pick(float r) const;

    std::vector<float> weights_;
    std::vector<float> p_;
    std::vector<std::int32_t> a_;
    float wsm_ = 0.0f;
};

// Continuous draws over the engine's shared uniform source.
class MyRandom {
public:
    // A normal draw (the sine branch of the Box-Muller transform): two uniform values.
    static float NextGaussian(float mu, float sigma);
    // An exponential draw with rate lambda: one uniform value.
    static float NextExp(float lambda);
};

}  // namespace solvane
