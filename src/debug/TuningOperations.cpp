/*
 * Describes each tuning calculation as an operation with a name, a list of settings and a runner,
 * so that a caller can find it by name, parse words for it and get a table back.
 * TuningOperation::Parse checks "--name value" pairs against the settings, fills in defaults and
 * returns TuningArgs; the runner reads those by name through Int, Float, Bool and Status. Values
 * stay text between the two steps, so a setting's name and kind must agree with the accessor call
 * in its runner. The list is built on first use and then shared. Bad input is reported by throwing
 * TuningArgumentError.
 */
#include "debug/TuningOperations.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "debug/LevelTest.h"
#include "debug/LevelTuners.h"
#include "debug/PlayerParamTest.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {
namespace {

using Kind = TuningValueKind;

// The result refers into args and is valid only as long as args is. For arguments made by Parse
// the throw means that a runner asks for a name its settings do not list, because Parse fills
// every listed one.
const std::string& TuningValue(const TuningArgs& args, std::string_view name) {
    const auto it = args.values.find(name);
    if (it == args.values.end())
        throw TuningArgumentError("--" + std::string(name) + " is not set");
    return it->second;
}

// Accepts the text only when the number uses all of it: "12x" and, for an int, "2.5" leave a rest
// and fail, as does a value too large for T. A leading space or plus sign fails too.
template <class T>
bool ParseTuningNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    return !text.empty() && error == std::errc() && stop == end;
}

// Exactly these four spellings count; "TRUE" or "1" gives nullopt, which the callers turn into an
// error.
std::optional<bool> ParseTuningBool(const std::string& text) {
    if (text == "true" || text == "True") return true;
    if (text == "false" || text == "False") return false;
    return std::nullopt;
}

// Compares whole names, including case, so "hp" does not find Hp.
std::optional<BattleStatusType> ParseTuningStatus(const std::string& text) {
    for (const EnumMember& member : EnumInfo<BattleStatusType>::members)
        if (member.name == text) return static_cast<BattleStatusType>(member.value);
    return std::nullopt;
}

// Rejects a bad value while the words are parsed, before the operation starts. A new kind needs a
// case here, or ok stays false and its values are all refused.
void CheckTuningValue(const TuningSetting& setting, const std::string& text) {
    bool ok = false;
    switch (setting.kind) {
        case Kind::Int: {
            int32_t v = 0;
            ok = ParseTuningNumber(text, v);
            break;
        }
        case Kind::Float: {
            float v = 0;
            // from_chars reads "inf" and "nan" as floats, so finiteness needs its own test.
            // TuningArgs::Float does not repeat it.
            ok = ParseTuningNumber(text, v) && std::isfinite(v);
            break;
        }
        case Kind::Bool:
            ok = ParseTuningBool(text).has_value();
            break;
        case Kind::Status:
            ok = ParseTuningStatus(text).has_value();
            break;
    }
    if (!ok) {
        // Indexed by the number of the kind, so the order must follow the enumeration; a new kind
        // needs its text at the matching place.
        static constexpr const char* kinds[] = {"a whole number", "a finite number",
                                                "true or false", "a status name (Hp, Atk, ...)"};
        throw TuningArgumentError("--" + setting.name + " needs " +
                                  kinds[static_cast<int>(setting.kind)] + ", not \"" + text + "\"");
    }
}

// Has no default text, which makes the setting required: Parse throws when it is absent.
TuningSetting Given(std::string name, Kind kind = Kind::Int) {
    return {std::move(name), kind, std::nullopt};
}
// The default is kept as text and goes through the same accessors as typed input. Parse does not
// check it, so it must be written in a form the accessor for its kind can read.
TuningSetting WithDefault(std::string name, Kind kind, std::string text) {
    return {std::move(name), kind, std::move(text)};
}

