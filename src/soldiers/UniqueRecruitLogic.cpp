/*
 * Draws three recruitment candidates and scores finished soldiers, keeping process-wide state
 * behind State(). Setup fills one pool of master rows per rarity; a draw picks a master and
 * template for each candidate, and ChooseSoldierParameters then rolls the person on top of that
 * master. The master must therefore be set first, and the generator is passed through each step,
 * so adding, dropping or moving a draw changes what a saved seed gives. EvaluateUniqueStatus uses
 * no random numbers and only reads a finished soldier.
 */
#include "soldiers/UniqueRecruitLogic.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "foundation/DateTime.h"
#include "foundation/DefaultDictionary.h"
#include "foundation/Mgr.h"
#include "foundation/WAM.h"
#include "growth/AbilityManager.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterManager.h"
#include "masterdata/StoryTables.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "save/DebugData.h"
#include "save/FlagData.h"
#include "save/FlagType.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "save/UniqueSoldierRecruitingData.h"
#include "server/ServerManager.h"
#include "soldiers/UniqueAbilityLogic.h"
#include "soldiers/UniqueLevelLogic.h"

namespace solvane {
namespace {

// Redraws for a rarity or a name give up after this many tries: data that can never satisfy the
// draw (an empty Rare pool, no name of a sex) must not hang a recruitment.
constexpr int32_t MaxRedraws = 10000;

// The pools and the current templates live for the process; the slot empties between tests,
// and a fresh state is made behind it then.
struct RecruitState {
    // Set by Setup even when no save was present; the pools then hold every master until a forced
    // rebuild.
    bool built = false;
    // Keyed by the rarity's number. The pointers lead into the master table's rows, so if those
    // rows are reloaded or moved the pools must be rebuilt with Setup(true) before the next draw.
    DefaultDictionary<int32_t, std::vector<const UniquePlayerParamMaster*>> rarity2candidates;
    UniqueRecruitLogic::Templates selectedTemplates;
    // Kept here because GetRarityWeights returns a reference to it.
    std::array<float, 6> defaultRecruitWeights{};
};

// Looks the state up on each call. When the service slot is empty, the static storage is reset
// before it is registered again, so pools and templates from an earlier run are not carried over.
RecruitState& State() {
    static RecruitState storage;
    if (RecruitState* state = engine::Service<RecruitState>::Find()) return *state;
    storage = RecruitState();
    engine::Service<RecruitState>::Set(&storage);
    return storage;
}

// Takes the manager held by Mgr when there is one, otherwise the current master data, so draws
// also work before Mgr is filled.
const MasterManager& Master() {
    const MasterManager* master = Mgr::MasterOrNull();
    return master ? *master : MasterManager::Current();
}

// May be null, so callers check it before reading a record.
SaveManager* Save() {
    return Mgr::SaveOrNull();
}

// Without a save every flag reads as off. ChooseRarityAndMaster then takes the first-recruitment
// path, because FirstRecruit counts as not yet done.
bool FlagOn(FlagType type) {
    SaveManager* save = Save();
    return save && save->Get<PlayData>(SaveRecordSlot::play).flag.IsTrue(type);
}

// Uses the soldier's master index as a position in the rows, so the table has to keep each row at
// its own index. An index of -1 or one past the end gives null, which callers treat as no master.
const UniquePlayerParamMaster* MasterOf(const UniqueSoldierData& soldier) {
    const auto& rows = Master().uniquePlayerTable.rows;
    const int32_t i = soldier.MasterIndex();
    return i >= 0 && static_cast<std::size_t>(i) < rows.size() ? &rows[static_cast<std::size_t>(i)]
                                                               : nullptr;
}

const UniqueSoldierTemplate* TemplateOf(int32_t masterIndex) {
    return Master().uniqueSoldierTemplateTable.FindTemplate(masterIndex);
}

// Levels added to the average before a status is rolled, not to the result: a base of 30 becomes
// an average of 41 for a Genius.
float HumanTypeBonus(RecruitHumanType type) {
    switch (type) {
        case RecruitHumanType::Rare:
        case RecruitHumanType::OldSoldier:
            return 4.0f;
        case RecruitHumanType::Genius:
            return 11.0f;
        default:
            return 0.0f;
    }
}

// Prefers server time, but only once it has been fetched; until then the local clock stands in.
DateTime Now() {
    const ServerManager* server = Mgr::ServerOrNull();
    return server && server->hasServerTimeFetched() ? server->serverTimeNow() : DateTime::Now();
}

// The last index of the six weights and the pool key of the highest rarity.
constexpr int32_t God = 5;

}  // namespace

// A forced rebuild also drops the templates of the current candidates, so force it before a
// recruitment and not between the draw and the use of SelectedTemplates. Employing a soldier does
// not shrink pools that are already built; the next forced call does that.
void UniqueRecruitLogic::Setup(bool isForce) {
    RecruitState& s = State();
    if (s.built && !isForce) return;
    s.rarity2candidates.clear();
    const UniqueSoldierRecruitingData* recruiting =
        Save() ? &Save()->Get<UniqueSoldierRecruitingData>(SaveRecordSlot::uniqueSoldierRecruiting)
               : nullptr;
    // Rows are pushed in table order, which keeps pool positions stable for a given seed as long
    // as the same masters are employed.
    for (const UniquePlayerParamMaster& row : Master().uniquePlayerTable.rows) {
        if (recruiting && recruiting->masterIndex2HasCharacter.contains(CryptoInt(row.index)))
            continue;
        s.rarity2candidates[ToInt(row.rarity)].push_back(&row);
    }
    s.selectedTemplates.clear();
    s.built = true;
}

const UniqueRecruitLogic::Templates& UniqueRecruitLogic::SelectedTemplates() {
    return State().selectedTemplates;
}

// The story draw is tested first, so it wins when both counters are full. With the story flag on,
// a Sophie counter of 15 gives StorySophia even at a ceiling counter of 50; with the flag off, the
// same counters give Ceiling.
RecruitTableRarity UniqueRecruitLogic::ChooseTableRarity(Random& /*random*/,
                                                         int32_t currentRecruitSophie,
                                                         int32_t currentRecruitCeiling) {
    if (currentRecruitSophie >= SizeOfSophiaDraw && FlagOn(FlagType::FirstZovovoStory))
        return RecruitTableRarity::StorySophia;
    return currentRecruitCeiling < SizeOfCeiling ? RecruitTableRarity::Normal
                                                 : RecruitTableRarity::Ceiling;
}

bool UniqueRecruitLogic::Recruit3Unique(Random& random, RecruitTableRarity tableRarity,
                                        Soldiers& list) {
    // Must come before the templates are chosen, since building the pools clears them.
    Setup(false);
    list.clear();
    // The candidates start with id -1 and no drawn master; the choosing step below fills in the
    // master.
    for (int i = 0; i < 3; ++i) list.emplace_back(-1);
    RecruitState& s = State();
    SaveManager* save = Save();
    DebugData* debug = save ? &save->Get<DebugData>(SaveRecordSlot::debug) : nullptr;
    if (debug && debug->IsDebug() && debug->HasNextDrawUniqueSoldier())
        Debug_ChooseRarityAndMaster(list, s.selectedTemplates);
    else
        ChooseRarityAndMaster(random, list, tableRarity, s.selectedTemplates);
    // The templates still match the candidates by position here, so the parameters have to be
    // rolled before the sort below.
    for (std::size_t i = 0; i < list.size(); ++i)
        ChooseSoldierParameters(random, list[i],
                                i < s.selectedTemplates.size() ? s.selectedTemplates[i] : nullptr);
    // A candidate left without a master ranks below every rarity and sorts last.
    auto rarity = [](const UniqueSoldierData& d) {
        const UniquePlayerParamMaster* m = MasterOf(d);
        return m ? ToInt(m->rarity) : -1;
    };
    // Sorts by falling rarity. Being stable, it keeps equal rarities in the order they were drawn,
    // so the same seed shows the same line-up.
    std::stable_sort(list.begin(), list.end(),
                     [&](const auto& a, const auto& b) { return rarity(a) > rarity(b); });
    // Moves the best candidate to the middle: drawn rarities 2, 4, 3 sort to 4, 3, 2 and end as 3,
    // 4, 2.
    std::swap(list[0], list[1]);
    return true;
}

// Needs a save and a pending index list, both of which Recruit3Unique checks before calling. It
// bypasses the pools, so a master that is already employed can be forced.
bool UniqueRecruitLogic::Debug_ChooseRarityAndMaster(Soldiers& list, Templates& templates) {
    templates.clear();
    DebugData& debug = Save()->Get<DebugData>(SaveRecordSlot::debug);
    const auto& rows = Master().uniquePlayerTable.rows;
    // Copied, because the list in the save is reset at the end.
    const std::vector<int32_t> indexes = *debug.nextDrawUniqueSoldierMasterIndexes;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int32_t index = i < indexes.size() ? indexes[i] : -1;
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
            engine::Log::Error("UniqueRecruitLogic: 不正なマスターインデックス: " +
                               std::to_string(index));
            // A null entry keeps the templates in step with the candidates. This candidate gets no
            // master, so its parameters are not rolled.
            templates.push_back(nullptr);
            continue;
        }
        list[i].SetMaster(rows[static_cast<std::size_t>(index)]);
        templates.push_back(TemplateOf(index));
    }
    // The forced choice serves one recruitment only; the next one draws normally again.
    debug.nextDrawUniqueSoldierMasterIndexes.reset();
    return true;
}

