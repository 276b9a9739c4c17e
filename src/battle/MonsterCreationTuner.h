#pragma once
// Designer curves over the stage index that say how many monsters an area spawns, which ones,
// how fast and how often as giants. The labyrinth modes ask it for each new area's creators;
// each event may bring its own. `SetupDefault` gives the starting values designers work from,
// `CheckValidation` counts configuration errors (each logged).
#include <cstdint>
#include <string>
#include <vector>

#include "battle/MonsterCreator.h"
#include "masterdata/types/EnumInfo.h"

namespace solvane {

class MonsterParamTable;

class LinearGraph {
public:
    LinearGraph() = default;
    LinearGraph(float minX_, float maxX_, float minY_, float maxY_)
        : minX(minX_), maxX(maxX_), minY(minY_), maxY(maxY_) {}

    // minY left of minX, maxY right of maxX, the straight line between (minY at minX = maxX).
    float Get(float x) const;

    float minX = 0;
    float maxX = 0;
    float minY = 0;
    float maxY = 0;
};

#define SOLVANE_MCT_MONSTER_TYPE(X) \
    X(VerySmall, 0) X(Small, 1) X(Medium, 2) X(Large, 3) X(VeryLarge, 4)
SOLVANE_ENUM(MCTMonsterType, SOLVANE_MCT_MONSTER_TYPE)

#define SOLVANE_MCT_AREA_STONG_TYPE(X) \
    X(VeryWeak, 0) X(Weak, 1) X(Medium, 2) X(Strong, 3) X(VeryStrong, 4)
SOLVANE_ENUM(MCTAreaStongType, SOLVANE_MCT_AREA_STONG_TYPE)

class MCTMonsterTypeOneSettings {
public:
    // One graph per variation value: None, Giant, SuperGiant.
    static constexpr int32_t VarSize = 3;

    MonsterCreator Create(int32_t stageIndex, const MonsterParamMaster* param) const;
    void SetupDefault(int32_t minStageIndex, int32_t maxStageIndex);
    int32_t CheckValidation() const;

    MCTMonsterType monsterType = MCTMonsterType::VerySmall;
    std::vector<LinearGraph> variationProbs;
    LinearGraph minIntervals;
    LinearGraph maxIntervals;
};

class MCTMonsterTypeSettings {
public:
    void SetupDefault(int32_t stageCount);
    int32_t CheckValidation() const;

    std::vector<MCTMonsterTypeOneSettings> settings;
};

struct MCTOneMonster {
    int32_t occurencePercent = 0;
    std::string monsterKey;
    MCTMonsterType monsterType = MCTMonsterType::VerySmall;
};

struct MCTOneAreaTuner {
    int32_t minAreaIndex = 0;
    int32_t maxAreaIndex = 0;
    std::vector<MCTOneMonster> monsters;
};

class MonsterCreationTuner {
public:
    // The creators of the area at that stage index. An area tuner without monsters (or a tuner
    // without area tuners) gives none, with an error log.
    std::vector<MonsterCreator> chooseMonsterCreators(int32_t nextStageIndex) const;
    // The same over a monster table of the caller's.
    std::vector<MonsterCreator> chooseMonsterCreators(int32_t nextStageIndex,
                                                      const MonsterParamTable* monsters) const;
    // The first entry for a negative index, else the first whose range holds it, else the last.
    // None without entries.
    const MCTOneAreaTuner* FindAreaTuner(int32_t stageIndex) const;
    const MCTMonsterTypeOneSettings* GetMonsterTypeSettings(MCTMonsterType monsterType) const;
    void SetupDefault(int32_t stageCount);
    int32_t CheckValidation() const;

    // A guard of the creators' loop: far more creators than any area spawns with.
    static constexpr int32_t MaxCreators = 64;

    LinearGraph popPerSeconds;
    MCTMonsterTypeSettings monsterTypeSettings;
    std::vector<MCTOneAreaTuner> areaTuners;
    std::string rareMonsterKey;
};

}  // namespace solvane
