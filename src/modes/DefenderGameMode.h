#pragma once
// The wave-defence event. The party holds the left of one fixed enemy area at depth 300 while
// waves come out of it: each wave fills a strength budget with monsters drawn from the event's
// defence monsters, every fifth wave brings bosses, and the next wave starts once the field is
// clear or 30 seconds after the last monster came out. Soldiers are hired with medals, earned
// between waves; quests and power-ups are paid in food. The run ends only with the party's
// death, and pays event gems and artifact chests by the waves held.
#include <memory>
#include <string>
#include <vector>

#include "battle/MonsterCreation.h"
#include "masterdata/GameEventTable.h"
#include "modes/DefendLevelCalc.h"
#include "modes/EventModeSeams.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace solvane {

class World;
class MonsterView;

class DefenderGameMode : public IGameMode {
public:
    enum class Status : int32_t {
        NotStarted = 0,
        InWave = 1,
        WaitNextWave = 2,
        ShowResult = 3,
        Finish = 99
    };

    explicit DefenderGameMode(Main* mainRoot);
    ~DefenderGameMode() override;

    // --- identity and flags ---
    GameModeStatus modeStatus() const override { return modeStatus_; }
    int32_t EventId() const override { return eventId; }
    GameModeType type() const override { return GameModeType::Defender; }
    OnePlayData* one() const override { return one_.get(); }
    OneDefendPlayData& defend() const { return *one_; }
    const StageTable* stageTable() const override { return stageTable_; }
    int32_t maxDepth() const override { return 100; }
    bool ShowHireButton() const override { return true; }
    bool IsBossComing() const override { return true; }
    MenuType FirstSelectedMenu() const override { return MenuType::Soldier; }

    // --- life cycle ---
    bool CheckValidation() override { return true; }
    bool OnDataLoad(Main* main, bool forceInitialize) override;
    bool OnStart(Main* main) override;
    RebirthRewards CalculateResultRewards(int32_t depth, bool isReturn) override;
    engine::Task<> ShowResultAsync(RebirthRewards& rewards) override;
    void OnFinish(Main* main) override;

    // --- lane and battle ---
    float PlayerFighterMaxX(const Fighter& fighter) const override;
    float MonsterFighterKnockBackMinX(const Fighter& fighter) const override;
    int32_t ToBossIndex(const MonsterFighter& monster) const override;
    bool CanTapMonster(const MonsterFighter&) const override { return true; }
    double GetStatisticsValue(OnePlayStatsCategory category) const override;
    void SetupDungeon(DungeonManager& manager) override;
    void InitializeDungeon(DungeonManager& manager) override;
    void CheckCameraMax() override;
    // The wave engine, every frame the world runs.
    void OnUpdate() override;
    // Clears out a long-lived ordinary monster while the field is crowded.
    void OnEnemyLowUpdate(MonsterFighter& monster) override;

    // --- saving and time away ---
    engine::Task<> ReceiveLogoutBonus(TimeSpan span) override;
    void SavePlayingData() override;

    // --- unlocks and costs ---
    bool CheckIfCanUnlockQuest(const QuestMaster&) const override { return true; }
    bool CheckIfCanUnlockPowerUp(const PowerUpMaster&) const override { return true; }
    LevelCost CalcQuestCost(const QuestMaster& quest, int32_t level,
                            int32_t levelUpNum) const override;
    LevelCost CalcPowerUpCost(const PowerUpMaster& powerUp, int32_t level,
                              int32_t levelUpNum) const override;
    LevelCost CalcSoldierCost(const PlayerParamMaster& master, int32_t currentLv,
                              int32_t levelUpNum) const override;
    LevelCost CalcUniqueSoldierCost(const UniquePlayerParams& param, int32_t currentLv,
                                    int32_t levelUpNum) const override;
    HireCost CalcSoldierHireCost(const PlayerParamMaster& master) const override;
    bool CanDrawSoldier(const PlayerParamMaster& master) const override;
    bool IsFooterMenuBtnLocked(int32_t index) const override { return index >= 3 && index <= 6; }

