/*
 * Registers named developer commands with a console and runs them against the live game:
 * currencies, artifacts, soldiers, monsters, missions, flags and time scale. Awake publishes this
 * object's switches and registers the command lists; at run time a typed line reaches a lambda,
 * which checks its words, finds the main scene, world, mode or save record afresh, and changes it.
 * Commands that alter artifacts or soldier growth usually change the data, then refresh through
 * SdReflect, then save. Malformed words end in a usage line, while other failures leave the
 * command as exceptions.
 */
#include "debug/SolvaneDebug.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "battle/DungeonArea.h"
#include "battle/EnemyPool.h"
#include "battle/Fighter.h"
#include "battle/PlayerPools.h"
#include "battle/World.h"
#include "debug/DebugCommands.h"
#include "debug/DebugConsole.h"
#include "debug/SolvaneDebugChecks.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "growth/CharaManager.h"
#include "items/ChestFlowParts.h"
#include "items/RewardManager.h"
#include "items/RewardSampler.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/ShopTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/EnumInfo.h"
#include "masterdata/types/FighterStrategy.h"
#include "masterdata/types/FighterVariationType.h"
#include "masterdata/types/MissionCategory.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/CharaData.h"
#include "save/ConfigData.h"
#include "save/FlagType.h"
#include "save/NormalMissionData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SoldierData.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierFormingData.h"
#include "save/UniqueSoldierIndexData.h"

