#pragma once
// Masked std::int32_t: see MaskedValue.h for how masking, arithmetic and comparison work.
#include <cstdint>

#include "foundation/MaskedValue.h"

namespace solvane {
using CryptoInt = Masked<std::int32_t>;
}  // namespace solvane
