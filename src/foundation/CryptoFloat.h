#pragma once
// Masked float: see MaskedValue.h for how masking, arithmetic and comparison work.
#include <cstdint>

#include "foundation/MaskedValue.h"

namespace solvane {
using CryptoFloat = Masked<float>;
}  // namespace solvane