namespace solvane {

// --- the pure parts ---

float DebugNextGameSpeed(float speed) {
    // Steps by one and wraps after 10: 9 gives 10, and 10 gives 11, which is over the limit and
    // becomes 1.
    const float next = speed + 1;
    return next > 10 ? 1.0f : next;
}

void DebugSetSoldierSize(CharaData& chara, int32_t index, int32_t size) {
    // The level cell is looked up before the size is written, so an index that at refuses leaves
    // the size as it was. A negative index turns into a huge std::size_t and fails the same
    // lookup.
    CryptoInt& level = chara.playerLevels.at(static_cast<std::size_t>(index));
    chara.SetPlayerSize(index, size);
    // A soldier that is given a size also needs a level, so level 0 is raised to 1. A level
    // already above 0 is kept.
    if (static_cast<int32_t>(level) == 0) level = 1;
}

std::string DebugExponential(double value) {
    char text[64];
    // Six decimals keep the text far below 64 characters even for the largest double, so it is not
    // cut short.
    std::snprintf(text, sizeof text, "%.6E", value);
    std::string out(text);
    // The exponent has at least three digits.
    const std::size_t e = out.find('E');
    // Skips the E and its sign, then pads the digits: 1234.5 prints as 1.234500E+03 and leaves as
    // 1.234500E+003. Infinity and NaN print without an E and pass through unchanged.
    if (e != std::string::npos && e + 2 < out.size()) {
        std::string digits = out.substr(e + 2);
        while (digits.size() < 3) digits.insert(digits.begin(), '0');
        out = out.substr(0, e + 2) + digits;
    }
    return out;
}

namespace {

bool SdIsShop(const ArtifactMaster& row) {
    // Shop rows sit in the same pointer lists as the other artifacts, so the run-time type is what
    // tells them apart.
    return dynamic_cast<const ShopArtifactMaster*>(&row) != nullptr;
}
bool SdShares(AcquisitionRouteType a, AcquisitionRouteType b) {
    // Routes are bit sets: two of them share when at least one bit is set in both, and a route of
    // 0 shares with nothing.
    return (static_cast<int32_t>(a) & static_cast<int32_t>(b)) != 0;
}

}  // namespace

std::vector<const ArtifactMaster*> DebugArtifactsOfRoute(
    const std::vector<const ArtifactMaster*>& all, AcquisitionRouteType route, bool shop) {
    // Keeps the order of the input and skips null rows, so callers may dereference each result.
    // With shop false the type is not tested at all: shop rows are then included as well, not left
    // out.
    std::vector<const ArtifactMaster*> out;
    for (const ArtifactMaster* row : all)
        if (row && (!shop || SdIsShop(*row)) && SdShares(row->routeType, route)) out.push_back(row);
    return out;
}

int64_t DebugAggregateTotalAF(const PlayData& play,
                              const std::vector<const ArtifactMaster*>& allArtifacts) {
    // Two pairs of sums: a1 and a2 for ordinary artifacts, s1 and s2 for shop artifacts. The first
    // of each pair covers the Normal route, the second the Hard route.
    int64_t a1 = 0, a2 = 0, s1 = 0, s2 = 0;
    for (const ArtifactMaster* row : allArtifacts) {
        if (!row) continue;
        const int64_t n = play.GetSize(row->rewardId);
        const bool shop = SdIsShop(*row);
        // The two tests differ. The Normal sums take a row whose route has a Normal bit, whatever
        // else it carries, while the Hard sums take only a row whose route equals Hard exactly.
        if (SdShares(row->routeType, AcquisitionRouteType::Normal)) (shop ? s1 : a1) += n;
        if (row->routeType == AcquisitionRouteType::Hard) (shop ? s2 : a2) += n;
    }
    // The product in 64 bits would wrap (and could read as the failure value -1): it is logged as
    // a real number and returned saturated.
    const double product = static_cast<double>(a1) * static_cast<double>(a2) *
                           static_cast<double>(s1) * static_cast<double>(s2);
    engine::Log::Info("A1 * A2 * S1 * S2 = " + DebugExponential(static_cast<double>(a1)) + " * " +
                      DebugExponential(static_cast<double>(a2)) + " * " +
                      DebugExponential(static_cast<double>(s1)) + " * " +
                      DebugExponential(static_cast<double>(s2)) + " = " +
                      DebugExponential(product));
    int64_t exact = 0;
    // Each builtin reports overflow instead of wrapping, and the chain stops at the first one.
    // Four sums of 100000 reach 10^15 after three factors, which fits, but the fourth makes 10^20,
    // above the limit of about 9.22 * 10^18, so the maximum is returned.
    if (__builtin_mul_overflow(a1, a2, &exact) || __builtin_mul_overflow(exact, s1, &exact) ||
        __builtin_mul_overflow(exact, s2, &exact))
        return std::numeric_limits<int64_t>::max();
    return exact;
}

void SolvaneDebug::Fasten() {
    // Continues from the stored speed, not from the engine's current scale. The SetTimeScale and
    // NormalSpeed commands write only the engine's scale, so with a stored speed of 2, Fasten
    // after "SetTimeScale 5" gives 3.
    gameSpeed_ = DebugNextGameSpeed(gameSpeed_);
    engine::Time::SetTimeScale(gameSpeed_);
}

void SolvaneDebug::Awake() {
    // One per main scene: it holds that scene's Main, so it goes with the scene.
    dontDestroy = false;
    // The base Awake has to run first, because the next line asks whether this object became the
    // singleton. An extra instance leaves at that point and neither replaces the published
    // switches nor registers commands.
    SceneSingleton<SolvaneDebug>::Awake();
    if (!IsSingletonInstance()) return;
    // The service receives a pointer to a member of this object, not a copy. Changes made by the
    // settings commands are therefore seen through it at once, and OnDestroy has to withdraw it
    // before the member is gone.
    engine::Service<DeveloperSwitches>::Set(&switches);
    RegisterSolvaneDebugCommands(DebugConsole::Instance());
}

void SolvaneDebug::OnDestroy() {
    // Withdraws the pointer only if it is still this object's own. An extra instance, or an old
    // one destroyed after its successor has published, leaves the other object's switches in
    // place.
    if (engine::Service<DeveloperSwitches>::Find() == &switches)
        engine::Service<DeveloperSwitches>::Set(nullptr);
}

namespace {

// A line that fits none of the command's forms.
struct SdUsage : std::invalid_argument {
    // Thrown by the word parsers and by SdNeed, and caught in SdRegister, which prints the usage
    // line. It has its own type so that an invalid_argument from elsewhere is not mistaken for a
    // typing error.
    SdUsage() : std::invalid_argument("usage") {}
};

using SdArgs = std::vector<std::string>;

bool SdTryInt(const std::string& word, int32_t& out) {
    // The whole word must be the number: "12" passes, while "12x", "+5", an empty word and a value
    // beyond 32 bits fail. On "12x" from_chars still stores 12, so out means something only when
    // the result is true.
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, out);
    return error == std::errc() && at == end && !word.empty();
}
int32_t SdInt(const std::string& word) {
    int32_t value = 0;
    if (!SdTryInt(word, value)) throw SdUsage();
    return value;
}
double SdDouble(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    // As strict as the integer parser: "1e5" is read as 100000, while "1e5x" is refused because
    // characters remain after the number.
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || at != end || word.empty()) throw SdUsage();
    return value;
}
bool SdBool(const std::string& word) {
    if (word == "true" || word == "True" || word == "1") return true;
    if (word == "false" || word == "False" || word == "0") return false;
    throw SdUsage();
}
template <class E>
E SdEnum(const std::string& word) {
    // Matches the member's name exactly, including upper and lower case. The numeric value of a
    // member is not looked at.
    for (const EnumMember& member : EnumInfo<E>::members)
        if (member.name == word) return static_cast<E>(member.value);
    throw SdUsage();
}
FlagType SdFlag(const std::string& word) {
    FlagType flag = FlagType::None;
    if (!DebugTryParseFlag(word, flag)) throw SdUsage();
    return flag;
}
MissionStatusType SdMissionStatus(const std::string& word) {
    if (word == "NotCompleted") return MissionStatusType::NotCompleted;
    if (word == "Completed") return MissionStatusType::Completed;
    if (word == "Received") return MissionStatusType::Received;
    throw SdUsage();
}

// --- what the operations reach ---

