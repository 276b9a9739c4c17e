#pragma once
// Making new unique soldiers and scoring them. One recruitment draws three candidates: which
// kind of draw applies, which master row each gets, and then every personal parameter. All draws
// come from one seeded generator in a fixed order, so a saved seed regenerates the same three
// candidates (an interrupted recruitment comes back identical at the next start).
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/EvalRankType.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RecruitHumanType.h"
#include "masterdata/types/SexType.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class UniquePlayerParamMaster;
class UniqueSoldierData;
class UniqueStatusData;
struct UniqueSoldierTemplate;

enum class RecruitTableRarity : int32_t {
    Normal = 0,
    Rare = 1,
    SuperRare = 2,
    UltraRare = 3,
    Ceiling = 4,
    StorySophia = 5
};

class UniqueRecruitLogic {
public:
    using Random = engine::RandomGenerator;
    using Soldiers = std::vector<UniqueSoldierData>;
    // Position for position with the candidates; null where the master has no template.
    using Templates = std::vector<const UniqueSoldierTemplate*>;

    static constexpr int32_t SizeOfCeiling = 50;
    static constexpr int32_t SizeOfSophiaDraw = 15;

    // Builds the candidate pools (every unique master not yet employed once) unless they exist.
    static void Setup(bool isForce);
    static void ForceSetup() { Setup(true); }

    // The kind of draw, from the counters as they will stand after this recruitment.
    static RecruitTableRarity ChooseTableRarity(Random& random, int32_t currentRecruitSophie,
                                                int32_t currentRecruitCeiling);
    // Clears the list and fills it with three new candidates, the highest rarity in the middle.
    static bool Recruit3Unique(Random& random, RecruitTableRarity tableRarity, Soldiers& list);
    static bool ChooseRarityAndMaster(Random& random, Soldiers& list,
                                      RecruitTableRarity tableRarity, Templates& templates);
    static bool ChooseStoryMaster(Random& random, Soldiers& list, Templates& templates);
    static bool Debug_ChooseRarityAndMaster(Soldiers& list, Templates& templates);

    // Rolls every personal parameter of a soldier whose master is set.
    static void ChooseSoldierParameters(Random& random, UniqueSoldierData& target,
                                        const UniqueSoldierTemplate* uniqueTemplate);
    static RecruitHumanType ChooseSoldierType(Random& random, UniqueSoldierData& target,
                                              const UniqueSoldierTemplate* uniqueTemplate);
    static void ChooseName(Random& random, UniqueSoldierData& target,
                           const UniqueSoldierTemplate* uniqueTemplate);
    static int32_t ChooseNameIndexBySex(Random& random, SexType sex);
    static void ChooseImmortal(Random& random, UniqueSoldierData& target,
                               const UniqueSoldierTemplate* uniqueTemplate);
    static bool IsImmortal(const UniqueSoldierData& target,
                           const UniqueSoldierTemplate* uniqueTemplate);
    static void ChooseStatus(Random& random, UniqueSoldierData& target,
                             const UniqueSoldierTemplate* uniqueTemplate);
    static UniqueStatusData CreateRandomStatusData(const UniquePlayerParamMaster& master,
                                                   Random& random, RecruitHumanType humanType,
                                                   const UniqueSoldierTemplate* uniqueTemplate);
    static float ChooseInitialLevel(BattleStatusType type, Random& random, float avgLevel);
    static float GetRandomWidth(float level);
    static void ChooseAge(Random& random, UniqueSoldierData& target, RecruitHumanType type,
                          const UniqueSoldierTemplate* uniqueTemplate);
    static void ChooseLifeSpan(Random& random, UniqueSoldierData& target,
                               const UniqueSoldierTemplate* uniqueTemplate);
    static void ChoosePersonalityType(Random& random, UniqueSoldierData& target,
                                      const UniqueSoldierTemplate* uniqueTemplate);
    static float ClampStatusValue(BattleStatusType statusType,
                                  const UniquePlayerParamMaster& master,
                                  const UniqueSoldierTemplate* uniqueTemplate, int32_t value);

    // The soldier's evaluation: (rank, score).
    static std::pair<EvalRankType, float> EvaluateUniqueStatus(const UniqueSoldierData& data);
    static float GetStatusTypeCoff(BattleStatusType type);

    // The six rarity weights (shared array, rewritten on every call).
    static const std::array<float, 6>& GetRarityWeights();
    // The chance of one particular master of that rarity.
    static float GetRateByRarity(RarityType rarity);
    // The templates chosen for the current candidates.
    static const Templates& SelectedTemplates();
};

}  // namespace solvane
