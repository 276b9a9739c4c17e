/*
 * Switches place-bound HUD elements on and off and shifts them about a remembered position. On a
 * change of place the group goes through its elements; each one shows only if its kind is listed
 * and `CheckDeactive`, which consults the world, the abilities and the save, does not veto it.
 * Position is separate from that: showing and hiding do not move an element.
 */
#include "ui/TarvoUI.h"

#include <algorithm>

#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "ui/HudCommon.h"

namespace solvane {

void TarvoUIBase::Activate() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    // Kept apart from the object's own state: an element already active in the scene reads as not
    // activated until this runs.
    isActivated_ = true;
}

void TarvoUIBase::Deactivate() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    isActivated_ = false;
}

engine::Vector3 TarvoUIBase::OriginalPosition() {
    if (!storedOriginalPosition_) {
        originalPosition_ = transform()->localPosition();
        storedOriginalPosition_ = true;
    }
    return originalPosition_;
}

void TarvoUIBase::ChangeLocalYRelatively(float up) {
    engine::Vector3 p = OriginalPosition();
    p.y += up;
    transform()->SetLocalPosition(p);
}

void TarvoUIBase::ChangeLocalPosition(engine::Vector3 newPosition) {
    // Called for its side effect: the start must be stored before the first move overwrites it.
    OriginalPosition();
    transform()->SetLocalPosition(newPosition);
}

void TarvoUIBase::RestoreOriginalPosition() {
    if (storedOriginalPosition_) transform()->SetLocalPosition(originalPosition_);
}

void TarvoUIGroup::OnPlaceChanged(const std::vector<TarvoUIType>& activatedTypes, World* world) {
    for (TarvoUIBase* ui : tarvoUIs) {
        if (!ui) continue;
        const TarvoUIType type = ui->UiType();
        const bool listed =
            std::find(activatedTypes.begin(), activatedTypes.end(), type) != activatedTypes.end();
        if (listed && !TarvoUITypeExtensions::CheckDeactive(type, world))
            ui->Activate();
        else
            ui->Deactivate();
    }
}

// The result is a veto, so each condition for showing is negated. Missing data counts as a
// condition not met, while kinds without a case are never held back.
bool TarvoUITypeExtensions::CheckDeactive(TarvoUIType type, World* world) {
    switch (type) {
        case TarvoUIType::SortieBtn:
            return !(world && world->HasCurrentMode() && world->IsAnyUniqueSoldierSortie());
        case TarvoUIType::FastBtn: {
            AbilityManager* ability = Mgr::AbilityOrNull();
            return !ability || ability->Get(AbilityType::GameSpeedUpNormal) <= 0;
        }
        // Either reason is enough: a time attack noted in the save, or a secret battle in the
        // current run.
        case TarvoUIType::TimeAttackUI: {
            PlayData* play = hud::CurrentPlay();
            const bool timeAttack = play && play->inTimeAttackMode;
            IGameMode* mode = world ? world->currentMode : nullptr;
            OnePlayData* one = mode ? mode->one() : nullptr;
            const bool secret = one && one->dungeon.inSecretBattle;
            return !(timeAttack || secret);
        }
        default:
            return false;
    }
}

}  // namespace solvane
