#include "masterdata/MasterManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <typeinfo>

#include <cxxabi.h>

#include "app/ResourceManager.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "foundation/LocalizationManager.h"
#include "foundation/Mgr.h"
#include "foundation/RewardLogic.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/MasterTables.h"
#include "masterdata/MasterText.h"
#include "masterdata/PlayerRecords.h"
#include "masterdata/SeasonalShopPrices.h"

namespace solvane {
namespace {

// A generated reward with no row class of its own.
class GeneratedReward : public RewardBase {};

constexpr int32_t kTypeDigits = RewardLogic::TypeDigits;

int32_t IdOf(RewardType type, int32_t index) {
    return ToInt(type) * kTypeDigits + index;
}

BigInteger ShopArtifactPrice(const ShopMaster& shop) {
    const IPlayerRecords* records = PlayerRecords::Get();
    const auto held = records ? static_cast<int32_t>(records->GetSize(shop.rewardId)) : 0;
    return BigInteger(RewardLogic::LinearGrowthPrice(shop.costBase, shop.costCoefficient, held));
}

BigInteger SeasonalAddPrice(const ShopMaster& shop) {
    return BigInteger(RewardLogic::LinearGrowthPrice(shop.costBase, shop.costCoefficient,
                                                     SeasonalShopPrices::BoughtCount(shop.shopId)));
}

BigInteger SeasonalMultiplyPrice(const ShopMaster& shop) {
    return BigInteger(RewardLogic::MultiplyGrowthPrice(
        shop.costBase, shop.costCoefficient, SeasonalShopPrices::BoughtCount(shop.shopId)));
}

// The title data's text in the language in use ("ja" for any code but "en" and "ko"), with its
// "{0}" filled in; the empty text when the record has no Japanese text.
std::string LocalizeFormat(const ServerLocalizationData& text, int32_t value) {
    if (!text.ja || text.ja->empty()) return {};
    std::string lang;
    if (const auto* local = Mgr::LocalOrNull()) lang = local->usingLangCode();
    const std::optional<std::string>* chosen = &text.ja;
    if (lang == "en")
        chosen = &text.en;
    else if (lang == "ko")
        chosen = &text.ko;
    std::string out = chosen->value_or("");
    const std::string arg = std::to_string(value);
    for (std::size_t at = out.find("{0}"); at != std::string::npos;
         at = out.find("{0}", at + arg.size()))
        out.replace(at, 3, arg);
    return out;
}

bool IsBlank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    std::free(name);
    const auto colon = out.rfind("::");
    return colon == std::string::npos ? out : out.substr(colon + 2);
}

template <class Table>
void AppendRows(std::vector<const RewardBase*>& out, const Table& table) {
    for (const auto& row : table.rows) out.push_back(&row);
}

}  // namespace

// --- SecretBossMasterCreator ---

int32_t SecretBossMasterCreator::DungeonAndStageIndex(GameModeType modeType, int32_t stageIndex) {
    return (900 + ToInt(modeType)) * 1000 + stageIndex;
}

std::pair<std::unique_ptr<ShopMaster>, std::unique_ptr<RewardBase>> SecretBossMasterCreator::Create(
    const StageBossMaster& boss, GameModeType modeType) {
    const int32_t index = DungeonAndStageIndex(modeType, boss.stageIndex);
    auto shop = std::make_unique<ShopMaster>();
    shop->shopId = SolvaneConst::shopIdSecretBossDefinition + index;
    shop->shopType = ShopType::Other;
    shop->rewardType = RewardType::SecretBossDefinition;
    shop->rewardId = IdOf(RewardType::SecretBossDefinition, index);
    shop->value = 1;
    shop->isConsume = true;
    shop->priceType = CurrencyType::SecretBossTicket;
    shop->price = 1;
    shop->hasConfirmation = true;
    shop->showHeldNum = true;
    shop->afterDeadShopType = AfterDeadShopType::Boss;
    shop->resultType = ShopResultType::GetReward;
    std::string icon = "items/others/icon-heart_secret_boss_hard";
    switch (modeType) {
        case GameModeType::Normal:
            shop->routeType = AcquisitionRouteType::Normal;
            shop->unlockType = ShopUnlockType::HasShopArtifact;
            shop->unlockValue = boss.stageIndex + 600;
            icon = "items/others/icon-heart_secret_boss";
            break;
        case GameModeType::Hard:
            shop->routeType = AcquisitionRouteType::Hard;
            shop->unlockType = ShopUnlockType::HasShopArtifact;
            shop->unlockValue = boss.stageIndex + 700;
            break;
        case GameModeType::Labyrinth:
            shop->routeType = AcquisitionRouteType::Event;
            shop->unlockType = ShopUnlockType::HasEventShopArtifact;
            shop->unlockValue = boss.stageIndex + 1'000'900;
            break;
        default:
            shop->routeType = AcquisitionRouteType::None;
            shop->unlockType = ShopUnlockType::None;
            shop->unlockValue = 0;
            break;
    }
    shop->overrideName = MasterText::Get("shop-name-SecretBossDefinition");
    shop->overrideDesc = MasterText::Format("shop-desc-SecretBossDefinition",
                                            {TextArg(int64_t{boss.stageIndex} * 30 + 30)});
    shop->overrideIconKey = icon;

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
    if (Mgr::MasterOrNull() == this) Mgr::SetMaster(nullptr);
    if (MasterLookup::Get() == this) MasterLookup::Set(nullptr);
    if (MasterTables::playerTable() == &playerTable) MasterTables::SetPlayerTable(nullptr);
    if (MasterTables::monsterTable() == &monsterTable) MasterTables::SetMonsterTable(nullptr);
}

