/*
 * Resets the character manager's two skill percentages to neutral.
 */
#include "app/usecases/UseCase_UseSkill.h"

#include "foundation/Mgr.h"
#include "growth/CharaManager.h"

namespace solvane {

void UseCase_UseSkill::Reload() {
    CharaManager* chara = Mgr::CharaOrNull();
    // Without a manager, nothing is reset or reported.
    if (!chara) return;
    chara->skill1Value = 100;
    chara->skill2Value = 100;
}

}  // namespace solvane