Main& SdMain() {
    // Prefers the Main held by the debug object and searches the scene only when that is absent,
    // so a command can work without the debug object. Failures here and in the getters built on
    // this one are runtime_error, which SdRegister does not turn into a usage line.
    if (SolvaneDebug::Exists())
        if (Main* main = SolvaneDebug::Instance()->main) return *main;
    Main* main = engine::Object::FindObjectOfType<Main>();
    if (!main) throw std::runtime_error("no main scene");
    return *main;
}
World& SdWorld() {
    World* world = SdMain().world;
    if (!world) throw std::runtime_error("no world");
    return *world;
}
IGameMode& SdMode() {
    IGameMode* mode = SdWorld().currentMode;
    if (!mode) throw std::runtime_error("no game mode runs");
    return *mode;
}
OnePlayData& SdOne() {
    // The getters form a chain, main to world to mode to run record, and each link throws its own
    // message. The error thus names the first thing that is absent.
    OnePlayData* one = SdMode().one();
    if (!one) throw std::runtime_error("the game mode has no run record");
    return *one;
}
PlayData& SdPlay() {
    return Mgr::Save().Get<PlayData>(SaveRecordSlot::play);
}
MasterManager& SdMaster() {
    return Mgr::Master();
}
UseCases& SdUseCases() {
    UseCases* u = SdMain().useCase;
    if (!u) throw std::runtime_error("no use cases");
    return *u;
}
UniqueSoldierIndexData& SdUniqueIndex() {
    return Mgr::Save().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
}
IGameMode* SdModeOrNull() {
    // Unlike SdMode this does not throw when the main scene, world or mode is absent. Rewards can
    // then be added with a null mode, for instance when no game is running.
    Main* main = engine::Object::FindObjectOfType<Main>();
    return main && main->world ? main->world->currentMode : nullptr;
}

void SdReflect() {
    // Refreshes artifact effects after the stored levels have changed, so callers run it after
    // their last change. It needs a main scene: without one it throws, and a save placed after it
    // is not reached.
    SdUseCases().openChest.ReflectArtifact();
}
void SdSavePlay() {
    SdPlay().Save(false);
}
void SdSaveAll() {
    Mgr::Save().SaveAll(false);
}
void SdAddReward(int32_t rewardId, int32_t amount) {
    // A double holds each 32-bit integer exactly, so the conversion loses nothing.
    Mgr::Reward().AddReward(rewardId, BigInteger(static_cast<double>(amount)), SdModeOrNull());
}
void SdReceive(int32_t rewardId, int32_t amount) {
    // Goes through the use case and therefore needs a main scene, whereas SdAddReward calls the
    // reward manager directly and accepts a null mode.
    SdUseCases().receiveReward.ReceiveReward(rewardId, BigInteger(static_cast<double>(amount)),
                                             false);
}
// Every row to its maximum through the reward path, then the refresh and the play-record save.
template <class Rows>
void SdMaxRows(const Rows& rows) {
    // The refresh and the save come once after the loop, not once per row. The rows are objects
    // here; the lists of pointers, which may hold null, are walked by the commands themselves.
    for (const auto& row : rows) SdAddReward(row.rewardId, row.maxLevel);
    SdReflect();
    SdSavePlay();
}
void SdDecrease(const ArtifactMaster& row) {
    // Takes the row's full maxLevel off the play record instead of writing zero. It neither
    // refreshes nor saves, so the calling command does both after its loop.
    SdPlay().DecreaseArtifact(row.rewardId, row.maxLevel);
}
void SdUpdateUniqueCaches() {
    CharaManager* chara = Mgr::CharaOrNull();
    // No manager or no running mode means there is nothing to refresh, so this returns quietly and
    // the commands that call it can go on.
    if (!chara || !chara->currentMode) return;
    for (int32_t slot = 0; slot < SolvaneConst::MaxFormingSoldierNum; ++slot)
        chara->UpdateUniqueCache(slot);
}

MonsterFighter* SdAddMonster(const MonsterParamMaster& row, FighterVariationType variation) {
    World& world = SdWorld();
    // The monster goes into the first active area, and the area's own index is passed along with
    // it. A missing dungeon and a dungeon without an active area give the same error.
    DungeonArea* area = world.dungeon ? world.dungeon->GetFirstActiveArea() : nullptr;
    if (!area) throw std::runtime_error("no active dungeon area");
    if (!world.enemyPool) throw std::runtime_error("no monster pool");
    return world.enemyPool->AddMonster(&row, variation, area, false, area->areaIndex());
}
const MonsterParamMaster& SdMonsterByKey(const std::string& key) {
    const MonsterParamMaster* row = SdMaster().monsterTable.Get(key);
    if (!row) throw std::runtime_error("no monster row of key \"" + key + "\"");
    return *row;
}
// True when a monster was placed (a full pool places none).
bool SdAddMonsterWithStrategy(const std::string& key, FighterVariationType variation,
                              FighterStrategy strategy) {
    MonsterFighter* monster = SdAddMonster(SdMonsterByKey(key), variation);
    // The strategy can be set only on a placed monster, so the null from a full pool is tested
    // first and handed on as false.
    if (monster) monster->SetStrategy(strategy);
    return monster != nullptr;
}
void SdAddSoldier(int32_t index, FighterVariationType variation) {
    World& world = SdWorld();
    if (!world.playerPool) throw std::runtime_error("no soldier pool");
    // The soldier starts 0.1 to the right of the portal on the X axis. A failed placement is
    // thrown as an error, so a caller that gets control back knows the soldier was placed.
    if (!world.playerPool->AddPlayer(index, world.GetPortalX() + 0.1f, nullptr, variation, false))
        throw std::out_of_range("no soldier kind " + std::to_string(index));
}
void SdSetCurrency(CurrencyType type, const BigInteger& amount) {
    // Changes only the amount shown in the header, and does nothing without a UI. Callers set the
    // stored amount first and then pass it here.
    if (SolvaneUI* ui = SdMain().ui) ui->UpdateHeaderCurrency(type, amount);
}

