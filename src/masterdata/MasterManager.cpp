/*
 * Turns the loaded designer tables into the indexes and generated rows that the rest of the game
 * looks things up in. LoadTables fills the tables; Load then gathers pointers to their rows,
 * generates shop entries and rewards for events, artifacts, characters, quests, secret bosses and
 * seasons, and indexes them by reward id and shop id. The lists and indexes hold plain pointers
 * into the tables or into objects the manager owns, so the tables must not change after Load. Load
 * ends by registering the manager for the global look-ups, and UpdateSeasonShopData can later
 * replace just the seasonal entries.
 */
#include "masterdata/MasterManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <typeinfo>

#include <cxxabi.h>

#include "app/ResourceManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "foundation/Mgr.h"
#include "foundation/RewardLogic.h"
#include "foundation/SolvaneConst.h"
#include "foundation/scene/LocalizationManager.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MasterText.h"
#include "masterdata/PlayerRecords.h"

namespace solvane {
namespace {

// A generated reward with no row class of its own.
class GeneratedReward : public RewardBase {};

// The span of ids that belongs to one reward type. IdOf multiplies by it and UpdateSeasonShopData
// divides by it to get the type back, so both must use the same value.
constexpr int32_t kTypeDigits = RewardLogic::TypeDigits;

// Puts the type in the high digits and the index in the low ones: index 7 of a type with value 12
// becomes 12 * kTypeDigits + 7. The index must stay from 0 to kTypeDigits - 1, or the id falls
// into the range of a neighbouring type.
int32_t IdOf(RewardType type, int32_t index) {
    return ToInt(type) * kTypeDigits + index;
}

// Gives the bare class name for a log line, so "solvane::EquipMaster" becomes "EquipMaster". If
// demangling fails, the raw name from type_info is used instead.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // The demangled buffer is allocated with malloc and belongs to the caller, so it is freed here
    // after the copy into the string. On failure the pointer is null, which free accepts.
    std::free(name);
    const auto colon = out.rfind("::");
    return colon == std::string::npos ? out : out.substr(colon + 2);
}

// What tells one generated shop entry from another: what it is, what it costs and how it reads.
// Every generated entry sells its reward once (value 1) unless the caller says otherwise; the
// fields a few entries set (consumption, confirmation, route, unlock, price rule) are set after.
struct ShopKind {
    int32_t shopId;
    ShopType shopType;
    RewardType rewardType;
    int32_t rewardId;
    ShopResultType resultType;
};
struct ShopPrice {
    CurrencyType type;
    int32_t amount;  // -1 when a price rule gives it
};
struct ShopTexts {
    // A text left as nullopt leaves the matching override of the entry unset. The artifact entries
    // do this for their description.
    std::optional<std::string> name;
    std::optional<std::string> desc;
    std::optional<std::string> iconKey;
};

// Builds the part that all generated entries share and hands ownership to the caller, who passes
// it to NewShop or stores it in one of the owning lists. The entry is not indexed yet; AddShop or
// UpdateSeasonShopData does that.
std::unique_ptr<ShopMaster> MakeShop(const ShopKind& kind, const ShopPrice& price,
                                     ShopTexts texts) {
    auto shop = std::make_unique<ShopMaster>();
    shop->shopId = kind.shopId;
    shop->shopType = kind.shopType;
    shop->rewardType = kind.rewardType;
    shop->rewardId = kind.rewardId;
    shop->value = 1;
    shop->priceType = price.type;
    shop->price = price.amount;
    shop->resultType = kind.resultType;
    shop->overrideName = std::move(texts.name);
    shop->overrideDesc = std::move(texts.desc);
    shop->overrideIconKey = std::move(texts.iconKey);
    return shop;
}

// Stores the addresses of the rows, not copies. Growing or reassigning a table afterwards would
// leave these pointers dangling, which is why Load collects them again from the start.
template <class Table>
void AppendRows(std::vector<const RewardBase*>& out, const Table& table) {
    for (const auto& row : table.rows) out.push_back(&row);
}

}  // namespace

// --- SecretBossMasterCreator ---

int32_t SecretBossMasterCreator::DungeonAndStageIndex(GameModeType modeType, int32_t stageIndex) {
    // Keeps the modes apart by a block of 1000 per mode: a mode with value 2 and stage index 5
    // gives 902 * 1000 + 5 = 902005. A stage index of 1000 or more would run into the block of the
    // next mode.
    return (900 + ToInt(modeType)) * 1000 + stageIndex;
}

