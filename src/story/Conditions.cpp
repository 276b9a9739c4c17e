/*
 * Answers the yes-or-no questions that decide whether a story may play. Combining conditions pass
 * the environment on to their operands, and the others compare one stored value or the current
 * trigger with the limits held in the condition. Save records are fetched anew at each check, so
 * an answer follows the player's progress. The static Check overloads let other code ask the same
 * question without building a condition.
 */
#include "story/Conditions.h"

#include "engine/Log.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "save/BarData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "story/Ev.h"

namespace solvane::events {

namespace {

PlayData& Play() {
    return Mgr::Save().Get<PlayData>(SaveRecordSlot::play);
}

// The dead-body parts: 31 reward ids from the first one on.
constexpr int kDeadPartCount = 31;

}  // namespace

bool EvC_True::Check(const EvEnvironment*) const {
    return true;
}

bool EvC_And2::Check(const EvEnvironment* env) const {
    return a->Check(env) && b->Check(env);
}

bool EvC_And3::Check(const EvEnvironment* env) const {
    return a->Check(env) && b->Check(env) && c->Check(env);
}

bool EvC_Or2::Check(const EvEnvironment* env) const {
    return a->Check(env) || b->Check(env);
}

bool EvC_EvTrigger::Check(const EvEnvironment* env) const {
    // A missing environment matches no trigger, so the plain test fails and the negated one
    // passes.
    const bool same = env && env->trigger == trigger;
    return not_ ? !same : same;
}

bool EvC_Flag::Check(FlagType type, bool isOn) {
    // With isOn false the condition passes while the flag is not set.
    return Play().flag.IsTrue(type) == isOn;
}

bool EvC_Flag::Check(const EvEnvironment*) const {
    return Check(flag, on);
}

bool EvC_MaxDepth::Check(int32_t depth) {
    return Play().playStats.GetValue(PlayStatsCategory::MaxDepth) >= static_cast<double>(depth);
}

bool EvC_MaxDepth::Check(const EvEnvironment*) const {
    return Check(maxDepth);
}

bool EvC_HasReward::Check(const EvEnvironment*) const {
    return Play().GetSize(rewardId) >= requireSize;
}

bool EvC_BarVisitCount::Check(const EvEnvironment*) const {
    return Mgr::Save().Get<BarData>(SaveRecordSlot::bar).visitCount >= count;
}

bool EvC_UniqueSoldierFreeRecruitCount::Check(const EvEnvironment*) const {
    return Mgr::Save().Get<BarData>(SaveRecordSlot::bar).sizeOfAdsRecruit >= count;
}

bool EvC_EventClearCount::Check(const EvEnvironment*) const {
    const auto& perEvent = Play().eventId2data;
    // The sign is tested before the cast, since a negative id would turn into a huge index. With 3
    // events, ids 0 to 2 are valid.
    if (eventId < 0 || static_cast<std::size_t>(eventId) >= perEvent.size()) {
        engine::Log::ErrorF("EvC_EventClearCount: no event {} in the play record ({} events)",
                            eventId, perEvent.size());
        return false;
    }
    return perEvent[static_cast<std::size_t>(eventId)].clearCount >= clearCount;
}

// A part counts once however many copies are held. Holding 8 of the 31 gives about 0.258, which
// passes a limit of 0.25 but not 0.3. The divisor is the constant part count, so it can't be zero.
float EvC_LabyrinthProgress::CalcDeadBodyProp() {
    const PlayData& play = Play();
    int held = 0;
    int missing = 0;
    for (int i = 0; i < kDeadPartCount; ++i) {
        if (play.GetSize(SolvaneConst::DeadPartStartId + i) > 0)
            ++held;
        else
            ++missing;
    }
    return static_cast<float>(held) / static_cast<float>(held + missing);
}

bool EvC_LabyrinthProgress::Check(float share) {
    return CalcDeadBodyProp() >= share;
}

bool EvC_LabyrinthProgress::Check(const EvEnvironment*) const {
    return Check(progress);
}

bool EvC_HasSophie::Check(const EvEnvironment*) const {
    return Mgr::Save().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex).HasSophie();
}

bool EvC_RememberSophieMemory::Check(const EvEnvironment*) const {
    auto& index = Mgr::Save().Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex);
    // The stored id is used only after HasSophie confirms it, and a failed load counts as not
    // remembered.
    if (!index.HasSophie()) return false;
    UniqueSoldierData* sophie = nullptr;
    if (!index.TryLoadSoldierData(index.sophieUniqueId, sophie) || !sophie) return false;
    return sophie->GetAbilityLevel(MemoryAbilityRewardId) > 0;
}

// True until stage 10 is cleared and true again once the reunion flag is set; only the time
// between the two gives false.
bool EvC_ElieExists::Check(const EvEnvironment*) const {
    const FlagData& flags = Play().flag;
    return flags.IsFalse(FlagType::Stage10Clear) || flags.IsTrue(FlagType::ReUnionElie);
}

bool EvC_ElieNotExists::Check(const EvEnvironment* env) const {
    return !EvC_ElieExists().Check(env);
}

}  // namespace solvane::events
