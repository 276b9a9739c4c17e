#pragma once
// The run's timed coin quests: bought and levelled with the mode's currency, started by the
// player (or by themselves once automated), paid into the run's coins on completion, and
// shortened by half an hour for an ad or a magic key. The rules live with the player actions
// (src/actions).
#include <cstdint>
#include <vector>

#include "engine/Task.h"
#include "masterdata/types/CurrencyType.h"

namespace solvane {

class Main;
class World;
class IGameMode;
class BigInteger;
class EncryptedQuestData;
class IQuestListUI;
struct QuestMaster;

class UseCase_Quest {
public:
    static constexpr int32_t AdsTargetRequireTime = 60000;
    static constexpr int32_t AdsCoolTimeMillisecs = 900000;
    static constexpr int32_t CurtailQuestTime = 1800000;

    void Setup(Main* mainRoot);
    void SetupNewMode(World* world);
    void Reload();
    void OnUpdate();
    void OnLowUpdate(int deltaMilliSeconds);

    void UpdateAllQuestTimes(int64_t deltaMilliSeconds);
    void UpdateQuestTime(int32_t i, int64_t deltaMilliseconds);
    void OnStartClick(int32_t index);
    void OnClick(int32_t index);
    void LevelUpQuest(int32_t index, CurrencyType currency, const BigInteger& cost,
                      int32_t prevLevel, int32_t newLevel);
    void OnPointerDown(int32_t index);
    void OnPointerUp(int32_t index);
    void OnAutoClick(int32_t index);
    void OnQuestCompleted(int32_t index, int32_t completedCount);
    void CheckAutomation(int32_t questId);
    void CheckAllAutomation();
    engine::Task<> PlayAdsAsync(int32_t index);
    void CurtailQuestLeftTime(int32_t index, bool useMagicKey);
    void OnItemOrCurrencyChanged();
    void UpdateAllLvAndCosts();
    void UpdateMaxCostIndividually();
    static bool IsFound(const QuestMaster& master);
    bool IsEnough(CurrencyType priceType, const BigInteger& cost) const;

    bool isPanelOpen() const;
    // The run's quest state; none while no run is loaded.
    EncryptedQuestData* quest() const;

    Main* main = nullptr;
    IQuestListUI* questUI = nullptr;
    const std::vector<QuestMaster>* questMasters = nullptr;
    bool waitForAdsCoolTime = false;
    IGameMode* currentMode = nullptr;
    int32_t currentRowIndex = 0;

private:
    IGameMode* Mode() const;
    bool IsRunning(int32_t index) const;
    int64_t Goal(int32_t index) const;
    bool ShowsAdsBadge(int32_t index) const;
};

}  // namespace solvane