// Makes the shop entry that sells a secret boss for one ticket and the reward row it hands out.
// Both share the same reward id, so FindRewardById leads from the entry to the reward once both
// are indexed. The caller takes ownership of the pair.
std::pair<std::unique_ptr<ShopMaster>, std::unique_ptr<RewardBase>> SecretBossMasterCreator::Create(
    const StageBossMaster& boss, GameModeType modeType) {
    const int32_t index = DungeonAndStageIndex(modeType, boss.stageIndex);
    std::string icon = "items/others/icon-heart_secret_boss_hard";
    AcquisitionRouteType routeType = AcquisitionRouteType::None;
    ShopUnlockType unlockType = ShopUnlockType::None;
    int32_t unlockValue = 0;
    // The mode decides where the entry is found and which artifact opens it. With stage index 4,
    // the normal mode asks for 604, the hard mode for 704 and the labyrinth for 1000904. Another
    // mode keeps the defaults: no route, no unlock condition and the hard icon.
    switch (modeType) {
        case GameModeType::Normal:
            routeType = AcquisitionRouteType::Normal;
            unlockType = ShopUnlockType::HasShopArtifact;
            unlockValue = boss.stageIndex + 600;
            icon = "items/others/icon-heart_secret_boss";
            break;
        case GameModeType::Hard:
            routeType = AcquisitionRouteType::Hard;
            unlockType = ShopUnlockType::HasShopArtifact;
            unlockValue = boss.stageIndex + 700;
            break;
        case GameModeType::Labyrinth:
            routeType = AcquisitionRouteType::Event;
            unlockType = ShopUnlockType::HasEventShopArtifact;
            unlockValue = boss.stageIndex + 1'000'900;
            break;
        default:
            break;
    }
    auto shop = MakeShop({SolvaneConst::shopIdSecretBossDefinition + index, ShopType::Other,
                          RewardType::SecretBossDefinition,
                          IdOf(RewardType::SecretBossDefinition, index), ShopResultType::GetReward},
                         {CurrencyType::SecretBossTicket, 1},
                         {MasterText::Get("shop-name-SecretBossDefinition"),
                          MasterText::Format("shop-desc-SecretBossDefinition",
                                             {TextArg(int64_t{boss.stageIndex} * 30 + 30)}),
                          icon});
    shop->isConsume = true;
    shop->hasConfirmation = true;
    shop->showHeldNum = true;
    shop->afterDeadShopType = AfterDeadShopType::Boss;
    shop->routeType = routeType;
    shop->unlockType = unlockType;
    shop->unlockValue = unlockValue;

    // The reward repeats the icon, name and description of the entry, so the boss reads the same
    // in the shop and wherever the reward is shown. This has to happen before the shop is moved
    // into the returned pair.
    auto reward = std::make_unique<GeneratedReward>();
    reward->key = "boss-definition-" + std::to_string(index);
    reward->rewardId = shop->rewardId;
    reward->rarityType = RarityType::Illusion;
    reward->rewardType = RewardType::SecretBossDefinition;
    reward->overrideIconKey = shop->overrideIconKey;
    reward->overrideName = shop->overrideName;
    reward->overrideDesc = shop->overrideDesc;
    return {std::move(shop), std::move(reward)};
}

// --- MasterManager ---

MasterManager::~MasterManager() {
    // Each global slot is cleared only if it still points at this manager. When a newer manager
    // has registered in the meantime, destroying the older one must not unregister the newer.
    if (Mgr::MasterOrNull() == this) Mgr::SetMaster(nullptr);
    if (MasterLookup::Get() == this) MasterLookup::Set(nullptr);
    if (MasterTables::playerTable() == &playerTable) MasterTables::SetPlayerTable(nullptr);
    if (MasterTables::monsterTable() == &monsterTable) MasterTables::SetMonsterTable(nullptr);
}

// Never fails: with nothing registered it returns an empty manager, created on the first such
// call, whose tables have no rows. Callers can therefore use the reference without a null check.
const MasterManager& MasterManager::Current() {
    if (const MasterManager* registered = Mgr::MasterOrNull()) return *registered;
    static const MasterManager empty;
    return empty;
}

namespace {

// Loads one table and turns a data fault into a logged text in errors, so that the remaining
// tables still get their turn. Only MasterDataError is handled; another exception passes through
// to the caller.
template <class T>
void LoadOne(T& table, std::string_view key, std::vector<std::string>& errors) {
    try {
        table = LoadTable<T>(key);
    } catch (const MasterDataError& e) {
        LogMasterDataError(e);
        errors.emplace_back(e.what());
        // Leaves an empty table behind after a fault, so that no rows from before the attempt stay
        // in use.
        table = T{};
    }
}

// The rows of a table as TableRowCounts reports them: nested tables count every row they hold.
template <class T>
int RowCount(const T& table) {
    // The general case for tables whose rows are all counted by Count. The overloads below are
    // preferred for the tables that keep rows elsewhere or nest them.
    return table.Count();
}
int RowCount(const DrawGachaRarityTable& table) {
    return static_cast<int>(table.weights.size());
}
// Adds the ordinary and the random rows of each player to the table's own. With 10 rows of its own
// and two players holding 3 + 2 and 4 + 1, the count is 20.
int RowCount(const SoldierAbilityTable& table) {
    int count = table.Count();
    for (const auto& each : table.playerIndex2abilities)
        count += static_cast<int>(each.rows.size() + each.randomRows.size());
    return count;
}
int RowCount(const SoldierLvLimitBreakTable& table) {
    int count = table.Count();
    for (const auto& each : table.playerIndex2eachTable) count += each.Count();
    return count;
}
int RowCount(const UniqueSoldierTemplateTable& table) {
    return static_cast<int>(table.masterId2templates.size() + table.sophieTemplates.size() +
                            table.initialSoldiers.size());
}

}  // namespace

// Loads each table named in SOLVANE_MASTER_TABLES and returns the faults found. It works once per
// manager: a second call returns an empty list at once, even if the first reported faults, so the
// caller has to keep the first result. Load does not call it and expects it to have run.
std::vector<std::string> MasterManager::LoadTables() {
    std::vector<std::string> errors;
    if (tablesLoaded_) return errors;
#define SOLVANE_LOAD_TABLE(Type, member, key) LoadOne(member, key, errors);
    SOLVANE_MASTER_TABLES(SOLVANE_LOAD_TABLE)
#undef SOLVANE_LOAD_TABLE
    tablesLoaded_ = true;
    return errors;
}

