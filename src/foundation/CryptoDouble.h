#pragma once
// Masked double: see MaskedValue.h for how masking, arithmetic and comparison work.
#include <cstdint>

#include "foundation/MaskedValue.h"

namespace solvane {
using CryptoDouble = Masked<double>;
}  // namespace solvane
