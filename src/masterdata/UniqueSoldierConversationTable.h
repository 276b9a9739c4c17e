#pragma once
// The lines unique soldiers speak in the bar, and the choice of the line for a moment of the talk.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterdata/LocalizedRow.h"
#include "masterdata/types/FighterCategory.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/PersonalityType.h"
#include "masterdata/types/SexType.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class UniquePlayerParamMaster;

// The moment of a talk a line belongs to.
#define SOLVANE_CONVERSATION_CONTEXT_TYPE(X) \
    X(StartGreeting, 0)                      \
    X(FinishGreeting, 1) X(ReceivePresent, 2) X(BecomeImmortal, 3) X(FirstTime, 4) X(LastTime, 5)
SOLVANE_ENUM(ConversationContextType, SOLVANE_CONVERSATION_CONTEXT_TYPE)

// What a line's filters look at of the soldier who speaks: the soldier record fills it in.
struct ConversationSpeaker {
    SexType sex = SexType::None;
    PersonalityType personality = PersonalityType::None;
    // The soldier's master row (its fighter type and category); none matches no type or category
    // filter.
    const UniquePlayerParamMaster* master = nullptr;
    int32_t masterIndex = -1;
    int32_t nameIndex = -1;
};

class UniqueSoldierConversationMaster : public LocalizationData {
public:
    using ContextType = ConversationContextType;

    // When not blank, the story of this key is played instead of the line.
    std::string storyKey;
    ContextType contextType = ContextType::StartGreeting;
    SexType targetSexType = SexType::None;
    std::vector<PersonalityType> targetPersonalities;
    FighterType targetFighterType = FighterType::None;
    FighterCategory targetCategory = FighterCategory::None;
    std::vector<int32_t> targetUniqueSoldierIndexes;
    std::vector<int32_t> targetUniqueSoldierNameIndexes;
    std::vector<int32_t> targetRewardIds;
    FighterCategory excludeCategory = FighterCategory::None;
    std::vector<int32_t> excludeUniqueSoldierIndexes;
    std::vector<int32_t> excludeRewardIds;
    int32_t priority = 0;
    std::string voiceKey;

    virtual ~UniqueSoldierConversationMaster() = default;
    void Read(FieldReader& r);

    std::string GetText(std::string_view languageCode) const {
        return LocalizedTextOf(*this, languageCode);
    }
    // Whether every filter of the line lets this speaker, in this context and with this present
    // (-1 for none), say it.
    bool Matches(ContextType context, const ConversationSpeaker& soldier, int32_t rewardId) const;
};

class UniqueSoldierConversationTable : public MasterTable<UniqueSoldierConversationMaster> {
public:
    static constexpr std::string_view AssetKey = "master/UniqueSoldierConversationTable";

    const UniqueSoldierConversationMaster* Find(std::string_view key) const {
        return FirstWhere([&](const UniqueSoldierConversationMaster& r) { return r.key == key; });
    }
    // The lines the speaker may say, in table order.
    std::vector<const UniqueSoldierConversationMaster*> GetConversations(
        ConversationContextType context, const ConversationSpeaker& soldier,
        int32_t rewardId) const;
    // One line of the highest priority among those the speaker may say, all of that priority
    // equally likely; none when no line fits. A null generator uses the engine's shared one.
    const UniqueSoldierConversationMaster* ChooseConversation(
        ConversationContextType context, const ConversationSpeaker& soldier, int32_t rewardId,
        engine::RandomGenerator* random = nullptr) const;
    // The draw weight of a kept line in the last choice: its priority when it is the highest, else
    // 0.
    float GetWeight(const UniqueSoldierConversationMaster& row) const;

private:
    mutable int32_t maxPriority_ = 0;
};

}  // namespace solvane
