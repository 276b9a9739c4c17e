#pragma once
// The main dungeon mode, and the hard dungeon derived from it. They differ in their identity and
// currency values, the stage table of their route, the start coins, the hard mode's hero and
// start depth, the monster set-up of each area and the result paid at a run's end.
#include <utility>
#include <vector>

#include "masterdata/types/AbilityType.h"
#include "masterdata/types/RewardType.h"
#include "modes/AbstractGameMode.h"
#include "save/FlagType.h"

namespace solvane {

class NormalGameMode : public AbstractGameMode {
public:
    using AbstractGameMode::AbstractGameMode;

    int32_t EventId() const override { return -1; }
    GameModeType type() const override { return GameModeType::Normal; }
    AcquisitionRouteType routeType() const override { return AcquisitionRouteType::Normal; }
    int32_t FailedSecretChestId() const override { return 600000050; }
    PlayStatsCategory MaxDepthCategoryOfPlayData() const override {
        return PlayStatsCategory::MaxDepth;
    }
    bool IsBossComing() const override { return false; }
    bool IsFooterMenuBtnLocked(int32_t) const override { return false; }

    // Start coins of a run.
    virtual BigInteger InitialCoin() const { return BigInteger(600); }
    // Set after the mode's first return.
    virtual FlagType FirstReturnFlag() const { return FlagType::FirstReturnGem; }
    // The currency paid at the return and the ability that raises it.
    virtual RewardType returnCurrencyType() const { return RewardType::Gem; }
    virtual AbilityType returnCurrencyUpType() const { return AbilityType::ReturnGemUp; }

    RebirthRewards CalculateResultRewards(int32_t depth, bool isReturn) override;
    // Each monster entry of the area's stage by its percent roll (the first when none passes),
    // then the rare monster.
    std::vector<MonsterCreator> ChooseMonsterCreator(DungeonArea& nextDungeon) override;
    // Chest counts per kind and the currency of a return from `depth`, with the ability's extra
    // epic chest.
    std::pair<std::vector<int32_t>, BigInteger> CalculateReturnChestNumbers(int32_t depth) const;

protected:
    std::unique_ptr<AbstractLevelCalc> ConstructLevelCalculator() override;
    std::unique_ptr<OnePlayData> ConstructOnePlayData() override;
    const StageTable* LoadStageTable() override;
    const MainGoalTable* LoadMainGoalTable() override;
    void SetupOnOneDataInitialized(OnePlayData& onePlayData) override;
    void OnDataLoadInner(OnePlayData& onePlayData) override;
    void OnStartInner(Main* main) override;
    void OnFinishInner(Main* main) override;
    void CalcServerTimeDiff(int32_t milliSecs) override;
};

class HardGameMode : public NormalGameMode {
public:
    using NormalGameMode::NormalGameMode;

    GameModeType type() const override { return GameModeType::Hard; }
    AcquisitionRouteType routeType() const override { return AcquisitionRouteType::Hard; }
    int32_t YouPlayerIndex() const override { return 20; }
    int32_t FailedSecretChestId() const override { return 600000051; }
    bool IsBossComing() const override { return true; }
    PlayStatsCategory MaxDepthCategoryOfPlayData() const override {
        return PlayStatsCategory::MaxDepth_Hard;
    }
    OnePlayStatsCategory MaxDepthCategory() const override {
        return OnePlayStatsCategory::HardMaxDepth;
    }
    BigInteger InitialCoin() const override { return BigInteger(5e21); }
    FlagType FirstReturnFlag() const override { return FlagType::FirstReturnHardGem; }
    RewardType returnCurrencyType() const override { return RewardType::Emerald; }
    AbilityType returnCurrencyUpType() const override { return AbilityType::ReturnEmeraldUp; }

    // The hard hero: its kind and the level it starts every hard run above 300.
    static constexpr int32_t HardHeroIndex = 20;
    static constexpr int32_t HardHeroBaseLevel = 300;

protected:
    std::unique_ptr<AbstractLevelCalc> ConstructLevelCalculator() override;
    void OnFirstLaunched() override;
    void OnStartInner(Main* main) override;
    void OnFinishInner(Main* main) override;
};

}  // namespace solvane