bool UniqueRecruitLogic::ChooseRarityAndMaster(Random& random, Soldiers& list,
                                               RecruitTableRarity tableRarity,
                                               Templates& templates) {
    Setup(false);
    templates.clear();
    const MasterManager& master = Master();
    // Until the first recruitment is done, the candidates come from the initial templates in their
    // order. The kind of draw is ignored and no random number is used here.
    if (!FlagOn(FlagType::FirstRecruit)) {
        const auto& initial = master.uniqueSoldierTemplateTable.initialSoldiers;
        const auto& rows = master.uniquePlayerTable.rows;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const UniqueSoldierTemplate* t = i < initial.size() ? &initial[i] : nullptr;
            if (t && t->masterIndex >= 0 && static_cast<std::size_t>(t->masterIndex) < rows.size())
                list[i].SetMaster(rows[static_cast<std::size_t>(t->masterIndex)]);
            else
                engine::Log::Error("UniqueRecruitLogic: 初回の兵士テンプレートがありません: " +
                                   std::to_string(i));
            templates.push_back(t);
        }
        return true;
    }
    // Leaves before the rarity weights are used; the story draw has its own fallback weights.
    if (tableRarity == RecruitTableRarity::StorySophia)
        return ChooseStoryMaster(random, list, templates);

    // A local copy, since the shared array is rewritten by the next GetRarityWeights call.
    const std::array<float, 6> weights = GetRarityWeights();
    const WAM wam{std::span<const float>(weights)};
    RecruitState& s = State();
    bool hasTop = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Each rejected draw goes round again and still uses up random numbers, so the order of
        // the tests below is part of what a seed reproduces.
        for (int32_t attempt = 0;; ++attempt) {
            const int32_t rarity = wam.SelectOne(&random);
            const bool top = rarity == static_cast<int32_t>(weights.size()) - 1;
            const auto& pool = s.rarity2candidates[rarity];
            if (attempt >= MaxRedraws) {
                // The data can never satisfy the draw: take any pool that has a master.
                engine::Log::Error("UniqueRecruitLogic: レアリティの抽選が終わりません");
                // Ignores the weights and takes the first master of the first pool that has one.
                // If every pool is empty, the candidate stays without a master and gets a null
                // template after the loop.
                for (auto& [r, candidates] : s.rarity2candidates)
                    if (!candidates.empty()) {
                        list[i].SetMaster(*candidates.front());
                        templates.push_back(TemplateOf(candidates.front()->index));
                        break;
                    }
                break;
            }
            // The ceiling's first candidate is drawn again until it is Illusion or God.
            if (tableRarity == RecruitTableRarity::Ceiling && i == 0 && rarity <= 3) continue;
            // Allows at most one candidate of the top rarity per recruitment; a second one is
            // drawn again.
            if (top && hasTop) continue;
            if (top) hasTop = true;
            // A rarity can have a weight and yet no master left to employ, so another rarity is
            // drawn.
            if (pool.empty()) continue;
            // The master stays in its pool, so two of the three candidates can share one.
            const UniquePlayerParamMaster& chosen =
                *pool[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(pool.size())))];
            list[i].SetMaster(chosen);
            templates.push_back(TemplateOf(chosen.index));
            break;
        }
        // Pads with null when the fallback found no master, so that position i still belongs to
        // candidate i.
        if (templates.size() < i + 1) templates.push_back(nullptr);
    }
    return true;
}