const MasterManager& MasterManager::Current() {
    if (const MasterManager* registered = Mgr::MasterOrNull()) return *registered;
    static const MasterManager empty;
    return empty;
}

namespace {

template <class T>
void LoadOne(T& table, std::string_view key, std::vector<std::string>& errors) {
    try {
        table = LoadTable<T>(key);
    } catch (const MasterDataError& e) {
        LogMasterDataError(e);
        errors.emplace_back(e.what());
        table = T{};
    }
}

}  // namespace

std::vector<std::string> MasterManager::LoadTables() {
    std::vector<std::string> errors;
    if (tablesLoaded_) return errors;
    LoadOne(playerTable, PlayerParamTable::AssetKey, errors);
    LoadOne(uniquePlayerTable, UniquePlayerParamTable::AssetKey, errors);
    LoadOne(monsterTable, MonsterParamTable::AssetKey, errors);
    LoadOne(attributionMatrix, AttributionMatrix::AssetKey, errors);
    LoadOne(stageTable, StageTable::AssetKey, errors);
    LoadOne(stageTable_hard, StageTable::HardAssetKey, errors);
    LoadOne(drawGachaRarityTable, DrawGachaRarityTable::AssetKey, errors);
    LoadOne(materialTable, MaterialTable::AssetKey, errors);
    LoadOne(equipTable, EquipTable::AssetKey, errors);
    LoadOne(artifactTable, ArtifactTable::AssetKey, errors);
    LoadOne(soldierAbilityTable, SoldierAbilityTable::AssetKey, errors);
    LoadOne(eventArtifactTable, EventArtifactTable::AssetKey, errors);
    LoadOne(chestSampleTable, ChestSampleTable::AssetKey, errors);
    LoadOne(epicSampleTable, EpicSampleTable::AssetKey, errors);
    LoadOne(adsTreasureTable, AdsTreasureTable::AssetKey, errors);
    LoadOne(rouletteSampleTable, RouletteSampleTable::AssetKey, errors);
    LoadOne(rouletteRaritySampleTable, RouletteRaritySampleTable::AssetKey, errors);
    LoadOne(shopArtifactTable, ShopArtifactTable::AssetKey, errors);
    LoadOne(timeAttackRewardTable, TimeAttackRewardTable::AssetKey, errors);
    LoadOne(timeAttackRewardTable_hard, TimeAttackRewardTable::HardAssetKey, errors);
    LoadOne(redrawGachaSampleTable, RedrawGachaSampleTable::AssetKey, errors);
    LoadOne(cookingTable, CookingTable::AssetKey, errors);
    LoadOne(questTable, QuestTable::AssetKey, errors);
    LoadOne(skillTable, SkillTable::AssetKey, errors);
    LoadOne(powerUpTable, PowerUpTable::AssetKey, errors);
    LoadOne(shopTable, ShopTable::AssetKey, errors);
    LoadOne(mainGoalTable, MainGoalTable::AssetKey, errors);
    LoadOne(currency, CurrencyTable::AssetKey, errors);
    LoadOne(otherRewardTable, OtherRewardTable::AssetKey, errors);
    LoadOne(dailyMissions, DailyMissionTable::AssetKey, errors);
    LoadOne(normalMissions, NormalMissionTable::AssetKey, errors);
    LoadOne(loginBonus, LoginBonusTable::AssetKey, errors);
    LoadOne(limitedPackSampleTable, LimitedPackSampleTable::AssetKey, errors);
    LoadOne(storyCharaTable, StoryCharaTable::AssetKey, errors);
    LoadOne(randomAbilityTable, RandomAbilityTable::AssetKey, errors);
    LoadOne(soldierLvLimitBreakTable, SoldierLvLimitBreakTable::AssetKey, errors);
    LoadOne(resetAbilityTable, ResetAbilityTable::AssetKey, errors);
    LoadOne(newCharacterTable, NewCharacterTable::AssetKey, errors);
    LoadOne(abilityTypeMasterTable, AbilityTypeMasterTable::AssetKey, errors);
    LoadOne(achievementTable, AchievementTable::AssetKey, errors);
    LoadOne(leaderboardTable, LeaderboardTable::AssetKey, errors);
    LoadOne(potionTable, PotionTable::AssetKey, errors);
    LoadOne(gameEventTable, GameEventTable::AssetKey, errors);
    LoadOne(uniqueSoldierAbilityTable, UniqueSoldierAbilityTable::AssetKey, errors);
    LoadOne(uniqueRecordRankMasterTable, UniqueRecordRankMasterTable::AssetKey, errors);
    LoadOne(uniqueRecordTotalRankTable, RecordTotalRankTable::AssetKey, errors);
    LoadOne(uniqueSoldierInheritanceStatus, UniqueSoldierInheritanceStatusTable::AssetKey, errors);
    LoadOne(uniqueSoldierInheritanceAbility, UniqueSoldierInheritanceAbilityTable::AssetKey,
            errors);
    LoadOne(uniqueSoldierTemplateTable, UniqueSoldierTemplateTable::AssetKey, errors);
    LoadOne(uniqueNameTable, UniqueNameTable::AssetKey, errors);
    LoadOne(uniqueSoldierRecruitVfxTable, UniqueRecruitVfxTable::AssetKey, errors);
    LoadOne(uniqueSoldierRecruitVfxSelectTable, UniqueRecruitVfxSelectTable::AssetKey, errors);
    LoadOne(uniqueSoldierRecruitSoulSelectTable, UniqueRecruitSoulSelectTable::AssetKey, errors);
    LoadOne(uniqueSoldierConversationTable, UniqueSoldierConversationTable::AssetKey, errors);
    LoadOne(unlockFormingTable, UnlockFormingTable::AssetKey, errors);
    LoadOne(barLevelTable, BarLevelTable::AssetKey, errors);
    tablesLoaded_ = true;
    return errors;
}

