#pragma once
// Fixed soldiers: the candidates of the very first recruitment, the story soldier, and templates
// applied to candidates of some master rows. A value a template leaves unset is rolled.
#include <cstdint>
#include <string_view>
#include <vector>

#include "masterdata/MasterTable.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/PersonalityType.h"
#include "masterdata/types/RecruitHumanType.h"

namespace solvane {

struct UniqueSoldierTemplate {
    int32_t masterIndex = 0;
    // -1: rolled.
    int32_t nameIndex = -1;
    bool forceImmortal = false;
    // None (-1): rolled.
    RecruitHumanType humanType{};
    // Below 0: rolled.
    int32_t Age = -1;
    int32_t LifeSpan = -1;
    // By status value; a level of 0 or less is rolled.
    std::vector<float> initialStatusLevels;
    // Reward ids of unique abilities.
    std::vector<int32_t> abilityIds;
    // None: rolled.
    PersonalityType personality = PersonalityType::None;

    void Read(FieldReader& r);

    bool HasMasterIndex() const { return masterIndex != -1; }
    bool HasInitialStatusLevel() const { return !initialStatusLevels.empty(); }
    bool HasInitialStatusLevelAt(BattleStatusType status) const {
        const int32_t i = ToInt(status);
        return i >= 0 && static_cast<std::size_t>(i) < initialStatusLevels.size() &&
               initialStatusLevels[static_cast<std::size_t>(i)] > 0;
    }
};

class UniqueSoldierTemplateTable : public MasterAsset {
public:
    static constexpr std::string_view AssetKey = "master/UniqueSoldierTemplateTable";

    // Applied to candidates by their master index.
    std::vector<UniqueSoldierTemplate> masterId2templates;
    // The story soldier's templates, one of which the recruit rules pick.
    std::vector<UniqueSoldierTemplate> sophieTemplates;
    // The candidates of the first recruitment, by candidate position.
    std::vector<UniqueSoldierTemplate> initialSoldiers;

    void Read(FieldReader& doc) override;

    // The first of masterId2templates with that master index.
    bool TryGetTemplate(int32_t masterId, UniqueSoldierTemplate& out) const;
    const UniqueSoldierTemplate* FindTemplate(int32_t masterId) const;
};

}  // namespace solvane
