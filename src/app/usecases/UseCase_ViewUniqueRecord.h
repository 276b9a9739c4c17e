#pragma once
// The farewell of unique soldiers whose life ended: each one's life records and what it passes
// on, then burial (rewards granted, bar experience, the soldier removed for good), immortality
// (after death by age, for a potion or dia) or revival (after death in battle, for an ad). The
// rules live with the unique soldiers (src/soldiers/UseCase_ViewUniqueRecord.cpp).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "foundation/CryptoInt.h"
#include "foundation/DefaultDictionary.h"
#include "masterdata/MergedRewardList.h"

namespace solvane {

class Main;
class IGameMode;
class OnePlayUniqueSoldierData;
class UniqueSoldierData;
class UniqueSoldierIndexDataIndex;
struct RecordData;

class UseCase_ViewUniqueRecord {
public:
    // A soldier to show with its judged life (the judgement lives with the soldiers' rules).
    struct Target {
        UniqueSoldierData* soldier = nullptr;
        std::shared_ptr<RecordData> record;
    };

    void Setup(Main* mainRoot);
    // The run's slots: every loaded soldier that died (in a mode that does not keep it alive)
    // or outlived its life span while mortal.
    std::vector<Target>& SetTargetsAndEvaluateRecord(
        const std::vector<std::optional<OnePlayUniqueSoldierData>>& slots);
    // Chosen roster entries: every one whose file loads.
    std::vector<Target>& SetTargetsAndEvaluateRecord(
        const std::vector<std::shared_ptr<UniqueSoldierIndexDataIndex>>& entries);
    engine::Task<> ShowUniqueRecordUIAsync(bool canResuscitate, bool hasBuryChoice);

    void ConfirmBuryUniqueSoldier(UniqueSoldierData& data, const RecordData& recordData,
                                  bool hasChoice);
    engine::Task<> ConfirmBuryUniqueSoldierAsync(UniqueSoldierData& data, bool hasChoice);
    void BuryUniqueSoldier(int32_t uniqueId, const MergedRewardList& rewards,
                           const DefaultDictionary<CryptoInt, CryptoInt>& barLevelRewards,
                           int32_t newBarLevel);
    void MakeImmortalUniqueSoldier(UniqueSoldierData& data, bool useImmortalPotion, bool isPayDia);
    engine::Task<> MakeImmortalUniqueSoldierAsync(UniqueSoldierData& data, BigInteger price,
                                                  bool useImmortalPotion);
    engine::Task<> ResuscitateUniqueSoldierAsync(UniqueSoldierData& data);

    IGameMode* currentMode() const;

    Main* main = nullptr;
    bool isConfirmingBury = false;
    MergedRewardList rewardsCache;
    std::vector<Target> targetUniqueDataList;

private:
    // Alive while the use case is: a flow resumed after it is gone stops.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace solvane