// The bench's fields, with its defaults.
std::vector<TuningSetting> LevelTestSettings(std::vector<TuningSetting> own) {
    // The defaults are read from a fresh LevelTest, so a changed default there shows up in Parse
    // and Usage without an edit here.
    const LevelTest d;
    std::vector<TuningSetting> all = {
        WithDefault("Pa", Kind::Int, std::to_string(d.Pa)),
        WithDefault("Pb", Kind::Int, std::to_string(d.Pb)),
        WithDefault("Ea", Kind::Int, std::to_string(d.Ea)),
        WithDefault("Ec", Kind::Float, TuningTable::Cell(d.Ec)),
        WithDefault("Ra", Kind::Int, std::to_string(d.Ra)),
        WithDefault("Rc", Kind::Float, TuningTable::Cell(d.Rc)),
        WithDefault("Ca", Kind::Float, TuningTable::Cell(d.Ca)),
        WithDefault("Cc", Kind::Float, TuningTable::Cell(d.Cc)),
        WithDefault("isNewCalc1", Kind::Bool, d.isNewCalc1 ? "true" : "false"),
        WithDefault("Trial", Kind::Int, std::to_string(d.Trial)),
    };
    // The operation's own settings come last, so Usage lists them after the shared ones.
    for (auto& s : own) all.push_back(std::move(s));
    return all;
}

// Reads back the names listed in LevelTestSettings. A field added to one must be added to the
// other, or it either cannot be set or throws as not set.
LevelTest MakeLevelTest(const TuningArgs& a) {
    LevelTest t;
    t.Pa = a.Int("Pa");
    t.Pb = a.Int("Pb");
    t.Ea = a.Int("Ea");
    t.Ec = a.Float("Ec");
    t.Ra = a.Int("Ra");
    t.Rc = a.Float("Rc");
    t.Ca = a.Float("Ca");
    t.Cc = a.Float("Cc");
    t.isNewCalc1 = a.Bool("isNewCalc1");
    t.Trial = a.Int("Trial");
    return t;
}

std::vector<TuningSetting> PlayerParamTestSettings() {
    // Only the five default fields are read from this object, so an empty row list is enough. The
    // runner in PlayerOperation constructs its own object.
    const PlayerParamTest d(std::vector<PlayerParamMaster>{});
    return {
        WithDefault("playerIndex0", Kind::Int, std::to_string(d.playerIndex0)),
        WithDefault("playerIndex1", Kind::Int, std::to_string(d.playerIndex1)),
        WithDefault("level0", Kind::Int, std::to_string(d.level0)),
        WithDefault("fromLevel", Kind::Int, std::to_string(d.fromLevel)),
        WithDefault("toLevel", Kind::Int, std::to_string(d.toLevel)),
    };
}

// Wraps a member function that takes no arguments; its input goes in through the fields. A new
// object is made for each run, so settings of one run do not reach the next.
TuningOperation PlayerOperation(std::string name, TuningTable (PlayerParamTest::*op)() const) {
    return {"PlayerParamTest." + std::move(name), true, PlayerParamTestSettings(),
            [op](const TuningArgs& a) {
                PlayerParamTest t;
                t.playerIndex0 = a.Int("playerIndex0");
                t.playerIndex1 = a.Int("playerIndex1");
                t.level0 = a.Int("level0");
                t.fromLevel = a.Int("fromLevel");
                t.toLevel = a.Int("toLevel");
                return (t.*op)();
            }};
}

// A tuner value with the arguments that made it.
TuningTable TunerValueTable(std::vector<std::string> header, std::vector<std::string> cells,
                            const BigInteger& value) {
    // The value is added to header and cells alike, so both must arrive with equal lengths. Two
    // arguments give one row of three cells.
    header.push_back("value");
    cells.push_back(TuningTable::Cell(value));
    return {std::move(header), {std::move(cells)}};
}

// Fits the tuner functions that take just a status; the status is required.
TuningOperation SpOperation(std::string name, TuningTable (*op)(BattleStatusType)) {
    return {"UniqueLevelTuner." + std::move(name),
            false,
            {Given("statusType", Kind::Status)},
            [op](const TuningArgs& a) { return op(a.Status("statusType")); }};
}

