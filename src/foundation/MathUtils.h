#pragma once
// Clamped linear mappings (single precision), used by level formulas.
namespace solvane {

class MathUtils {
public:
    // min below a, max above b, otherwise the clamped linear mapping of x from [a, b] onto
    // [min, max]. The two tests come first, so with a > b every x from a on gives max.
    static float LerpWithLimits(float x, float a, float b, float min, float max);
    // The clamped linear mapping without the two early tests.
    static float Lerp(float x, float a, float b, float min, float max);
};

}  // namespace solvane
