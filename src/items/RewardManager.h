#pragma once
// The one place where a reward reaches the player's records: a reward id (kind x 1,000,000 +
// index) times an amount. It keeps no reward state and saves nothing; the calling flow saves the
// records the kind touched. Ids that do not fit their kind are logged and give 0, never throw.
// Registered as Mgr::Reward.
#include <cstdint>

#include "engine/Event.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

class CurrencyMaster;
class IGameMode;
class PotionMaster;
class RewardBase;

class RewardManager {
public:
    // Raised after a potion reward with the potion's row.
    using OnPotionAdded = engine::Event<const PotionMaster&>;

    RewardManager() = default;
    RewardManager(const RewardManager&) = delete;
    RewardManager& operator=(const RewardManager&) = delete;
    // Leaves the registry when it is still the registered one.
    ~RewardManager();

    // Registers this manager as Mgr::Reward.
    void Setup();

    // Grants the amount of the reward id; gameMode is the run that receives run-bound rewards
    // (null: no run). Returns the new holding where the kind has one, 1 for one-shot unlocks,
    // else 0.
    BigInteger AddReward(int32_t rewardId, const BigInteger& amount, IGameMode* gameMode);
    // The same with the row's id and the world's current mode.
    BigInteger AddReward(const RewardBase& reward, const BigInteger& amount);

    // The currency row of a currency type (plus the event id for the event currencies), or null.
    const CurrencyMaster* GetMaster(CurrencyType currencyType, int32_t eventId) const;
    // How much of the row's currency the player holds; the first form asks the world's mode.
    BigInteger GetCurrencyValue(const CurrencyMaster& master) const;
    BigInteger GetCurrencyValue(const CurrencyMaster& master, IGameMode* gameMode) const;

    OnPotionAdded onPotionAdded;

private:
    static IGameMode* WorldMode();
};

}  // namespace solvane
