// The game's part of ResetProcessState: the game's own process-wide state that is not a service
// slot (those are emptied with every other slot).
#include "battle/GameTime.h"
#include "common/ProcessState.h"
#include "foundation/Lock.h"
#include "foundation/scene/TarvoTween.h"
#include "masterdata/types/AbilityType.h"
#include "platform/SaveSecrets.h"

namespace solvane::testing {
namespace {

void ResetGameState() {
    TarvoTween::TarvoTweenCore<void, void>::ClearAllTween();
    AbilityExtensions::ResetForTests();
    GameTime::Reset();
    Lock::ResetCounter();
    platform::SaveSecrets::Reset();
}

const bool added = AddProcessResetStep(&ResetGameState);

}  // namespace
}  // namespace solvane::testing
