#pragma once
// What one monster kill pays: its experience after an experience campaign, and its coins after
// the coin skill and the coin-luck roll. Kept apart from the battle handler so the figures can be
// checked (and benchmarked) without a world.
#include <array>
#include <cstdint>

#include "foundation/BigInteger.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class SessionData;

// The outcome of the coin-luck roll, in the order of its weights.
enum class CoinLuck : int32_t { Plain = 0, Times3 = 1, Times10 = 2 };

struct KillPayInput {
    // The monster's experience and its coins after the coin bonuses.
    int64_t exp = 0;
    BigInteger coin = BigInteger(0);
    // An experience-doubling event is being played.
    bool exp2Times = false;
    // The coin skill is running, with its percentage.
    bool coinSkillInUse = false;
    int32_t coinSkillPercent = 100;
    // The abilities MonsterCoinUp3 and MonsterCoinUp10.
    int64_t coinUp3 = 0;
    int64_t coinUp10 = 0;
};

struct KillPay {
    int64_t exp = 0;
    BigInteger coin = BigInteger(0);
    CoinLuck luck = CoinLuck::Plain;
};

class KillPayCalc {
public:
    // The weights of plain, x3 and x10. The plain weight never goes below 0: with the two
    // abilities above 100 together, x3 and x10 come in the ratio of the abilities.
    static std::array<float, 3> CoinLuckWeights(int64_t coinUp3, int64_t coinUp10);
    // One kill; the roll draws from `random` (null: the shared source).
    static KillPay Calc(const KillPayInput& in, engine::RandomGenerator* random = nullptr);
    // A boss defeat starts a backup when none was started in the last 300 s of this launch;
    // true takes the turn (the session remembers `now`).
    static bool TakeBossBackupTurn(SessionData& session, float now);
};

}  // namespace solvane