// Gives all candidates the same master and template; they differ only in the parameters rolled
// afterwards. It does not build the pools itself, so Setup must have run for the fallback to find
// anything.
bool UniqueRecruitLogic::ChooseStoryMaster(Random& random, Soldiers& list, Templates& templates) {
    templates.clear();
    const MasterManager& master = Master();
    const auto& story = master.uniqueSoldierTemplateTable.sophieTemplates;
    // Before the reunion flag is set the position is fixed at 4 and no random number is used;
    // afterwards it is drawn.
    const int32_t position = FlagOn(FlagType::ReunionBartender) ? random.Range(0, 12) : 4;
    const UniqueSoldierTemplate* t = static_cast<std::size_t>(position) < story.size()
                                         ? &story[static_cast<std::size_t>(position)]
                                         : nullptr;
    const auto& rows = master.uniquePlayerTable.rows;
    const UniquePlayerParamMaster* chosen = nullptr;
    if (t && t->masterIndex != -1 && t->masterIndex >= 0 &&
        static_cast<std::size_t>(t->masterIndex) < rows.size()) {
        chosen = &rows[static_cast<std::size_t>(t->masterIndex)];
    } else {
        // Reached when the template names no usable master. Only rarities 2 and 3 have weight, at
        // about 75 to 25 (0.74 and 0.25 of 0.99).
        const WAM wam({0.0f, 0.0f, 0.74f, 0.25f, 0.0f, 0.0f});
        RecruitState& s = State();
        for (int32_t attempt = 0; attempt < MaxRedraws && !chosen; ++attempt) {
            const auto& pool = s.rarity2candidates[wam.SelectOne(&random)];
            if (!pool.empty())
                chosen = pool[static_cast<std::size_t>(
                    random.Range(0, static_cast<int32_t>(pool.size())))];
        }
        if (!chosen) engine::Log::Error("UniqueRecruitLogic: 物語の兵士のマスターがありません");
    }
    for (auto& soldier : list) {
        if (chosen) soldier.SetMaster(*chosen);
        // The template is passed on even when the master came from a pool, so its other fixed
        // values still apply.
        templates.push_back(t);
    }
    return true;
}

