#include "foundation/WAM.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Random.h"
#include "foundation/Format.h"

namespace solvane {

WAM::WAM(std::span<const float> weightArray)
    : weights_(weightArray.begin(), weightArray.end()),
      p_(weights_.size(), 0.0f),
      a_(weights_.size(), 0) {
    Setup();
}

WAM::WAM(std::initializer_list<float> weightArray)
    : WAM(std::span<const float>(weightArray.begin(), weightArray.size())) {}

void WAM::Setup() {
    const int n = Length();
    std::vector<int> w(weights_.size(), 0);
    std::fill(a_.begin(), a_.end(), 0);

    double sum = 0.0;
    for (float weight : weights_) sum += weight;
    wsm_ = static_cast<float>(sum);

    const float nf = static_cast<float>(n);
    // With a zero total every p is 0/0, not a number: such columns count as large below, keep
    // alias 0, and every draw then returns 0.
    for (int i = 0; i < n; ++i) p_[i] = (weights_[i] * nf) / wsm_;

    int s = 0;
    int l = n - 1;
    for (int i = 0; i < n; ++i) {
        if (p_[i] < 1.0f) {
            w[s++] = i;
        } else {
            w[l--] = i;
        }
    }

    while (s >= 1 && l < n - 1) {
        const int sm = w[--s];
        const int lg = w[l + 1];
        a_[sm] = lg;
        p_[lg] = p_[lg] + (p_[sm] - 1.0f);
        if (p_[lg] < 1.0f) {
            ++l;
            w[s++] = lg;
        }
    }
}

float WAM::GetWeight(int index) const {
    if (index < 0 || index >= Length())
        throw std::out_of_range("WAM.GetWeight: index out of range");
    return weights_[index];
}

void WAM::SetWeight(int index, float weight, bool autoSetup) {
    if (index < 0 || index >= Length())
        throw std::out_of_range("WAM.SetWeight: index out of range");
    weights_[index] = weight;
    if (autoSetup) Setup();
}

int WAM::Pick(float r) const {
    const int n = Length();
    if (n == 0) {
        engine::Log::Error("WAM: cannot draw from a table without weights");
        return -1;
    }
    // r lies in [0, n]; rounding can reach n itself, which is kept on the last column.
    int col = static_cast<int>(std::floor(r));
    if (col >= n) col = n - 1;
    if (col < 0) col = 0;
    if ((r - static_cast<float>(col)) < p_[col]) return col;
    return a_[col];
}

int WAM::SelectOne() const {
    // The single-precision value nearest 0.99999 keeps the draw below the last column's end.
    const float r = engine::Random::Range(0.0f, 0.99999f) * static_cast<float>(Length());
    return Pick(r);
}

int WAM::SelectOne(engine::RandomGenerator* random) const {
    if (random == nullptr) return SelectOne();
    const float r = static_cast<float>(random->NextDouble()) * static_cast<float>(Length());
    return Pick(r);
}

std::string WAM::ToString() const {
    std::string list = "[";
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        if (i > 0) list += ", ";
        list += solvane::ToText(weights_[i]);
    }
    list += "]";
    return Format("{0}: {1}, total weights: {2}", "weights", list, wsm_);
}

float MyRandom::NextGaussian(float mu, float sigma) {
    float u1 = engine::Random::value();
    const float u2 = engine::Random::value();
    // A first value of exactly 0 would take the logarithm of 0; the smallest positive float
    // stands in for it, so the draw stays finite (and still far out in the tail).
    if (u1 <= 0.0f) u1 = std::numeric_limits<float>::min();
    return mu + std::sqrt(-2.0f * std::log(u1)) * std::sin(6.2831855f * u2) * sigma;
}

float MyRandom::NextExp(float lambda) {
    const float u = engine::Random::value();
    float rest = 1.0f - u;
    if (rest <= 0.0f) rest = std::numeric_limits<float>::min();
    return -std::log(rest) / lambda;
}

}  // namespace solvane
