#pragma once
// The result of a run: made by the mode when the run ends, shown by the result screens and
// granted at the rebirth.
#include <set>
#include <vector>

#include "foundation/BigInteger.h"
#include "foundation/DefaultDictionary.h"
#include "save/FlagType.h"
#include "save/PlayData.h"

namespace solvane {

struct RebirthRewards {
    // The first return of its mode (the mode's first-return flag was not yet set).
    bool firstRebirth = false;
    // Every reward of the run by reward id; a missing id reads as 0.
    DefaultDictionary<int, BigInteger> rewardIds;
    // Progress flags that granting this result turns on.
    std::set<FlagType> flags;
    // One entry per soldier of the run, filled at the rebirth.
    std::vector<SoldierResultInfo> charaResultList;
    // The player collected with a ticket / paid with dia on the experience screen.
    bool useTicket = false;
    bool payByDia = false;
    // The run cleared its event mode.
    bool modeClear = false;

    // Empties the rewards, results and flags; the dia choice stays.
    void Clear() {
        rewardIds.clear();
        charaResultList.clear();
        flags.clear();
        modeClear = false;
        firstRebirth = false;
        useTicket = false;
    }
};

}  // namespace solvane
