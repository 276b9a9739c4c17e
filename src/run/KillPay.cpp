/*
 * Works out one kill's pay in a fixed order: experience, then the coin skill's percentage, then a
 * weighted roll that may multiply the coins. Calc keeps no state between kills, while the boss
 * backup's timer lives in the session.
 */
#include "run/KillPay.h"

#include <algorithm>

#include "foundation/WAM.h"
#include "save/SessionData.h"

namespace solvane {

std::array<float, 3> KillPayCalc::CoinLuckWeights(int64_t coinUp3, int64_t coinUp10) {
    // Abilities of 20 and 5 give weights 75, 20 and 5; 80 and 40 give 0, 80 and 40.
    const int64_t plain = std::max<int64_t>(100 - coinUp3 - coinUp10, 0);
    return {static_cast<float>(plain), static_cast<float>(coinUp3), static_cast<float>(coinUp10)};
}

KillPay KillPayCalc::Calc(const KillPayInput& in, engine::RandomGenerator* random) {
    KillPay pay;
    pay.exp = in.exp;
    if (in.exp2Times) pay.exp = static_cast<int64_t>(static_cast<float>(in.exp) * 2.0f);
    pay.coin = in.coin;
    if (in.coinSkillInUse) pay.coin = pay.coin * in.coinSkillPercent / 100;
    const std::array<float, 3> weights = CoinLuckWeights(in.coinUp3, in.coinUp10);
    const WAM wam{std::span<const float>(weights)};
    switch (wam.SelectOne(random)) {
        case 1:
            pay.coin = pay.coin * 3;
            pay.luck = CoinLuck::Times3;
            break;
        case 2:
            pay.coin = pay.coin * 10;
            pay.luck = CoinLuck::Times10;
            break;
        default:
            break;
    }
    return pay;
}

bool KillPayCalc::TakeBossBackupTurn(SessionData& session, float now) {
    // The comparison is strict: after a backup at 100 s, a defeat at 400 s is refused and one at
    // 401 s takes the turn.
    if (!(now > static_cast<float>(session.lastBackUpTimeOnBossDefeat) + 300.0f)) return false;
    session.lastBackUpTimeOnBossDefeat = now;
    return true;
}

}  // namespace solvane