// Builds the weights indexed by rarity number. The ability raises only the two highest: a bonus of
// 50 turns 0.0112 into 0.0168. Fractions of the bonus are cut off, so 12.7 counts as 12. The top
// weight is zero while its pool is empty, which avoids pointless redraws.
const std::array<float, 6>& UniqueRecruitLogic::GetRarityWeights() {
    Setup(false);
    RecruitState& s = State();
    const AbilityManager* ability = Mgr::AbilityOrNull();
    const auto bonus = static_cast<float>(
        static_cast<int32_t>(ability ? ability->Get(AbilityType::IllusionUniqueSoldierUp) : 0));
    s.defaultRecruitWeights = {
        0.0f,
        0.0f,
        0.82f,
        0.12f,
        0.0112f * (100.0f + bonus) / 100.0f,
        s.rarity2candidates[God].empty() ? 0.0f : 0.0027f * (100.0f + bonus) / 100.0f};
    return s.defaultRecruitWeights;
}

// Divides by the sum because the weights do not add up to one. Without a bonus and with a
// top-rarity master available, the sum is 0.9539, so rarity 2 comes up about 86% of the time; with
// 100 masters in its pool each has about 0.86%. This is the chance for one plain draw, without the
// ceiling or the one-top limit.
float UniqueRecruitLogic::GetRateByRarity(RarityType rarity) {
    const std::array<float, 6>& w = GetRarityWeights();
    float sum = 0.0f;
    for (float x : w) sum += x;
    const int32_t r = ToInt(rarity);
    if (r < 0 || r >= 6 || sum <= 0.0f) return 0.0f;
    const auto& pool = State().rarity2candidates[r];
    if (pool.empty()) return 0.0f;
    return w[static_cast<std::size_t>(r)] / sum / static_cast<float>(pool.size());
}

