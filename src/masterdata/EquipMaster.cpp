/*
 * Builds the description of an ability-granting row and finds the level at which it is owned. A
 * level becomes a raw value, the value is converted for display and turned into text, and that
 * text goes to the GetDesc overload that takes a string. That overload chooses the other arguments
 * from the target fields, where an index of -1 means that no such target is set. GetLevel stands
 * apart from this path and asks the item or player records, depending on the kind of reward.
 */
#include "masterdata/EquipMaster.h"

#include "engine/Log.h"
#include "foundation/Format.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterText.h"
#include "masterdata/PlayerRecords.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/StageTable.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/RarityType.h"

namespace solvane {

void EquipMaster::Read(FieldReader& r) {
    RewardBase::Read(r);
    r.Read("abilityType", abilityType);
    r.Read("target", target);
    r.Read("targetIndex", targetIndex);
    r.Read("oppositeIndex", oppositeIndex);
    r.Read("initialValue", initialValue);
    r.Read("diffValue", diffValue);
    r.Read("isMultDisplay", isMultDisplay);
    r.Read("isPerMille", isPerMille);
}

int64_t EquipMaster::ValueAt(int32_t level) const {
    if (level < 1) return 0;
    // Grows by a fixed step from level 1: an initial value of 10 and a step of 5 give 20 at level
    // 3. The 64-bit operands keep the product from overflowing.
    return int64_t{initialValue} + (int64_t{level} - 1) * diffValue;
}

float EquipMaster::DisplayValue(int64_t value) const {
    float v = static_cast<float>(value);
    // A percentage bonus becomes a multiplier: 50 is shown as 1.5. With isPerMille alone, 25
    // becomes 2.5; with both flags the division by 10 comes second, so 50 ends as 0.15.
    if (isMultDisplay) v = (v + 100.0f) / 100.0f;
    if (isPerMille) v = v / 10.0f;
    return v;
}

std::string EquipMaster::GetDesc(int32_t newLevel) const {
    if (abilityType == AbilityType::None) return MasterText::Get(descKey());
    // ValueAt(0) is 0, so an item at level 0 is described with its level 1 value instead.
    const int32_t level = newLevel == 0 ? 1 : newLevel;
    return GetDesc(newLevel, ToText(DisplayValue(ValueAt(level))));
}

std::string EquipMaster::GetLevelUpDesc(int32_t oldLevel, int32_t newLevel) const {
    if (abilityType == AbilityType::None) return MasterText::Get(descKey());
    const float oldVal = newLevel == 0 ? 0.0f : static_cast<float>(ValueAt(oldLevel));
    const float newVal = static_cast<float>(ValueAt(newLevel));
    // Repeats the conversion of DisplayValue on floats, so a change to one has to be made in both.
    // A multiplier with the raw value 0 is shown as 1, meaning no bonus.
    auto display = [&](float v) {
        if (isMultDisplay) v = (v + 100.0f) / 100.0f;
        if (isPerMille) v = v / 10.0f;
        return v;
    };
    return GetLevelUpDesc(newLevel, display(oldVal), display(newVal));
}

std::string EquipMaster::GetLevelUpDesc(int32_t newLevel, float oldVal, float newVal) const {
    // Old and new value are joined into one text, so the ability's text needs just one value
    // placeholder for both uses.
    return GetDesc(newLevel,
                   Format("<color=white>{0} <size=0.8em>➡</size></color> {1}", oldVal, newVal));
}

// The first matching branch wins: flag, fighter type, no index, one index, then a pair of indexes.
// The level is not used here because `val` already carries its effect.
std::string EquipMaster::GetDesc(int32_t, const std::string& val) const {
    const std::string k = AbilityExtensions::ToDescLocalKey(abilityType);
    const IMasterLookup* lookup = MasterLookup::Get();

    // Each flag has its own complete sentence, found by its index, and the value is not shown.
    if (abilityType == AbilityType::SetFlagOn)
        return MasterText::Get(k + "-" + std::to_string(targetIndex));
    if (abilityType == AbilityType::None) return MasterText::Get(descKey());
    if (target != FighterType::None)
        return MasterText::Format(k, {FighterExtensions::LocalizedName(target), val});
    if (targetIndex == -1) {
        // Without an event id the value is the only argument; with one, the event's name goes
        // before it.
        if (EventId() == -1) return MasterText::Format(k, {val});
        const GameEventMaster* event = lookup ? lookup->FindGameEvent(EventId()) : nullptr;
        return MasterText::Format(k, {event ? event->Name() : std::string("Unknown"), val});
    }
    if (oppositeIndex == -1) {
        // The category decides what targetIndex refers to: a rarity, quest, skill, stage, soldier
        // ability or, by default, a player.
        const AbilityCategoryType category = AbilityExtensions::CheckCategory(abilityType);
        std::string argument;
        switch (category) {
            case AbilityCategoryType::Rarity:
                argument = MasterText::Get(
                    RarityTypeExtensions::LocalizeKey(static_cast<RarityType>(targetIndex)));
                break;
            case AbilityCategoryType::Quest:
            case AbilityCategoryType::NewQuest:
                argument = MasterText::Get("quest-name-" + std::to_string(targetIndex));
                break;
            case AbilityCategoryType::SkillUp:
            case AbilityCategoryType::SkillCoolTime:
            case AbilityCategoryType::SkillFxTime:
            case AbilityCategoryType::Skill:
                argument = lookup ? lookup->SkillName(targetIndex) : std::string();
                break;
            case AbilityCategoryType::StageTarget: {
                GameModeType mode = GameModeType::None;
                int32_t stage = 0;
                if (StageMaster::TryParseStageAbilityIndex(targetIndex, mode, stage)) {
                    // Stage index 0 is shown as 30 and index 1 as 60. The sum is done in 64 bits
                    // so that a large index can't overflow.
                    argument =
                        (mode == GameModeType::Hard ? MasterText::Get("hard_mode_conjunction")
                                                    : std::string()) +
                        std::to_string(int64_t{stage} * 30 + 30);
                } else {
                    // The argument stays empty after the error, and the description is still built
                    // with it.
                    engine::Log::Error("不正な targetIndex: " + std::to_string(targetIndex));
                }
                break;
            }
            case AbilityCategoryType::SoldierAbility: {
                const RewardBase* ability =
                    lookup ? lookup->FindGeneralSoldierAbility(targetIndex) : nullptr;
                argument = ability ? MasterText::Get(ability->nameKey()) : std::string("---");
                break;
            }
            default:
                // 9999 marks the owner itself and is not looked up as a player.
                if (targetIndex == 9999)
                    argument = MasterText::Get("self", "Self");
                else
                    argument = lookup ? lookup->PlayerName(targetIndex) : std::string();
                break;
        }
        return MasterText::Format(k, {argument, val});
    }
    std::string a, b;
    const auto targetAttr = static_cast<AttrType>(targetIndex);
    const auto opposite = static_cast<AttrType>(oppositeIndex);
    // Defence texts name the attack being resisted, and attack texts name the attribute being hit,
    // so the self and attack names swap sides between the branches. Other ability types leave both
    // names empty.
    if (abilityType == AbilityType::PlayerAttrDefUp) {
        a = lookup ? lookup->PlayerName(targetIndex) : std::string();
        b = AttrTypeExtensions::LocalizedAttackName(opposite);
    } else if (abilityType == AbilityType::AttrDefUp) {
        a = AttrTypeExtensions::LocalizedName(targetAttr);
        b = AttrTypeExtensions::LocalizedAttackName(opposite);
    } else if (abilityType == AbilityType::AttrAtkUp) {
        a = AttrTypeExtensions::LocalizedAttackName(targetAttr);
        b = AttrTypeExtensions::LocalizedName(opposite);
    }
    return MasterText::Format(k, {a, b, val});
}

int32_t EquipMaster::GetLevel(const IItemData* item) const {
    // The kind is derived from the reward id, so one method serves the different rows built on
    // this class.
    switch (RewardTypeExtensions::ToRewardType(rewardId)) {
        case RewardType::Equipment:
            return item ? item->GetSize(rewardId) : 0;
        case RewardType::Artifact: {
            const IPlayerRecords* records = PlayerRecords::Get();
            if (!records) return 0;
            // Owned counts are levels here, far below the 32-bit range.
            const int64_t owned = records->GetSize(rewardId);
            return owned > INT32_MAX ? INT32_MAX : static_cast<int32_t>(owned);
        }
        case RewardType::SoldierAbility: {
            const IPlayerRecords* records = PlayerRecords::Get();
            return records ? records->SoldierAbilityLevel(rewardId) : -1;
        }
        default:
            return -1;
    }
}

}  // namespace solvane
