#pragma once
// Masked std::int64_t: see MaskedValue.h for how masking, arithmetic and comparison work.
#include <cstdint>

#include "foundation/MaskedValue.h"

namespace solvane {
using CryptoLong = Masked<std::int64_t>;
}  // namespace solvane