std::vector<std::pair<std::string, int>> MasterManager::TableRowCounts() const {
    std::vector<std::pair<std::string, int>> out;
    auto add = [&](std::string_view key, int count) { out.emplace_back(std::string(key), count); };
    add(PlayerParamTable::AssetKey, playerTable.Count());
    add(UniquePlayerParamTable::AssetKey, uniquePlayerTable.Count());
    add(MonsterParamTable::AssetKey, monsterTable.Count());
    add(AttributionMatrix::AssetKey, attributionMatrix.Count());
    add(StageTable::AssetKey, stageTable.Count());
    add(StageTable::HardAssetKey, stageTable_hard.Count());
    add(DrawGachaRarityTable::AssetKey, static_cast<int>(drawGachaRarityTable.weights.size()));
    add(MaterialTable::AssetKey, materialTable.Count());
    add(EquipTable::AssetKey, equipTable.Count());
    add(ArtifactTable::AssetKey, artifactTable.Count());
    int soldierAbilities = soldierAbilityTable.Count();
    for (const auto& each : soldierAbilityTable.playerIndex2abilities)
        soldierAbilities += static_cast<int>(each.rows.size() + each.randomRows.size());
    add(SoldierAbilityTable::AssetKey, soldierAbilities);
    add(EventArtifactTable::AssetKey, eventArtifactTable.Count());
    add(ChestSampleTable::AssetKey, chestSampleTable.Count());
    add(EpicSampleTable::AssetKey, epicSampleTable.Count());
    add(AdsTreasureTable::AssetKey, adsTreasureTable.Count());
    add(RouletteSampleTable::AssetKey, rouletteSampleTable.Count());
    add(RouletteRaritySampleTable::AssetKey, rouletteRaritySampleTable.Count());
    add(ShopArtifactTable::AssetKey, shopArtifactTable.Count());
    add(TimeAttackRewardTable::AssetKey, timeAttackRewardTable.Count());
    add(TimeAttackRewardTable::HardAssetKey, timeAttackRewardTable_hard.Count());
    add(RedrawGachaSampleTable::AssetKey, redrawGachaSampleTable.Count());
    add(CookingTable::AssetKey, cookingTable.Count());
    add(QuestTable::AssetKey, questTable.Count());
    add(SkillTable::AssetKey, skillTable.Count());
    add(PowerUpTable::AssetKey, powerUpTable.Count());
    add(ShopTable::AssetKey, shopTable.Count());
    add(MainGoalTable::AssetKey, mainGoalTable.Count());
    add(CurrencyTable::AssetKey, currency.Count());
    add(OtherRewardTable::AssetKey, otherRewardTable.Count());
    add(DailyMissionTable::AssetKey, dailyMissions.Count());
    add(NormalMissionTable::AssetKey, normalMissions.Count());
    add(LoginBonusTable::AssetKey, loginBonus.Count());
    add(LimitedPackSampleTable::AssetKey, limitedPackSampleTable.Count());
    add(StoryCharaTable::AssetKey, storyCharaTable.Count());
    add(RandomAbilityTable::AssetKey, randomAbilityTable.Count());
    int breaks = soldierLvLimitBreakTable.Count();
    for (const auto& each : soldierLvLimitBreakTable.playerIndex2eachTable) breaks += each.Count();
    add(SoldierLvLimitBreakTable::AssetKey, breaks);
    add(ResetAbilityTable::AssetKey, resetAbilityTable.Count());
    add(NewCharacterTable::AssetKey, newCharacterTable.Count());
    add(AbilityTypeMasterTable::AssetKey, abilityTypeMasterTable.Count());
    add(AchievementTable::AssetKey, achievementTable.Count());
    add(LeaderboardTable::AssetKey, leaderboardTable.Count());
    add(PotionTable::AssetKey, potionTable.Count());
    add(GameEventTable::AssetKey, gameEventTable.Count());
    add(UniqueSoldierAbilityTable::AssetKey, uniqueSoldierAbilityTable.Count());
    add(UniqueRecordRankMasterTable::AssetKey, uniqueRecordRankMasterTable.Count());
    add(RecordTotalRankTable::AssetKey, uniqueRecordTotalRankTable.Count());
    add(UniqueSoldierInheritanceStatusTable::AssetKey, uniqueSoldierInheritanceStatus.Count());
    add(UniqueSoldierInheritanceAbilityTable::AssetKey, uniqueSoldierInheritanceAbility.Count());
    add(UniqueSoldierTemplateTable::AssetKey,
        static_cast<int>(uniqueSoldierTemplateTable.masterId2templates.size() +
                         uniqueSoldierTemplateTable.sophieTemplates.size() +
                         uniqueSoldierTemplateTable.initialSoldiers.size()));
    add(UniqueNameTable::AssetKey, uniqueNameTable.Count());
    add(UniqueRecruitVfxTable::AssetKey, uniqueSoldierRecruitVfxTable.Count());
    add(UniqueRecruitVfxSelectTable::AssetKey, uniqueSoldierRecruitVfxSelectTable.Count());
    add(UniqueRecruitSoulSelectTable::AssetKey, uniqueSoldierRecruitSoulSelectTable.Count());
    add(UniqueSoldierConversationTable::AssetKey, uniqueSoldierConversationTable.Count());
    add(UnlockFormingTable::AssetKey, unlockFormingTable.Count());
    add(BarLevelTable::AssetKey, barLevelTable.Count());
    return out;
}

