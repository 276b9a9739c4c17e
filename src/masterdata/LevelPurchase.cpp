/*
 * Keeps each registered rule in a service slot of its own and forwards the static calls to it.
 */
#include "masterdata/LevelPurchase.h"

#include "engine/Service.h"

namespace solvane {
namespace {
// The slot type is what identifies the service, so each rule needs its own struct.
struct LevelUpNumSlot {
    LevelPurchase::LevelUpNumRule rule;
};
struct EnoughSlot {
    LevelPurchase::EnoughRule rule;
};
}  // namespace

int32_t LevelPurchase::CalcLevelUpNum(int32_t level) {
    return engine::Service<LevelUpNumSlot>::Get().rule(level);
}

bool LevelPurchase::CheckIfIsEnough(const IGameMode& mode, CurrencyType currency,
                                    const BigInteger& amount) {
    return engine::Service<EnoughSlot>::Get().rule(mode, currency, amount);
}

void LevelPurchase::SetLevelUpNumRule(LevelUpNumRule rule) {
    // Clearing here means a stored rule is never empty, so the calls above can invoke it
    // unchecked.
    if (!rule) return engine::OwnedService<LevelUpNumSlot>::Reset();
    engine::OwnedService<LevelUpNumSlot>::Set({std::move(rule)});
}
void LevelPurchase::SetEnoughRule(EnoughRule rule) {
    if (!rule) return engine::OwnedService<EnoughSlot>::Reset();
    engine::OwnedService<EnoughSlot>::Set({std::move(rule)});
}

}  // namespace solvane
