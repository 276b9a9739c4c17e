#include "masterdata/LevelPurchase.h"

#include <stdexcept>

namespace solvane {
namespace {
LevelPurchase::LevelUpNumRule& LevelUpNum() {
    static LevelPurchase::LevelUpNumRule rule;
    return rule;
}
LevelPurchase::EnoughRule& Enough() {
    static LevelPurchase::EnoughRule rule;
    return rule;
}
}  // namespace

int32_t LevelPurchase::CalcLevelUpNum(int32_t level) {
    if (!LevelUpNum())
        throw std::logic_error("LevelPurchase: the level-up count rule is not registered");
    return LevelUpNum()(level);
}

bool LevelPurchase::CheckIfIsEnough(const IGameMode& mode, CurrencyType currency,
                                    const BigInteger& amount) {
    if (!Enough()) throw std::logic_error("LevelPurchase: the currency check is not registered");
    return Enough()(mode, currency, amount);
}

void LevelPurchase::SetLevelUpNumRule(LevelUpNumRule rule) {
    LevelUpNum() = std::move(rule);
}
void LevelPurchase::SetEnoughRule(EnoughRule rule) {
    Enough() = std::move(rule);
}

}  // namespace solvane
