#pragma once
// Developer switches set from the debug panel. They are read and kept in every build, but only a
// development build acts on them: the Is* accessors answer false in a release build, so a
// switched-on file copied to a player's device changes nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "save/SavableBase.h"

namespace solvane {

class DebugData : public SavableBase {
public:
    std::string Key() const override { return "debug"; }
    bool Validate() override { return true; }

    // Whether this build honours the switches (GameConfig.development; no config: release).
    static bool IsDevelopmentBuild();

    bool IsDebug() const { return debug && IsDevelopmentBuild(); }
    bool IsAutoQuestUp() const { return autoQuestUp && IsDevelopmentBuild(); }
    bool IsAutoPlayerLevelUp() const { return autoPlayerLevelUp && IsDevelopmentBuild(); }
    // The daily login bonus is always receivable.
    bool IsForceDailyBonus() const { return forceDailyBonus && IsDevelopmentBuild(); }
    // The next three unique soldiers drawn are these master rows.
    bool HasNextDrawUniqueSoldier() const;

    bool debug = false;
    bool autoQuestUp = false;
    bool autoPlayerLevelUp = false;
    bool forceDailyBonus = false;
    std::optional<std::vector<std::int32_t>> nextDrawUniqueSoldierMasterIndexes;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;
};

}  // namespace solvane