std::vector<std::pair<std::string, int>> MasterManager::TableRowCounts() const {
    std::vector<std::pair<std::string, int>> out;
// Expands to one line per table of the same list that LoadTables uses, so a table added to the
// list is loaded and counted without a change here. The pairs keep the order of the list.
#define SOLVANE_COUNT_ROWS(Type, member, key) out.emplace_back(std::string(key), RowCount(member));
    SOLVANE_MASTER_TABLES(SOLVANE_COUNT_ROWS)
#undef SOLVANE_COUNT_ROWS
    return out;
}

// Takes ownership and returns a plain pointer for the lists and the index. The pointer stays valid
// while generatedShops_ grows, because only the owning pointers move and not the entries. It ends
// when ClearDerivedState empties the list.
ShopMaster* MasterManager::NewShop(std::unique_ptr<ShopMaster> shop) {
    generatedShops_.push_back(std::move(shop));
    return generatedShops_.back().get();
}

// Shop ids are unique. A clash is a data fault: it is logged and the later entry left out, so
// that one bad row cannot stop the game from starting.
void MasterManager::AddShop(const ShopMaster* shop) {
    // emplace keeps the entry already stored under an id, so the order of the calls in Load
    // decides who wins a clash. The event entries, for example, are added before the rows of
    // shopTable.
    if (!shopId2master_.emplace(shop->shopId, shop).second) {
        std::string text = "duplicate shop id " + std::to_string(shop->shopId) + " (reward " +
                           std::to_string(shop->rewardId) + "): the later entry is left out";
        engine::Log::Error(text);
        loadErrors_.push_back(std::move(text));
    }
}

namespace {

// An event's own stage table, through the asset cache when the registry has one. An event
// without its own table has none (no error).
std::optional<StageTable> LoadEventStageTable(const std::string& key) {
    engine::JsonPtr doc;
    if (ResourceManager* res = Mgr::ResOrNull())
        doc = res->Loader().Load<engine::Json>(key, ResType::Mode);
    else if (engine::Assets::Exists(key))
        doc = engine::Assets::TryLoadData(key);
    if (!doc) return std::nullopt;
    try {
        StageTable table;
        const auto file = engine::Assets::Resolve(key);
        master_detail::ReadInto(table, *doc, file ? file->string() : key);
        table.OnLoaded();
        return table;
    } catch (const MasterDataError& e) {
        LogMasterDataError(e);
        return std::nullopt;
    }
}

}  // namespace

// Generates a shop entry and a reward for each boss marked as secret. What they need from the
// stage row is copied into them, so the stage table may be a temporary, as it is for the events.
void MasterManager::AddSecretBossDefinitions(const StageTable& stages, GameModeType modeType) {
    for (const auto& stage : stages.rows) {
        for (const auto& boss : stage.bosses) {
            if (!boss.isSecret) continue;
            auto [shop, reward] = SecretBossMasterCreator::Create(boss, modeType);
            // The plain pointers are taken before the two moves below. Afterwards the local owners
            // are null, while the objects themselves stay at the same address in the owning lists.
            secretBossDefinitionShopTable.push_back(shop.get());
            AddShop(shop.get());
            allRewards_.push_back(reward.get());
            generatedShops_.push_back(std::move(shop));
            generatedRewards_.push_back(std::move(reward));
        }
    }
}

// Rebuilds the derived data from the tables. The order matters: a step may use only what earlier
// steps have collected, and the indexes come after the lists they are made from. It can run again
// on the same manager, which drops the seasonal entries until the next UpdateSeasonShopData.
void MasterManager::Load() {
    ClearDerivedState();
    CollectTableRewards();
    CreateTableCaches();
    AddEventEntries();
    // Runs after AddEventEntries because that step adds the gem and ticket of each event to
    // allCurrencies. Done earlier, those currencies would be missing from the reward index.
    for (const CurrencyMaster* c : allCurrencies) allRewards_.push_back(c);
    for (const auto& row : shopTable.rows) AddShop(&row);
    AddArtifactShop();
    AddCharacterShops();
    AddQuestAutoShops();
    AddSecretBossShops();
    AddSeasonRewards();
    // Copies allArtifacts, so it has to follow AddEventEntries, which adds the shop artifacts of
    // the events to that list.
    CollectEquipments();
    // Has to follow the steps that append to allRewards_; a reward added later could not be found
    // by its id.
    IndexRewards();
    cookingTable.Setup();
    powerUpTable.Setup();
    attributionMatrix.Setup();
    CreateSortMasters();
    // Comes last, so that code using the global look-ups gets this manager only once its indexes
    // are complete.
    Register();
}

// Drops what an earlier Load or UpdateSeasonShopData made. The generated rows and entries are
// freed here, so the lists and indexes pointing at them are emptied in the same step. The shop
// lists inside the events are not touched; AddEventEntries clears those before refilling them.
void MasterManager::ClearDerivedState() {
    loadErrors_.clear();
    generatedRewards_.clear();
    generatedShops_.clear();
    seasonalShops_.clear();
    allRewards_.clear();
    rewardId2reward_.clear();
    allArtifacts.clear();
    shopId2master_.clear();
    chestArtifacts.clear();
    allCurrencies.clear();
    shopArtifactShopTable.clear();
    characterUnlockShopTable.clear();
    characterLockShopTable.clear();
    questAutoShopTable.clear();
    secretBossDefinitionShopTable.clear();
    seasonalShopIndex2ShopMasters.clear();
    shopId2SeasonShopItem.clear();
}

