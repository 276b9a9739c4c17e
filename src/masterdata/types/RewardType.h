#pragma once
// The kind of a reward: a reward id is the kind times 1,000,000 plus an index.
#include <string>

#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_REWARD_TYPE(X) \
    X(None, 0) X(Coin, 100) X(Gem, 101) X(Diamond, 102) X(EventGem, 105) X(EventTicket, 106)       \
    X(Emerald, 107) X(SoldierEXP, 108) X(SoldierAP, 109) X(Medal, 110) X(Food, 111)                \
    X(SoldierExpTicket, 112) X(Free, 113) X(SecretBossTicket, 114) X(ImmortalPotion, 115)          \
    X(StatusPoint, 116) X(Material, 200) X(Equipment, 300) X(Artifact, 301)                        \
    X(SoldierAbility, 302) X(UniqueSoldierAbility, 303) X(UniqueSoldierStatusUp, 304)              \
    X(UniqueSoldierInheritanceStatus, 305) X(UniqueSoldierInheritanceAbility, 306)                 \
    X(QuestAuto, 400) X(CharacterUnlock, 401) X(MonsterLongTap, 402) X(CharacterLock, 403)         \
    X(SoldierLvLimitBreak, 404) X(NewCharacter, 405) X(SkillRecovery, 500) X(Potion, 501)          \
    X(Chest, 600) X(RandomAbility, 601) X(ResetAbility, 602) X(MagicKey, 700) X(Roulette, 701)     \
    X(RemoveAds, 702) X(DailyPack, 703) X(ModeChange, 704) X(GameSpeedUp, 705)                     \
    X(SecretBossDefinition, 706) X(ExpandLodging, 707) X(UnlockForming, 708) X(BarExp, 709)        \
    X(StatusReset, 710) X(SeasonPass, 720) X(SeasonProgress, 721)
// clang-format on
SOLVANE_ENUM(RewardType, SOLVANE_REWARD_TYPE)

class RewardTypeExtensions {
public:
    static int32_t ToRewardTypeInt(int32_t rewardId) { return rewardId / 1000000; }
    // Any number is accepted, named or not.
    static RewardType ToRewardType(int32_t rewardId) {
        return static_cast<RewardType>(ToRewardTypeInt(rewardId));
    }
    // The remainder keeps the sign of the id, so the id -1 (no reward) has the index -1.
    static int32_t ToIndex(int32_t rewardId) { return rewardId % 1000000; }
    static int32_t ToRewardId(RewardType rewardType, int32_t index) {
        return ToRewardId(ToInt(rewardType), index);
    }
    static int32_t ToRewardId(int32_t typeVal, int32_t index) {
        return Wrap(Mul(typeVal, 1000000) + static_cast<uint32_t>(index));
    }
    static int32_t ToRewardId(RewardType rewardType, int32_t index1000, int32_t index) {
        return Wrap(Mul(ToInt(rewardType), 1000000) + Mul(index1000, 1000) +
                    static_cast<uint32_t>(index));
    }

private:
    // Ids are built in 32 bits and wrap on overflow rather than being undefined: a nonsense
    // number from a table gives a nonsense id, never a fault.
    static uint32_t Mul(int32_t a, uint32_t b) { return static_cast<uint32_t>(a) * b; }
    static int32_t Wrap(uint32_t v) { return static_cast<int32_t>(v); }
};

}  // namespace solvane
