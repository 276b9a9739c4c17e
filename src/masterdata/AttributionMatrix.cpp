/*
 * Copies the rows into a hash map keyed by defender and attacker, so Get needs no scan.
 */
#include "masterdata/AttributionMatrix.h"

namespace solvane {

void AttributionMatrix::Setup() {
    // Clearing first drops pairs that the current rows no longer have.
    defAndAttack2value_.clear();
    for (const auto& r : rows) defAndAttack2value_[Pair(r.defenderAttr, r.attackAttr)] = r.value;
}

int32_t AttributionMatrix::Get(AttrType defenderAttr, AttrType attackAttr) const {
    auto it = defAndAttack2value_.find(Pair(defenderAttr, attackAttr));
    return it == defAndAttack2value_.end() ? 1 : it->second;
}

}  // namespace solvane
