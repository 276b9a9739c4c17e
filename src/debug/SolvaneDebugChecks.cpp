/*
 * Turns balance formulas of the running mode into text lines, and registers these checks together
 * with the presentation tests as console commands. The helpers in the first half return lines or
 * values and log nothing themselves; the command table in the second half checks the arguments,
 * finds the scene objects, runs the check and logs the outcome. ScMain, ScWorld and ScMode throw
 * rather than return null, so a command can use what they give directly. A ScUsage becomes a usage
 * message, while other exceptions pass on to the console. The random damage values outlive a
 * command: CreateRandom must fill them before DebugRandomDamage has numbers to play.
 */
#include "debug/SolvaneDebugChecks.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "app/MainParts.h"
#include "app/UseCases.h"
#include "app/screens/RewardGetUI.h"
#include "app/screens/Screens.h"
#include "battle/BattleLogic.h"
#include "battle/Fighter.h"
#include "battle/MonsterParams.h"
#include "battle/PlayerPools.h"
#include "battle/World.h"
#include "debug/DebugConsole.h"
#include "debug/LevelTuners.h"
#include "debug/SolvaneDebug.h"
#include "engine/Cancellation.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Task.h"
#include "engine/Tasks.h"
#include "engine/Template.h"
#include "engine/Time.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/BigInteger.h"
#include "foundation/GenericUtils.h"
#include "foundation/Mgr.h"
#include "foundation/UnitUtils.h"
#include "foundation/scene/ObjectPool.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MergedRewardList.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/QuestTable.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/EnumInfo.h"
#include "masterdata/types/FighterType.h"
#include "modes/IGameMode.h"
#include "modes/RebirthRewards.h"
#include "presentation/DamageTextView.h"
#include "presentation/DraggableCameraControl.h"
#include "story/StoryReader.h"