    // --- ability effects ---
    // A log curve: 0 at 0, 10 at 90, 20 at 990, at most 100.
    int64_t AffectAbilityValue(int64_t value) const override;
    int64_t AffectCoinUp(int64_t value) const override;
    int64_t AffectWalkUp(int64_t value) const override;
    int64_t AffectMParamDown(int64_t) const override { return 0; }
    int32_t AffectSkillUp(int32_t value) const override;
    int32_t AffectSkillCoolTime(int32_t value, int32_t skillIndex) const override;
    int32_t AffectSkillFxTime(int32_t value, int32_t skillIndex) const override;
    int32_t AffectQuestTime(int32_t value, int32_t questId) const override;

    // --- growth ---
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t level) const override;
    void CalcMonsterParam(MonsterParams& mParam, int32_t level,
                          const MonsterParamMaster& master) const override;
    BigInteger CalcCoin(int32_t level) const override;
    BigInteger CalcPowerUpValue(int32_t firstValue, int32_t up, int32_t level,
                                PowerUpType type) const override;
    BigInteger CalcQuestReward(double baseReward, double rewardUp, int32_t level) const override;
    BigInteger CalcGachaCost(int32_t drawIndex, int32_t num) const override;
    CurrencyType GetGachaCurrencyType() const override;

    // --- soldiers, events and results ---
    bool CanUseCharacter(const PlayerParamMaster& master) const override;
    void OnCurrencyChanged(CurrencyType currencyType) override;
    std::string GetBossName(const MonsterFighter& boss) const override;
    // Seconds spent in the current wave.
    float GetLeftTime() const;
    int32_t GetFinalEventScoreValue(const GameEventMaster& eventMaster,
                                    const RebirthRewards& rebirthRewards) const override;
    bool IsImmortal(const UniqueSoldierData* data) const override;
    UniqueSoldierFormingData* CurrentModeFormingData() const override;
    int32_t CalcAging() const override;

    // --- the wave engine ---
    // Starts `nextWave` (capped at the event's last wave): pays the ended wave's medals, blows
    // the party back, and builds and starts the new wave's spawn order.
    void StartNextWave(int32_t nextWave);
    // The next monster of the wave comes out; false once all have.
    bool PopNext();
    static int32_t CalcStrengthThreshold(int32_t wave) { return 6 * wave + 153; }
    static int32_t CalcTotalStrength(int32_t wave) { return 80 * wave + 1500; }
    // The strength budget of a wave (big waves every fifth, bigger every thirtieth).
    static int32_t WaveStrengthTotal(int32_t wave);
    // The medals of an ended wave from the monsters alive at its end out of those it had.
    int32_t CalcWaveMedals(int32_t nextWave, int32_t alive, int32_t count,
                           int32_t& effectIndex) const;

    // The result screen's ad multiplier: 2, 3, 5 or 10 by weights 50, 40, 9 and 1.
    static int32_t DrawResultMultiplier();
    // A watched result ad multiplies the event gems; chests keep their counts.
    static void MultiplyEventGems(RebirthRewards& rewards, int32_t mult);

    Status currentStatus = Status::NotStarted;
    // The multiplier the last result offered (1 without rewards).
    int32_t lastResultMultiplier = 1;
    float monsterCreationTotalSecs = 15;
    float nextWaveWaitSecs = 30;
    std::vector<MonsterCreation> creationStacks;
    float monsterCreationInterval = 0.1f;
    int32_t currentStrengthTotal = 0;
    int32_t currentStrengthThreshold = 0;
    std::vector<MonsterCreation> monsters;
    std::vector<MonsterCreation> bosses;
    int32_t currentMonsterLastIndex = 0;
    int32_t currentBossLastIndex = 0;
    bool isBigWaveBgm = false;
    int32_t bossLeftSize = 0;
    DungeonArea* enemyDungeon = nullptr;
    int32_t eventId = 0;
    const GameEventMaster* eventInfo = nullptr;
    IBgDefendView* view = nullptr;
    Main* main = nullptr;
    World* world = nullptr;
    std::unique_ptr<DefendLevelCalc> levelCalc;

private:
    void OnFirstLaunched();
    void CheckMonsterStrength(int32_t threshold);
    void BlowAllPlayers();
    void OnBossReturn(MonsterView& view);
    void ShowMedals();

    GameModeStatus modeStatus_ = GameModeStatus::NotStarted;
    std::unique_ptr<OneDefendPlayData> one_;
    const StageTable* stageTable_ = nullptr;
};

}  // namespace solvane