// The rows of the designer tables that are rewards, artifacts and currencies.
void MasterManager::CollectTableRewards() {
    AppendRows(allRewards_, materialTable);
    AppendRows(allRewards_, equipTable);
    AppendRows(allRewards_, artifactTable);
    AppendRows(allRewards_, eventArtifactTable);
    AppendRows(allRewards_, chestSampleTable);
    AppendRows(allRewards_, otherRewardTable);
    AppendRows(allRewards_, shopArtifactTable);
    AppendRows(allRewards_, randomAbilityTable);
    AppendRows(allRewards_, resetAbilityTable);
    AppendRows(allRewards_, newCharacterTable);
    AppendRows(allRewards_, potionTable);
    AppendRows(allRewards_, uniqueSoldierInheritanceStatus);
    AppendRows(allRewards_, uniqueSoldierInheritanceAbility);
    AppendRows(allRewards_, unlockFormingTable);
    // Only the rows kept per player are added from this table and from the level limit-break table
    // below. The soldier ability table's own rows enter allEquipments in CollectEquipments
    // instead.
    for (const auto& each : soldierAbilityTable.playerIndex2abilities) {
        for (const auto& row : each.rows) allRewards_.push_back(&row);
        for (const auto& row : each.randomRows) allRewards_.push_back(&row);
    }
    for (const auto& each : soldierLvLimitBreakTable.playerIndex2eachTable)
        for (const auto& row : each.rows) allRewards_.push_back(&row);
    AppendRows(allRewards_, uniqueSoldierAbilityTable);

    // allArtifacts holds the chest, shop and event artifacts, while chestArtifacts leaves out the
    // shop ones. The shop artifacts of the single events join allArtifacts later, in
    // AddEventEntries.
    for (const auto& row : artifactTable.rows) allArtifacts.push_back(&row);
    for (const auto& row : shopArtifactTable.rows) allArtifacts.push_back(&row);
    for (const auto& row : eventArtifactTable.rows) allArtifacts.push_back(&row);
    for (const auto& row : artifactTable.rows) chestArtifacts.push_back(&row);
    for (const auto& row : eventArtifactTable.rows) chestArtifacts.push_back(&row);
    for (const auto& row : currency.rows) allCurrencies.push_back(&row);
}

void MasterManager::CreateTableCaches() {
    monsterTable.CreateCache();
    normalMissions.CreateCache();
    playerTable.CreateCache();
    abilityTypeMasterTable.CreateCache();
    achievementTable.CreateCache();
    shopTable.CreateCache();
}

// The events: their currencies, shop artifacts and shop entries.
void MasterManager::AddEventEntries() {
    // Looked up once and shared by the events with a secret boss. It is null when the shop table
    // has no such row, and those events then simply go without the ticket.
    const ShopMaster* secretBossTicket = shopTable.Find(SolvaneConst::shopIdSecretBossTicket);
    for (auto& event : gameEventTable.rows) {
        // The list lives in the event row and survives ClearDerivedState, so it is emptied here.
        // Otherwise a second Load would keep pointers to entries that are already freed.
        event.eventShopMasters.clear();
        auto* gem = NewReward<CurrencyMaster>();
        gem->key = "event-gem-" + std::to_string(event.eventId);
        // FindCurrencyById rebuilds this id from the currency type plus 100 and the event id. The
        // reward type of an event currency must therefore have a value 100 above that of its
        // currency type.
        gem->rewardId = IdOf(RewardType::EventGem, event.eventId);
        gem->rarityType = RarityType::Useful;
        gem->rewardType = RewardType::EventGem;
        auto* ticket = NewReward<CurrencyMaster>();
        ticket->key = "event-ticket-" + std::to_string(event.eventId);
        ticket->rewardId = IdOf(RewardType::EventTicket, event.eventId);
        ticket->rarityType = RarityType::Legend;
        ticket->rewardType = RewardType::EventTicket;
        // The two currencies go only into allCurrencies here. Load copies that list into
        // allRewards_ afterwards, so adding them to both now would report each as a duplicate
        // reward id.
        allCurrencies.push_back(gem);
        allCurrencies.push_back(ticket);

        for (const auto& artifact : event.shopArtifacts) {
            allRewards_.push_back(&artifact);
            allArtifacts.push_back(&artifact);
        }
        if (event.hasShop) {
            // Sells the event's ticket for 100 Dia. The events are spaced 1000 ids apart, so event
            // 3 gets the base id plus 3000. The ticket's id and types are set before its name,
            // description and icon are read.
            ShopMaster* shop = NewShop(MakeShop(
                {SolvaneConst::ShopIdEventShopOther + event.eventId * 1000, ShopType::None,
                 RewardType::EventTicket, ticket->rewardId, ShopResultType::GetReward},
                {CurrencyType::Dia, 100}, {ticket->name(), ticket->desc(), ticket->iconKey()}));
            shop->isConsume = true;
            shop->hasConfirmation = true;
            shop->eventId = event.eventId;
            event.eventShopMasters.push_back(shop);
            AddShop(shop);
        }
        // The order of these steps is the order of the event's list: the ticket entry, the shop
        // rows of this event, the secret-boss ticket, then the artifacts. The rows are only listed
        // here; Load indexes them by shop id.
        for (const auto& row : shopTable.rows)
            if (row.eventId == event.eventId) event.eventShopMasters.push_back(&row);
        if (event.hasSecretBoss && secretBossTicket)
            event.eventShopMasters.push_back(secretBossTicket);
        for (const auto& artifact : event.shopArtifacts) {
            // An artifact priced in Money gets no shop entry. It has already been added to the
            // rewards and artifacts above, so it can still be found by its id.
            if (artifact.priceType == CurrencyType::Money) continue;
            ShopMaster* shop = NewShop(
                MakeShop({SolvaneConst::ShopIdEventShopArtifact + artifact.rewardId % 100'000,
                          ShopType::None, RewardType::Artifact, artifact.rewardId,
                          ShopResultType::LevelAndEffect},
                         {artifact.priceType, artifact.price},
                         {artifact.name(), std::nullopt, artifact.iconKey()}));
            shop->isConsume = true;
            // Only prices in event gems or event tickets follow the price rule. With another
            // currency the fixed price passed to MakeShop stays in force.
            if (artifact.priceType == CurrencyType::EventGem ||
                artifact.priceType == CurrencyType::EventTicket)
                shop->CalcOverridePrice = RewardLogic::CalcShopArtifactPrice;
            shop->costBase = artifact.costBase;
            shop->costCoefficient = artifact.costCoefficient;
            shop->eventId = event.eventId;
            shop->unlockFlag = artifact.unlockFlag;
            shop->unlockType = artifact.unlockType;
            shop->unlockValue = artifact.unlockValue;
            event.eventShopMasters.push_back(shop);
            AddShop(shop);
        }
    }
}

