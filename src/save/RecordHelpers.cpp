/*
 * Reads, prices and pays from the save records, and hands those readings to the lower layers.
 * Coin, Medal and Food belong to the current run and need a game mode that has one; the other
 * balances sit in the saved play and consume records. Checking and paying are separate: the paying
 * methods subtract without testing the balance, so affordability has to be settled before they
 * run. The price rules and SavedPlayerRecords accept a missing save manager and fall back to
 * neutral values, while the paying and counting methods go straight to Mgr::Save(). Register
 * connects the lower layers to these reads, which look the records up again at each call.
 */
#include "save/RecordHelpers.h"

#include <string>

#include "engine/Log.h"
#include "foundation/FloatToInt.h"
#include "foundation/Mgr.h"
#include "foundation/RewardLogic.h"
#include "foundation/Utils.h"
#include "masterdata/CookingTable.h"
#include "masterdata/LevelPurchase.h"
#include "masterdata/RewardBase.h"
#include "masterdata/ShopTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/ConfigData.h"
#include "save/ConsumeData.h"
#include "save/OnePlayData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SeasonalShopData.h"
#include "save/UserData.h"

namespace solvane {
namespace {

PlayData& Play() {
    return Mgr::Save().Get<PlayData>(SaveRecordSlot::play);
}
ConsumeData& Stocks() {
    return Mgr::Save().Get<ConsumeData>(SaveRecordSlot::consume);
}

// The pointer form of dynamic_cast gives null when the slot holds another record type, so one null
// test covers both that and a missing save manager.
PlayData* PlayOrNull() {
    SaveManager* save = Mgr::SaveOrNull();
    return save ? dynamic_cast<PlayData*>(&save->Record(SaveRecordSlot::play)) : nullptr;
}

// Null for a null mode as well as for a mode without a run; callers take either to mean there are
// no run balances.
StatsData* RunStats(const IGameMode* mode) {
    OnePlayData* one = mode ? mode->one() : nullptr;
    return one ? &one->stats : nullptr;
}

// The event record a price in an event currency is paid from; none (with the error the game has
// always logged) for the id -1, and none for an id beyond the records rather than a crash.
GameEventData* EventRecord(int eventId) {
    if (eventId == -1) {
        engine::Log::Error("未知のイベントIDです: " + std::to_string(eventId));
        return nullptr;
    }
    auto& events = Play().eventId2data;
    // With three records, ids 0 to 2 pass, while 3 and -2 are logged and give null.
    if (eventId < 0 || static_cast<std::size_t>(eventId) >= events.size()) {
        engine::Log::ErrorF("ConsumeCurrency: no event record {}", eventId);
        return nullptr;
    }
    return &events[static_cast<std::size_t>(eventId)];
}

// A ticket price is paid in whole tickets: the value truncated toward zero.
void PayInt(CryptoInt& balance, const BigInteger& value) {
    // A value of 2.9 takes 2 tickets and 0.9 takes none.
    balance = balance - TruncateToInt(value.Value());
}

}  // namespace

// --- Utils ---------------------------------------------------------------------------------

bool Utils::CheckIfIsEnough(const IGameMode* currentMode, CurrencyType currencyType,
                            const BigInteger& cost) {
    switch (currencyType) {
        case CurrencyType::Coin:
        case CurrencyType::Medal:
        case CurrencyType::Food: {
            // Run currencies without a run are never enough, not even for a cost of 0. Gem and Dia
            // below need no run.
            const StatsData* stats = RunStats(currentMode);
            if (!stats) return false;
            const BigInteger& balance = currencyType == CurrencyType::Coin    ? stats->coin
                                        : currencyType == CurrencyType::Medal ? stats->medal
                                                                              : stats->food;
            // An exact match is enough: a balance of 100 covers a cost of 100 and leaves 0.
            return balance.Value() >= cost.Value();
        }
        case CurrencyType::Gem:
            return Play().gem.Value() >= cost.Value();
        case CurrencyType::Dia:
            return Play().dia.Value() >= cost.Value();
        // Currencies not listed above, such as Emerald or the tickets, answer false whatever the
        // cost.
        default:
            return false;
    }
}

void Utils::Consume(const IGameMode* currentMode, CurrencyType currencyType,
                    const BigInteger& cost) {
    // Charges run balances only. Without a run nothing is taken, and Gem or Dia fall through to
    // the default; ConsumeCurrency is the method that takes those from the play record.
    StatsData* stats = RunStats(currentMode);
    if (!stats) return;
    switch (currencyType) {
        case CurrencyType::Coin:
            stats->coin = stats->coin - cost;
            break;
        case CurrencyType::Medal:
            stats->medal = stats->medal - cost;
            break;
        case CurrencyType::Food:
            stats->food = stats->food - cost;
            break;
        default:
            break;
    }
}

void Utils::ConsumeCurrency(const ShopMaster& shopMaster, const BigInteger& value,
                            const IGameMode* currentMode) {
    // The row's event id matters only when its price is in EventGem or EventTicket; the other
    // currencies ignore it.
    ConsumeCurrency(shopMaster.priceType, value, RunStats(currentMode), shopMaster.eventId);
}

void Utils::ConsumeCurrency(CurrencyType priceType, const BigInteger& value, StatsData* stats,
                            int eventId) {
    // Nothing here compares the balance with the value or reports whether a payment took place, so
    // a caller can't learn from this call that a price went unpaid.
    switch (priceType) {
        case CurrencyType::Coin:
            // A Coin price is skipped when there is no run, whereas the saved currencies below are
            // charged with or without one.
            if (stats) stats->coin = stats->coin - value;
            break;
        case CurrencyType::Gem:
            Play().gem = Play().gem - value;
            break;
        case CurrencyType::Dia:
            Play().dia = Play().dia - value;
            break;
        case CurrencyType::Emerald:
            Play().emerald = Play().emerald - value;
            break;
        case CurrencyType::EventGem:
            // A null record means EventRecord has already logged the bad id, and nothing is
            // charged.
            if (GameEventData* event = EventRecord(eventId)) event->gem = event->gem - value;
            break;
        case CurrencyType::EventTicket:
            if (GameEventData* event = EventRecord(eventId)) PayInt(event->ticket, value);
            break;
        case CurrencyType::SoldierExpTicket:
            PayInt(Play().soldierExpTicket, value);
            break;
        case CurrencyType::SecretBossTicket:
            PayInt(Play().secretBossTicket, value);
            break;
        case CurrencyType::ImmortalPotion:
            PayInt(Stocks().immortalPotion, value);
            break;
        // Medal and Food are not paid here, nor the currencies without a balance.
        default:
            break;
    }
}

// How many of a reward the player holds. Only artifacts and secret boss definitions are counted
// per rewardId; the tickets, potions and keys have one balance each, so their id is not looked at.
// Kinds without a count give 0.
std::int64_t Utils::GetItemSize(const RewardBase& rewardBase) {
    switch (rewardBase.rewardType) {
        case RewardType::SoldierExpTicket:
            return Play().soldierExpTicket;
        case RewardType::SecretBossTicket:
            return Play().secretBossTicket;
        case RewardType::ImmortalPotion:
            return Stocks().immortalPotion;
        case RewardType::Artifact:
            return Play().GetSize(rewardBase.rewardId);
        case RewardType::MagicKey:
            return Play().magicKey;
        case RewardType::SecretBossDefinition:
            return Mgr::Save()
                .Get<CachedData>(SaveRecordSlot::cache)
                .GetSecretBossDefSize(rewardBase.rewardId);
        default:
            return 0;
    }
}

// Two different low answers: 0 is a level or count of zero, including equipment when no item data
// is passed, while -1 means no level can be given, because the reward is of another kind or the
// soldier has no record.
int Utils::GetEquipLevel(int rewardId, const ItemData* item) {
    switch (RewardLogic::GetRewardType(rewardId)) {
        case RewardType::Equipment:
            return item ? item->GetSize(rewardId) : 0;
        case RewardType::SoldierAbility: {
            SoldierData* soldier = nullptr;
            // The ability id is first mapped to its soldier, since ability levels are kept inside
            // that soldier's data. The pointer is used only after the lookup has succeeded.
            if (!Play().TryGetSoldierData(SoldierAbilityMaster::ToPlayerIndex(rewardId), soldier))
                return -1;
            return soldier->GetAbilityLevel(rewardId);
        }
        case RewardType::Artifact:
            return Play().GetSize(rewardId);
        default:
            return -1;
    }
}

// Builds a new string while searching the old one, so a user name that itself contains "{You}" is
// not replaced again and can't keep the loop going.
void Utils::ReplaceYouText(std::string& message) {
    static constexpr std::string_view kYou = "{You}";
    const UserData& user = Mgr::Save().user();
    const std::string name = user.HasUserName() ? user.displayedUserName() : "You";
    std::string result;
    std::size_t from = 0;
    // For "Hi {You}!" and the name Fox, the match is at 3: "Hi " and "Fox" are appended, the
    // search resumes at 8, and the tail "!" is added after the loop. A message without the mark
    // comes out unchanged.
    for (std::size_t at; (at = message.find(kYou, from)) != std::string::npos;
         from = at + kYou.size()) {
        result.append(message, from, at - from);
        result += name;
    }
    result.append(message, from, std::string::npos);
    message = std::move(result);
}

// --- RewardLogic ----------------------------------------------------------------------------

std::pair<std::int32_t, bool> RewardLogic::CalcCurrentSkillRecoveryPrice(const StatsData& stats) {
    const auto [totalLeft, anyCooling] = stats.GetTotalLeftSkillCoolTimeAsSeconds();
    return {SkillRecoveryPriceFromLeftMsecs(totalLeft), anyCooling};
}

// The generated entries' price rules: they grow with what the records hold, and before the
// records are loaded (the master data's own checks) they are the base price.
BigInteger RewardLogic::CalcShopArtifactPrice(const ShopMaster& shopMaster) {
    // The growth step is the number of this artifact held at the moment, not a count of purchases.
    const PlayData* play = PlayOrNull();
    return BigInteger(LinearGrowthPrice(shopMaster.costBase, shopMaster.costCoefficient,
                                        play ? play->GetSize(shopMaster.rewardId) : 0));
}

namespace {
int BoughtSeasonal(const ShopMaster& shopMaster) {
    SaveManager* save = Mgr::SaveOrNull();
    // A registered manager is not enough, as its records may still be loading; until all are
    // loaded the entry counts as not bought.
    if (!save || !save->IsAllLoaded()) return 0;
    const auto& counts =
        save->Get<SeasonalShopData>(SaveRecordSlot::seasonalShopData).seasonalShopId2BuyCount;
    // A shop entry missing from the map has not been bought and counts 0. Looking it up with find
    // leaves the saved map without new entries.
    auto it = counts.find(CryptoInt(shopMaster.shopId));
    return it == counts.end() ? 0 : static_cast<std::int32_t>(it->second);
}
}  // namespace

// Differs from the multiply rule below only in the growth formula; both step by the same purchase
// count.
BigInteger RewardLogic::CalcShopSeasonalAddPrice(const ShopMaster& shopMaster) {
    return BigInteger(LinearGrowthPrice(shopMaster.costBase, shopMaster.costCoefficient,
                                        BoughtSeasonal(shopMaster)));
}

BigInteger RewardLogic::CalcShopSeasonalMultiplyPrice(const ShopMaster& shopMaster) {
    return BigInteger(MultiplyGrowthPrice(shopMaster.costBase, shopMaster.costCoefficient,
                                          BoughtSeasonal(shopMaster)));
}

// --- rows ------------------------------------------------------------------------------------

bool CookingMaster::IsSatisfiedCurrency(const StatsData& stats, const CookingData& cooking) const {
    // A dish beyond the run's list (an older run record) has not been cooked in this run.
    const auto& totals = cooking.cookingIndex2total;
    // With five totals, index 4 reads the last one and index 5 counts as 0. The sign is tested
    // before the cast to an unsigned type.
    const int32_t cooked = index >= 0 && static_cast<std::size_t>(index) < totals.size()
                               ? static_cast<int32_t>(totals[static_cast<std::size_t>(index)])
                               : 0;
    return IsSatisfiedCurrency(stats.coin, cooked);
}

// --- the seams ----------------------------------------------------------------------------------

int64_t SavedPlayerRecords::GetSize(int32_t rewardId) const {
    const PlayData* play = PlayOrNull();
    return play ? play->GetSize(rewardId) : 0;
}

// The fallback is 1 where GetSize falls back to 0: with nothing held, the next level is the first.
int32_t SavedPlayerRecords::NextLevel(int32_t rewardId) const {
    const PlayData* play = PlayOrNull();
    return play ? play->NextLevel(rewardId) : 1;
}

double SavedPlayerRecords::GetPlayStatsValue(PlayStatsCategory category) const {
    PlayData* play = PlayOrNull();
    return play ? play->playStats.GetValue(category) : 0.0;
}

// Depends on the flag type's definition alone, so it gives the same answer with or without a save
// manager.
bool SavedPlayerRecords::IsDefinedFlag(int32_t value) const {
    return IsFlagTypeDefined(value);
}

std::optional<int32_t> SavedPlayerRecords::EventMaxDepth(int32_t position) const {
    const PlayData* play = PlayOrNull();
    // No value means there is no such event record, which callers can tell apart from a recorded
    // depth of 0. Unlike EventRecord, nothing is logged for a position out of range.
    if (!play || position < 0 || static_cast<std::size_t>(position) >= play->eventId2data.size())
        return std::nullopt;
    return play->eventId2data[static_cast<std::size_t>(position)].maxDepth;
}

bool SavedPlayerRecords::IsTrue(FlagType type) const {
    const PlayData* play = PlayOrNull();
    return play && play->flag.IsTrue(type);
}

void RecordHelpers::Register() {
    // PlayerRecords is given the address, so the object has to outlive this call; a function
    // static lasts until the process ends. It holds no state of its own, and calling Register
    // again passes the same object.
    static const SavedPlayerRecords records;
    PlayerRecords::Set(&records);
    // The rule captures nothing and fetches the config record when it is called, so it may be
    // registered before that record is loaded but not used before then.
    LevelPurchase::SetLevelUpNumRule([](int32_t level) {
        return Mgr::Save().Get<ConfigData>(SaveRecordSlot::config).CalcLevelUpNum(level);
    });
    LevelPurchase::SetEnoughRule(
        [](const IGameMode& mode, CurrencyType currency, const BigInteger& amount) {
            return Utils::CheckIfIsEnough(&mode, currency, amount);
        });
}

}  // namespace solvane