// The order matters beyond the seed: the status and age need the human type, the age needs the
// immortal flag, and the life span needs the age. A value fixed by the template generally skips
// its draw, which shifts the numbers used by later steps.
void UniqueRecruitLogic::ChooseSoldierParameters(Random& random, UniqueSoldierData& target,
                                                 const UniqueSoldierTemplate* uniqueTemplate) {
    const UniquePlayerParamMaster* master = MasterOf(target);
    if (!master) {
        engine::Log::Error("UniqueRecruitLogic.ChooseSoldierParameters: マスターがありません");
        return;
    }
    const RecruitHumanType humanType = ChooseSoldierType(random, target, uniqueTemplate);
    target.SetHumanType(humanType);
    ChooseName(random, target, uniqueTemplate);
    ChooseImmortal(random, target, uniqueTemplate);
    ChooseStatus(random, target, uniqueTemplate);
    UniqueAbilityLogic::ChooseAndSetAbilities(target, *master, target.acquiredAbilityIds, random,
                                              uniqueTemplate);
    ChooseAge(random, target, humanType, uniqueTemplate);
    ChooseLifeSpan(random, target, uniqueTemplate);
    ChoosePersonalityType(random, target, uniqueTemplate);
    target.createdAt = Now();
    target.deathAt = DateTime();
    target.soldierData.SetLevelLimitIndex(2);
    target.SetDirty();
}

// A template type of None leaves the choice to the draw. The drawn position is cast to the enum,
// so the weights must follow the order of its values; the last one comes up in about 1% of draws
// (0.01 of 1.01).
RecruitHumanType UniqueRecruitLogic::ChooseSoldierType(Random& random, UniqueSoldierData&,
                                                       const UniqueSoldierTemplate* t) {
    if (t && t->humanType != RecruitHumanType::None) return t->humanType;
    static const WAM weights({0.7f, 0.2f, 0.1f, 0.01f});
    return static_cast<RecruitHumanType>(weights.SelectOne(&random));
}

// A template name index of -1 means no fixed name, and one is drawn to fit the master's sex.
void UniqueRecruitLogic::ChooseName(Random& random, UniqueSoldierData& target,
                                    const UniqueSoldierTemplate* t) {
    const UniquePlayerParamMaster* master = MasterOf(target);
    const int32_t name =
        t && t->nameIndex != -1
            ? t->nameIndex
            : ChooseNameIndexBySex(random, master ? master->sexType : SexType::None);
    target.SetNameIndex(name);
    target.SetNickname("");
}

