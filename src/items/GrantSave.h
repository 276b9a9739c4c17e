#pragma once
// The one way a grant reaches the disk. Granting only changes records in memory; what a grant
// changed and what the granting flow wrote beside it (the mission's mark, the purchase log) land
// together in one save transaction, so a process killed anywhere in between leaves either all of
// it or none: never a reward paid twice, never one lost.
#include <cstdint>
#include <functional>
#include <span>

namespace solvane {

class IGameMode;
class SaveManager;

// Writes, in one transaction: the run's records (through the mode, which also writes the play
// and cache records; the play and cache records alone without a mode), the consume record, the
// records the kinds of `rewardIds` write besides (bar, season pass, config), and whatever
// `ownRecords` saves. A save manager whose load failed writes nothing.
void SaveGrants(IGameMode* mode, std::span<const int32_t> rewardIds,
                const std::function<void(SaveManager&)>& ownRecords = nullptr);

}  // namespace solvane
