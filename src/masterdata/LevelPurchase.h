#pragma once
// The two rules a level purchase check needs besides the mode's price: how many levels one
// purchase buys (the player's level-up count option) and whether the run holds enough of a
// currency. Both belong to layers above the master data, which register them at start-up;
// calling one before it is registered is a programming fault (std::logic_error "... is not
// set up"); an empty function clears a registration.
#include <cstdint>
#include <functional>

#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

class IGameMode;

class LevelPurchase {
public:
    using LevelUpNumRule = std::function<int32_t(int32_t level)>;
    using EnoughRule =
        std::function<bool(const IGameMode& mode, CurrencyType currency, const BigInteger& amount)>;

    static int32_t CalcLevelUpNum(int32_t level);
    static bool CheckIfIsEnough(const IGameMode& mode, CurrencyType currency,
                                const BigInteger& amount);

    static void SetLevelUpNumRule(LevelUpNumRule rule);
    static void SetEnoughRule(EnoughRule rule);
};

}  // namespace solvane