// The artifact shop: one entry per shop artifact, priced by how many are held.
void MasterManager::AddArtifactShop() {
    for (const auto& row : shopArtifactTable.rows) {
        // The quest-time ability is handled apart: its entry costs gems and is listed for both
        // routes, even if the row names the hard route. That is why hard is false for it.
        const bool questTime = row.abilityType == static_cast<AbilityType>(600);
        const bool hard = !questTime && row.routeType == AcquisitionRouteType::Hard;
        ShopMaster* shop = NewShop(
            MakeShop({SolvaneConst::ShopIdShopArtifact + row.rewardId % 1000, ShopType::Func,
                      RewardType::Artifact, row.rewardId, ShopResultType::LevelAndEffect},
                     {hard ? CurrencyType::Emerald : CurrencyType::Gem, -1},
                     {row.name(), std::nullopt, row.iconKey()}));
        shop->isConsume = true;
        shop->CalcOverridePrice = RewardLogic::CalcShopArtifactPrice;
        shop->costBase = row.costBase;
        shop->costCoefficient = row.costCoefficient;
        if (questTime) {
            shop->afterDeadShopType = AfterDeadShopType::Quest;
            shop->routeType = AcquisitionRouteType::NormalOrHard;
        } else {
            shop->afterDeadShopType = hard ? AfterDeadShopType::Emerald : AfterDeadShopType::Func;
            shop->routeType = hard ? AcquisitionRouteType::Hard : AcquisitionRouteType::Normal;
            const auto ability = ToInt(row.abilityType);
            // These two move to the boss page shown after a defeat. Currency and route stay as
            // chosen above, so a hard-route one still costs emeralds.
            if (ability == 1200 || ability == 1201) {  // the two secret-boss abilities
                shop->shopType = ShopType::AfterDead;
                shop->afterDeadShopType = AfterDeadShopType::Boss;
            }
        }
        shop->unlockFlag = row.unlockFlag;
        shop->unlockType = row.unlockType;
        shop->unlockValue = row.unlockValue;
        shopArtifactShopTable.push_back(shop);
        AddShop(shop);
    }
}

// Character unlock and lock entries, each with its generated reward.
void MasterManager::AddCharacterShops() {
    for (const auto& chara : playerTable.rows) {
        if (!chara.HasShopMaster()) continue;
        const std::string name = chara.name();
        const std::string rarityName = RarityTypeExtensions::LocalizedName(chara.rarity);
        // The value -1 stands for a character that needs no flag.
        const FlagType flag =
            chara.HasRequireFlag() ? chara.requiredFlagType : static_cast<FlagType>(-1);
        const bool hard = chara.routeType == AcquisitionRouteType::Hard;
        // An event id of -1 marks a character that belongs to no event. For the unlock entry the
        // event goes before the route: an event character costs event gems even when its route is
        // the hard one.
        const bool forEvent = chara.eventId != -1;

        ShopMaster* unlock = NewShop(MakeShop(
            {SolvaneConst::shopIdUnlockCharacter + chara.index, ShopType::Other,
             RewardType::CharacterUnlock, IdOf(RewardType::CharacterUnlock, chara.index),
             ShopResultType::GetReward},
            {forEvent ? CurrencyType::EventGem : (hard ? CurrencyType::Emerald : CurrencyType::Gem),
             chara.unlockPrice},
            {MasterText::Format("shop-name-charaunlock", {TextArg(name)}),
             MasterText::Format("shop-desc-charaunlock", {TextArg(name), TextArg(rarityName)}),
             chara.iconKey()}));
        unlock->hasConfirmation = true;
        unlock->afterDeadShopType = AfterDeadShopType::Solder;
        unlock->eventId = chara.eventId;
        unlock->unlockFlag = flag;
        unlock->routeType =
            !forEvent && hard ? AcquisitionRouteType::Hard : AcquisitionRouteType::NormalOrHard;
        if (!forEvent) {
            characterUnlockShopTable.push_back(unlock);
        } else {
            for (auto& event : gameEventTable.rows) {
                if (event.eventId != chara.eventId) continue;
                // Event characters go to the front of their event's list, ahead of the ticket
                // entry, and not into characterUnlockShopTable. Of two characters in one event,
                // the later row ends up first. If no event has the id, the entry is still indexed
                // by AddShop but appears in no list.
                event.eventShopMasters.insert(event.eventShopMasters.begin(), unlock);
                break;
            }
        }
        AddShop(unlock);
        AddCharacterReward(*unlock, "player-unlock-" + chara.key, chara);

        // The lock entry has a fixed price of 100 and looks only at the route, not at the event. A
        // hard-route event character is thus unlocked for event gems and locked for 100 emeralds.
        ShopMaster* lock = NewShop(MakeShop(
            {SolvaneConst::shopIdLockCharacter + chara.index, ShopType::None,
             RewardType::CharacterLock, IdOf(RewardType::CharacterLock, chara.index),
             ShopResultType::GetReward},
            {hard ? CurrencyType::Emerald : CurrencyType::Gem, 100},
            {MasterText::Format("shop-name-charalock", {TextArg(name)}),
             MasterText::Format("shop-desc-charalock", {TextArg(name), TextArg(rarityName)}),
             chara.iconKey()}));
        lock->hasConfirmation = true;
        lock->afterDeadShopType = AfterDeadShopType::Solder;
        lock->routeType = AcquisitionRouteType::NormalOrHard;
        lock->unlockFlag = flag;
        characterLockShopTable.push_back(lock);
        AddCharacterReward(*lock, "player-lock-" + chara.key, chara);
        AddShop(lock);
    }
}