// The stored play record's sums; -1 when it cannot be loaded or restored.
int64_t SdLoadAndAggregateTotalAF() {
    // Loads into a separate local record, so the sums describe what was saved and not the play
    // record in use. Setup and Validate prepare that record before the load fills it.
    PlayData stored;
    stored.Setup();
    stored.Validate();
    std::string error;
    SaveMethodType method{};
    if (!SaveManager::TryLoadAndRestoreIfFailed(stored, error, method)) {
        engine::Log::Error("ロード失敗");
        return -1;
    }
    MasterManager& master = SdMaster();
    // With an empty artifact list the four sums would be 0 whatever the save holds, so the tables
    // are loaded first if needed.
    if (master.allArtifacts.empty()) master.Load();
    return DebugAggregateTotalAF(stored, master.allArtifacts);
}

struct SdCommand {
    const char* name;
    const char* usage;
    std::function<void(const SdArgs&)> run;
};

void SdNeed(const SdArgs& args, std::size_t count) {
    // The count must match exactly: extra words are refused just like missing ones. Commands call
    // this before they read a[0], since operator[] does not check the range.
    if (args.size() != count) throw SdUsage();
}

std::vector<SdCommand> SdCheatCommands() {
    using V = FighterVariationType;
    // These lambdas capture nothing and look up their targets when they run. The list can
    // therefore be built before a world exists, and built a second time for the ability command.
    return {
        {"ToggleShow", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             if (SolvaneDebug::Exists()) {
                 engine::GameObject* object = SolvaneDebug::Instance()->gameObject();
                 object->SetActive(!object->activeSelf());
             }
         }},
        {"Fasten", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             if (!SolvaneDebug::Exists()) throw std::runtime_error("no cheat object");
             SolvaneDebug::Instance()->Fasten();
             engine::Log::Info("gameSpeed: " +
                               std::to_string(SolvaneDebug::Instance()->gameSpeed()));
         }},
        {"SetTimeScale", "TIMESCALE",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             engine::Time::SetTimeScale(static_cast<float>(SdDouble(a[0])));
         }},
        {"NormalSpeed", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             engine::Time::SetTimeScale(1);
         }},
        {"SetMaxCoin", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             // Changes only the run record in memory. SetCoinValue also saves the record and
             // updates the header.
             SdOne().stats.coin = BigInteger(std::numeric_limits<double>::max());
         }},
        {"UnlockSoldier", "INDEX",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             const int32_t index = SdInt(a[0]);
             SaveManager& save = Mgr::Save();
             // The unlock touches three records: play, config and cache. That is why it ends with
             // SdSaveAll, as saving the play record alone would store only one of them.
             SdPlay().flag.SetCharacterUnlocked(index, true);
             save.Get<ConfigData>(SaveRecordSlot::config).SetCharacterLocked(index, false);
             save.Get<CachedData>(SaveRecordSlot::cache)
                 .unlockedCharacterGachaList.emplace_back(index);
             SdSaveAll();
         }},
        {"AddSoldier", "INDEX VARIATION",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             SdAddSoldier(SdInt(a[0]), SdEnum<V>(a[1]));
         }},
        {"AddMonster", "INDEX VARIATION | KEY VARIATION STRATEGY | KEY SIZE",
         [](const SdArgs& a) {
             int32_t number = 0;
             // The order of these tests decides between the two-word forms. "3 None" has a number
             // first and means row 3 of the table, while "bomber 5" has one second and means five
             // monsters of that key. In "3 5" the first form wins, and 5 is then refused as a
             // variation name.
             if (a.size() == 2 && SdTryInt(a[0], number)) {
                 const auto& rows = SdMaster().monsterTable.rows;
                 SdAddMonster(rows.at(static_cast<std::size_t>(number)), SdEnum<V>(a[1]));
             } else if (a.size() == 3) {
                 SdAddMonsterWithStrategy(a[0], SdEnum<V>(a[1]), SdEnum<FighterStrategy>(a[2]));
             } else if (a.size() == 2 && SdTryInt(a[1], number)) {
                 const MonsterParamMaster& row = SdMonsterByKey(a[0]);
                 // Each pass asks the pool anew and ignores a full pool, so fewer monsters than
                 // requested may appear. A count of 0 or less adds none.
                 for (int32_t i = 0; i < number; ++i) SdAddMonster(row, V::None);
             } else {
                 throw SdUsage();
             }
         }},
        {"SetSoldierSize", "INDEX SIZE",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const int32_t index = SdInt(a[0]), size = SdInt(a[1]);
             OnePlayData& one = SdOne();
             DebugSetSoldierSize(one.chara, index, size);
             one.Save(false);
         }},
        {"SetSoldierLevel", "INDEX LEVEL",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const int32_t index = SdInt(a[0]), level = SdInt(a[1]);
             OnePlayData& one = SdOne();
             one.chara.playerLevels.at(static_cast<std::size_t>(index)) = level;
             one.Save(false);
         }},
        {"SetSkillCoolTimeOff", "I",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             const int32_t i = SdInt(a[0]);
             // Only the run record in memory is written; this command does not save it.
             SdOne().stats.skillEndTime.at(static_cast<std::size_t>(i)) = 0;
         }},
        {"UnlockAllMenu", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             // The flags are set in memory without a save, unlike SetFlag. The Save command can
             // store them afterwards.
             FlagData& flag = SdPlay().flag;
             for (FlagType on : {FlagType::UnlockMenuPowerUp, FlagType::UnlockMenuPlayer,
                                 FlagType::UnlockMenuShop, FlagType::UnlockMenuCooking,
                                 FlagType::UnlockMenuQuest})
                 flag.SetOn(on);
         }},
        {"Save", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             SdSaveAll();
         }},
        {"UpdateMissionData", "CATEGORY LEVEL STATUS",
         [](const SdArgs& a) {
             SdNeed(a, 3);
             // All three words are parsed before the mission is touched, so a wrong status name
             // cannot leave a new level behind with the old status.
             const auto category = SdEnum<MissionCategory>(a[0]);
             const int32_t level = SdInt(a[1]);
             const MissionStatusType status = SdMissionStatus(a[2]);
             NormalMissionData& mission = SdPlay().mission;
             mission.UpdateLevel(category, level);
             mission.UpdateStatus(category, status);
         }},
        {"SetFlag", "FLAG ISON",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const FlagType flag = SdFlag(a[0]);
             const bool on = SdBool(a[1]);
             if (on)
                 SdPlay().flag.SetOn(flag);
             else
                 SdPlay().flag.SetOff(flag);
             SdSavePlay();
         }},
        {"SetCoinValue", "VALUE",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             const double value = SdDouble(a[0]);
             OnePlayData& one = SdOne();
             one.stats.coin = BigInteger(value);
             one.Save(false);
             SdSetCurrency(CurrencyType::Coin, one.stats.coin);
         }},
        {"SetDiaValue", "VALUE",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             PlayData& play = SdPlay();
             // Unlike the coin command, this one and SetGemValue do not save: they change the play
             // record in memory and the header.
             play.dia = BigInteger(SdDouble(a[0]));
             SdSetCurrency(CurrencyType::Dia, play.dia);
         }},
        {"SetGemValue", "VALUE",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             PlayData& play = SdPlay();
             play.gem = BigInteger(SdDouble(a[0]));
             SdSetCurrency(CurrencyType::Gem, play.gem);
         }},
        {"Test_MaxArtifact", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             SdMaxRows(SdMaster().artifactTable.rows);
         }},
        {"Test_MaxShopArtifact", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             SdMaxRows(SdMaster().shopArtifactTable.rows);
         }},
        {"MaxAllArtifact", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             for (const ArtifactMaster* row : SdMaster().allArtifacts)
                 if (row) SdAddReward(row->rewardId, row->maxLevel);
             SdReflect();
             SdSavePlay();
         }},
        {"AddRandomlyArtifactFromVisible", "COUNT",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             const int32_t count = SdInt(a[0]);
             std::vector<const ArtifactMaster*> candidates;
             for (const ArtifactMaster* row : SdMaster().chestArtifacts)
                 if (row && row->visibleType == ItemVisibleType::AlwaysVisible)
                     candidates.push_back(row);
             // Draws with replacement, so one row can come up several times and receive its
             // maxLevel each time. An empty candidate list or a count of 0 skips the draws, but
             // the refresh and the save still run.
             for (int32_t i = 0; i < count && !candidates.empty(); ++i) {
                 // The index is used unchecked, so this relies on Range leaving out its upper
                 // bound: with 4 candidates it may give 0 to 3, not 4.
                 const ArtifactMaster* row = candidates[static_cast<std::size_t>(
                     engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
                 SdAddReward(row->rewardId, row->maxLevel);
             }
             SdReflect();
             SdSavePlay();
         }},
        {"Test_ZeroLevelArtifact", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             // Covers only the artifacts found in chests; LevelTuneDebug.ZeroLevelArtifact does
             // the same for the full list.
             for (const ArtifactMaster* row : SdMaster().chestArtifacts)
                 if (row) SdDecrease(*row);
             SdReflect();
             SdSavePlay();
         }},
        {"Test_AddAF", "REWARDID ADDEDLEVEL",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const int32_t id = SdInt(a[0]), added = SdInt(a[1]);
             // The lookup serves only to refuse an unknown id with a clear error before anything
             // is added. The same body also runs as AddSoldierAbility.
             const RewardBase* reward = SdMaster().FindRewardById(id);
             if (!reward) throw std::out_of_range("no reward " + std::to_string(id));
             Mgr::Reward().AddReward(id, BigInteger(static_cast<double>(added)), SdModeOrNull());
             SdReflect();
             SdSavePlay();
         }},
        {"CoolOffAdsItem", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             SdPlay().shopId2elapsedMillisecs.clear();
         }},
        {"SetEventGem", "EVENTID VALUE",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const int32_t id = SdInt(a[0]);
             const double value = SdDouble(a[1]);
             PlayData& play = SdPlay();
             // The event id is used directly as a position in the list, and at throws for an id
             // outside it.
             play.eventId2data.at(static_cast<std::size_t>(id)).gem = BigInteger(value);
             SdSavePlay();
         }},
        {"TestMonster", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             int monsters = 0;
             for (int i = 0; i < 300; ++i)
                 monsters += SdAddMonsterWithStrategy("bomber", V::None, FighterStrategy::Normal);
             // SdAddSoldier throws on a failed placement, so the log below is reached only after
             // all 100 succeeded. That is why it can print a fixed 100.
             for (int i = 0; i < 100; ++i) SdAddSoldier(3, V::None);
             engine::Log::Info("TestMonster: " + std::to_string(monsters) +
                               " bomber, 100 soldiers");
         }},
        {"UpdateFormingUniqueSoldiers", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             SdUpdateUniqueCaches();
         }},
    };
}

