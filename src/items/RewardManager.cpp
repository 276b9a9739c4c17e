/*
 * Applies rewards to the records in memory and reads currency amounts back from them. A reward id
 * is split into a kind, which picks the record to change, and an index, which picks the row, slot,
 * event or number of days within that kind. Coins, materials, equipment and skill recovery belong
 * to the current run and need a game mode; other kinds go to the save manager's records or the
 * cache. Saving is left to the caller, which has to do it after the grant. The overloads without a
 * mode use that of the current world.
 */
#include "items/RewardManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/World.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "foundation/Mgr.h"
#include "foundation/SolvaneConst.h"
#include "foundation/TimeSpan.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/RewardTables.h"
#include "masterdata/SkillTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/UniqueSoldierInheritanceTables.h"
#include "masterdata/UnlockFormingTable.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/GameModeType.h"
#include "masterdata/types/RewardType.h"
#include "modes/IGameMode.h"
#include "save/BarData.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ConsumeData.h"
#include "save/FlagData.h"
#include "save/FlagType.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SeasonalMissionData.h"
#include "server/ServerManager.h"

namespace solvane {
namespace {

// Returns a reference into the save manager, so changes made through it are changes to the record
// itself. The slot and T must belong together, and a save manager must exist.
template <class T>
T& Record(SaveRecordSlot slot) {
    return Mgr::Save().Get<T>(slot);
}
PlayData& Play() {
    return Record<PlayData>(SaveRecordSlot::play);
}
ConsumeData& Consume() {
    return Record<ConsumeData>(SaveRecordSlot::consume);
}
CachedData& Cached() {
    return Record<CachedData>(SaveRecordSlot::cache);
}
BarData& BarRecord() {
    return Record<BarData>(SaveRecordSlot::bar);
}

// Falls back to the current master data when the registry holds none, so lookups here work on a
// reference and need no null check.
const MasterManager& Master() {
    const MasterManager* master = Mgr::MasterOrNull();
    return master ? *master : MasterManager::Current();
}

// A masked count grows by the amount; the sum saturates at the 32-bit range instead of
// overflowing.
int32_t AddTo(CryptoInt& field, int32_t added) {
    // The addition is done in 64 bits so it cannot wrap before the clamp: 2147483600 + 100 gives
    // 2147483700, which is stored as 2147483647. The stored value is returned, not the raw sum, so
    // callers report what is really held.
    const int64_t sum = int64_t{static_cast<int32_t>(field)} + added;
    const auto stored = static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    field = stored;
    return stored;
}

// An index cut out of a reward id can be any number, so it passes through here before it is used
// as a subscript. For a size of 4, indexes 0 to 3 pass, while -1 and 4 fail.
bool InRange(int32_t index, std::size_t size) {
    return index >= 0 && static_cast<std::size_t>(index) < size;
}

// The moment the timed perks count their days from. Before the server time is fetched the
// backend client reports the minimum date, which would end the bought days at once, so the
// device's clock stands in, with a warning.
DateTime PerkStart() {
    const ServerManager* server = Mgr::ServerOrNull();
    if (server && server->hasServerTimeFetched()) return server->serverTimeNow();
    engine::Log::Warning("RewardManager: サーバー時刻が未取得のため端末時刻から期限を数えます");
    return DateTime::Now();
}

// Counts whole days from the given moment, not to the end of a calendar day: 1 day from 15:00 ends
// at 15:00 on the next day.
DateTime DaysAfter(DateTime start, int32_t days) {
    return start.Add(TimeSpan::FromDays(static_cast<double>(days)));
}

void UnknownRewardId(int32_t rewardId) {
    engine::Log::Error("RewardManager Unknown rewardId: " + std::to_string(rewardId));
}

}  // namespace

RewardManager::~RewardManager() {
    engine::Service<RewardManager>::Clear(this);
}

void RewardManager::Setup() {
    Mgr::SetReward(this);
}

// Null stands for "no run". Exists is asked first so that Instance is not called while there is no
// world.
IGameMode* RewardManager::WorldMode() {
    if (!World::Exists()) return nullptr;
    World* world = World::Instance();
    return world ? world->currentMode : nullptr;
}

// Only the id of the row is used; the kind, index and limits are worked out again from it in the
// overload below.
BigInteger RewardManager::AddReward(const RewardBase& reward, const BigInteger& amount) {
    return AddReward(reward.rewardId, amount, WorldMode());
}

// Returns the new amount held for counted kinds and 1 for most kinds that just switch something
// on. A 0 does not prove a failure: timed perks, bar rewards and season rewards report nothing and
// leave it at 0, as do unknown ids and run rewards without a run.
BigInteger RewardManager::AddReward(int32_t rewardId, const BigInteger& amount,
                                    IGameMode* gameMode) {
    const RewardType kind = RewardTypeExtensions::ToRewardType(rewardId);
    const int32_t index = RewardTypeExtensions::ToIndex(rewardId);
    // Counts use this 32-bit form, while coins, gems, diamonds, emeralds and event gems add the
    // full BigInteger amount.
    const int32_t n = amount.ToInt();
    OnePlayData* one = gameMode ? gameMode->one() : nullptr;
    const MasterManager& master = Master();
    BigInteger result(0);

    switch (kind) {
        case RewardType::Coin:
            // Coins are part of the run, so without a mode the amount goes nowhere and the result
            // stays 0.
            if (one) {
                one->stats.coin = one->stats.coin + amount;
                result = one->stats.coin;
            }
            break;
        case RewardType::Gem:
            Play().gem = Play().gem + amount;
            result = Play().gem;
            break;
        case RewardType::Diamond:
            Play().dia = Play().dia + amount;
            result = Play().dia;
            break;
        case RewardType::EventGem:
        case RewardType::EventTicket: {
            auto& events = Play().eventId2data;
            // The index is the event's position in the list. It is checked once here for both
            // event kinds, before the reference below is taken.
            if (!InRange(index, events.size())) {
                engine::Log::Error("RewardManager Unknown eventId: " + std::to_string(index));
                break;
            }
            GameEventData& event = events[static_cast<std::size_t>(index)];
            if (kind == RewardType::EventGem) {
                event.gem = event.gem + amount;
                result = event.gem;
            } else {
                result = BigInteger(AddTo(event.ticket, n));
            }
            break;
        }
        case RewardType::Emerald:
            Play().emerald = Play().emerald + amount;
            result = Play().emerald;
            break;
        case RewardType::SoldierEXP:
        case RewardType::SoldierAP: {
            SoldierData* soldier = nullptr;
            if (!Play().TryGetSoldierData(index, soldier)) {
                engine::Log::Error("RewardManager Unknown SoldierIndex: " +
                                   std::to_string(rewardId));
                break;
            }
            // Both soldier kinds share the lookup above and differ only in the field that grows.
            result =
                BigInteger(AddTo(kind == RewardType::SoldierEXP ? soldier->exp : soldier->ap, n));
            break;
        }
        case RewardType::SoldierExpTicket:
            result = BigInteger(AddTo(Play().soldierExpTicket, n));
            break;
        case RewardType::SecretBossTicket:
            result = BigInteger(AddTo(Play().secretBossTicket, n));
            break;
        case RewardType::ImmortalPotion:
            result = BigInteger(AddTo(Consume().immortalPotion, n));
            break;
        case RewardType::Material:
        case RewardType::Equipment:
            // An amount of 0 skips the item list, so the result is then 0 even if some of the item
            // are held.
            if (one && n != 0) result = BigInteger(one->item.AddItem(rewardId, n));
            break;
        case RewardType::Artifact: {
            const ArtifactMaster* artifact = nullptr;
            // The row is needed for its maxLevel, which is handed to AddArtifact as the cap, so an
            // id without a row cannot be granted.
            if (!master.TryGetReward(rewardId, artifact)) {
                UnknownRewardId(rewardId);
                break;
            }
            result = BigInteger(Play().AddArtifact(rewardId, n, artifact->maxLevel));
            break;
        }
        case RewardType::SoldierAbility: {
            const SoldierAbilityMaster* ability = master.soldierAbilityTable.Find(rewardId);
            SoldierData* soldier = nullptr;
            // The soldier's number sits in the id above its last three digits. For 12034005,
            // dividing by 1000 gives 12034, and the remainder by 1000 gives soldier 34. The
            // ability's own row is checked first.
            if (!ability || !Play().TryGetSoldierData((rewardId / 1000) % 1000, soldier)) {
                UnknownRewardId(rewardId);
                break;
            }
            result = BigInteger(soldier->AddAbility(rewardId, n, ability->maxLevel));
            break;
        }
        case RewardType::UniqueSoldierInheritanceStatus: {
            const UniqueSoldierInheritanceStatusMaster* row = nullptr;
            // The row is looked up only to reject unknown ids. The count itself is kept in the
            // consume record under the full reward id, a map shared with the inheritance abilities
            // below.
            if (!master.TryGetReward(rewardId, row)) {
                UnknownRewardId(rewardId);
                break;
            }
            result = BigInteger(AddTo(Consume().inheritanceItem[CryptoInt(rewardId)], n));
            break;
        }
        case RewardType::UniqueSoldierInheritanceAbility: {
            const UniqueSoldierInheritanceAbilityMaster* row = nullptr;
            if (!master.TryGetReward(rewardId, row)) {
                UnknownRewardId(rewardId);
                break;
            }
            result = BigInteger(AddTo(Consume().inheritanceItem[CryptoInt(rewardId)], n));
            break;
        }
        case RewardType::QuestAuto: {
            auto& autos = Play().isQuestAuto;
            if (!InRange(index, autos.size())) {
                engine::Log::Error("RewardManager Unknown questId: " + std::to_string(index));
                break;
            }
            // This is a switch, so the amount has no effect and a second grant leaves it on.
            autos[static_cast<std::size_t>(index)] = true;
            result = BigInteger(1);
            break;
        }
        case RewardType::CharacterUnlock: {
            PlayData& play = Play();
            if (!InRange(index, static_cast<std::size_t>(play.flag.UnlockedCharactersCount()))) {
                engine::Log::Error("RewardManager Unknown rewardIndex: " + std::to_string(index));
                break;
            }
            // An unlock touches three records: the flag in the play record, the lock in the config
            // and the list in the cache. SaveGrants writes the config record for this kind for
            // that reason, so keep the two in step.
            play.flag.SetCharacterUnlocked(index, true);
            Record<ConfigData>(SaveRecordSlot::config).SetCharacterLocked(index, false);
            Cached().unlockedCharacterGachaList.push_back(CryptoInt(index));
            result = BigInteger(1);
            break;
        }
        case RewardType::MonsterLongTap:
            Play().flag.SetOn(FlagType::UnlockLongTapAttack);
            result = BigInteger(1);
            break;
        case RewardType::CharacterLock: {
            if (!InRange(index, master.playerTable.rows.size())) {
                engine::Log::Error("RewardManager Unknown rewardIndex: " + std::to_string(index));
                break;
            }
            // Locking sets the config lock and takes the character out of the cached list, but
            // leaves the unlocked flag in the play record as it is.
            Record<ConfigData>(SaveRecordSlot::config).SetCharacterLocked(index, true);
            auto& list = Cached().unlockedCharacterGachaList;
            auto found = std::find_if(list.begin(), list.end(), [&](const CryptoInt& v) {
                return static_cast<int32_t>(v) == index;
            });
            // The character may not be in the list, and erasing the end position is not allowed,
            // so the search result is tested first.
            if (found != list.end()) list.erase(found);
            result = BigInteger(1);
            break;
        }
        case RewardType::NewCharacter: {
            if (!InRange(index, master.playerTable.rows.size())) {
                engine::Log::Error("RewardManager Unknown NewCharacter rewardIndex: " +
                                   std::to_string(index));
                break;
            }
            const PlayerParamMaster& row = master.playerTable.rows[static_cast<std::size_t>(index)];
            // Only a character whose row asks for a flag changes anything; for the others the
            // result is still 1 and no record is touched.
            if (row.HasRequireFlag()) Play().flag.SetOn(row.requiredFlagType);
            result = BigInteger(1);
            break;
        }
        case RewardType::SkillRecovery: {
            if (!one) break;
            auto& ends = one->stats.skillEndTime;
            const auto& skills = master.skillTable.rows;
            // Puts the skill's coolTime from the master table into its end time in the run. Both
            // lists are checked because their lengths come from different places, the run's record
            // and the master data.
            auto ready = [&](int32_t i) {
                if (InRange(i, ends.size()) && InRange(i, skills.size()))
                    ends[static_cast<std::size_t>(i)] =
                        skills[static_cast<std::size_t>(i)].coolTime;
            };
            // Index 99 stands for all skills, and an index from 0 to SkillLength - 1 for one of
            // them. Other indexes change nothing and log no error.
            if (index == 99) {
                for (int32_t i = 0; i < SolvaneConst::SkillLength; ++i) ready(i);
            } else if (index >= 0 && index < SolvaneConst::SkillLength) {
                ready(index);
            }
            break;
        }
        case RewardType::Potion: {
            const auto& potions = master.potionTable.rows;
            auto& left = Consume().potionLeftMillisecs;
            // The potion table and the list of times left are indexed alike but sized separately,
            // so the index must fit both.
            if (!InRange(index, potions.size()) || !InRange(index, left.size())) {
                engine::Log::Error("RewardManager Unknown Potion rewardIndex: " +
                                   std::to_string(index));
                break;
            }
            const PotionMaster& potion = potions[static_cast<std::size_t>(index)];
            // One potion reward is one use, whatever the amount.
            result = BigInteger(AddTo(left[static_cast<std::size_t>(index)], potion.useTime));
            // Listeners are called after the time has been added, so a handler that reads the
            // consume record sees the new value.
            if (!onPotionAdded.Empty()) onPotionAdded.Invoke(potion);
            break;
        }
        case RewardType::Chest:
            // The index is cast to ChestSampleType below, so a number that names no chest kind is
            // turned away first.
            if (!IsDefined<ChestSampleType>(int64_t{index})) {
                engine::Log::Error("RewardManager(Chest) Unknown rewardIndex: " +
                                   std::to_string(index));
                break;
            }
            // The count is read back only if AddChest accepts the change; otherwise the result
            // stays 0.
            if (Play().AddChest(index, n))
                result = BigInteger(Play().GetChestNumber(static_cast<ChestSampleType>(index)));
            break;
        case RewardType::MagicKey:
            result = BigInteger(AddTo(Play().magicKey, n));
            break;
        case RewardType::RemoveAds: {
            FlagData& flag = Play().flag;
            // The index is the length in days, with 0 meaning no limit. Index 0 sets a flag and no
            // end date, 1 sets the one-day flag with an end one day on, and 30 sets the ordinary
            // flag with an end 30 days on.
            if (index == 0) {
                flag.SetOn(FlagType::NoLimitAdsRemoved);
            } else if (index == 1) {
                flag.SetOn(FlagType::ShopRemoveAdsOneDay);
                Play().endRemoveAdsDate = DaysAfter(PerkStart(), 1);
            } else {
                flag.SetOn(FlagType::ShopRemoveAds);
                Play().endRemoveAdsDate = DaysAfter(PerkStart(), index);
                // The longer perk takes over from the one-day perk, so the one-day flag is cleared
                // if it is on.
                if (flag.IsTrue(FlagType::ShopRemoveAdsOneDay))
                    flag.SetOff(FlagType::ShopRemoveAdsOneDay);
            }
            break;
        }
        case RewardType::ModeChange:
            if (!IsDefined<GameModeType>(int64_t{index})) {
                engine::Log::Error("RewardManager(ModeChange) Unknown rewardIndex: " +
                                   std::to_string(index));
                break;
            }
            // The mode is only noted in the cache record; the running mode is not changed here.
            Cached().nextModeAfterRebirth = static_cast<GameModeType>(index);
            result = BigInteger(1);
            break;
        case RewardType::GameSpeedUp:
            // The index is again the number of days, and 0 days grants nothing: neither the flag
            // nor the end date is touched.
            if (index == 0) break;
            Play().flag.SetOn(FlagType::GameSpeedUpOneDay);
            Play().endGameSpeedUpDate = DaysAfter(PerkStart(), index);
            break;
        case RewardType::SecretBossDefinition:
            Cached().AddSecretBossDef(rewardId, n);
            break;
        case RewardType::ExpandLodging: {
            const RewardBase* row = nullptr;
            if (!master.TryGetReward(rewardId, row)) {
                UnknownRewardId(rewardId);
                break;
            }
            // The id's index is the number of rooms; the amount does not count.
            AddTo(BarRecord().lodgingMax, row->Index());
            break;
        }
        case RewardType::UnlockForming: {
            const UnlockFormingMaster* row = nullptr;
            auto& slots = BarRecord().isUnlockForming;
            // An id without a row and a row whose index lies outside the saved slots are reported
            // in the same way. The order matters, since row is read only after it has been found.
            if (!master.TryGetReward(rewardId, row) || !InRange(row->Index(), slots.size())) {
                UnknownRewardId(rewardId);
                break;
            }
            slots[static_cast<std::size_t>(row->Index())] = true;
            break;
        }
        case RewardType::BarExp:
            AddTo(BarRecord().barExp, n);
            break;
        case RewardType::SeasonPass:
            // The index tells which pass was bought; the amount does not count.
            Record<SeasonalMissionData>(SaveRecordSlot::seasonalMission)
                .ApplyPurchasedSeasonPremiumPass(index);
            break;
        case RewardType::SeasonProgress: {
            // Here the index picks the season and the amount is added to its progress, held within
            // the 32-bit range by AddTo.
            auto& season = Record<SeasonalMissionData>(SaveRecordSlot::seasonalMission).Get(index);
            AddTo(season.progress, n);
            break;
        }
        default:
            break;
    }

    engine::Log::Info("リワード付与成功. type:" + EnumName(kind) +
                      ", rewardId:" + std::to_string(rewardId) + ", value:" + amount.ToString());
    return result;
}

}  // namespace solvane

