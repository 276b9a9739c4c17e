#pragma once
// The story conditions: three that combine others (evaluated left to right, stopping as soon as
// the answer is known) and the tests of one fact of the player's records or of the moment. They
// keep no state. A combining node always has its operands: the story reader refuses one
// without.
#include <cstdint>
#include <memory>
#include <string>

#include "masterdata/StoryViews.h"
#include "masterdata/types/EvTriggerType.h"
#include "save/FlagType.h"

namespace solvane::events {

using EvCondPtr = std::shared_ptr<const EvCond>;

class EvC_True : public EvCond {
public:
    bool Check(const EvEnvironment* env) const override;
};

class EvC_And2 : public EvCond {
public:
    EvCondPtr a, b;
    bool Check(const EvEnvironment* env) const override;
};

class EvC_And3 : public EvCond {
public:
    EvCondPtr a, b, c;
    bool Check(const EvEnvironment* env) const override;
};

class EvC_Or2 : public EvCond {
public:
    EvCondPtr a, b;
    bool Check(const EvEnvironment* env) const override;
};

class EvC_EvTrigger : public EvCond {
public:
    EvTriggerType trigger = EvTriggerType::Talk;
    bool not_ = false;
    bool Check(const EvEnvironment* env) const override;
};

class EvC_Flag : public EvCond {
public:
    FlagType flag = static_cast<FlagType>(0);
    bool on = true;
    bool Check(const EvEnvironment* env) const override;
    static bool Check(FlagType flag, bool on);
};

// `on` is stored but not consulted (the story data holds either value).
class EvC_MaxDepth : public EvCond {
public:
    int32_t maxDepth = 0;
    bool on = true;
    bool Check(const EvEnvironment* env) const override;
    static bool Check(int32_t maxDepth);
};

class EvC_HasReward : public EvCond {
public:
    int32_t rewardId = 0;
    int32_t requireSize = 0;
    bool Check(const EvEnvironment* env) const override;
};

class EvC_BarVisitCount : public EvCond {
public:
    int32_t count = 0;
    bool Check(const EvEnvironment* env) const override;
};

class EvC_UniqueSoldierFreeRecruitCount : public EvCond {
public:
    int32_t count = 0;
    bool Check(const EvEnvironment* env) const override;
};

// An event index outside the play record's per-event data fails the test, with an error.
class EvC_EventClearCount : public EvCond {
public:
    int32_t eventId = 0;
    int32_t clearCount = 0;
    bool on = true;
    bool Check(const EvEnvironment* env) const override;
};

class EvC_LabyrinthProgress : public EvCond {
public:
    float progress = 0;
    bool on = true;
    bool Check(const EvEnvironment* env) const override;
    static bool Check(float progress);
    // The share of the dead-body parts held, from 0 to 1.
    static float CalcDeadBodyProp();
};

class EvC_HasSophie : public EvCond {
public:
    bool Check(const EvEnvironment* env) const override;
};

class EvC_RememberSophieMemory : public EvCond {
public:
    static constexpr int32_t MemoryAbilityRewardId = 303'000'912;
    bool Check(const EvEnvironment* env) const override;
};

class EvC_ElieExists : public EvCond {
public:
    bool Check(const EvEnvironment* env) const override;
};

class EvC_ElieNotExists : public EvCond {
public:
    bool Check(const EvEnvironment* env) const override;
};

}  // namespace solvane::events