// The settings, shown without an argument and set with one.
std::vector<SdCommand> SdSettings() {
    // Builds one command for a bool switch, chosen by a member pointer. The lambda keeps name as a
    // bare pointer, so the text must outlive the console entry, as the string literals passed
    // below do.
    auto flag = [](const char* name, bool DeveloperSwitches::*field) {
        return SdCommand{
            name, "[true|false]", [name, field](const SdArgs& a) {
                if (a.size() > 1 || !SolvaneDebug::Exists()) throw SdUsage();
                // The reference is taken from the current instance at each run, so the setting
                // follows the debug object of the present scene. A word that SdBool refuses throws
                // before the assignment, and the old value stays.
                bool& value = SolvaneDebug::Instance()->switches.*field;
                if (a.size() == 1) value = SdBool(a[0]);
                engine::Log::Info(std::string(name) + ": " + (value ? "true" : "false"));
            }};
    };
    return {
        flag("skipTutorial", &DeveloperSwitches::skipTutorial),
        flag("showDebugPlayStats", &DeveloperSwitches::showDebugPlayStats),
        {"debugIAP", "[true|false]",
         [](const SdArgs& a) {
             if (a.size() > 1 || !SolvaneDebug::Exists()) throw SdUsage();
             bool& value = SolvaneDebug::Instance()->debugIAP;
             if (a.size() == 1) value = SdBool(a[0]);
             engine::Log::Info(std::string("debugIAP: ") + (value ? "true" : "false"));
         }},
        {"delayLoginSeconds", "[SECONDS]",
         [](const SdArgs& a) {
             if (a.size() > 1 || !SolvaneDebug::Exists()) throw SdUsage();
             float& value = SolvaneDebug::Instance()->delayLoginSeconds;
             if (a.size() == 1) value = static_cast<float>(SdDouble(a[0]));
             engine::Log::Info("delayLoginSeconds: " + std::to_string(value));
         }},
        {"count", "[COUNT]",
         [](const SdArgs& a) {
             if (a.size() > 1 || !SolvaneDebug::Exists()) throw SdUsage();
             int32_t& value = SolvaneDebug::Instance()->count;
             if (a.size() == 1) value = SdInt(a[0]);
             engine::Log::Info("count: " + std::to_string(value));
         }},
    };
}