// Names must be unique, because FindTuningOperation returns the first match.
std::vector<TuningOperation> BuildTuningOperations() {
    using C = TuningTable;
    std::vector<TuningOperation> ops;
    ops.push_back({"LevelTest.LogCalc1", false, LevelTestSettings({Given("N")}),
                   [](const TuningArgs& a) { return MakeLevelTest(a).LogCalc1(a.Int("N")); }});
    ops.push_back({"LevelTest.Simulate", false, LevelTestSettings({Given("N")}),
                   [](const TuningArgs& a) { return MakeLevelTest(a).Simulate(a.Int("N")); }});
    ops.push_back(
        {"LevelTest.Find_N_On_AreaIndex", false,
         LevelTestSettings({Given("a"), Given("b"), Given("N"), Given("baseC", Kind::Float)}),
         [](const TuningArgs& a) {
             return MakeLevelTest(a).Find_N_On_AreaIndex(a.Int("a"), a.Int("b"), a.Int("N"),
                                                         a.Float("baseC"));
         }});
    ops.push_back(
        PlayerOperation("LogPlayer1LevelAndAtk", &PlayerParamTest::LogPlayer1LevelAndAtk));
    ops.push_back(PlayerOperation("LogAverageRatio", &PlayerParamTest::LogAverageRatio));
    ops.push_back(PlayerOperation("LogTotalCostPlayer0", &PlayerParamTest::LogTotalCostPlayer0));
    ops.push_back(PlayerOperation("CalcCostPlayer0", &PlayerParamTest::CalcCostPlayer0));
    ops.push_back(PlayerOperation("LogPlayerAtk", &PlayerParamTest::LogPlayerAtk));
    ops.push_back(PlayerOperation("LogPlayerHp", &PlayerParamTest::LogPlayerHp));
    // LogParamTest is static and takes no fields, so it cannot go through PlayerOperation. With an
    // empty settings list, Parse refuses every word given to it.
    ops.push_back({"PlayerParamTest.LogParamTest", false, {}, [](const TuningArgs&) {
                       return PlayerParamTest::LogParamTest();
                   }});
    ops.push_back({"SecretBossLevelTuner.LogLabyrinthLevel",
                   false,
                   {Given("baseParam"), Given("level")},
                   [](const TuningArgs& a) {
                       // Read once into locals, since the table shows the same numbers that the
                       // calculation receives.
                       const int32_t base = a.Int("baseParam"), level = a.Int("level");
                       return TunerValueTable({"baseParam", "level"},
                                              {C::Cell(base), C::Cell(level)},
                                              SecretBossLevelTuner::LogLabyrinthLevel(base, level));
                   }});
    ops.push_back({"SecretBossLevelTuner.LogHardLevel",
                   false,
                   {Given("baseParam"), Given("level")},
                   [](const TuningArgs& a) {
                       const int32_t base = a.Int("baseParam"), level = a.Int("level");
                       return TunerValueTable({"baseParam", "level"},
                                              {C::Cell(base), C::Cell(level)},
                                              SecretBossLevelTuner::LogHardLevel(base, level));
                   }});
    ops.push_back({"SecretBossLevelTuner.LogLabyrinthLevelRatio",
                   false,
                   {Given("baseLevel"), Given("goalLevel")},
                   [](const TuningArgs& a) {
                       const int32_t base = a.Int("baseLevel"), goal = a.Int("goalLevel");
                       return TunerValueTable(
                           {"baseLevel", "goalLevel"}, {C::Cell(base), C::Cell(goal)},
                           SecretBossLevelTuner::LogLabyrinthLevelRatio(base, goal));
                   }});
    ops.push_back({"UniqueLevelTuner.CalcAndLogAllMasters", true, {}, [](const TuningArgs&) {
                       return UniqueLevelTuner::CalcAndLogAllMasters();
                   }});
    ops.push_back(
        SpOperation("CalcRequiredSpEachRanks", &UniqueLevelTuner::CalcRequiredSpEachRanks));
    ops.push_back(SpOperation("CalcRequiredSpEachRanks1RankUp",
                              &UniqueLevelTuner::CalcRequiredSpEachRanks1RankUp));
    ops.push_back(SpOperation("CalcRequiredSpEachRanksWithInheritance",
                              &UniqueLevelTuner::CalcRequiredSpEachRanksWithInheritance));
    return ops;
}

}  // namespace