// Adds the reward that a character entry hands out. Id and type are taken from the entry, so the
// two cannot drift apart; rarity and icon come from the character. It is called for the unlock and
// the lock entry with different key prefixes, which keeps their keys distinct.
void MasterManager::AddCharacterReward(const ShopMaster& shop, std::string key,
                                       const PlayerParamMaster& chara) {
    auto* reward = NewReward<GeneratedReward>();
    reward->key = std::move(key);
    reward->rewardId = shop.rewardId;
    reward->rarityType = chara.rarity;
    reward->rewardType = shop.rewardType;
    reward->overrideIconKey = chara.iconKey();
    allRewards_.push_back(reward);
}

// The automatic quests, each with its generated reward.
void MasterManager::AddQuestAutoShops() {
    for (const auto& quest : questTable.rows) {
        const std::string questName = MasterText::Get(quest.nameKey());
        // Worked out first because it serves three times: as the id of the entry, in its icon key
        // and, as plain text, as the key of the reward.
        const int32_t shopId = SolvaneConst::shopIdQuestAuto + quest.questId;
        ShopMaster* shop = NewShop(
            MakeShop({shopId, ShopType::Other, RewardType::QuestAuto,
                      IdOf(RewardType::QuestAuto, quest.questId), ShopResultType::GetReward},
                     {CurrencyType::Gem, quest.price},
                     {MasterText::Format("shop-name-questauto", {TextArg(questName)}),
                      MasterText::Format("shop-desc-questauto", {TextArg(questName)}),
                      "shop/icon-" + std::to_string(shopId)}));
        shop->hasConfirmation = true;
        shop->afterDeadShopType = AfterDeadShopType::Quest;
        shop->routeType = AcquisitionRouteType::NormalOrHard;
        // The entry opens under the condition by which the quest itself is found, so both the type
        // and the value are passed on from the quest row.
        shop->unlockType = quest.foundType;
        shop->unlockValue = quest.foundValue;
        questAutoShopTable.push_back(shop);
        AddShop(shop);
        auto* reward = NewReward<GeneratedReward>();
        reward->key = std::to_string(shop->shopId);
        reward->rewardId = shop->rewardId;
        reward->rarityType = RarityType::Rare;
        reward->rewardType = RewardType::QuestAuto;
        reward->overrideIconKey = shop->overrideIconKey;
        reward->overrideName = shop->overrideName;
        reward->overrideDesc = shop->overrideDesc;
        allRewards_.push_back(reward);
    }
}

// Secret-boss definitions of the normal, hard and event stages.
void MasterManager::AddSecretBossShops() {
    AddSecretBossDefinitions(stageTable, GameModeType::Normal);
    AddSecretBossDefinitions(stageTable_hard, GameModeType::Hard);
    for (const auto& event : gameEventTable.rows) {
        if (!event.hasSecretBoss) continue;
        // Every event's bosses are made with the mode of the event at position 1 (the id scheme
        // saved data keys rely on); without that row there is no mode to make them with.
        const GameEventMaster* modeRow = gameEventTable.At(1);
        if (!modeRow) {
            engine::Log::WarningF(
                "event {}: the event table has no second row, its secret bosses get no definitions",
                event.eventId);
            continue;
        }
        const std::string key = "master/" + event.stageTablePath();
        std::optional<StageTable> stages = LoadEventStageTable(key);
        if (!stages) continue;
        AddSecretBossDefinitions(*stages, modeRow->gameModeType);
    }
}

// The season pass and progress rewards.
void MasterManager::AddSeasonRewards() {
    for (int i = 0; i < 100; ++i) {
        auto* pass = NewReward<SeasonPassMaster>();
        pass->key = "season_pass_" + std::to_string(i);
        pass->rewardId = IdOf(RewardType::SeasonPass, i);
        pass->rarityType = RarityType::Illusion;
        pass->rewardType = RewardType::SeasonPass;
        allRewards_.push_back(pass);
        auto* progress = NewReward<SeasonProgressMaster>();
        progress->key = "season_progress_" + std::to_string(i);
        progress->rewardId = IdOf(RewardType::SeasonProgress, i);
        progress->rarityType = RarityType::Legend;
        progress->rewardType = RewardType::SeasonProgress;
        allRewards_.push_back(progress);
    }
}