std::vector<SdCommand> SdTuneCommands() {
    return {
        {"LogForminguUniqueSoldierId", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             UniqueSoldierFormingData* forming = SdWorld().GetCurrentFormingData();
             if (!forming) throw std::runtime_error("no current formation");
             for (int32_t slot = 0; slot < SolvaneConst::MaxFormingSoldierNum; ++slot)
                 engine::Log::Info(std::to_string(slot) + ": " + std::to_string((*forming)[slot]));
         }},
        {"LogAllPlayerMaster", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             const auto& rows = SdMaster().playerTable.rows;
             for (std::size_t i = 0; i < rows.size(); ++i)
                 engine::Log::Info(std::to_string(i) + ":" + rows[i].name());
         }},
        {"ForgetAllAbilities", "MASTERINDEX",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             SoldierData* data = nullptr;
             // A soldier without stored data is no error: nothing is cleared, but the refresh and
             // the save still run.
             if (SdPlay().TryGetSoldierData(SdInt(a[0]), data) && data)
                 data->AbilityId2Level().clear();
             SdReflect();
             SdSavePlay();
         }},
        {"SetPlayerLevel", "MASTERINDEX NEWLEVEL",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const int32_t index = SdInt(a[0]), level = SdInt(a[1]);
             // Differs from SolvaneDebug.SetSoldierLevel in what follows the change: this one
             // refreshes artifact effects and saves through the mode, while that one saves the run
             // record directly.
             SdOne().chara.playerLevels.at(static_cast<std::size_t>(index)) = level;
             SdReflect();
             SdMode().SaveModeData();
         }},
        {"SetPlayerSize", "MASTERINDEX NEWSIZE",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const int32_t index = SdInt(a[0]), size = SdInt(a[1]);
             DebugSetSoldierSize(SdOne().chara, index, size);
             SdReflect();
             SdMode().SaveModeData();
         }},
        {"SetUniqueStatusLevel", "UNIQUEID NEWLEVEL",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const int32_t id = SdInt(a[0]), level = SdInt(a[1]);
             UniqueSoldierData* soldier = nullptr;
             // An unknown id is logged and ends the command before any change, refresh or save.
             if (!SdUniqueIndex().TryLoadSoldierData(id, soldier) || !soldier) {
                 engine::Log::Error("uniqueIdが不正です。 uniqueId: " + std::to_string(id));
                 return;
             }
             // Walks the status types by value from 0 up to and including GrowSpeed. A type whose
             // value lies above GrowSpeed would not be reached, so this loop depends on the order
             // of the enum.
             for (int32_t s = 0; s <= static_cast<int32_t>(BattleStatusType::GrowSpeed); ++s)
                 soldier->uniqueStatus.SetLevel(static_cast<BattleStatusType>(s),
                                                static_cast<float>(level));
             SdReflect();
             // The caches of the formed soldiers are updated after the new levels are in place.
             // The save comes last and is skipped when no mode runs, as levels can be set without
             // one.
             SdUpdateUniqueCaches();
             if (IGameMode* mode = SdModeOrNull()) mode->SaveModeData();
         }},
        {"ZeroLevelArtifact", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             for (const ArtifactMaster* row : SdMaster().allArtifacts)
                 if (row) SdDecrease(*row);
             SdReflect();
             SdSavePlay();
         }},
    };
}