// Draws from the general names only, which start at GeneralNameStartIndex, and repeats until the
// sex fits; None accepts the first draw. After too many tries it returns the last name drawn,
// whatever its sex.
int32_t UniqueRecruitLogic::ChooseNameIndexBySex(Random& random, SexType sex) {
    const UniqueNameTable& names = Master().uniqueNameTable;
    const auto count = static_cast<int32_t>(names.rows.size());
    const int32_t start = names.GeneralNameStartIndex;
    // Guards against an empty range, from which no row could be drawn.
    if (start >= count) {
        engine::Log::Error("UniqueRecruitLogic: 一般の名前がありません");
        return start;
    }
    int32_t drawn = start;
    for (int32_t attempt = 0; attempt < MaxRedraws; ++attempt) {
        drawn = random.Range(start, count);
        const UniqueNameMaster& row = names.rows[static_cast<std::size_t>(drawn)];
        if (sex == SexType::None || row.sexType == sex) return row.nameIndex;
    }
    engine::Log::Error("UniqueRecruitLogic: 性別 " + EnumName(sex) + " の名前がありません");
    return names.rows[static_cast<std::size_t>(drawn)].nameIndex;
}

// Works the answer out from the template and the rarity (above 3), not from the flag stored on the
// soldier, so it can be asked before that flag is set.
bool UniqueRecruitLogic::IsImmortal(const UniqueSoldierData& target,
                                    const UniqueSoldierTemplate* t) {
    const UniquePlayerParamMaster* master = MasterOf(target);
    return (t && t->forceImmortal) || (master && ToInt(master->rarity) > 3);
}

void UniqueRecruitLogic::ChooseImmortal(Random&, UniqueSoldierData& target,
                                        const UniqueSoldierTemplate* t) {
    target.SetIsImmortal(IsImmortal(target, t));
}

void UniqueRecruitLogic::ChooseStatus(Random& random, UniqueSoldierData& target,
                                      const UniqueSoldierTemplate* t) {
    const UniquePlayerParamMaster* master = MasterOf(target);
    if (!master) return;
    target.uniqueStatus = CreateRandomStatusData(*master, random, target.HumanType(), t);
}

// The loop index serves as both status type and array position, so the two must stay aligned. A
// level fixed by the template gets no human type bonus, but the extra 3 for an OldSoldier still
// applies: an initial 40 starts with a current level of 43.
UniqueStatusData UniqueRecruitLogic::CreateRandomStatusData(const UniquePlayerParamMaster& master,
                                                            Random& random,
                                                            RecruitHumanType humanType,
                                                            const UniqueSoldierTemplate* t) {
    UniqueStatusData status;
    for (int32_t i = 0; i < UniqueStatusData::StatusLength; ++i) {
        const auto s = static_cast<BattleStatusType>(i);
        const float level =
            t && t->HasInitialStatusLevelAt(s)
                ? t->initialStatusLevels[static_cast<std::size_t>(i)]
                : ChooseInitialLevel(s, random,
                                     master.GetStatusInitialLevel(s) + HumanTypeBonus(humanType));
        status.initialLevels[static_cast<std::size_t>(i)] = level;
        status.currentLevels[static_cast<std::size_t>(i)] =
            humanType == RecruitHumanType::OldSoldier ? level + 3.0f : level;
    }
    return status;
}

// Rolls a normally distributed level around the average with the Box-Muller transform, using two
// random numbers each time. For an average of 35 the spread is 6, so a z of 1 gives 41. Results
// are held between 0 and 99.9.
float UniqueRecruitLogic::ChooseInitialLevel(BattleStatusType /*type*/, Random& random,
                                             float avgLevel) {
    const double u1 = random.NextDouble();
    const double u2 = random.NextDouble();
    // Taking 1 - u1 keeps the logarithm away from zero when the generator returns exactly 0.
    const double z = std::sqrt(-2.0 * std::log(1.0 - u1)) * std::cos(2.0 * std::numbers::pi * u2);
    const float level = static_cast<float>(static_cast<double>(avgLevel) +
                                           z * static_cast<double>(GetRandomWidth(avgLevel)));
    if (level < 0.0f) return 0.0f;
    return std::min(level, 99.9f);
}