void MasterManager::CollectEquipments() {
    // assign replaces the old content, which is why ClearDerivedState does not need to empty this
    // list.
    allEquipments.assign(allArtifacts.begin(), allArtifacts.end());
    for (const auto& row : equipTable.rows) allEquipments.push_back(&row);
    for (const auto& row : soldierAbilityTable.rows) allEquipments.push_back(&row);
    for (const auto& row : uniqueSoldierAbilityTable.rows) allEquipments.push_back(&row);
}

// Reward ids are unique; a clash is logged and the later row left out of the index.
void MasterManager::IndexRewards() {
    for (const RewardBase* reward : allRewards_) {
        // The first row with an id stays in the index. A later one is reported in loadErrors_ but
        // remains in allRewards_, so walking that list can meet an id twice.
        if (rewardId2reward_.emplace(reward->rewardId, reward).second) continue;
        std::string text = std::to_string(reward->rewardId) + ", " + reward->name();
        engine::Log::Error(text);
        loadErrors_.push_back("duplicate reward id " + text);
    }
}

// Fills the four global slots that the destructor checks. A manager registered before is replaced
// but not destroyed, since the slots do not own it.
void MasterManager::Register() {
    Mgr::SetMaster(this);
    MasterLookup::Set(this);
    MasterTables::SetPlayerTable(&playerTable);
    MasterTables::SetMonsterTable(&monsterTable);
}

// Replaces the seasonal shops with those of a server reply. Load must have run, because the items
// are matched against the reward index. Pointers to the former seasonal entries are invalid after
// the call, so callers must fetch them anew through the index or the lists.
void MasterManager::UpdateSeasonShopData(const ServerSeasonalShopData& shopData) {
    // Check the whole reply before touching the current entries, so that a bad reply cannot leave
    // the seasonal shops half replaced.
    std::vector<std::unique_ptr<ShopMaster>> made;
    std::vector<std::pair<int32_t, std::vector<const ShopMaster*>>> lists;
    // Points into shopData, which is enough because the items are copied into the manager before
    // the call ends.
    std::vector<std::pair<int32_t, const OneServerSeasonalShopItemData*>> items;
    std::unordered_map<int32_t, bool> seen;
    for (const auto& seasonShop : shopData.shops) {
        // Each shop of the reply gets its list before its items are looked at, so a shop whose
        // items are all skipped still appears, with an empty list.
        lists.emplace_back(seasonShop.seasonShopIndex, std::vector<const ShopMaster*>{});
        for (const auto& item : seasonShop.shopItems) {
            const RewardBase* reward = FindRewardById(item.rewardId);
            if (!reward) continue;
            // Shop 2 with item 5 gives the base id plus 2005. The remainders keep the parts in
            // their digits, so shop 102 would produce the same ids as shop 2; the check below
            // catches that.
            const int32_t shopId = SolvaneConst::shopIdSeasonal +
                                   (seasonShop.seasonShopIndex % 100) * 1000 +
                                   item.itemIndex % 1000;
            const bool add = item.CostCoefficientType() == CoefficientType::Add;
            const bool multiply = item.CostCoefficientType() == CoefficientType::Multiply;
            if (!add && !multiply) {
                // With no price rule the entry would sell at -1: it is not offered.
                engine::Log::Error("未実装の計算タイプです");
                continue;
            }
            // An id is refused if this reply has used it already or if an entry outside the
            // seasonal shops owns it. An id known as seasonal is allowed, since the current
            // seasonal entries are about to be replaced.
            if (seen.count(shopId) ||
                (shopId2master_.count(shopId) && !shopId2SeasonShopItem.count(shopId))) {
                engine::Log::ErrorF(
                    "seasonal shop {}: item {} gives shop id {}, which is taken; it is skipped",
                    seasonShop.seasonShopIndex, item.itemIndex, shopId);
                continue;
            }
            seen[shopId] = true;
            const int32_t value = item.rewardValue;
            std::string name = item.overrideName
                                   ? item.overrideName->GetLocalizeFormat({std::to_string(value)})
                                   : "";
            std::string desc = item.overrideDesc
                                   ? item.overrideDesc->GetLocalizeFormat({std::to_string(value)})
                                   : "";
            auto shop = MakeShop(
                {shopId, ShopType::Seasonal, static_cast<RewardType>(item.rewardId / kTypeDigits),
                 item.rewardId, ShopResultType::GetReward},
                {seasonShop.PriceType(), -1},
                {engine::IsBlank(name) ? reward->name() : name,
                 engine::IsBlank(desc) ? reward->GetDesc(0) : desc, reward->iconKey()});
            shop->value = value;
            shop->isConsume = true;
            shop->CalcOverridePrice = add ? RewardLogic::CalcShopSeasonalAddPrice
                                          : RewardLogic::CalcShopSeasonalMultiplyPrice;
            shop->costBase = item.costBase;
            // The coefficient is stored as a whole number of hundredths: 1.25 becomes 125 and 0.5
            // becomes 50. Anything finer is cut off, not rounded.
            shop->costCoefficient = static_cast<int32_t>(std::trunc(item.costCoefficient * 100.0f));
            shop->routeType = AcquisitionRouteType::None;
            shop->eventId = seasonShop.eventId;
            shop->unlockValue = -1;
            lists.back().second.push_back(shop.get());
            items.emplace_back(shopId, &item);
            made.push_back(std::move(shop));
        }
    }

    // From here on the current state changes. The old ids are removed first, while seasonalShops_
    // still owns the entries, because the loop reads the id from each of them.
    for (const auto& [index, list] : seasonalShopIndex2ShopMasters)
        for (const ShopMaster* shop : list) shopId2master_.erase(shop->shopId);
    seasonalShopIndex2ShopMasters.clear();
    for (auto& [index, list] : lists) seasonalShopIndex2ShopMasters[index] = std::move(list);
    // Stores a copy of the item, so the look-up stays usable after the reply is gone.
    for (const auto& [shopId, item] : items) shopId2SeasonShopItem[shopId] = *item;
    for (const auto& shop : made) shopId2master_[shop->shopId] = shop.get();
    // Must come last: the assignment frees the old entries, which the loop above still needs.
    seasonalShops_ = std::move(made);
}

