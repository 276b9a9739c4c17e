/*
 * Orders the ranks as numbers from G (0) up to SSS (9), so comparing their integer values compares
 * ranks. None is -1 and sorts below G; it cannot serve as an array index.
 */
#pragma once
// Evaluation ranks of unique-soldier records.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

#define SOLVANE_EVAL_RANK_TYPE(X) \
    X(None, -1)                   \
    X(G, 0)                       \
    X(F, 1)                       \
    X(E, 2)                       \
    X(D, 3)                       \
    X(C, 4)                       \
    X(B, 5)                       \
    X(A, 6)                       \
    X(S, 7)                       \
    X(SS, 8)                      \
    X(SSS, 9)
SOLVANE_ENUM(EvalRankType, SOLVANE_EVAL_RANK_TYPE)

}  // namespace solvane