ShopMaster* MasterManager::NewShop() {
    generatedShops_.push_back(std::make_unique<ShopMaster>());
    return generatedShops_.back().get();
}

// Shop ids are unique. A clash is a data fault: it is logged and the later entry left out, so
// that one bad row cannot stop the game from starting.
void MasterManager::AddShop(const ShopMaster* shop) {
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

void MasterManager::AddSecretBossDefinitions(const StageTable& stages, GameModeType modeType) {
    for (const auto& stage : stages.rows) {
        for (const auto& boss : stage.bosses) {
            if (!boss.isSecret) continue;
            auto [shop, reward] = SecretBossMasterCreator::Create(boss, modeType);
            secretBossDefinitionShopTable.push_back(shop.get());
            AddShop(shop.get());
            allRewards_.push_back(reward.get());
            generatedShops_.push_back(std::move(shop));
            generatedRewards_.push_back(std::move(reward));
        }
    }
}

void MasterManager::Load() {
    loadErrors_.clear();
    generatedRewards_.clear();
    generatedShops_.clear();
    seasonalShops_.clear();

    // Rewards of the designer tables.
    allRewards_.clear();
    rewardId2reward_.clear();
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
    for (const auto& each : soldierAbilityTable.playerIndex2abilities) {
        for (const auto& row : each.rows) allRewards_.push_back(&row);
        for (const auto& row : each.randomRows) allRewards_.push_back(&row);
    }
    for (const auto& each : soldierLvLimitBreakTable.playerIndex2eachTable)
        for (const auto& row : each.rows) allRewards_.push_back(&row);
    AppendRows(allRewards_, uniqueSoldierAbilityTable);

    allArtifacts.clear();
    for (const auto& row : artifactTable.rows) allArtifacts.push_back(&row);
    for (const auto& row : shopArtifactTable.rows) allArtifacts.push_back(&row);
    for (const auto& row : eventArtifactTable.rows) allArtifacts.push_back(&row);

    monsterTable.CreateCache();
    normalMissions.CreateCache();
    playerTable.CreateCache();
    abilityTypeMasterTable.CreateCache();
    achievementTable.CreateCache();
    shopTable.CreateCache();

    shopId2master_.clear();
    chestArtifacts.clear();
    for (const auto& row : artifactTable.rows) chestArtifacts.push_back(&row);
    for (const auto& row : eventArtifactTable.rows) chestArtifacts.push_back(&row);
    allCurrencies.clear();
    for (const auto& row : currency.rows) allCurrencies.push_back(&row);

    // The events: their currencies, shop artifacts and shop entries.
    const ShopMaster* secretBossTicket = shopTable.Find(SolvaneConst::shopIdSecretBossTicket);
    for (auto& event : gameEventTable.rows) {
        event.eventShopMasters.clear();
        auto* gem = NewReward<CurrencyMaster>();
        gem->key = "event-gem-" + std::to_string(event.eventId);
        gem->rewardId = IdOf(RewardType::EventGem, event.eventId);
        gem->rarityType = RarityType::Useful;
        gem->rewardType = RewardType::EventGem;
        auto* ticket = NewReward<CurrencyMaster>();
        ticket->key = "event-ticket-" + std::to_string(event.eventId);
        ticket->rewardId = IdOf(RewardType::EventTicket, event.eventId);
        ticket->rarityType = RarityType::Legend;
        ticket->rewardType = RewardType::EventTicket;
        allCurrencies.push_back(gem);
        allCurrencies.push_back(ticket);

        for (const auto& artifact : event.shopArtifacts) {
            allRewards_.push_back(&artifact);
            allArtifacts.push_back(&artifact);
        }
        if (event.hasShop) {
            ShopMaster* shop = NewShop();
            shop->shopId = SolvaneConst::ShopIdEventShopOther + event.eventId * 1000;
            shop->shopType = ShopType::None;
            shop->rewardType = RewardType::EventTicket;
            shop->rewardId = ticket->rewardId;
            shop->value = 1;
            shop->isConsume = true;
            shop->priceType = CurrencyType::Dia;
            shop->price = 100;
            shop->hasConfirmation = true;
            shop->eventId = event.eventId;
            shop->resultType = ShopResultType::GetReward;
            shop->overrideName = ticket->name();
            shop->overrideDesc = ticket->desc();
            shop->overrideIconKey = ticket->iconKey();
            event.eventShopMasters.push_back(shop);
            AddShop(shop);
        }
        for (const auto& row : shopTable.rows)
            if (row.eventId == event.eventId) event.eventShopMasters.push_back(&row);
        if (event.hasSecretBoss && secretBossTicket)
            event.eventShopMasters.push_back(secretBossTicket);
        for (const auto& artifact : event.shopArtifacts) {
            if (artifact.priceType == CurrencyType::Money) continue;
            ShopMaster* shop = NewShop();
            shop->shopId = SolvaneConst::ShopIdEventShopArtifact + artifact.rewardId % 100'000;
            shop->shopType = ShopType::None;
            shop->rewardType = RewardType::Artifact;
            shop->rewardId = artifact.rewardId;
            shop->value = 1;
            shop->isConsume = true;
            shop->priceType = artifact.priceType;
            shop->price = artifact.price;
            if (artifact.priceType == CurrencyType::EventGem ||
                artifact.priceType == CurrencyType::EventTicket)
                shop->CalcOverridePrice = ShopArtifactPrice;
            shop->costBase = artifact.costBase;
            shop->costCoefficient = artifact.costCoefficient;
            shop->eventId = event.eventId;
            shop->unlockFlag = artifact.unlockFlag;
            shop->unlockType = artifact.unlockType;
            shop->unlockValue = artifact.unlockValue;
            shop->resultType = ShopResultType::LevelAndEffect;
            shop->overrideName = artifact.name();
            shop->overrideIconKey = artifact.iconKey();
            event.eventShopMasters.push_back(shop);
            AddShop(shop);
        }
    }

    for (const CurrencyMaster* c : allCurrencies) allRewards_.push_back(c);
    for (const auto& row : shopTable.rows) AddShop(&row);

    // The artifact shop.
    shopArtifactShopTable.clear();
    for (const auto& row : shopArtifactTable.rows) {
        ShopMaster* shop = NewShop();
        shop->shopId = SolvaneConst::ShopIdShopArtifact + row.rewardId % 1000;
        shop->shopType = ShopType::Func;
        shop->rewardType = RewardType::Artifact;
        shop->rewardId = row.rewardId;
        shop->value = 1;
        shop->isConsume = true;
        shop->price = -1;
        shop->CalcOverridePrice = ShopArtifactPrice;
        shop->costBase = row.costBase;
        shop->costCoefficient = row.costCoefficient;
        if (row.abilityType == static_cast<AbilityType>(600)) {  // quest time
            shop->afterDeadShopType = AfterDeadShopType::Quest;
            shop->routeType = AcquisitionRouteType::NormalOrHard;
            shop->priceType = CurrencyType::Gem;
        } else {
            if (row.routeType == AcquisitionRouteType::Hard) {
                shop->afterDeadShopType = AfterDeadShopType::Emerald;
                shop->routeType = AcquisitionRouteType::Hard;
                shop->priceType = CurrencyType::Emerald;
            } else {
                shop->afterDeadShopType = AfterDeadShopType::Func;
                shop->routeType = AcquisitionRouteType::Normal;
                shop->priceType = CurrencyType::Gem;
            }
            const auto ability = ToInt(row.abilityType);
            if (ability == 1200 || ability == 1201) {  // the two secret-boss abilities
                shop->shopType = ShopType::AfterDead;
                shop->afterDeadShopType = AfterDeadShopType::Boss;
            }
        }
        shop->unlockFlag = row.unlockFlag;
        shop->unlockType = row.unlockType;
        shop->unlockValue = row.unlockValue;
        shop->resultType = ShopResultType::LevelAndEffect;
        shop->overrideName = row.name();
        shop->overrideIconKey = row.iconKey();
        shopArtifactShopTable.push_back(shop);
        AddShop(shop);
    }

    // Character unlock and lock entries.
    characterUnlockShopTable.clear();
    characterLockShopTable.clear();
    for (const auto& chara : playerTable.rows) {
        if (!chara.HasShopMaster()) continue;
        const std::string name = chara.name();
        const std::string rarityName = RarityTypeExtensions::LocalizedName(chara.rarity);
        const FlagType flag =
            chara.HasRequireFlag() ? chara.requiredFlagType : static_cast<FlagType>(-1);

        ShopMaster* unlock = NewShop();
        unlock->shopId = SolvaneConst::shopIdUnlockCharacter + chara.index;
        unlock->shopType = ShopType::Other;
        unlock->rewardType = RewardType::CharacterUnlock;
        unlock->rewardId = IdOf(RewardType::CharacterUnlock, chara.index);
        unlock->value = 1;
        unlock->price = chara.unlockPrice;
        unlock->hasConfirmation = true;
        unlock->afterDeadShopType = AfterDeadShopType::Solder;
        unlock->eventId = chara.eventId;
        unlock->unlockFlag = flag;
        unlock->resultType = ShopResultType::GetReward;
        unlock->overrideName = MasterText::Format("shop-name-charaunlock", {TextArg(name)});
        unlock->overrideDesc =
            MasterText::Format("shop-desc-charaunlock", {TextArg(name), TextArg(rarityName)});
        unlock->overrideIconKey = chara.iconKey();
        if (chara.eventId == -1) {
            const bool hard = chara.routeType == AcquisitionRouteType::Hard;
            unlock->priceType = hard ? CurrencyType::Emerald : CurrencyType::Gem;
            unlock->routeType =
                hard ? AcquisitionRouteType::Hard : AcquisitionRouteType::NormalOrHard;
            characterUnlockShopTable.push_back(unlock);
        } else {
            unlock->priceType = CurrencyType::EventGem;
            unlock->routeType = AcquisitionRouteType::NormalOrHard;
            for (auto& event : gameEventTable.rows) {
                if (event.eventId != chara.eventId) continue;
                event.eventShopMasters.insert(event.eventShopMasters.begin(), unlock);
                break;
            }
        }
        AddShop(unlock);
        auto* unlockReward = NewReward<GeneratedReward>();
        unlockReward->key = "player-unlock-" + chara.key;
        unlockReward->rewardId = unlock->rewardId;
        unlockReward->rarityType = chara.rarity;
        unlockReward->rewardType = RewardType::CharacterUnlock;
        unlockReward->overrideIconKey = chara.iconKey();
        allRewards_.push_back(unlockReward);

        ShopMaster* lock = NewShop();
        lock->shopId = SolvaneConst::shopIdLockCharacter + chara.index;
        lock->shopType = ShopType::None;
        lock->rewardType = RewardType::CharacterLock;
        lock->rewardId = IdOf(RewardType::CharacterLock, chara.index);
        lock->value = 1;
        lock->priceType = chara.routeType == AcquisitionRouteType::Hard ? CurrencyType::Emerald
                                                                        : CurrencyType::Gem;
        lock->price = 100;
        lock->hasConfirmation = true;
        lock->afterDeadShopType = AfterDeadShopType::Solder;
        lock->routeType = AcquisitionRouteType::NormalOrHard;
        lock->unlockFlag = flag;
        lock->resultType = ShopResultType::GetReward;
        lock->overrideName = MasterText::Format("shop-name-charalock", {TextArg(name)});
        lock->overrideDesc =
            MasterText::Format("shop-desc-charalock", {TextArg(name), TextArg(rarityName)});
        lock->overrideIconKey = chara.iconKey();
        characterLockShopTable.push_back(lock);
        auto* lockReward = NewReward<GeneratedReward>();
        lockReward->key = "player-lock-" + chara.key;
        lockReward->rewardId = lock->rewardId;
        lockReward->rarityType = chara.rarity;
        lockReward->rewardType = RewardType::CharacterLock;
        lockReward->overrideIconKey = chara.iconKey();
        allRewards_.push_back(lockReward);
        AddShop(lock);
    }

    // Automatic quests.
    questAutoShopTable.clear();
    for (const auto& quest : questTable.rows) {
        const std::string questName = MasterText::Get(quest.nameKey());
        ShopMaster* shop = NewShop();
        shop->shopId = SolvaneConst::shopIdQuestAuto + quest.questId;
        shop->shopType = ShopType::Other;
        shop->rewardType = RewardType::QuestAuto;
        shop->rewardId = IdOf(RewardType::QuestAuto, quest.questId);
        shop->value = 1;
        shop->priceType = CurrencyType::Gem;
        shop->price = quest.price;
        shop->hasConfirmation = true;
        shop->afterDeadShopType = AfterDeadShopType::Quest;
        shop->routeType = AcquisitionRouteType::NormalOrHard;
        shop->unlockType = quest.foundType;
        shop->unlockValue = quest.foundValue;
        shop->resultType = ShopResultType::GetReward;
        shop->overrideName = MasterText::Format("shop-name-questauto", {TextArg(questName)});
        shop->overrideDesc = MasterText::Format("shop-desc-questauto", {TextArg(questName)});
        shop->overrideIconKey = "shop/icon-" + std::to_string(shop->shopId);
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

    // Secret-boss definitions of the normal, hard and event stages.
    secretBossDefinitionShopTable.clear();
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

    seasonalShopIndex2ShopMasters.clear();
    shopId2SeasonShopItem.clear();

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

    allEquipments.assign(allArtifacts.begin(), allArtifacts.end());
    for (const auto& row : equipTable.rows) allEquipments.push_back(&row);
    for (const auto& row : soldierAbilityTable.rows) allEquipments.push_back(&row);
    for (const auto& row : uniqueSoldierAbilityTable.rows) allEquipments.push_back(&row);

    for (const RewardBase* reward : allRewards_) {
        if (rewardId2reward_.emplace(reward->rewardId, reward).second) continue;
        std::string text = std::to_string(reward->rewardId) + ", " + reward->name();
        engine::Log::Error(text);
        loadErrors_.push_back("duplicate reward id " + text);
    }

    cookingTable.Setup();
    powerUpTable.Setup();
    attributionMatrix.Setup();
    CreateSortMasters();

    Mgr::SetMaster(this);
    MasterLookup::Set(this);
    MasterTables::SetPlayerTable(&playerTable);
    MasterTables::SetMonsterTable(&monsterTable);
}

void MasterManager::UpdateSeasonShopData(const ServerSeasonalShopData& shopData) {
    // Check the whole reply before touching the current entries, so that a bad reply cannot leave
    // the seasonal shops half replaced.
    std::vector<std::unique_ptr<ShopMaster>> made;
    std::vector<std::pair<int32_t, std::vector<const ShopMaster*>>> lists;
    std::vector<std::pair<int32_t, const OneServerSeasonalShopItemData*>> items;
    std::unordered_map<int32_t, bool> seen;
    for (const auto& seasonShop : shopData.shops) {
        lists.emplace_back(seasonShop.seasonShopIndex, std::vector<const ShopMaster*>{});
        for (const auto& item : seasonShop.shopItems) {
            const RewardBase* reward = FindRewardById(item.rewardId);
            if (!reward) continue;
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
            if (seen.count(shopId) ||
                (shopId2master_.count(shopId) && !shopId2SeasonShopItem.count(shopId))) {
                engine::Log::ErrorF(
                    "seasonal shop {}: item {} gives shop id {}, which is taken; it is skipped",
                    seasonShop.seasonShopIndex, item.itemIndex, shopId);
                continue;
            }
            seen[shopId] = true;
            auto shop = std::make_unique<ShopMaster>();
            shop->shopId = shopId;
            shop->shopType = ShopType::Seasonal;
            shop->rewardType = static_cast<RewardType>(item.rewardId / kTypeDigits);
            shop->rewardId = item.rewardId;
            shop->value = item.rewardValue;
            shop->isConsume = true;
            shop->priceType = seasonShop.PriceType();
            shop->price = -1;
            shop->CalcOverridePrice = add ? SeasonalAddPrice : SeasonalMultiplyPrice;
            shop->costBase = item.costBase;
            shop->costCoefficient = static_cast<int32_t>(std::trunc(item.costCoefficient * 100.0f));
            shop->routeType = AcquisitionRouteType::None;
            shop->eventId = seasonShop.eventId;
            shop->unlockValue = -1;
            shop->resultType = ShopResultType::GetReward;
            std::string name =
                item.overrideName ? LocalizeFormat(*item.overrideName, shop->value) : "";
            shop->overrideName = IsBlank(name) ? reward->name() : name;
            std::string desc =
                item.overrideDesc ? LocalizeFormat(*item.overrideDesc, shop->value) : "";
            shop->overrideDesc = IsBlank(desc) ? reward->GetDesc(0) : desc;
            shop->overrideIconKey = reward->iconKey();
            lists.back().second.push_back(shop.get());
            items.emplace_back(shopId, &item);
            made.push_back(std::move(shop));
        }
    }

    for (const auto& [index, list] : seasonalShopIndex2ShopMasters)
        for (const ShopMaster* shop : list) shopId2master_.erase(shop->shopId);
    seasonalShopIndex2ShopMasters.clear();
    for (auto& [index, list] : lists) seasonalShopIndex2ShopMasters[index] = std::move(list);
    for (const auto& [shopId, item] : items) shopId2SeasonShopItem[shopId] = *item;
    for (const auto& shop : made) shopId2master_[shop->shopId] = shop.get();
    seasonalShops_ = std::move(made);
}

const RewardBase* MasterManager::FindRewardById(int32_t rewardId) const {
    auto it = rewardId2reward_.find(rewardId);
    return it == rewardId2reward_.end() ? nullptr : it->second;
}

bool MasterManager::TryGetReward(int32_t rewardId, const RewardBase*& found) const {
    found = FindRewardById(rewardId);
    return found != nullptr;
}

const CurrencyMaster* MasterManager::FindCurrencyById(CurrencyType currencyType,
                                                      int32_t eventId) const {
    const bool perEvent =
        currencyType == CurrencyType::EventGem || currencyType == CurrencyType::EventTicket;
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
    return routeType == AcquisitionRouteType::Hard ? timeAttackRewardTable_hard
                                                   : timeAttackRewardTable;
}

const StageTable& MasterManager::GetStageTable(AcquisitionRouteType routeType) const {
    return routeType == AcquisitionRouteType::Hard ? stageTable_hard : stageTable;
}

int MasterManager::VisibleTotalCountOfChestArtifacts() const {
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
    std::stable_sort(
        sortedChestSampleMasters_.begin(), sortedChestSampleMasters_.end(),
        [](const ChestSampleMaster* a, const ChestSampleMaster* b) { return a->order < b->order; });
}

void MasterManager::Log(int32_t rewardId) const {
    if (const RewardBase* row = FindRewardById(rewardId))
        engine::Log::Info(Demangled(typeid(*row)));
}

const GameEventMaster* MasterManager::FindGameEvent(int32_t eventId) const {
    return gameEventTable.Find(eventId);
}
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