const RewardBase* MasterManager::FindRewardById(int32_t rewardId) const {
    auto it = rewardId2reward_.find(rewardId);
    return it == rewardId2reward_.end() ? nullptr : it->second;
}

// Sets found in either case; it is null when the result is false.
bool MasterManager::TryGetReward(int32_t rewardId, const RewardBase*& found) const {
    found = FindRewardById(rewardId);
    return found != nullptr;
}

const CurrencyMaster* MasterManager::FindCurrencyById(CurrencyType currencyType,
                                                      int32_t eventId) const {
    const bool perEvent =
        currencyType == CurrencyType::EventGem || currencyType == CurrencyType::EventTicket;
    // Only event gems and event tickets carry the event id. For other currencies eventId is
    // ignored: type value 3 gives 103 * kTypeDigits whatever the event, while an event currency of
    // event 7 ends in 7.
    const int32_t id = (ToInt(currencyType) + 100) * kTypeDigits + (perEvent ? eventId : 0);
    for (const CurrencyMaster* c : allCurrencies)
        if (c->rewardId == id) return c;
    return nullptr;
}

const ShopMaster* MasterManager::GetShopMaster(int32_t shopId) const {
    auto it = shopId2master_.find(shopId);
    return it == shopId2master_.end() ? nullptr : it->second;
}

const TimeAttackRewardTable& MasterManager::GetTimeAttackRewardTable(
    AcquisitionRouteType routeType) const {
    // Only the hard route has a table of its own; other values, None and Event included, get the
    // normal one. GetStageTable chooses in the same way.
    return routeType == AcquisitionRouteType::Hard ? timeAttackRewardTable_hard
                                                   : timeAttackRewardTable;
}

const StageTable& MasterManager::GetStageTable(AcquisitionRouteType routeType) const {
    return routeType == AcquisitionRouteType::Hard ? stageTable_hard : stageTable;
}

int MasterManager::VisibleTotalCountOfChestArtifacts() const {
    // Zero means not counted yet. The first call after chestArtifacts is filled counts once and
    // keeps the number; while the count is zero, each call counts again.
    if (visibleChestArtifactCount_ == 0) {
        visibleChestArtifactCount_ = static_cast<int>(std::count_if(
            chestArtifacts.begin(), chestArtifacts.end(), [](const ArtifactMaster* a) {
                return a->visibleType == ItemVisibleType::AlwaysVisible;
            }));
    }
    return visibleChestArtifactCount_;
}

const std::vector<const ChestSampleMaster*>& MasterManager::sortedChestSampleMasters() const {
    return sortedChestSampleMasters_;
}

void MasterManager::CreateSortMasters() {
    sortedChestSampleMasters_.clear();
    for (const auto& row : chestSampleTable.rows) sortedChestSampleMasters_.push_back(&row);
    // A stable sort keeps rows with the same order value in the sequence of the table, so the
    // result does not vary between runs.
    std::stable_sort(
        sortedChestSampleMasters_.begin(), sortedChestSampleMasters_.end(),
        [](const ChestSampleMaster* a, const ChestSampleMaster* b) { return a->order < b->order; });
}

void MasterManager::Log(int32_t rewardId) const {
    // typeid on the dereferenced row gives its actual class, not RewardBase, so the log shows what
    // kind of reward the id stands for. An unknown id logs nothing.
    if (const RewardBase* row = FindRewardById(rewardId))
        engine::Log::Info(Demangled(typeid(*row)));
}

const GameEventMaster* MasterManager::FindGameEvent(int32_t eventId) const {
    return gameEventTable.Find(eventId);
}
// The position counts rows from 0 and is not an event id; FindGameEvent searches by id.
const GameEventMaster* MasterManager::GameEventAt(int32_t position) const {
    return gameEventTable.At(position);
}
const ShopArtifactMaster* MasterManager::FindShopArtifactByRewardId(int32_t rewardId) const {
    return shopArtifactTable.FindByRewardId(rewardId);
}
const AbilityTypeMaster* MasterManager::FindAbilityType(AbilityType type) const {
    return abilityTypeMasterTable.Get(type);
}
std::string MasterManager::SkillName(int32_t skillIndex) const {
    const SkillMaster* skill = skillTable.Find(skillIndex);
    // A missing skill gives the empty text instead of a fault, as IMasterLookup promises.
    // PlayerName below does the same for a position without a row.
    return skill ? skill->nameLocal() : std::string();
}
std::string MasterManager::PlayerName(int32_t position) const {
    const PlayerParamMaster* row = playerTable.At(position);
    return row ? row->name() : std::string();
}
const SoldierAbilityMaster* MasterManager::FindGeneralSoldierAbility(int32_t rewardId) const {
    return soldierAbilityTable.FindGeneral(rewardId);
}
const StageMaster* MasterManager::NormalStageAt(int32_t position) const {
    return stageTable.At(position);
}
const PowerUpMaster* MasterManager::PowerUpAt(int32_t position) const {
    return powerUpTable.At(position);
}

}  // namespace solvane
