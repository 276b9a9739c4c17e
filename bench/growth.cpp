// The growth paths that run over every row: an ability rebuild over 400 owned rows against a
// plain sum of the same row values, and the recomputation of every soldier kind's parameters
// (30 kinds, about 60 ability queries each) against copying their master rows alone.
#include <cstdint>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "foundation/Mgr.h"
#include "growth/AbilityManager.h"
#include "growth/CharaManager.h"
#include "growth/IPlayerParamsExtension.h"
#include "growth/PlayerLevelLogic.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/MasterManager.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace {

using namespace solvane;

// Four benchmarks share one synthetic world of master rows and a run that owns them, built at
// first use and kept until the process ends. One pair totals ability values, first with a bare
// loop and then through the ability manager's cache; the other fills the soldier kinds'
// parameters, first from their master rows and then through the full update. Set-up publishes the
// master tables globally, creates the run, and only then hands both to the managers. The parameter
// pair writes into the same objects, so each lane starts from what earlier ones left there.
constexpr int kRows = 400;
constexpr int kKinds = 30;

class BenchMode : public IGameMode {
public:
    LevelCost CalcQuestCost(const QuestMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    LevelCost CalcPowerUpCost(const PowerUpMaster&, int32_t, int32_t n) const override {
        return {CurrencyType::Coin, BigInteger(0), n};
    }
    OnePlayData* one() const override { return run; }
    // Half the base value goes in as the second argument, so a base of 1000 calls Calc1(1000, 500,
    // level).
    BigInteger CalcPlayerParam(const BigInteger& val, int32_t level) const override {
        return PlayerLevelLogic::Calc1(val, val / 2, level);
    }
    // Not owned; null until World points it at its run.
    OnePlayData* run = nullptr;
};

// Every owned row of the run, spread over the types, targets and categories the game files.
struct World {
    // Members are destroyed in reverse order, so the managers and the mode go before the run and
    // the master tables they were given.
    MasterManager master;
    std::unique_ptr<OnePlayData> run;
    BenchMode mode;
    AbilityManager ability;
    CharaManager chara;

    World() {
        for (int i = 0; i < kKinds; ++i) {
            PlayerParamMaster row;
            row.index = i;
            row.key = "kind" + std::to_string(i);
            row.canDraw = true;
            row.type = i % 3 == 0   ? FighterType::Soldier
                       : i % 3 == 1 ? FighterType::Archer
                                    : FighterType::Sorcerer;
            row.hp = 1000 + i;
            row.atk = 100 + i;
            row.secsPerAtk = 2;
            row.walkSpd = 1;
            master.playerTable.rows.push_back(row);
        }
        const AbilityType types[] = {AbilityType::AtkUp,       AbilityType::HpUp,
                                     AbilityType::AtkPerSecUp, AbilityType::WalkSpdUp,
                                     AbilityType::CoinUp,      AbilityType::GuardUp,
                                     AbilityType::CriticalUp,  AbilityType::AtkUp2};
        for (AbilityType t : types) {
            AbilityTypeMaster row;
            row.key = t;
            row.categoryType = AbilityCategoryType::Normal;
            master.abilityTypeMasterTable.rows.push_back(row);
        }
        master.abilityTypeMasterTable.CreateCache();
        for (int i = 0; i < kRows; ++i) {
            EquipMaster row;
            row.key = "dish" + std::to_string(i);
            row.rewardId = 300000000 + i;
            row.abilityType = types[i % 8];
            row.initialValue = 5;
            row.diffValue = 2;
            // The rows rotate through three target forms: the default target, AllSoldier, or a
            // single kind. Row 32 has 32 % 3 = 2, so it aims at kind 32 % 30 = 2 with types[0],
            // AtkUp. As 30 is a multiple of 3, single-kind rows only reach kinds 2, 5, ... 29,
            // which are the Sorcerers.
            row.targetIndex = -1;
            if (i % 3 == 1) row.target = FighterType::AllSoldier;
            if (i % 3 == 2) row.targetIndex = i % kKinds;
            master.equipTable.rows.push_back(row);
        }
        // Both global pointers are set before the run exists, so a master look-up made while it is
        // created or validated finds these tables.
        Mgr::SetMaster(&master);
        MasterLookup::Set(&master);
        run = std::make_unique<OnePlayData>();
        run->Validate();
        // The ids must match the rewardId values given to the equip rows above, which is what
        // makes every row owned.
        for (int i = 0; i < kRows; ++i) run->item.AddItem(300000000 + i, 3);
        for (int i = 0; i < kKinds; ++i) {
            run->chara.SetPlayerSize(i, 1 + i % 3);
            run->chara.playerLevels[static_cast<std::size_t>(i)] = 10 + i;
        }
        // Must precede the SetCurrentMode calls, since one() returns this pointer.
        mode.run = run.get();
        ability.Setup(master);
        ability.SetCurrentMode(&mode);
        ability.UpdateCookingCache(&run->item);
        chara.Setup(master);
        chara.SetCurrentMode(&mode);
    }
    ~World() {
        // The body runs before the members are destroyed, so the globals never point at a dead
        // master.
        MasterLookup::Set(nullptr);
        Mgr::SetMaster(nullptr);
    }
};

World& TheWorld() {
    static World world;
    return world;
}

void PlainRowSum(benchmark::State& state) {
    World& w = TheWorld();
    // Indexed by the ability type's numeric value, so each type used must lie below 2000.
    std::vector<int64_t> sums(2000);
    for (auto _ : state) {
        std::fill(sums.begin(), sums.end(), 0);
        for (const EquipMaster& row : w.master.equipTable.rows) {
            const int32_t level = row.GetLevel(&w.run->item);
            if (level > 0)
                sums[static_cast<std::size_t>(ToInt(row.abilityType))] += row.ValueAt(level);
        }
        benchmark::DoNotOptimize(sums.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(PlainRowSum)->Unit(benchmark::kMicrosecond);

void AbilityRebuild(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        w.ability.UpdateCookingCache(&w.run->item);
        benchmark::DoNotOptimize(w.ability.Get(AbilityType::CoinUp));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(AbilityRebuild)->Unit(benchmark::kMicrosecond);

void PlainMasterCopy(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        for (int i = 0; i < kKinds; ++i) {
            // A reference, so the copy lands in the manager's own parameters; row i belongs to
            // kind i because the rows were added in index order.
            PlayerParams& p = w.chara.GetPlayerParam(i);
            IPlayerParamsExtension::ApplyMaster(
                p, w.master.playerTable.rows[static_cast<std::size_t>(i)]);
            benchmark::DoNotOptimize(p.values().secsPerAtk);
        }
    }
    state.SetItemsProcessed(state.iterations() * kKinds);
}
BENCHMARK(PlainMasterCopy)->Unit(benchmark::kMicrosecond);

void UpdateAllKinds(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        w.chara.UpdateAll();
        benchmark::DoNotOptimize(w.chara.GetPlayerParam(0).values().atk1);
    }
    state.SetItemsProcessed(state.iterations() * kKinds);
}
BENCHMARK(UpdateAllKinds)->Unit(benchmark::kMicrosecond);

}  // namespace
