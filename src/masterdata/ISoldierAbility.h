#pragma once
// Everything a soldier can find and learn (abilities, level-limit breaks): how it is found, how
// its hidden state lifts, and when it is at its highest level.
#include <cstdint>
#include <string>

#include "masterdata/types/AbilityFoundCondType.h"

namespace solvane {

class ISoldierData;
class PlayerParamMasterBase;

class ISoldierAbility {
public:
    virtual ~ISoldierAbility() = default;
    virtual void SetFound(ISoldierData& soldier) const = 0;
    virtual void SetHidden(ISoldierData& soldier, bool hidden) const = 0;
    virtual bool CheckMaxLevel(const ISoldierData& soldier, int32_t level) const = 0;
    virtual bool ShowNameIfNotFound() const = 0;
    virtual AbilityFoundCondType HiddenCondType() const = 0;
    virtual int64_t HiddenCondValue() const = 0;
    virtual AbilityFoundCondType FoundCondType() const = 0;
    virtual int64_t FoundCondValue() const = 0;

    // The text that tells the player how to find it, for the kind `row`.
    std::string GetNotFoundDesc(const PlayerParamMasterBase& row) const;
};

}  // namespace solvane