// The spread narrows as the average rises: 8 at level 0, 6 at 35 and 4 at 70, and never below 1.
float UniqueRecruitLogic::GetRandomWidth(float level) {
    return std::clamp(8.0f - 4.0f * level / 70.0f, 1.0f, 8.0f);
}

// Picks the age range, with immortality taking precedence over the human type. For a lifeSpanMax
// of 80, an ordinary soldier is drawn between 18 and 32 and an OldSoldier between 44 and 57. A
// template age of 0 counts as fixed; only negative values leave it to the draw.
void UniqueRecruitLogic::ChooseAge(Random& random, UniqueSoldierData& target, RecruitHumanType type,
                                   const UniqueSoldierTemplate* t) {
    if (t && t->Age >= 0) {
        target.SetAge(BigInteger(t->Age));
        return;
    }
    const UniquePlayerParamMaster* master = MasterOf(target);
    const auto lifeSpanMax = static_cast<float>(master ? master->lifeSpanMax : 0);
    int32_t min = 18;
    int32_t max = static_cast<int32_t>(0.4f * lifeSpanMax);
    if (target.IsImmortal()) {
        min = 1000;
        max = 2000;
    } else if (type == RecruitHumanType::Genius) {
        min = 7;
        max = 14;
    } else if (type == RecruitHumanType::OldSoldier) {
        min = static_cast<int32_t>(0.55f * lifeSpanMax);
        max = static_cast<int32_t>(0.72f * lifeSpanMax);
    }
    // A short life can put max below min: a lifeSpanMax of 40 gives 18 and 16, and the midpoint 17
    // is taken without a draw.
    target.SetAge(BigInteger(max >= min ? random.Range(min, max) : (min + max) / 2));
}

// Needs the age to be set already. The lower bound is raised to at least 15 years past it: at age
// 30 a lifeSpanMin of 40 becomes 45.
void UniqueRecruitLogic::ChooseLifeSpan(Random& random, UniqueSoldierData& target,
                                        const UniqueSoldierTemplate* t) {
    if (t && t->LifeSpan >= 0) {
        target.lifeSpan = t->LifeSpan;
        return;
    }
    const UniquePlayerParamMaster* master = MasterOf(target);
    const double age = target.Age().Value();
    int32_t min = master ? master->lifeSpanMin : 0;
    if (age + 15.0 > static_cast<double>(min)) min = static_cast<int32_t>(age) + 15;
    // Keeps the range from being empty when the raised minimum passes the master's maximum, as it
    // does for an age of 1000 or more with an ordinary life span.
    const int32_t max = std::max(master ? master->lifeSpanMax : 0, min + 1);
    target.lifeSpan = random.Range(min, max);
}

// The drawn number is cast straight to the enum, so the bounds have to change with its values.
void UniqueRecruitLogic::ChoosePersonalityType(Random& random, UniqueSoldierData& target,
                                               const UniqueSoldierTemplate* t) {
    target.personality = t && t->personality != PersonalityType::None
                             ? t->personality
                             : static_cast<PersonalityType>(random.Range(1, 8));
}

// The cap depends on whether the template fixes this status: a value of 100 becomes 99.9 if it
// does and 85 if it does not. Negative values become 0.
float UniqueRecruitLogic::ClampStatusValue(BattleStatusType statusType,
                                           const UniquePlayerParamMaster& /*master*/,
                                           const UniqueSoldierTemplate* t, int32_t value) {
    if (value < 0) return 0.0f;
    const float cap = t && t->HasInitialStatusLevelAt(statusType) ? 99.9f : 85.0f;
    return std::min(static_cast<float>(value), cap);
}

