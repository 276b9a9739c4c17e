#pragma once
// The run's coins, medals and food, the four skills' states and timers, the power-up levels, the
// sortie timer and the experience earned in the run. Saved inside the run record.
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/BigInteger.h"
#include "foundation/CryptoInt.h"

namespace solvane {

enum class SkillStatus : int32_t { Locked = 0, CanUse = 1, InUse = 2, InCool = 3 };

class StatsData {
public:
    using Json = nlohmann::json;

    StatsData();

    CryptoInt portalLevel() const;
    // Milliseconds of cool-down left over the skills in their cool-down, and whether any is.
    std::pair<int, bool> GetTotalLeftSkillCoolTimeAsSeconds() const;
    bool Validate();

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

    BigInteger coin = BigInteger(600);
    BigInteger medal = BigInteger(0);
    BigInteger food = BigInteger(0);
    std::vector<SkillStatus> skillStatus;
    std::vector<CryptoInt> skillUseEndTime;
    std::vector<CryptoInt> skillEndTime;
    std::vector<CryptoInt> powerUpLevels;
    bool isConfirmReturn = false;
    bool isShowReturnGemAds = false;
    bool isYouRebirth = false;
    CryptoInt totalExp = 0;
    SkillStatus sortieStatus = SkillStatus::CanUse;
    CryptoInt sortieCoolTime = 0;
};

}  // namespace solvane