// Parses the stored text again on each call. The check also covers arguments that were not made by
// Parse, and a setting whose kind is not Int.
int32_t TuningArgs::Int(std::string_view name) const {
    int32_t v = 0;
    if (!ParseTuningNumber(TuningValue(*this, name), v))
        throw TuningArgumentError("--" + std::string(name) + " needs a whole number");
    return v;
}

float TuningArgs::Float(std::string_view name) const {
    float v = 0;
    if (!ParseTuningNumber(TuningValue(*this, name), v))
        throw TuningArgumentError("--" + std::string(name) + " needs a number");
    return v;
}

bool TuningArgs::Bool(std::string_view name) const {
    const auto v = ParseTuningBool(TuningValue(*this, name));
    if (!v) throw TuningArgumentError("--" + std::string(name) + " needs true or false");
    return *v;
}

BattleStatusType TuningArgs::Status(std::string_view name) const {
    const auto v = ParseTuningStatus(TuningValue(*this, name));
    if (!v) throw TuningArgumentError("--" + std::string(name) + " needs a status name");
    return *v;
}

// Words are taken strictly in pairs, so position decides what is a value: in "--Ea -5" the second
// word is a value despite its dash. The result holds every setting of the operation, typed or
// default.
TuningArgs TuningOperation::Parse(const std::vector<std::string>& words) const {
    TuningArgs args;
    for (std::size_t i = 0; i < words.size(); i += 2) {
        const std::string& word = words[i];
        const TuningSetting* setting = nullptr;
        // The size test keeps a bare "--" from being looked up as an empty name.
        if (word.size() > 2 && word.starts_with("--"))
            for (const auto& s : settings)
                if (s.name == word.substr(2)) setting = &s;
        if (!setting) throw TuningArgumentError(name + " has no setting " + word);
        // With the words "--N 5 --Pa" the second round starts at index 2, finds no word at index 3
        // and stops here.
        if (i + 1 >= words.size()) throw TuningArgumentError(word + " needs a value");
        CheckTuningValue(*setting, words[i + 1]);
        // emplace leaves an existing entry alone and reports false, which reveals the repeated
        // setting.
        if (!args.values.emplace(setting->name, words[i + 1]).second)
            throw TuningArgumentError(word + " is given twice");
    }
    // Runs after all words are read, so a typed value takes precedence over the default, and a
    // missing required setting is reported only when the words themselves were valid.
    for (const auto& s : settings) {
        if (args.values.contains(s.name)) continue;
        if (!s.defaultText) throw TuningArgumentError(name + " needs --" + s.name);
        args.values.emplace(s.name, *s.defaultText);
    }
    return args;
}

std::string TuningOperation::Usage() const {
    std::string text = name;
    for (const auto& s : settings)
        text += " --" + s.name + " " + (s.defaultText ? *s.defaultText : s.name);
    return text;
}

const std::vector<TuningOperation>& TuningOperations() {
    // Built on the first call and never changed afterwards, so references and pointers into the
    // list stay valid for the rest of the program.
    static const std::vector<TuningOperation> ops = BuildTuningOperations();
    return ops;
}

// The full name with its prefix must match, as in "LevelTest.Simulate". An unknown name gives
// null, which the caller has to check; the pointer belongs to the shared list.
const TuningOperation* FindTuningOperation(std::string_view name) {
    for (const auto& op : TuningOperations())
        if (op.name == name) return &op;
    return nullptr;
}

}  // namespace solvane
