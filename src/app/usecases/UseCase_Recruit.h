#pragma once
// Recruiting in the bar: the price is checked, a seed is saved before anything is shown, three
// candidates are rolled from it, the player employs one of them and the employment commits the
// counters, the payment and the new soldier in one save transaction. Until a candidate is
// employed the recruitment stays pending, so a restart shows the same three again. The rules
// live with the unique soldiers (src/soldiers/UseCase_Recruit.cpp).
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Task.h"
#include "masterdata/types/RecruitPriceType.h"
#include "save/UniqueSoldierData.h"

namespace solvane {

class Main;
class OnePlayData;
class Bar;
class UseCase_ViewBar;
struct UniqueRecruitVfxMaster;
enum class RecruitTableRarity : int32_t;

class UseCase_Recruit {
public:
    enum class SoulEffectRank : int32_t {
        VeryLow = 0,
        Low = 1,
        Normal = 2,
        High = 3,
        VeryHigh = 4
    };

    void Setup(Main* mainRoot);
    // The ad recruit's charge, every frame once the game has started.
    void OnUpdate();

    void OnClickConvocation(RecruitPriceType priceType);
    // The whole recruitment; a pending one skips the checks and shows its candidates again.
    engine::Task<> RecruitAsync(RecruitPriceType priceType);
    // The checks and the price; true when a recruitment is now pending.
    engine::Task<bool> PreRecruitAsync(RecruitPriceType priceType);
    engine::Task<> RecruitInnerAsync();
    // Rolls the pending recruitment's three candidates from its seed (and its table).
    void RollCandidates();

    void OnClickEmploy(int32_t index);
    engine::Task<> ConfirmEmploySoldierRankAsync(int32_t index);
    void EmploySoldier(int32_t index);
    // The commit: null (nothing changed) when nothing is pending, the index is outside the
    // candidates or the lodging is full; an error inside discards the whole transaction and
    // puts the records in memory back as they were.
    UniqueSoldierData* Employ(int32_t index, RecruitPriceType priceType);
    engine::Task<> EmploySoldier(UniqueSoldierData* soldier, RecruitPriceType priceType);
    // The candidate's detail as a candidate, on its first tab or on its ability tab; an index
    // outside the candidates opens nothing.
    void OnClickSoldierDetail(int32_t index);
    void OnClickSoldierAbilityDetail(int32_t index);

    void SetNextTutorialDraw();
    bool IsNextTutorialDraw() const { return nextTutorialDraw; }

    // The presentation (the engine's random, never the recruitment's seed).
    int32_t CalculateSoulGroupId() const;
    static int32_t CalculateSoulRankId(const UniqueSoldierData& soldier);
    static SoulEffectRank CalculateSoulEffect(const UniqueSoldierData& soldier);
    // Whether choosing the candidate asks first: a lower rarity beside an Illusion or a God.
    // Gives the chosen rarity and the highest one.
    bool NeedsRarityConfirmation(int32_t index, int32_t& chosenRarity,
                                 int32_t& highestRarity) const;

    const std::vector<UniqueSoldierData>& candidates() const { return currentCandidates; }

    Main* main = nullptr;
    Bar* bar = nullptr;
    UseCase_ViewBar* viewBar = nullptr;
    std::map<std::pair<int32_t, int32_t>, const UniqueRecruitVfxMaster*> masterDictionary;
    std::vector<UniqueSoldierData> currentCandidates;
    bool isRecruiting = false;
    // Lives as long as this use case: a recruitment task outliving it leaves it alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    RecruitTableRarity currentRecruitTableRarity{};
    bool nextTutorialDraw = false;

private:
    UniqueSoldierData* EmployCandidate(int32_t index, RecruitPriceType priceType, OnePlayData* one);
};

}  // namespace solvane