std::vector<SdCommand> SdTunerCommands() {
    using R = AcquisitionRouteType;
    return {
        {"Prepare", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             // Changes nothing: it only checks that a main scene can be found, and throws if not.
             SdMain();
         }},
        {"Test_MaxArtifact", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             SdMaxRows(SdMaster().artifactTable.rows);
         }},
        {"Test_MaxShopArtifact", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             SdMaxRows(SdMaster().shopArtifactTable.rows);
         }},
        {"Test_ZeroInfiniteArtifact", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             for (const ArtifactMaster& row : SdMaster().artifactTable.rows)
                 if (row.maxLevel >= 299999) SdDecrease(row);
             SdReflect();
             SdSavePlay();
         }},
        {"MaxAllArtifactAndQuest", "ROUTETYPE",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             const R route = SdEnum<R>(a[0]);
             MasterManager& master = SdMaster();
             // With shop false, ordinary and shop artifacts of the route are both raised to their
             // maximum. The quest rows that follow get an amount of 1 each, whatever the route.
             for (const ArtifactMaster* row :
                  DebugArtifactsOfRoute(master.allArtifacts, route, false))
                 SdAddReward(row->rewardId, row->maxLevel);
             for (const ShopMaster* row : master.questAutoShopTable)
                 if (row) SdAddReward(row->rewardId, 1);
             SdReflect();
             SdSavePlay();
         }},
        {"AddMaterials", "SIZE",
         [](const SdArgs& a) {
             SdNeed(a, 1);
             const int32_t size = SdInt(a[0]);
             for (const auto& row : SdMaster().materialTable.rows) SdReceive(row.rewardId, size);
             SdOne().Save(false);
         }},
        {"AggregateTotalAF", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             // The result is dropped because the function already logs the four sums and their
             // product.
             DebugAggregateTotalAF(SdPlay(), SdMaster().allArtifacts);
         }},
        {"LoadAndAggregateTotalAF", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             engine::Log::Info("LoadAndAggregateTotalAF: " +
                               std::to_string(SdLoadAndAggregateTotalAF()));
         }},
        {"OpenGeneralAF", "SIZE CHESTSAMPLETYPE",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const int32_t size = SdInt(a[0]);
             const auto type = SdEnum<ChestSampleType>(a[1]);
             RewardSampler* sampler = SdUseCases().openChest.GetSampler(type);
             if (!sampler) throw std::out_of_range("no chest sampler " + a[1]);
             // Draws are tallied first and paid out once per reward: if id 7 comes up three times,
             // it is received once with an amount of 3. A draw that yields no row is skipped, so
             // the total can be below SIZE.
             std::map<int32_t, int32_t> counts;
             for (int32_t i = 0; i < size; ++i) {
                 const int rarity = sampler->SampleArtifactRarity(nullptr);
                 if (const ArtifactMaster* row = sampler->SampleArtifact(rarity, nullptr))
                     ++counts[row->rewardId];
             }
             for (const auto& [id, count] : counts) SdReceive(id, count);
             SdReflect();
             SdSaveAll();
         }},
        {"GetShopAF", "SIZE ROUTETYPE",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             const int32_t size = SdInt(a[0]);
             const auto candidates =
                 DebugArtifactsOfRoute(SdMaster().allArtifacts, SdEnum<R>(a[1]), true);
             // Each draw grants a row its full maxLevel, and a row can be drawn again.
             // OpenGeneralAF differs in that a draw there is worth an amount of 1.
             for (int32_t i = 0; i < size && !candidates.empty(); ++i) {
                 const ArtifactMaster* row = candidates[static_cast<std::size_t>(
                     engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
                 SdAddReward(row->rewardId, row->maxLevel);
             }
             SdReflect();
             SdSaveAll();
         }},
        {"ClearShopAF", "SIZE ROUTETYPE",
         [](const SdArgs& a) {
             SdNeed(a, 2);
             // The word is still parsed, so one that is not an integer leads to the usage line
             // before anything is lowered.
             SdInt(a[0]);  // the size takes no part
             for (const ArtifactMaster* row :
                  DebugArtifactsOfRoute(SdMaster().allArtifacts, SdEnum<R>(a[1]), true))
                 SdDecrease(*row);
             SdReflect();
             SdSaveAll();
         }},
        {"LogRequiredAp", "",
         [](const SdArgs& a) {
             SdNeed(a, 0);
             const MasterManager& master = SdMaster();
             std::string lines;
             for (std::size_t i = 0; i < master.playerTable.rows.size(); ++i) {
                 const auto& row = master.playerTable.rows[i];
                 // The ability table is found by the row's position in the player table, while the
                 // log prints the row's own index field. A soldier without a table is still
                 // listed, with a total and a count of 0.
                 const EachSoldierAbilityTable* table =
                     master.soldierAbilityTable.GetEachTable(static_cast<int32_t>(i));
                 int64_t total = 0;
                 std::size_t rows = 0;
                 if (table) {
                     for (const SoldierAbilityMaster& ability : table->rows)
                         total += static_cast<int64_t>(ability.baseCostExp) * ability.maxLevel;
                     rows = table->rows.size();
                 }
                 lines += row.key + "(" + std::to_string(row.index) +
                          "): TotalAp=" + std::to_string(total) +
                          ", ApAbilityCount=" + std::to_string(rows) + "\n";
             }
             engine::Log::Info(lines);
         }},
    };
}

