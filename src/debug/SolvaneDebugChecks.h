#pragma once
// The cheat object's balance checks, logging probes and presentation tests: the lines they log
// are made by the pure helpers below, so a check can be read without a running game; the
// console commands ("SolvaneDebug.CheckCostAndLevelProp 0") run them on the scene's mode.
#include <cstdint>
#include <string>
#include <vector>

namespace solvane {

class ArtifactMaster;
class DebugConsole;
class IGameMode;
class MonsterParamMaster;
class PlayerParamMaster;
struct PowerUpMaster;
struct QuestMaster;
struct RebirthRewards;

// Levels 1 to this, one line each, in every balance check.
inline constexpr int32_t kDebugCheckLevels = 1000;

// "L : ratio : coin : attack" of a monster row, one params record reused over the levels.
std::vector<std::string> DebugMonsterCoinLines(const IGameMode& mode,
                                               const MonsterParamMaster& row);
// "L : ratio : reward : cost" of a quest row, the cost of one level.
std::vector<std::string> DebugQuestCostLines(const IGameMode& mode, const QuestMaster& row);
// "L : ratio : attack : cost" of a soldier row.
std::vector<std::string> DebugSoldierCostLines(const IGameMode& mode, const PlayerParamMaster& row);
// "L : ratio : value : cost" of a power-up row.
std::vector<std::string> DebugPowerUpCostLines(const IGameMode& mode, const PowerUpMaster& row);

// A `val`-percent chance drawn from the game's random generator; 100 or more always hits,
// 0 or less never.
bool DebugBinaryChoose(float val);
// The two music-position probes.
float DebugTestBgm(float x);
float DebugTestBgm2(float x);
// The merge of (A, 1), (A, 2), (B, 2), (C, 3), (A, 4), (B, 2) as "id: size" lines.
std::vector<std::string> DebugMergeListLines(const ArtifactMaster& a, const ArtifactMaster& b,
                                             const ArtifactMaster& c);
// "id: amount" per reward of a result, in the result's order.
std::vector<std::string> DebugRewardLines(const RebirthRewards& rewards);
// The story command class of that name as "solvane::events::NAME", or "None".
std::string DebugStoryCommandType(const std::string& className);
// Every Japanese unit name, each followed by a line break.
std::string DebugUnitNamesJa();
// The tick count of the largest date.
inline constexpr const char* kDebugMaxDateTicks = "3155378975999999999";

// The commands above and the presentation tests, as "SolvaneDebug.*" console commands.
void RegisterSolvaneDebugCheckCommands(DebugConsole& console);

}  // namespace solvane
