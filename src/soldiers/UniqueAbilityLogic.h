#pragma once
// A unique soldier's special abilities: the set a new soldier is born with (a template's fixed
// list, or the required ones, one attack buff, one HP buff and optional ones up to its ability
// count, each drawn under its row's conditions), single abilities added later, and the test of
// whether a soldier has outlived its life span.
#include <cstdint>
#include <vector>

#include "foundation/CryptoInt.h"
#include "masterdata/types/UniqueAbilityChooseType.h"
#include "masterdata/types/UniqueAbilityChosenCond.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class UniquePlayerParamMaster;
class UniqueSoldierAbilityMaster;
class UniqueSoldierData;
struct UniqueSoldierTemplate;

class UniqueAbilityLogic {
public:
    using AbilityIds = std::vector<CryptoInt>;

    // How many abilities a new soldier gets: 10 from Illusion up, else 8 + IncreaseUniqueAbility.
    static int32_t GetInitialAbilitySize(const UniquePlayerParamMaster& master,
                                         const UniqueSoldierTemplate* uniqueTemplate);
    // Fills a new soldier's abilities into data and abilityIds (its own acquired ids), sorted.
    static bool ChooseAndSetAbilities(UniqueSoldierData& data,
                                      const UniquePlayerParamMaster& master, AbilityIds& abilityIds,
                                      engine::RandomGenerator& random,
                                      const UniqueSoldierTemplate* uniqueTemplate);
    // Draws up to count new abilities of a group; returns how many it added. A group without rows
    // draws nothing and logs.
    static int32_t Choose(int32_t count, UniqueAbilityChooseType chooseType,
                          UniqueSoldierData& data, const UniquePlayerParamMaster& master,
                          engine::RandomGenerator& random, AbilityIds& abilityIds);
    // Appends the row's id and adds newLevel levels of it (capped at its maximum); no check
    // whether the soldier holds it already.
    static bool AddAbility(const UniqueSoldierAbilityMaster& abMaster, UniqueSoldierData& data,
                           int32_t newLevel, AbilityIds& abilityIds);
    // The same by reward id; false, changing nothing, for an id that is no unique ability.
    static bool AddAbility(int32_t abilityId, UniqueSoldierData& data, int32_t newLevel,
                           AbilityIds& abilityIds);
    static bool CheckCondition(UniqueAbilityChosenCond foundCondType, int32_t value);
    // The age has reached the life span with the long-life ability and LifeSpanUp added.
    // Immortality is the callers' to consider.
    static bool IsLifeSpanOver(UniqueSoldierData& data);
};

}  // namespace solvane
