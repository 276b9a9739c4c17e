#pragma once
// Grants a reward; the granting rules come with the reward feature.
#include "foundation/BigInteger.h"

namespace solvane {

class Main;

class UseCase_ReceiveReward {
public:
    void Setup(Main* mainRoot) { main = mainRoot; }
    void ReceiveReward(int /*rewardId*/, const BigInteger& /*value*/, bool /*save*/) {}

    Main* main = nullptr;
};

}  // namespace solvane
