/*
 * Picks the line a soldier speaks. GetConversations keeps the rows whose Matches accepts the
 * context, speaker and present; ChooseConversation then finds the highest priority among them,
 * turns the priorities into weights and draws one index. That highest priority stays in
 * maxPriority_, which GetWeight reads, so a weight has meaning only relative to the latest choice
 * that had candidates.
 */
#include "masterdata/UniqueSoldierConversationTable.h"

#include <algorithm>

#include "foundation/WAM.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/types/EnumFlags.h"

namespace solvane {

namespace {
// False for an empty list. That is why the target lists test for empty first, where empty means no
// restriction, while the exclude lists can call this directly.
template <class T>
bool Holds(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
// Treats the values as bit sets and asks for one common bit: 6 and 4 share bit 4, 6 and 1 share
// nothing.
template <class E>
bool Shares(E a, E b) {
    return (ToInt(a) & ToInt(b)) != 0;
}
}  // namespace

void UniqueSoldierConversationMaster::Read(FieldReader& r) {
    ReadLocalizationFields(r, *this);
    r.Read("storyKey", storyKey);
    r.Read("contextType", contextType);
    r.Read("targetSexType", targetSexType);
    r.Read("targetPersonalities", targetPersonalities);
    r.Read("targetFighterType", targetFighterType);
    r.Read("targetCategory", targetCategory);
    r.Read("targetUniqueSoldierIndexes", targetUniqueSoldierIndexes);
    r.Read("targetUniqueSoldierNameIndexes", targetUniqueSoldierNameIndexes);
    r.Read("targetRewardIds", targetRewardIds);
    r.Read("excludeCategory", excludeCategory);
    r.Read("excludeUniqueSoldierIndexes", excludeUniqueSoldierIndexes);
    r.Read("excludeRewardIds", excludeRewardIds);
    r.Read("priority", priority);
    r.Read("voiceKey", voiceKey);
}

// The filters are joined by AND: the first one that fails rejects the line, and an unset filter,
// None or an empty list, lets everyone through.
bool UniqueSoldierConversationMaster::Matches(ContextType context,
                                              const ConversationSpeaker& soldier,
                                              int32_t rewardId) const {
    // A speaker without a master row counts as None for both values, so the row pointer is not
    // touched again below.
    const FighterType type = soldier.master ? soldier.master->type : FighterType::None;
    const FighterCategory category =
        soldier.master ? soldier.master->category : FighterCategory::None;
    if (contextType != context) return false;
    if (targetSexType != SexType::None && targetSexType != soldier.sex) return false;
    if (!targetPersonalities.empty() && !Holds(targetPersonalities, soldier.personality))
        return false;
    if (targetFighterType != FighterType::None && !Shares(targetFighterType, type)) return false;
    if (targetCategory != FighterCategory::None && !Shares(targetCategory, category)) return false;
    if (!targetUniqueSoldierIndexes.empty() &&
        !Holds(targetUniqueSoldierIndexes, soldier.masterIndex))
        return false;
    if (!targetUniqueSoldierNameIndexes.empty() &&
        !Holds(targetUniqueSoldierNameIndexes, soldier.nameIndex))
        return false;
    // Without a present rewardId is -1, so a line that lists presents is not spoken unless its
    // list holds -1.
    if (!targetRewardIds.empty() && !Holds(targetRewardIds, rewardId)) return false;
    if (excludeCategory != FighterCategory::None && Shares(excludeCategory, category)) return false;
    if (Holds(excludeUniqueSoldierIndexes, soldier.masterIndex)) return false;
    if (Holds(excludeRewardIds, rewardId)) return false;
    return true;
}

std::vector<const UniqueSoldierConversationMaster*>
UniqueSoldierConversationTable::GetConversations(ConversationContextType context,
                                                 const ConversationSpeaker& soldier,
                                                 int32_t rewardId) const {
    return AllWhere([&](const UniqueSoldierConversationMaster& r) {
        return r.Matches(context, soldier, rewardId);
    });
}

// Depends on maxPriority_ from the last choice; a row that was not a candidate there is still
// compared with it.
float UniqueSoldierConversationTable::GetWeight(const UniqueSoldierConversationMaster& row) const {
    return row.priority == maxPriority_ ? static_cast<float>(row.priority) : 0.0f;
}

const UniqueSoldierConversationMaster* UniqueSoldierConversationTable::ChooseConversation(
    ConversationContextType context, const ConversationSpeaker& soldier, int32_t rewardId,
    engine::RandomGenerator* random) const {
    const auto candidates = GetConversations(context, soldier, rewardId);
    if (candidates.empty()) return nullptr;
    // The early return above guarantees an element to dereference. The maximum must be stored
    // before the loop, because GetWeight compares against it.
    maxPriority_ =
        (*std::max_element(candidates.begin(), candidates.end(), [](const auto* a, const auto* b) {
            return a->priority < b->priority;
        }))->priority;
    std::vector<float> weights;
    weights.reserve(candidates.size());
    for (const auto* row : candidates) {
        // Priorities are meant to be positive; when the best one is not, the top lines still share
        // the draw evenly rather than leaving nothing to draw.
        const float w = GetWeight(*row);
        // Priorities 10, 30, 30 give weights 0, 30, 30, an even draw between the last two. With
        // -2, 0, 0 the maximum is 0, so the weights become 0, 1, 1.
        weights.push_back(maxPriority_ > 0 ? w : (row->priority == maxPriority_ ? 1.0f : 0.0f));
    }
    const int chosen = WAM(weights).SelectOne(random);
    // An index outside the candidates is treated as no line, so the access below stays in range.
    if (chosen < 0 || chosen >= static_cast<int>(candidates.size())) return nullptr;
    return candidates[static_cast<std::size_t>(chosen)];
}

}  // namespace solvane
