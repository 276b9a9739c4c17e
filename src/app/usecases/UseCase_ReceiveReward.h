#pragma once
// The one way a flow grants a reward id times an amount and keeps what the player sees in step:
// the header currency displays, the bar's potion count, the chest buttons, the shop's rows. Also
// the small presentations of a reward: one currency display again, the toast that announces a
// reward and the reward popup with a single reward. The rules are in items/ (beside the reward
// manager); `Main::ReceiveReward` forwards here unchanged.
#include <cstdint>

#include "foundation/BigInteger.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

class Main;
class UseCase_ViewBar;

class UseCase_ReceiveReward {
public:
    // Keeps the root and takes the bar place's flow (none: no bar list to refresh).
    void Setup(Main* mainRoot);
    // Grants through the reward manager with the world's current mode, refreshes the display of
    // the reward's kind, saves when `save` is set (the run's records and the consume record in
    // one transaction; false writes nothing, the caller saves) and refreshes the shop row that
    // shows the reward.
    void ReceiveReward(int32_t rewardId, const BigInteger& value, bool save);
    // The display of one currency again (coins and medals only while a run is on).
    void OnCurrencyChanged(CurrencyType currencyType);
    // Sound and a two-second toast announcing the reward.
    void ShowRewardNotification(int32_t rewardId, const BigInteger& value);
    // The reward popup with this one reward.
    void ShowSingleRewardGetUI(int32_t rewardId, const BigInteger& value);

    Main* main = nullptr;
    UseCase_ViewBar* viewBar = nullptr;
};

}  // namespace solvane