namespace solvane {
namespace {

// The buffer holds the longest finite float at the precisions used here: a sign, 39 digits, the
// point and at most 5 decimals make 46 characters.
std::string ScFixed(float value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
    return text;
}

// The shortest text that reads back as the same float ("0", "-5", "2.5").
std::string ScFloat(float value) {
    char text[64];
    // to_chars writes no terminating zero, so the string is built from the range that ends at end.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("NaN");
}

// Calls values once per level, upwards from 1, so a callback may keep a record between calls. The
// order inside the pair matters: the ratio is first.CalcProp(second), and the two amounts are
// printed in the same order. digits sets the decimals of the ratio only.
template <class Values>
std::vector<std::string> ScLevelLines(int digits, Values values) {
    std::vector<std::string> lines;
    lines.reserve(kDebugCheckLevels);
    for (int32_t level = 1; level <= kDebugCheckLevels; ++level) {
        const auto [first, second] = values(level);
        lines.push_back(std::to_string(level) + " : " + ScFixed(first.CalcProp(second), digits) +
                        " : " + first.ToReadableString() + " : " + second.ToReadableString());
    }
    return lines;
}

}  // namespace

std::vector<std::string> DebugMonsterCoinLines(const IGameMode& mode,
                                               const MonsterParamMaster& row) {
    // One record over all levels, as the mode's own spawns reuse theirs.
    MonsterParams params;
    return ScLevelLines(3, [&](int32_t level) {
        // The record still holds what the previous level left in it, so the attack goes back to
        // the row's base before each calculation. Without this, level 2 would start from the
        // result of level 1.
        params.SetAtk(BigInteger(static_cast<double>(row.atk)));
        mode.CalcMonsterParam(params, level, row);
        return std::pair<BigInteger, BigInteger>(mode.CalcCoin(level), params.atk());
    });
}

std::vector<std::string> DebugQuestCostLines(const IGameMode& mode, const QuestMaster& row) {
    return ScLevelLines(3, [&](int32_t level) {
        return std::pair<BigInteger, BigInteger>(
            mode.CalcQuestReward(row.rewardBase, row.rewardUp, level),
            mode.CalcQuestCost(row, level, 1).amount);
    });
}

// Only the cost depends on the mode; the attack comes from the static PlayerLevelLogic formula, so
// two modes show the same attack column for the same row.
std::vector<std::string> DebugSoldierCostLines(const IGameMode& mode,
                                               const PlayerParamMaster& row) {
    return ScLevelLines(5, [&](int32_t level) {
        return std::pair<BigInteger, BigInteger>(
            PlayerLevelLogic::CalcAtkOrHp(BigInteger(static_cast<double>(row.atk)), level),
            mode.CalcSoldierCost(row, level, 1).amount);
    });
}

std::vector<std::string> DebugPowerUpCostLines(const IGameMode& mode, const PowerUpMaster& row) {
    return ScLevelLines(5, [&](int32_t level) {
        return std::pair<BigInteger, BigInteger>(
            mode.CalcPowerUpValue(row.value, row.valueUp, level, row.type),
            mode.CalcPowerUpCost(row, level, 1).amount);
    });
}

// For 0 to 100 the draw spans 0 to 100: val 30 leaves rest 70, and a draw below 30 hits. From 100
// upwards rest is 0 and the early return hits without drawing, so the generator does not advance.
// For val -20 rest is 120, the draw again spans 0 to 100, and none of it lies below -20.
bool DebugBinaryChoose(float val) {
    const float rest = std::max(100 - val, 0.0f);
    if (rest <= 0) return true;
    return engine::Random::Range(0.0f, rest + val) < val;
}

// Repeats every 30 units of x and folds the upper part of the period below zero. x = 15 gives 6 -
// 1 = 5, which stays; x = 18 gives 7 - 1 = 6, which becomes -4; x = 27 wraps to 0 - 1 = -1. Below
// x = -3 the remainder is taken of a negative number, so the result there rests on how
// GenericUtils::fmod treats the sign.
float DebugTestBgm(float x) {
    const float v = GenericUtils::fmod(x / 3 + 1, 10) - 1;
    return v > 5 ? v - 10 : v;
}

// The same period of 30 with another phase and no folding: x = 15 gives -5, x = 30 gives 0, and x
// = 45 wraps back to -5. Below x = 15 the sign handling of GenericUtils::fmod decides the result.
float DebugTestBgm2(float x) {
    return GenericUtils::fmod((x - 15) / 3, 10) - 5;
}

// A is added twice in a row and once more after other rows, and B returns after a gap, so both
// neighbouring and separated duplicates are exercised. If equal rows merge by summing, the sizes
// are 1 + 2 + 4 = 7 for A, 2 + 2 = 4 for B and 3 for C.
std::vector<std::string> DebugMergeListLines(const ArtifactMaster& a, const ArtifactMaster& b,
                                             const ArtifactMaster& c) {
    MergedRewardList list;
    list.Clear();
    const std::pair<const ArtifactMaster*, int32_t> adds[] = {{&a, 1}, {&a, 2}, {&b, 2},
                                                              {&c, 3}, {&a, 4}, {&b, 2}};
    for (const auto& [row, size] : adds) list.Add(row, size);
    std::vector<std::string> lines;
    for (const MergedRewardList::Row& row : list)
        lines.push_back(std::to_string(row->reward->rewardId) + ": " + std::to_string(row->size));
    return lines;
}

std::vector<std::string> DebugRewardLines(const RebirthRewards& rewards) {
    std::vector<std::string> lines;
    for (const auto& [id, amount] : rewards.rewardIds)
        lines.push_back(std::to_string(id) + ": " + amount.ToReadableString());
    return lines;
}

std::string DebugStoryCommandType(const std::string& className) {
    return events::StoryReader::IsCommandClass(className) ? "solvane::events::" + className
                                                          : std::string("None");
}

// All names go into one text, so LogUnit writes a single log entry instead of one per name.
std::string DebugUnitNamesJa() {
    std::string text;
    for (const std::string& name : UnitUtils::unitNamesJa()) text += name + "\n";
    return text;
}

namespace {

// A line that fits none of the command's forms.
struct ScUsage : std::invalid_argument {
    // A type of its own lets the handler in RegisterSolvaneDebugCheckCommands tell a line of the
    // wrong form from an error raised while the command ran.
    ScUsage() : std::invalid_argument("usage") {}
};

using ScArgs = std::vector<std::string>;

// Must come before a command reads a[0], since the vector's operator[] does not check its index.
// Extra words are refused as well as missing ones.
void ScNeed(const ScArgs& args, std::size_t count) {
    if (args.size() != count) throw ScUsage();
}
// The whole word must be a number that fits: "12x" stops early, "2.5" stops at the point, and
// 3000000000 overflows, so each of them ends in the usage message. from_chars also refuses a
// leading space or plus sign.
int32_t ScInt(const std::string& word) {
    int32_t value = 0;
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || at != end || word.empty()) throw ScUsage();
    return value;
}
// Follows the rules of ScInt for a float. from_chars ignores the locale, so the decimal sign is a
// point on every machine; exponents such as "1e3" are read too.
float ScReal(const std::string& word) {
    float value = 0;
    const char* end = word.data() + word.size();
    const auto [at, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || at != end || word.empty()) throw ScUsage();
    return value;
}

// The main set on the cheat object wins; the search through the scene is the fallback when that
// object does not exist or has no main set. Instance() is called only after Exists() has confirmed
// the object.
Main& ScMain() {
    if (SolvaneDebug::Exists())
        if (Main* main = SolvaneDebug::Instance()->main) return *main;
    Main* main = engine::Object::FindObjectOfType<Main>();
    if (!main) throw std::runtime_error("no main scene");
    return *main;
}
World& ScWorld() {
    World* world = ScMain().world;
    if (!world) throw std::runtime_error("no world");
    return *world;
}
IGameMode& ScMode() {
    IGameMode* mode = ScWorld().currentMode;
    if (!mode) throw std::runtime_error("no game mode runs");
    return *mode;
}
template <class Row>
const Row& ScRow(const std::vector<Row>& rows, int32_t index) {
    // Converted to size_t, -1 would become a huge number. at() would refuse that too, but this
    // message names the index as it was typed. Indexes past the end are left to at().
    if (index < 0) throw std::out_of_range("index " + std::to_string(index) + " is negative");
    return rows.at(static_cast<std::size_t>(index));
}
void ScLogLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) engine::Log::Info(line);
}

