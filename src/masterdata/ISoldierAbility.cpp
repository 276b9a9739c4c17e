/*
 * Words the not-found hint from the subclass's own found condition and value.
 */
#include "masterdata/ISoldierAbility.h"

namespace solvane {

std::string ISoldierAbility::GetNotFoundDesc(const PlayerParamMasterBase& row) const {
    return AbilityFoundCondTypeExtensions::ToDesc(FoundCondType(), row, FoundCondValue());
}

}  // namespace solvane
