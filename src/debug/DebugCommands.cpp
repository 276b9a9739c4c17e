#include "debug/DebugCommands.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "foundation/BigInteger.h"
#include "foundation/DateTime.h"
#include "save/FlagType.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"

namespace solvane {

namespace {

// The largest double, the "full" amount of a currency.
constexpr double kMaxCurrency = std::numeric_limits<double>::max();

void SetMaxCoin(DebugCommandContext& c) {
    if (c.one) c.one->stats.coin = BigInteger(kMaxCurrency);
}
void SetMaxDia(DebugCommandContext& c) {
    if (c.play) c.play->dia = BigInteger(kMaxCurrency);
}
void SetMaxGem(DebugCommandContext& c) {
    if (c.play) c.play->gem = BigInteger(kMaxCurrency);
}
void SetMaxEmerald(DebugCommandContext& c) {
    if (c.play) c.play->emerald = BigInteger(kMaxCurrency);
}
void SetMaxMedal(DebugCommandContext& c) {
    if (c.one) c.one->stats.medal = BigInteger(99999.0);
}
void UnlockHardMode(DebugCommandContext& c) {
    if (!c.play) return;
    c.play->flag.SetOn(FlagType::HardUnlocked);
    if (c.savePlay) c.savePlay();
}
void ResetDailyBonus(DebugCommandContext& c) {
    if (!c.play) return;
    c.play->dailyBonus.lastReceiveDate = DateTime::MinValue;
    if (c.savePlay) c.savePlay();
}
template <std::int32_t Amount>
void AddExp(DebugCommandContext& c) {
    if (c.one) c.one->stats.totalExp = static_cast<std::int32_t>(c.one->stats.totalExp) + Amount;
}

constexpr std::string_view kStatus = "ステータス";
constexpr std::string_view kFlag = "フラグ";
constexpr std::string_view kTime = "時間";
constexpr std::string_view kLoginBonus = "ログインボーナス";
constexpr std::string_view kOutside = "外部";
constexpr std::string_view kEvent = "イベント";
constexpr std::string_view kArtifact = "アーティファクト";
constexpr std::string_view kSoldier = "兵士";

// The command row lists these in this order.
constexpr std::array kCommands = {
    DebugCommand{kStatus, "SetMaxCoin", SetMaxCoin},
    DebugCommand{kStatus, "SetMaxDia", SetMaxDia},
    DebugCommand{kStatus, "SetMaxGem", SetMaxGem},
    DebugCommand{kStatus, "SetMaxEmerald", SetMaxEmerald},
    DebugCommand{kFlag, "UnlockAllMenu"},
    DebugCommand{kFlag, "UnlockAllEvent"},
    DebugCommand{kStatus, "SetMaxDepthMinusOne"},
    DebugCommand{kStatus, "SetMaxDepth"},
    DebugCommand{kFlag, "UnlockHardMode", UnlockHardMode},
    DebugCommand{kTime, "Elapse_1Hour"},
    DebugCommand{kTime, "Elapse_2Hour"},
    DebugCommand{kTime, "Elapse_3Hour"},
    DebugCommand{kTime, "Elapse_6Hour"},
    DebugCommand{kTime, "SetLastUnfocusDate1Hour"},
    DebugCommand{kLoginBonus, "ResetDailyBonus", ResetDailyBonus},
    DebugCommand{kOutside, "RequestReviewForce"},
    DebugCommand{kOutside, "RequestReview"},
    DebugCommand{kOutside, "ScheduleNotificationInstant"},
    DebugCommand{kOutside, "StartAdsInspector"},
    DebugCommand{kOutside, "OpenStoreUrl"},
    DebugCommand{kOutside, "LinkDeviceId"},
    DebugCommand{kOutside, "UnlinkDeviceId"},
    DebugCommand{kOutside, "LogDeviceId"},
    DebugCommand{kStatus, "SetMaxMedal", SetMaxMedal},
    DebugCommand{kOutside, "FireAttributionEvent_Depth300"},
    DebugCommand{kOutside, "FireAttributionEvent_Depth600"},
    DebugCommand{kArtifact, "SetMaxStatusWithoutSpecial"},
    DebugCommand{kArtifact, "GetAllNonEventArtifacts"},
    DebugCommand{kArtifact, "MaxArtifacts_Normal3"},
    DebugCommand{kArtifact, "GetAllNormalArtifacts"},
    DebugCommand{kArtifact, "GetAllHardArtifacts"},
    DebugCommand{kArtifact, "GetAllNormalRareArtifacts"},
    DebugCommand{kArtifact, "GetAllNormalLegendArtifacts"},
    DebugCommand{kArtifact, "GetAllNormalIllusionArtifacts"},
    DebugCommand{kArtifact, "GetAllNormalGodArtifacts"},
    DebugCommand{kArtifact, "GetAllSecretArtifacts"},
    DebugCommand{kArtifact, "GetAllEventArtifacts"},
    DebugCommand{kArtifact, "GetAllShopArtifacts"},
    DebugCommand{kArtifact, "Test_ZeroLevelChestArtifact"},
    DebugCommand{kArtifact, "Test_GetRandom1000NormalArtifacts"},
    DebugCommand{kArtifact, "Test_GetRandom1000HardArtifacts"},
    DebugCommand{kArtifact, "Test_GetRandom1000EventArtifacts"},
    DebugCommand{kArtifact, "GetAllChestArtifactWithoutVoid"},
    DebugCommand{kArtifact, "GetAllEventShopArtifacts"},
    DebugCommand{kArtifact, "GetAllDeadBodyParts"},
    DebugCommand{kArtifact, "ResetAllDeadBodyParts"},
    DebugCommand{kEvent, "ResetAllEventClearCount"},
    DebugCommand{kSoldier, "ResetAllSoldierData"},
    DebugCommand{kStatus, "Add1000Exp", AddExp<1000>},
    DebugCommand{kStatus, "Add10000Exp", AddExp<10000>},
    DebugCommand{kStatus, "Add100000Exp", AddExp<100000>},
    DebugCommand{kSoldier, "SetMaxSoldierAp"},
    DebugCommand{kSoldier, "GetAllSoldierAbilities"},
    DebugCommand{kSoldier, "GetAllEliteAbility"},
};

}  // namespace

std::span<const DebugCommand> DebugCommands() {
    return kCommands;
}

std::vector<std::string> DebugCommandNames() {
    std::vector<std::string> names;
    names.reserve(kCommands.size());
    for (const auto& command : kCommands) names.emplace_back(command.name);
    return names;
}

bool ExecuteDebugCommand(std::string_view name, DebugCommandContext& context) {
    engine::Log::Info("ExecuteCommand: " + std::string(name));
    for (const auto& command : kCommands) {
        if (command.name != name) continue;
        if (!command.operation) return false;
        command.operation(context);
        return true;
    }
    return false;
}

}  // namespace solvane