// The random values of the random damage numbers, made by CreateRandom.
std::vector<BigInteger>& ScRandoms() {
    // Created on first use and kept until the program ends, so the values of one command are there
    // for a later one.
    static std::vector<BigInteger> randoms;
    return randoms;
}

// Without a cheat object the fallback equals the default of its count field.
int32_t ScDamageCount() {
    return SolvaneDebug::Exists() ? SolvaneDebug::Instance()->count : 200;
}

// `count` damage numbers at the hero in one frame, the i-th showing value(i).
void ScPlayDamages(int32_t count, const std::function<BigInteger(int32_t)>& value) {
    World& world = ScWorld();
    Fighter* you = world.You();
    if (!you || !you->view) throw std::runtime_error("no hero");
    WorldCanvas* canvas = world.canvas;
    if (!canvas || !canvas->damageTextPool) throw std::runtime_error("no damage text pool");
    // Read once, before the loop, so all numbers start from the same point.
    const engine::Vector3 at = you->view->position();
    engine::Canvas* target = canvas->GetDamageCanvas(DamageEffectType::Normal);
    for (int32_t i = 0; i < count; ++i) {
        const BigInteger shown = value(i);
        DamageTextView* text = canvas->damageTextPool->Rent<DamageTextView>();
        // The pool may run dry midway; the numbers played before that stay on screen.
        if (!text) throw std::runtime_error("the damage text pool gave no number");
        text->Play(shown, at, DamageEffectType::Normal, 1.0f, target);
    }
}

