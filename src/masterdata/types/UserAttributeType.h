#pragma once
// Player attributes used by the recommendation rules, a bit set.
#include "masterdata/types/EnumInfo.h"

namespace solvane {

// clang-format off
#define SOLVANE_USER_ATTRIBUTE_TYPE(X) \
    X(None, 0) X(Beginner, 1) X(Intermediate, 2) X(AdvancedIntermediate, 4) X(Advanced, 8)         \
    X(Expert, 16) X(BeginnerAndIntermediate, 3) X(NormalUser, 15) X(General, 31)                   \
    X(Above300km, 30) X(Above600km, 28) X(Below900km, 15) X(BarNewbie, 32)                         \
    X(AdsSeenBefore, 2048) X(AdsOften, 4096) X(AdsFrequently, 8192) X(AdsViewer, 14336)            \
    X(AdsTemporaryRemover, 16384) X(AdsPermanentRemover, 32768) X(TapOften, 65536)                 \
    X(TapFrequently, 131072) X(Tapper, 196608) X(SoldierTrainingTicketBoughtByDia, 1048576)        \
    X(RandomAbilityDrawByDia, 2097152) X(PurchasedBefore, 33554432) X(PurchasedOften, 67108864)    \
    X(PurchasedHeavy, 134217728) X(Purchaser, 234881024) X(SecretBossUser, 268435456)
// clang-format on
SOLVANE_FLAGS_ENUM(UserAttributeType, SOLVANE_USER_ATTRIBUTE_TYPE)

}  // namespace solvane
