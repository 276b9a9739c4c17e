#pragma once
// The moment at which a story may play; the numbers are stored in story data.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_EV_TRIGGER_TYPE(X) \
    X(Talk, 0) X(BossDefeat, 1) X(BeforeReturn, 3) X(AfterReturn, 4) X(YouDead, 5) \
    X(FoodFound, 6) X(ArtifactFound, 7) X(TimeAttack, 8) X(AfterDead, 9) X(AfterDeadShop, 10) \
    X(BossStart, 11) X(SecretBossStart, 12) X(BeforeRebirthShop, 13) \
    X(AfterUniqueSoldierEmploy, 14) X(OnPlaceEnter, 15) X(Chat, 20) X(EventChat, 21) \
    X(DailyBonus, 25) X(DailyBonusNext, 26) X(GameEventStart, 30) X(YouDeadEvent, 31) \
    X(Unique, 40) X(BartenderChat, 41) X(ZovovoChat, 42) X(GameStart, 99) X(Script, 100) \
    X(ModeStart, 101)
// clang-format on
SOLVANE_ENUM(EvTriggerType, SOLVANE_EV_TRIGGER_TYPE)

}  // namespace solvane
