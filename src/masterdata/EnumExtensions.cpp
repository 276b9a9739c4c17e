// The key builders, localized texts and conversions of the shared enumerations.
#include <string>
#include <unordered_map>

#include "engine/Log.h"
#include "masterdata/AbilityTypeMasterTable.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterText.h"
#include "masterdata/MonsterParamTable.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/PowerUpTable.h"
#include "masterdata/RewardBase.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/StageTable.h"
#include "masterdata/types/AbilityBufType.h"
#include "masterdata/types/AbilityFoundCondType.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/AcquisitionRouteType.h"
#include "masterdata/types/AttackTargetType.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/BattleStatusType.h"
#include "masterdata/types/CampaignType.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/CurrencyType.h"
#include "masterdata/types/DamageType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/InheritanceType.h"
#include "masterdata/types/ItemEffectType.h"
#include "masterdata/types/OnePlayStatsCategory.h"
#include "masterdata/types/ParameterType.h"
#include "masterdata/types/PlayStatsCategory.h"
#include "masterdata/types/PowerUpType.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RecommendBadgeType.h"
#include "masterdata/types/RecommendType.h"
#include "masterdata/types/RecruitHumanType.h"
#include "masterdata/types/UniqueSoldierRecordType.h"

namespace solvane {

// The member's name becomes part of the key, so renaming a currency in the enum list also changes
// which text is looked up. The same holds for the other key builders here.
std::string CurrencyTypeExtensions::TreasureTextLocalizeKey(CurrencyType type) {
    return "treasure-text-" + EnumNameLower(type);
}
// Returns the finished text, while the two methods around it return only a key that the caller
// still has to look up.
std::string CurrencyTypeExtensions::GetInsufficientMessage(CurrencyType type) {
    return MasterText::Get("toast-ins-" + EnumNameLower(type));
}
std::string CurrencyTypeExtensions::ToLocalKey(CurrencyType type) {
    return "currency-name-" + EnumNameLower(type);
}

std::string RarityTypeExtensions::LocalizeKey(RarityType type) {
    return "rarity-" + EnumNameLower(type);
}
std::string RarityTypeExtensions::ColoredLocalizeKey(RarityType type) {
    return "rarity-color-" + EnumNameLower(type);
}
std::string RarityTypeExtensions::TreasureTitleLocalizeKey(RarityType type) {
    return "treasure-title-" + EnumNameLower(type);
}
std::string RarityTypeExtensions::RedrawRarityLocalizeKey(RarityType type) {
    return "redraw-rarity-" + EnumNameLower(type);
}
std::string RarityTypeExtensions::LocalizedName(RarityType type) {
    return MasterText::Get(LocalizeKey(type), "");
}

// EnumName is used here and EnumNameLower for the rarity keys above. The text keys have to follow
// the form their builder uses, so the two calls can't be swapped freely.
std::string AbilityBufTypeExtensions::LocalizeKey(AbilityBufType type) {
    return "ability-buf-" + EnumName(type);
}

std::string AbilityFoundCondTypeExtensions::GetDescKey(AbilityFoundCondType type) {
    return "ability-cond-" + EnumName(type);
}
// The suffix follows the member name, so a condition can have two texts, such as
// ability-cond-SoloReachBoss and ability-cond-SoloReachBossWithYou.
std::string AbilityFoundCondTypeExtensions::GetDescKeyWithYou(AbilityFoundCondType type) {
    return "ability-cond-" + EnumName(type) + "WithYou";
}
// Fills the plain text of the condition with one argument; this overload does not choose the
// WithYou wording.
std::string AbilityFoundCondTypeExtensions::ToDesc(AbilityFoundCondType type,
                                                   const std::string& text) {
    return MasterText::Format(GetDescKey(type), {text});
}

namespace {
// The localized name of the default boss of a normal-mode stage; empty for a stage that is not
// there or has no boss.
std::string StageBossName(int64_t value) {
    const IMasterLookup* lookup = MasterLookup::Get();
    // The value is narrowed to 32 bits for the lookup, and the log below prints the narrowed
    // number, so both show the same stage.
    const StageMaster* stage =
        lookup ? lookup->NormalStageAt(static_cast<int32_t>(value)) : nullptr;
    // A lookup that isn't set, a stage that isn't found and a stage without a boss all end here.
    // The null test has to come first because HasBoss is called on the row.
    if (!stage || !stage->HasBoss()) {
        engine::Log::Error("ability condition names no stage with a boss: " +
                           std::to_string(static_cast<int32_t>(value)));
        return {};
    }
    return MonsterParamMaster::GetName(stage->GetDefaultBossKey());
}
}  // namespace

// The meaning of `value` depends on the condition: a level, a stage number, an ability index
// packed with a level, or a reward id. The row supplies the wording and, for OnlyDefeatBoss, a
// name.
std::string AbilityFoundCondTypeExtensions::ToDesc(AbilityFoundCondType type,
                                                   const PlayerParamMasterBase& row,
                                                   int64_t value) {
    // Only the two boss conditions use this key. The other cases take the plain key whatever the
    // row's attack type is.
    const std::string key =
        row.attackType == AttackType::Damage ? GetDescKey(type) : GetDescKeyWithYou(type);
    switch (type) {
        case AbilityFoundCondType::Lv:
            return ToDesc(type, std::to_string(value));
        case AbilityFoundCondType::SoloReachBoss:
            // When no boss is found the sentence is still built, with an empty name in it, whereas
            // the ability and artifact cases give up and return an empty string.
            return MasterText::Format(key, {StageBossName(value)});
        case AbilityFoundCondType::OnlyDefeatBoss:
            // The order of the arguments is part of the contract with the localized text: the
            // row's own name first, then the boss.
            return MasterText::Format(key, {row.name(), StageBossName(value)});
        case AbilityFoundCondType::AbilityIdxAndLv: {
            // The value holds the ability index times 10000 plus the level: 30005 gives index 3
            // and level 5. A level must therefore stay below 10000, or it would carry over into
            // the index.
            const int64_t i = value / 10000;
            const int64_t level = value - i * 10000;
            // The index is not a reward id yet; it has to be converted before the ability can be
            // looked up.
            const int32_t rewardId =
                SoldierAbilityMaster::ToGeneralRewardId(static_cast<int32_t>(i));
            const IMasterLookup* lookup = MasterLookup::Get();
            const RewardBase* ability =
                lookup ? lookup->FindGeneralSoldierAbility(rewardId) : nullptr;
            // Without a lookup or a matching ability the description is empty, and nothing is
            // logged here.
            if (!ability) return {};
            return MasterText::Format(GetDescKey(type), {ability->name(), level});
        }
        case AbilityFoundCondType::HasArtifact: {
            const IMasterLookup* lookup = MasterLookup::Get();
            const RewardBase* reward =
                lookup ? lookup->FindRewardById(static_cast<int32_t>(value)) : nullptr;
            if (!reward) {
                engine::Log::Error("ability condition names no reward: " + std::to_string(value));
                return {};
            }
            return MasterText::Format(GetDescKey(type), {reward->name()});
        }
        // A condition type added to the enum shows an empty description until it gets a case
        // above.
        default:
            return {};
    }
}

// EquipMaster::GetDesc uses this key for its texts and, for flag abilities, appends a dash and the
// target index to it.
std::string AbilityExtensions::ToDescLocalKey(AbilityType type) {
    return "ability-desc-" + EnumName(type);
}
std::string AbilityExtensions::ToNameLocalKey(AbilityType type) {
    return "ability-name-" + EnumName(type);
}

namespace {
// Categories asked so far, by ability type; filled one type at a time, never cleared by the game.
std::unordered_map<int32_t, AbilityCategoryType>& type2category() {
    // A static local is built on first use, so the map is ready even if another static object asks
    // for it during startup. Check, IsPlayerAbility and ResetForTests all work on this one map.
    static std::unordered_map<int32_t, AbilityCategoryType> map;
    return map;
}

// Returns null after logging, both when the row is missing and when no lookup is set. Each caller
// chooses its own default for that case.
const AbilityTypeMaster* AbilityTypeRow(AbilityType type) {
    const IMasterLookup* lookup = MasterLookup::Get();
    const AbilityTypeMaster* row = lookup ? lookup->FindAbilityType(type) : nullptr;
    if (!row) engine::Log::Error("ability type without a row: " + EnumName(type));
    return row;
}
}  // namespace

AbilityFilterType AbilityExtensions::ConvertToFilterType(AbilityType type) {
    const AbilityTypeMaster* row = AbilityTypeRow(type);
    // Without a row the result is the filter type with the number 0.
    return row ? row->filterType : AbilityFilterType{};
}

// Reads the row on each call and does not use the map. EquipMaster::GetDesc switches on the
// result, so a type without a row is treated there like any Normal one and reaches its default
// branch.
AbilityCategoryType AbilityExtensions::CheckCategory(AbilityType type) {
    const AbilityTypeMaster* row = AbilityTypeRow(type);
    return row ? row->categoryType : AbilityCategoryType::Normal;
}

// Stores the answer for good, including the Normal that stands in for a missing row. The master
// tables must therefore be loaded before a type is first asked about, or it keeps Normal until the
// map is cleared.
void AbilityExtensions::Check(AbilityType type) {
    auto& map = type2category();
    // The search comes first because the argument of emplace is evaluated even if the key exists,
    // which would repeat the row lookup, and its error log, on each call.
    if (map.find(ToInt(type)) == map.end()) map.emplace(ToInt(type), CheckCategory(type));
}

bool AbilityExtensions::IsPlayerAbility(AbilityType type) {
    // Check has to run before the read: `at` throws for a type that is not in the map.
    Check(type);
    return type2category().at(ToInt(type)) == AbilityCategoryType::PlayerTarget;
}

// Lets a test change the tables and get fresh categories instead of those stored by an earlier
// test.
void AbilityExtensions::ResetForTests() {
    type2category().clear();
}

// Translates a type to a row position in the power-up table. Tap is 0, Portal 1 and Return 6, with
// the skills between them, so the order of the rows in the data must match these numbers.
// `skillIndex` counts only for Skill.
const PowerUpMaster* PowerUpTypeExtensions::ToMaster(PowerUpType type, int32_t skillIndex) {
    int32_t position = 0;
    switch (type) {
        case PowerUpType::Tap:
            position = 0;
            break;
        case PowerUpType::Portal:
            position = 1;
            break;
        case PowerUpType::Return:
            position = 6;
            break;
        case PowerUpType::Skill:
            // Skills start at position 2, so indexes 0 to 3 take positions 2 to 5. Index 4 would
            // give 6, the row of Return.
            position = skillIndex + 2;
            break;
        // A type without a case gets the row of Tap, not null.
        default:
            position = 0;
            break;
    }
    const IMasterLookup* lookup = MasterLookup::Get();
    // The result is null when no lookup is set, so callers have to test it.
    return lookup ? lookup->PowerUpAt(position) : nullptr;
}

std::string RecommendBadgeTypeExtensions::ToLocalKey(RecommendBadgeType type) {
    return "recommend-badge-" + EnumName(type);
}

std::string RecommendTypeExtensions::ToLocalKey(RecommendType type) {
    return "recommend-" + EnumName(type);
}
std::string RecommendTypeExtensions::ToHeaderLocalKey(RecommendType type) {
    return "recommend-header-" + EnumName(type);
}
std::string RecommendTypeExtensions::GetHeaderText(RecommendType type) {
    const std::string key = ToHeaderLocalKey(type);
    // A type without a header text of its own falls back to the header of None, so header texts
    // can be added type by type.
    if (MasterText::ContainsKey(key)) return MasterText::Get(key);
    return MasterText::Get(ToHeaderLocalKey(RecommendType::None), "");
}
// Groups a type that reports a situation with the type of the offer that answers it;
// InsufficientDia, for one, is filtered as SaleDia. The three results map to themselves, so
// applying this twice changes nothing.
RecommendType RecommendTypeExtensions::ToFilterType(RecommendType type) {
    switch (type) {
        case RecommendType::InsufficientDia:
            return RecommendType::SaleDia;
        case RecommendType::AdsTrialEnd:
            return RecommendType::AdsRemove;
        case RecommendType::SpeedUpTrialEnd:
            return RecommendType::GameSpeedUp;
        default:
            return type;
    }
}

std::string AttackTargetTypeExtensions::LocalizeKey(AttackTargetType type) {
    return "target-type-" + EnumNameLower(type);
}
std::string AttackTargetTypeExtensions::LocalizedName(AttackTargetType type) {
    return MasterText::Get(LocalizeKey(type), "");
}

std::string CampaignTypeExtensions::ToLocalKey(CampaignType type) {
    return "campaign-badge-" + EnumName(type);
}

// Holds just the three single soldier flags, in rising order, so that positions 0, 1 and 2 agree
// with ToIndex. The combined flags, Tap and Monster are left out. The list is static, so the
// reference stays valid.
const std::vector<FighterType>& FighterExtensions::AllTypes() {
    static const std::vector<FighterType> all{FighterType::Soldier, FighterType::Archer,
                                              FighterType::Sorcerer};
    return all;
}
std::string FighterExtensions::ToLocalKey(FighterType type) {
    return "fighter-type-" + EnumNameLower(type);
}
std::string FighterExtensions::LocalizedName(FighterType type) {
    return MasterText::Get(ToLocalKey(type), "");
}
// Gives the position of the highest set bit: Soldier (1) is 0, Archer (2) is 1, Sorcerer (4) is 2,
// Tap (64) is 6. Combined flags keep only their top bit, so ArcherAndSorcerer (6) and AllSoldier
// (7) both give 2 like Sorcerer.
int32_t FighterExtensions::ToIndex(FighterType type) {
    // log2 of a value that is not positive is not a number; its conversion is taken as -1.
    auto v = static_cast<uint32_t>(ToInt(type));
    // A negative number turned unsigned has its top bit set and would give 31 in the loop, so it
    // has to leave here.
    if (ToInt(type) <= 0) return -1;
    // Starts at -1 because the loop counts bits, not positions: 4 needs three shifts to reach
    // zero, which brings the index to 2.
    int32_t index = -1;
    while (v != 0) {
        v >>= 1;
        ++index;
    }
    return index;
}

std::string AttrTypeExtensions::IconKey(AttrType type) {
    return "attr/attr-" + EnumName(type);
}
// An attribute has two sets of texts, one for the fighter that has it and one for the attack that
// carries it. EquipMaster::GetDesc mixes both in one sentence, so the two must not be exchanged.
std::string AttrTypeExtensions::LocalizeKeySelf(AttrType type) {
    return "attr-" + EnumName(type);
}
std::string AttrTypeExtensions::LocalizeKeyAttack(AttrType type) {
    return "attack-attr-" + EnumName(type);
}
std::string AttrTypeExtensions::LocalizeKeySelfDesc(AttrType type) {
    return "attr-desc-" + EnumName(type);
}
std::string AttrTypeExtensions::LocalizeKeyAttackDesc(AttrType type) {
    return "attack-attr-desc-" + EnumName(type);
}
std::string AttrTypeExtensions::LocalizedName(AttrType type) {
    return MasterText::Get(LocalizeKeySelf(type), "");
}
std::string AttrTypeExtensions::LocalizedAttackName(AttrType type) {
    return MasterText::Get(LocalizeKeyAttack(type), "");
}
std::string AttrTypeExtensions::LocalizedSelfDesc(AttrType type) {
    return MasterText::Get(LocalizeKeySelfDesc(type), "");
}
std::string AttrTypeExtensions::LocalizedAttackDesc(AttrType type) {
    return MasterText::Get(LocalizeKeyAttackDesc(type), "");
}
std::string AttrTypeExtensions::LocalizedDesc(AttrType type, bool isSelf) {
    return isSelf ? LocalizedSelfDesc(type) : LocalizedAttackDesc(type);
}
bool AttrTypeExtensions::IsFlight(AttrType type) {
    return type == AttrType::Flight || type == AttrType::FlightHigh;
}
// Lists the attributes an attack bonus may name. Arrow is here but not in the defence list below,
// while SemiMagic, Undead, the armors, Slime and the flight types are only there. A new attribute
// is refused by both until it is added.
bool AttrTypeExtensions::CanSetAttrAtkUp(AttrType type) {
    switch (type) {
        case AttrType::Physics:
        case AttrType::Magic:
        case AttrType::Arrow:
        case AttrType::Fire:
        case AttrType::Ice:
        case AttrType::Elec:
        case AttrType::Wind:
        case AttrType::Holy:
        case AttrType::Dark:
            return true;
        default:
            return false;
    }
}
bool AttrTypeExtensions::CanSetAttrDefUp(AttrType type) {
    switch (type) {
        case AttrType::Physics:
        case AttrType::Magic:
        case AttrType::SemiMagic:
        case AttrType::Undead:
        case AttrType::Armor:
        case AttrType::HeavyArmor:
        case AttrType::Slime:
        case AttrType::Flight:
        case AttrType::FlightHigh:
        case AttrType::Fire:
        case AttrType::Ice:
        case AttrType::Elec:
        case AttrType::Wind:
        case AttrType::Holy:
        case AttrType::Dark:
            return true;
        default:
            return false;
    }
}

AcquisitionRouteType AcquisitionRouteTypeExtensions::From(GameModeType mode) {
    switch (mode) {
        case GameModeType::Normal:
            return AcquisitionRouteType::Normal;
        case GameModeType::Hard:
            return AcquisitionRouteType::Hard;
        // Both labyrinth modes count as the event route; a mode without a case gives None.
        case GameModeType::Labyrinth:
        case GameModeType::LabyrinthBoss:
            return AcquisitionRouteType::Event;
        default:
            return AcquisitionRouteType::None;
    }
}

std::string BattleStatusTypeExtensions::ToLocalKey(BattleStatusType type) {
    return "battle-status-" + EnumName(type);
}
const std::vector<BattleStatusType>& BattleStatusTypeExtensions::All() {
    // The lambda runs once, on the first call. It walks the enum's member list, so a new status
    // appears here by itself, in declaration order, with None skipped.
    static const std::vector<BattleStatusType> all = [] {
        std::vector<BattleStatusType> v;
        for (const auto& m : EnumInfo<BattleStatusType>::members)
            if (m.value != ToInt(BattleStatusType::None))
                v.push_back(static_cast<BattleStatusType>(m.value));
        return v;
    }();
    return all;
}

// Types can share a clip, as Bow and Crossbow do. None, Tap, Summon, Frost, FireBow, Holy,
// BombExplosion, Rock and Dash have no clip and give nullopt, so the caller must handle a hit
// without a key.
std::optional<std::string> DamageTypeExtensions::GetAudioClipKey(DamageType type) {
    switch (type) {
        case DamageType::Slash:
            return "se/sword";
        case DamageType::Bow:
        case DamageType::Crossbow:
            return "se/bow";
        case DamageType::Burn:
        case DamageType::Burn2:
            return "se/fire";
        case DamageType::Axe:
            return "se/axe";
        case DamageType::Lightning:
            return "se/lighting_explosion";
        case DamageType::Heal:
            return "se/heal";
        case DamageType::Hammer:
            return "se/hammer";
        case DamageType::Special:
            return "se/damage/damage-special";
        case DamageType::Bite:
            return "se/damage/damage-bite";
        case DamageType::Ice:
            return "se/damage/damage-ice";
        case DamageType::CrashBig:
            return "se/damage/crash-big";
        case DamageType::Drum:
            return "se/damage/drum";
        default:
            return std::nullopt;
    }
}

std::string ItemEffectExtensions::ToLocalKey(ItemEffectType type) {
    return "item-effect-" + EnumNameLower(type);
}
std::string OnePlayStatsExtensions::ToLocalKey(OnePlayStatsCategory category) {
    return "playstats-title-" + EnumNameLower(category);
}
// Uses the same prefix as OnePlayStatsExtensions, so categories with the same name in both enums
// share one title text.
std::string PlayStatsExtensions::ToLocalKey(PlayStatsCategory category) {
    return "playstats-title-" + EnumNameLower(category);
}

std::string ParameterTypeExtensions::LocalizeKey(ParameterType type) {
    return "parameter-type-" + EnumNameLower(type);
}
std::string ParameterTypeExtensions::LocalizedName(ParameterType type) {
    return MasterText::Get(LocalizeKey(type), "");
}
// The sprite key takes EnumName while the text key above takes EnumNameLower, so sprites and texts
// are spelled differently for the same parameter.
std::string ParameterTypeExtensions::GetParameterSpriteKey(ParameterType type) {
    return "parameter/" + EnumName(type);
}

std::string RecruitHumanTypeExtensions::ToLocalKey(RecruitHumanType type) {
    return "human-type-" + EnumNameLower(type);
}
std::string RecruitHumanTypeExtensions::LocalizedName(RecruitHumanType type) {
    return MasterText::Get(ToLocalKey(type), "");
}

std::string UniqueSoldierRecordTypeExtensions::ToLocalKey(UniqueSoldierRecordType type) {
    return "unique-record-title-" + EnumName(type);
}

std::string ChestSampleTypeExtensions::ToChestHeaderKey(ChestSampleType type) {
    return "chest-header-" + EnumName(type);
}
std::string ChestSampleTypeExtensions::ToChestNameKey(ChestSampleType type) {
    return "chest-name-" + EnumName(type);
}
std::string ChestSampleTypeExtensions::ToChestDescKey(ChestSampleType type) {
    return "chest-desc-" + EnumName(type);
}
int32_t ChestSampleTypeExtensions::ToRewardId(ChestSampleType type) {
    // None has no chest reward, so it leaves before its number could be combined into a chest
    // reward id.
    if (type == ChestSampleType::None) return -1;
    return RewardTypeExtensions::ToRewardId(RewardType::Chest, ToInt(type));
}

// Inheritance kinds 1..11 are the battle statuses shifted by one; the others name a currency or
// nothing. None and numbers without a member are faults of the caller and are logged.
BattleStatusType InheritanceTypeExtensions::ToBattleStatusType(InheritanceType type) {
    const int32_t v = ToInt(type);
    // Kind 1 becomes status 0 and kind 11 becomes status 10. The cast relies on both enums listing
    // the statuses in the same order, so a status inserted in one needs the same place in the
    // other.
    if (v >= 1 && v <= 11) return static_cast<BattleStatusType>(v - 1);
    // These three are valid kinds without a battle status, so they return None quietly and only
    // real faults reach the log.
    if (type == InheritanceType::Ap || type == InheritanceType::StatusPoint ||
        type == InheritanceType::LifeSpan)
        return BattleStatusType::None;
    engine::Log::Error("無効なInheritanceType: " + EnumName(type));
    return BattleStatusType::None;
}
CurrencyType InheritanceTypeExtensions::ToCurrencyType(InheritanceType type) {
    const int32_t v = ToInt(type);
    if (type == InheritanceType::Ap) return CurrencyType::SoldierAP;
    if (type == InheritanceType::StatusPoint) return CurrencyType::StatusPoint;
    // Battle statuses and LifeSpan are valid but cost no currency, so None is a normal answer here
    // and not a sign of an error.
    if ((v >= 1 && v <= 11) || type == InheritanceType::LifeSpan) return CurrencyType::None;
    engine::Log::Error("無効なInheritanceType: " + EnumName(type));
    return CurrencyType::None;
}
bool InheritanceTypeExtensions::IsBattleStatusType(InheritanceType type) {
    // Relies on BattleStatusType::None being negative, as status numbers begin at 0. Asking about
    // a kind that is no valid inheritance also writes the error of ToBattleStatusType.
    return ToInt(ToBattleStatusType(type)) >= 0;
}
// The reverse of ToBattleStatusType: status 0 becomes kind 1 and status 10 becomes kind 11. Any
// other number is logged and answered with Hp, so the result alone does not show that the input
// was wrong.
InheritanceType InheritanceTypeExtensions::ToInheritanceType(BattleStatusType type) {
    const int32_t v = ToInt(type);
    if (v >= 0 && v <= 10) return static_cast<InheritanceType>(v + 1);
    engine::Log::Error("無効なBattleStatusType: " + EnumName(type));
    return InheritanceType::Hp;
}

}  // namespace solvane
