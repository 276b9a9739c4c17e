#pragma once
// The ability vocabulary. The numbers are fixed (saved data and tables store them); the growth
// logic names the members it reads. It is an open vocabulary: tables may carry any number, and a
// number without a member here still loads and builds keys from its digits.
#include <cstdint>

namespace solvane {

enum class AbilityType : int32_t {
    PlayerEliteUp = 39,
    ReturnAF_RareUp = 205,
};

}  // namespace solvane
