#pragma once
// The long-lived record of the player: everything that survives a rebirth and every run. Saved
// as "play"; its load failing stops the start-up.
#include <string>
#include <vector>

#include "foundation/BigInteger.h"
#include "foundation/CryptoDouble.h"
#include "foundation/CryptoInt.h"
#include "foundation/DateTime.h"
#include "foundation/OrderedMap.h"
#include "masterdata/types/ChestGroupType.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/PlayStatsCategory.h"
#include "save/DailyBonusData.h"
#include "save/FlagData.h"
#include "save/GameEventData.h"
#include "save/NormalMissionData.h"
#include "save/SavableBase.h"
#include "save/SoldierData.h"

namespace solvane {

class ArtifactMaster;
struct MainGoalMaster;
class IGameMode;

class OnePlayData;

// What the rebirth hands over for one soldier type (or unique soldier) of the run.
struct SoldierResultInfo {
    int Index = 0;  // the kind or the party slot; below 0 for the tap row
    int LeftExp = 0;
    int NewLevel = 0;
    int GainAP = 0;
    int GainStatusPoint = 0;  // unique soldiers only
    int OldLevel = 0;
    int OldExp = 0;
    int OldAP = 0;
    int GainExp = 0;
    BigInteger Contribution = BigInteger(0);
    int CharaCount = 0;
    BigInteger Damage = BigInteger(0);
    int Attacked = 0;
    bool IsUnique = false;
    SoldierData* soldierData = nullptr;  // not owned

    // The values given, with the number hired at the index (at least 1) and the run's attacked
    // count at the index (of the unique slots or the kinds, by isUnique).
    static SoldierResultInfo Create(const OnePlayData& one, int oldLevel, int oldExp, int oldAP,
                                    int newLevel, int gainExp, int leftExp, int gainAP,
                                    int gainStatusPoint, const BigInteger& contribution, int index,
                                    const BigInteger& damage, bool isUnique,
                                    SoldierData* soldierData);
    // The tap row: no levels, Index -1, one "soldier".
    static SoldierResultInfo GenerateTapResult(const BigInteger& contribution,
                                               const BigInteger& damage);
};

// Lifetime statistics by category; a category never written reads 0.
class PlayStatsData {
public:
    using Json = nlohmann::json;

    void IncreaseValue(PlayStatsCategory category, double added);
    void UpdateMaxValue(PlayStatsCategory category, double newValue);
    double GetValue(PlayStatsCategory category);
    void CheckValidation() {}

    template <class V>
    void Fields(V& v);
    void WriteFields(Json& data) const;
    void ReadFields(const Json& data);

private:
    CryptoDouble& Value(PlayStatsCategory category);

    OrderedMap<CryptoInt, CryptoDouble> values_;
};

class PlayData : public SavableBase {
public:
    PlayData();

    std::string Key() const override { return "play"; }
    bool Validate() override;

    bool hasMagickKey() const { return magicKey > 0; }
    int totalChestNumber() const;

    // --- chests ---
    int GetNextChestType(ChestGroupType groupType) const;
    bool AddChest(int chestType, int size);
    int GetChestNumberByGroup(ChestGroupType type) const;
    int GetChestNumber(ChestSampleType type) const;
    void ResetMaterialChest();

    // --- artifacts ---
    int AddArtifact(int rewardId, int addedSize, int maxLevel);
    int DecreaseArtifact(int rewardId) { return DecreaseArtifact(rewardId, 1); }
    int DecreaseArtifact(int rewardId, int size);
    int GetSize(int rewardId) const;
    int NextLevel(int rewardId) const { return GetSize(rewardId) + 1; }
    bool CheckArtifactLevelMax(const ArtifactMaster& artifactMaster) const;
    int GetArtifactNum() const { return static_cast<int>(artifacts.size()); }

    // --- purchases ---
    bool OnPurchased(int shopId);
    bool IsPurchased(int shopId) const;
    void RemovePurchaseItem(int shopId);
    bool OnReselePurchased(const std::string& flag);
    bool IsReselePurchased(const std::string& flag) const;

    // --- main goals (event id -1 is the base game) ---
    int GetCurrentMainGoalIndex(int eventId) const;
    const MainGoalMaster* GetCurrentGoal(const IGameMode& currentMode) const;
    void IncrementMainGoal(int eventId);

    // --- events ---
    void UpdateEventMaxDepth(int eventId, int depth);
    int GetEventMaxDepth(int eventId);

    // --- soldier types ---
    SoldierData* GetSoldierData(int playerIndex);
    bool TryGetSoldierData(int playerIndex, SoldierData*& data);
    void ApplySoldierExp(const SoldierResultInfo& resultInfo);

    BigInteger gem = BigInteger(0);
    BigInteger dia = BigInteger(0);
    BigInteger emerald = BigInteger(0);
    CryptoInt magicKey = 0;
    CryptoInt mainGoalIndex = -1;
    std::vector<CryptoInt> chestType2Number;
    NormalMissionData mission;
    FlagData flag;
    OrderedMap<CryptoInt, CryptoInt> artifacts;
    OrderedSet<CryptoInt> purchasedItems;
    OrderedMap<CryptoInt, CryptoInt> shopId2elapsedMillisecs;
    std::vector<CryptoInt> skillId2elapsedMillisecs;
    CryptoInt questElapsedMillisec = -1;
    std::vector<bool> isQuestAuto;
    DailyBonusData dailyBonus;
    DateTime endRemoveAdsDate = DateTime::MinValue;
    DateTime lastBuyDailyPackDate = DateTime::MinValue;
    OrderedMap<CryptoInt, DateTime> limitedPackDate;
    CryptoInt timeAttackMilisec = 0;
    bool inTimeAttackMode = false;
    PlayStatsData playStats;
    DateTime lastLoginDate = DateTime::MinValue;
    std::vector<GameEventData> eventId2data;
    std::vector<SoldierData> playerIndex2data;
    CryptoInt soldierExpTicket = 0;
    DateTime endGameSpeedUpDate = DateTime::MinValue;
    OrderedSet<std::string> resalePurchaseItemFlags;
    CryptoInt secretBossTicket = 0;
    CryptoInt uniqueReviveMilliSec = -1;
    CryptoInt uniqueSortieMilliSec = -1;

protected:
public:
    template <class V>
    void Fields(V& v);

protected:
    void WriteFields(Json& data) const override;
    void ReadFields(const Json& data) override;

private:
    // The entry of an event id; none (with an error log) for an id outside the list.
    GameEventData* EventEntry(int eventId, const char* operation);
    const GameEventData* EventEntry(int eventId, const char* operation) const;
};

}  // namespace solvane