// Weights by the status type's number, so the table must follow the enum's order. A type outside
// the eleven entries weighs nothing.
float UniqueRecruitLogic::GetStatusTypeCoff(BattleStatusType type) {
    static constexpr float weights[] = {1.5f, 1.5f, 1.5f,  0.75f, 0.75f, 0.75f,
                                        0.5f, 0.5f, 0.75f, 1.5f,  0.25f};
    const int32_t i = ToInt(type);
    return i >= 0 && i < 11 ? weights[i] : 0.0f;
}

// Takes the weighted mean of the levels less 10, then adds flat points for immortality, rarity,
// Genius and abilities. With eleven statuses all at 70 the mean is 70 plus 33 / 10.25, about 73.2,
// which leaves 63.2 and rank 6 before the flat points.
std::pair<EvalRankType, float> UniqueRecruitLogic::EvaluateUniqueStatus(
    const UniqueSoldierData& data) {
    float sum = 0.0f;
    float weights = 0.0f;
    for (int32_t i = 0; i < UniqueStatusData::StatusLength; ++i) {
        const auto s = static_cast<BattleStatusType>(i);
        const float level = data.uniqueStatus.GetTotalLevel(s);
        const float bonus = level >= 90.0f   ? 9.0f
                            : level >= 80.0f ? 6.0f
                            : level >= 70.0f ? 3.0f
                                             : 0.0f;
        // The bonus for a high level is not weighted, so reaching 70 in a minor status earns as
        // many extra points as in a major one.
        sum += GetStatusTypeCoff(s) * level + bonus;
        weights += GetStatusTypeCoff(s);
    }
    float score = sum / weights - 10.0f;
    // Adds to the rarity points below: an immortal God gains 34 in all.
    if (data.IsImmortal()) score += 10.0f;
    if (const UniquePlayerParamMaster* master = MasterOf(data)) {
        switch (master->rarity) {
            case RarityType::Legend:
                score += 8.0f;
                break;
            case RarityType::Illusion:
                score += 16.0f;
                break;
            case RarityType::God:
                score += 24.0f;
                break;
            default:
                break;
        }
    }
    if (data.HumanType() == RecruitHumanType::Genius) score += 10.0f;
    // Without a lookup the abilities are left out of the score. The cast skips ids that are not
    // found or that belong to another kind of reward.
    if (const IMasterLookup* lookup = MasterLookup::Get())
        for (const CryptoInt& id : data.acquiredAbilityIds)
            if (const auto* row =
                    dynamic_cast<const UniqueSoldierAbilityMaster*>(lookup->FindRewardById(id)))
                score += static_cast<float>(row->evaluation);
    // One rank per ten points, held between 0 and 9, so negative scores get rank 0. The returned
    // score itself is not limited.
    const int32_t rank = score >= 90.0f   ? 9
                         : score >= 10.0f ? static_cast<int32_t>(score / 10.0f)
                                          : 0;
    return {static_cast<EvalRankType>(rank), score};
}

// Does nothing outside development builds. It draws from the whole master table and not from the
// pools, so a master that is already employed can come up again.
void UniqueSoldierIndexData::AddRandomPlayerAndSave() {
    if (!engine::Application::developmentBuild()) return;
    const auto& rows = Mgr::Master().uniquePlayerTable;
    // An empty table leaves nothing to draw from.
    if (rows.Count() == 0) return;
    // Drawn from the engine's random, never the clock: a seeded run adds the same soldier.
    UniqueRecruitLogic::Random random(static_cast<uint32_t>(engine::Random::Range(
        std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
    UniqueSoldierData soldier(-1);
    // The master has to be set before the parameters are rolled, or ChooseSoldierParameters logs
    // an error and returns.
    soldier.SetMaster(rows[static_cast<std::size_t>(random.Range(0, rows.Count()))]);
    UniqueRecruitLogic::ChooseSoldierParameters(random, soldier, nullptr);
    // The id is logged from the record returned here, because the local soldier was made with -1.
    const UniqueSoldierData& added = AddUniqueSoldierAndSave(soldier);
    engine::Log::InfoF("unique soldier {} added (master {})", added.UniqueId(),
                       added.MasterIndex());
}

}  // namespace solvane