engine::Task<> ScTimeoutAsync() {
    engine::Log::Info("Start");
    // A condition that never holds, given up after five seconds without an error.
    const float until = engine::Time::time() + 5;
    // The deadline is captured by value, and passed is a local of the coroutine, so both stay
    // alive while the wait is suspended.
    std::function<bool()> passed = [until] { return engine::Time::time() >= until; };
    co_await engine::Tasks::WaitUntil(passed);
    engine::Log::Info("Finish");
}

// name lacks the "SolvaneDebug." prefix, which registration adds. An empty usage means the command
// takes no arguments. run reports a line of the wrong form by throwing ScUsage.
struct ScCommand {
    const char* name;
    const char* usage;
    std::function<void(const ScArgs&)> run;
};

// The entries capture nothing and look the scene up on each run, so they can be registered before
// a scene exists and do not hold pointers to an old one. A new entry should check its arguments
// before it touches the scene.
std::vector<ScCommand> ScCheckCommands() {
    return {
        {"CheckMonsterStrongAndDefeatCoinLevelProp", "MONSTERINDEX",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             // Parsed in a statement of its own because C++ does not fix the order in which call
             // arguments are evaluated. This way a mistyped index prints the usage even when no
             // mode runs. The next three checks do the same.
             const int32_t index = ScInt(a[0]);
             ScLogLines(
                 DebugMonsterCoinLines(ScMode(), ScRow(Mgr::Master().monsterTable.rows, index)));
         }},
        {"CheckCostAndLevelProp", "QUESTINDEX",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             const int32_t index = ScInt(a[0]);
             ScLogLines(DebugQuestCostLines(ScMode(), ScRow(Mgr::Master().questTable.rows, index)));
         }},
        {"CheckPlayerCostAndLevelProp", "PLAYERINDEX",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             const int32_t index = ScInt(a[0]);
             ScLogLines(
                 DebugSoldierCostLines(ScMode(), ScRow(Mgr::Master().playerTable.rows, index)));
         }},
        {"CheckPowerUpCostAndLevelProp", "INDEX",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             const int32_t index = ScInt(a[0]);
             ScLogLines(
                 DebugPowerUpCostLines(ScMode(), ScRow(Mgr::Master().powerUpTable.rows, index)));
         }},
        {"TestCamera", "X",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             const float x = ScReal(a[0]);
             // The cast gives null both for a missing camera and for one of another type, so one
             // check covers the two cases.
             auto* camera = dynamic_cast<DraggableCameraControl*>(ScWorld().draggableCam);
             if (!camera) throw std::runtime_error("no draggable camera");
             // Our camera has no far limit to lift first: it goes to any x.
             camera->SetX(x);
             // Logs the position read back from the camera, not the x that was typed, followed by
             // the right edge for comparison.
             engine::Log::Info(ScFloat(camera->GetX()));
             engine::Log::Info(ScFloat(camera->edges.rightX()));
         }},
        {"LogUnit", "",
         [](const ScArgs& a) {
             ScNeed(a, 0);
             engine::Log::Info(DebugUnitNamesJa());
         }},
        {"Test_BinaryChoose", "VAL",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             engine::Log::Info(DebugBinaryChoose(ScReal(a[0])) ? "True" : "False");
         }},
        {"Test_ShowRewardGetUI", "REWARDID AMOUNT [REWARDID AMOUNT]...",
         [](const ScArgs& a) {
             // Words come in pairs, so "5 10 6" is refused: the last id has no amount.
             if (a.empty() || a.size() % 2 != 0) throw ScUsage();
             std::vector<std::pair<int32_t, int32_t>> pairs;
             // All pairs are parsed before the popup is looked up or cleared, so a bad number in a
             // later pair changes nothing on screen.
             for (std::size_t i = 0; i < a.size(); i += 2)
                 pairs.emplace_back(ScInt(a[i]), ScInt(a[i + 1]));
             IRewardGetUI* ui = Screens::Find<IRewardGetUI>();
             if (!ui) throw std::runtime_error("no reward popup");
             ui->ClearUI();
             for (const auto& [id, amount] : pairs)
                 ui->AddReward(id, BigInteger(static_cast<double>(amount)));
             ui->Show();
         }},
        {"TestWorldStop", "",
         [](const ScArgs& a) {
             ScNeed(a, 0);
             UseCases* useCases = ScMain().useCase;
             if (!useCases) throw std::runtime_error("no use cases");
             // The task is started without being awaited, so the command does not wait for the
             // result screen.
             useCases->timeAttack.ShowResultAndReceiveRewardsAsync(0).Forget();
         }},
        {"GetEvTypeByName", "CLASSNAME",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             engine::Log::Info(DebugStoryCommandType(a[0]));
         }},
        {"DebugMaxValue", "",
         [](const ScArgs& a) {
             ScNeed(a, 0);
             engine::Log::Info(kDebugMaxDateTicks);
         }},
        {"TestTimeoutAsync", "",
         [](const ScArgs& a) {
             ScNeed(a, 0);
             ScTimeoutAsync().Forget();
         }},
        {"TestBgmEffect", "SNAPSHOTNAME",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             engine::AudioMixerSnapshot* snapshot = Mgr::Mixser().FindSnapshot(a[0]);
             if (!snapshot) throw std::runtime_error("no mixer snapshot \"" + a[0] + "\"");
             snapshot->TransitionTo(0);
         }},
        {"AttackAllPlayerTest", "",
         [](const ScArgs& a) {
             ScNeed(a, 0);
             World& world = ScWorld();
             MonsterParams blow;
             // 1e59 lies far beyond the float range of about 3.4e38, so the product is made in
             // double. A factor of 0.7 gives 7e58. The factor is drawn once, and all fighters face
             // the same blow.
             blow.SetAtk(BigInteger(1e59 * static_cast<double>(engine::Random::Range(0.7f, 1.3f))));
             blow.SetMultipleRange(20.0f);
             // Both pools are walked to the end before the attack starts, so nothing the attack
             // does to a pool can disturb its ForEach. A missing pool is skipped and the other
             // still counts.
             std::vector<Fighter*> players;
             if (world.playerPool)
                 world.playerPool->ForEach(
                     [&players](PlayerView& view) { players.push_back(&view.fighterRef()); });
             if (world.uniquePlayerPool)
                 world.uniquePlayerPool->ForEach(
                     [&players](UniquePlayerView& view) { players.push_back(&view.fighterRef()); });
             // The mode is optional here, unlike in the balance checks: without one the index
             // falls back to 0 and the attack still runs.
             const int32_t you = world.currentMode ? world.currentMode->YouPlayerIndex() : 0;
             BattleUtils::AttackAllPlayers(blow, DamageType::Lightning, players, you);
         }},
        {"TestBgm", "X",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             engine::Log::Info(ScFloat(DebugTestBgm(ScReal(a[0]))));
         }},
        {"TestBgm2", "X",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             engine::Log::Info(ScFloat(DebugTestBgm2(ScReal(a[0]))));
         }},
        {"CheckReturnReward", "X",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             const int32_t depth = ScInt(a[0]);
             ScLogLines(DebugRewardLines(ScMode().CalculateResultRewards(depth, true)));
         }},
        {"LoadAsset", "KEY",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             const engine::Template found = engine::Templates::Find(a[0]);
             // Logged before the checks below, so the key appears in the log even when the command
             // then ends with an error.
             engine::Log::Info("LoadAsset: " + a[0]);
             if (!SolvaneDebug::Exists()) throw std::runtime_error("no cheat object");
             // The new object becomes a child of the cheat object and remains there after the
             // command; running the command again places another one.
             engine::GameObject* placed = engine::Object::Instantiate(
                 found, SolvaneDebug::Instance()->gameObject()->transform());
             if (!placed) throw std::runtime_error("no template of key \"" + a[0] + "\"");
         }},
        {"ToIndexTest", "FIGHTERTYPE",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             // Names must match exactly, including case. The return after a match leaves the whole
             // command, so the throw below is reached only for an unknown name.
             for (const EnumMember& member : EnumInfo<FighterType>::members)
                 if (member.name == a[0]) {
                     engine::Log::Info(std::to_string(
                         FighterExtensions::ToIndex(static_cast<FighterType>(member.value))));
                     return;
                 }
             throw ScUsage();
         }},
        {"DebugDamage", "",
         [](const ScArgs& a) {
             ScNeed(a, 0);
             const BigInteger value(2104020503503.0);
             ScPlayDamages(ScDamageCount(), [&value](int32_t) { return value; });
         }},
        {"DebugRandomDamage", "",
         [](const ScArgs& a) {
             ScNeed(a, 0);
             const std::vector<BigInteger>& randoms = ScRandoms();
             const int32_t count = ScDamageCount();
             // With 200 numbers wanted and 50 values held, 50 are played and the error follows
             // afterwards. Taking the smaller count keeps the index in the lambda inside the
             // vector.
             const int32_t held = static_cast<int32_t>(randoms.size());
             // The numbers with values play; asking more than CreateRandom made is an error.
             ScPlayDamages(std::min(count, held),
                           [&randoms](int32_t i) { return randoms[static_cast<std::size_t>(i)]; });
             if (count > held)
                 throw std::out_of_range("only " + std::to_string(held) + " random values for " +
                                         std::to_string(count) + " numbers");
         }},
        {"CreateRandom", "COUNT",
         [](const ScArgs& a) {
             ScNeed(a, 1);
             // Each value is a random fraction times ten million. A count of 0 or less makes an
             // empty set, after which DebugRandomDamage has nothing to play.
             const int32_t count = ScInt(a[0]);
             std::vector<BigInteger> randoms;
             for (int32_t i = 0; i < count; ++i)
                 randoms.emplace_back(static_cast<double>(engine::Random::value()) * 10000000.0);
             // Replaces the earlier set instead of adding to it, and only once the new one is
             // complete.
             ScRandoms() = std::move(randoms);
         }},
        {"CalcAndLogAllMasters", "",
         [](const ScArgs& a) {
             ScNeed(a, 0);
             UniqueLevelTuner::CalcAndLogAllMasters();
         }},
        {"TestMergeList", "",
         [](const ScArgs& a) {
             ScNeed(a, 0);
             const auto& rows = Mgr::Master().artifactTable.rows;
             // Needs three rows in the artifact table; with fewer, ScRow throws out_of_range.
             ScLogLines(DebugMergeListLines(ScRow(rows, 0), ScRow(rows, 1), ScRow(rows, 2)));
         }},
    };
}

}  // namespace

void RegisterSolvaneDebugCheckCommands(DebugConsole& console) {
    // The table is a temporary that lives until the loop ends. The closure therefore owns its
    // name, usage and function, and moving run out of an entry is harmless because the entry is
    // not used again.
    for (ScCommand& command : ScCheckCommands()) {
        const std::string name = std::string("SolvaneDebug.") + command.name;
        const std::string usage = command.usage;
        console.Register(name, usage, [name, usage, run = std::move(command.run)](const ScArgs& a) {
            // Catches ScUsage alone. Errors such as a missing world or an index outside a table
            // leave the closure for the console to handle.
            try {
                run(a);
            } catch (const ScUsage&) {
                engine::Log::Info("Usage: " + name + (usage.empty() ? "" : " " + usage));
            }
        });
    }
}

}  // namespace solvane