namespace solvane {

// The event id is passed along because event currencies need it besides their type to find the
// right row.
const CurrencyMaster* RewardManager::GetMaster(CurrencyType currencyType, int32_t eventId) const {
    return Master().FindCurrencyById(currencyType, eventId);
}

// Counts coins from the run of the current world. Use the overload with a mode to read from a
// given run instead.
BigInteger RewardManager::GetCurrencyValue(const CurrencyMaster& master) const {
    return GetCurrencyValue(master, WorldMode());
}

// The reading side of AddReward: each currency comes from the same field that a grant of its kind
// changes. Anything that cannot be found reads as 0, so a caller cannot tell a missing run, event
// or soldier from an empty purse.
BigInteger RewardManager::GetCurrencyValue(const CurrencyMaster& master,
                                           IGameMode* gameMode) const {
    const CurrencyType type = master.ToCurrencyType();
    const int32_t index = RewardTypeExtensions::ToIndex(master.rewardId);
    PlayData& play = Play();
    // Gives null for an index outside the event list. Unlike the granting side it logs nothing,
    // and the two event cases turn null into 0.
    auto event = [&]() -> GameEventData* {
        return InRange(index, play.eventId2data.size())
                   ? &play.eventId2data[static_cast<std::size_t>(index)]
                   : nullptr;
    };
    // Filled in by TryGetSoldierData in the two soldier cases. There the condition runs first, so
    // the pointer is read only after the lookup has succeeded.
    SoldierData* soldier = nullptr;
    switch (type) {
        case CurrencyType::Coin: {
            OnePlayData* one = gameMode ? gameMode->one() : nullptr;
            return one ? one->stats.coin : BigInteger(0);
        }
        case CurrencyType::Gem:
            return play.gem;
        case CurrencyType::Dia:
            return play.dia;
        case CurrencyType::EventGem:
            return event() ? event()->gem : BigInteger(0);
        case CurrencyType::EventTicket:
            return BigInteger(event() ? static_cast<int32_t>(event()->ticket) : 0);
        case CurrencyType::Emerald:
            return play.emerald;
        case CurrencyType::SoldierEXP:
            return BigInteger(
                play.TryGetSoldierData(index, soldier) ? static_cast<int32_t>(soldier->exp) : 0);
        case CurrencyType::SoldierAP:
            return BigInteger(
                play.TryGetSoldierData(index, soldier) ? static_cast<int32_t>(soldier->ap) : 0);
        case CurrencyType::SoldierExpTicket:
            return BigInteger(static_cast<int32_t>(play.soldierExpTicket));
        case CurrencyType::SecretBossTicket:
            return BigInteger(static_cast<int32_t>(play.secretBossTicket));
        case CurrencyType::ImmortalPotion:
            return BigInteger(static_cast<int32_t>(Consume().immortalPotion));
        // A new currency type needs its own case above; until it has one, reading it logs an error
        // and gives 0.
        default:
            engine::Log::Error("CurrencyType." + EnumName(type) + "の個数取得は未実装です。");
            return BigInteger(0);
    }
}

}  // namespace solvane