void SdRegister(DebugConsole& console, const std::string& owner, std::vector<SdCommand> commands) {
    for (SdCommand& command : commands) {
        const std::string name = owner + "." + command.name;
        const std::string usage = command.usage;
        // The lambda outlives this loop, so it holds its own copies of name and usage and takes
        // over the function. The list is received by value for that reason: its functions are
        // moved out and it is of no use afterwards.
        console.Register(name, usage, [name, usage, run = std::move(command.run)](const SdArgs& a) {
            try {
                run(a);
            } catch (const SdUsage&) {
                engine::Log::Info("Usage: " + name + (usage.empty() ? "" : " " + usage));
            }
        });
    }
}

}  // namespace

void RegisterSolvaneDebugCommands(DebugConsole& console) {
    SdRegister(console, "SolvaneDebug", SdCheatCommands());
    SdRegister(console, "SolvaneDebug", SdSettings());
    RegisterSolvaneDebugCheckCommands(console);
    // Soldier abilities are granted exactly as artifacts are.
    std::vector<SdCommand> ability;
    // Builds the cheat list again, because the first one was given away to SdRegister. The entry
    // taken from it keeps its usage and its body and gets only a new name.
    for (SdCommand& command : SdCheatCommands())
        if (std::string(command.name) == "Test_AddAF")
            ability.push_back({"AddSoldierAbility", command.usage, command.run});
    SdRegister(console, "SolvaneDebug", std::move(ability));
    // The owner becomes the prefix of the name, which keeps equal names apart:
    // SolvaneDebug.Test_MaxArtifact and LevelTunerDebug.Test_MaxArtifact are two entries.
    SdRegister(console, "LevelTuneDebug", SdTuneCommands());
    SdRegister(console, "LevelTunerDebug", SdTunerCommands());
}

}  // namespace solvane
