#pragma once
// The shop's ranking for this player and the recommendation popup offered at chosen moments
// (the first login of a day, a diamond shortage, a perk's trial that ended, after an ad
// purchase); the same ranking orders the shop's Pack and Other tabs and picks the daily pack.
#include <cstdint>
#include <vector>

#include "engine/Task.h"
#include "masterdata/types/RecommendBadgeType.h"
#include "masterdata/types/RecommendType.h"
#include "masterdata/types/ShopPanelGradeType.h"

namespace engine {
class RandomGenerator;
}

namespace solvane {

class Main;
class ShopMaster;
class UseCase_Purchase;
struct OneServerShopData;

// One ranked shop entry.
struct RecommendedData {
    const ShopMaster* master = nullptr;
    int32_t weight = 0;
    RecommendBadgeType badgeType = RecommendBadgeType::None;
    // The backend's override publishing now; none without one.
    const OneServerShopData* serverData = nullptr;

    RecommendedData() = default;
    RecommendedData(const ShopMaster* m, int32_t w, RecommendBadgeType badge,
                    const OneServerShopData* server)
        : master(m), weight(w), badgeType(badge), serverData(server) {}

    bool HasServerData() const { return serverData != nullptr; }
    // Discount: a backend discount; any other reason: the entry's own reason.
    bool MatchRecommendType(RecommendType type) const;
    // The card background: high grade for a backend discount or a backend-only entry the
    // backend marks new; else the entry's own grade.
    ShopPanelGradeType CheckGradeType() const;
};

class UseCase_RecommendItem {
public:
    void Setup(Main* mainRoot);
    void OnUpdate();

    // The full ranking (no reason filter, no weight threshold), recomputed when never computed
    // or when forced; shared, not copied.
    const std::vector<RecommendedData>& GetSortedRecommendedItems(bool forceCheck);
    // False while the shop menu is locked; else whether the reason was not offered today.
    bool CanRecommend(RecommendType type) const;
    // Offers the entries of one drawn reason; true when a popup was shown (and closed).
    engine::Task<bool> RecommendAsync(RecommendType type);
    // Offers one entry under a header; true when the popup was shown.
    engine::Task<bool> RecommendOneItemAsync(RecommendType headerType, int32_t shopId);
    // The first record of the entry takes the backend offer's badge and weight.
    void UpdateResaleItem(const OneServerShopData& data);
    // The daily pack button: the heaviest pack of weight 1000 or more (normal and hard modes,
    // after the first tutorial); hidden otherwise.
    void SetRecommendDailyPack(bool forceCheck);
    bool HasDailyRecommended() const { return currentDailyRecommendedItem != nullptr; }
    const RecommendedData* CurrentDailyRecommendedItem() const {
        return currentDailyRecommendedItem;
    }

    Main* main = nullptr;
    bool isChecked = false;
    UseCase_Purchase* useCasePurhcase = nullptr;
    std::vector<RecommendedData> sortedItems;
    const RecommendedData* currentDailyRecommendedItem = nullptr;
    // The reason draw; none: the engine's shared seeded source.
    engine::RandomGenerator* random = nullptr;

private:
    // Ranks the master shop table into `list` (Algorithms of the ranking).
    void CheckRecommendedItems(std::vector<RecommendedData>& list, RecommendType filterType,
                               bool filter1000) const;
    // A copy of the daily record, so a re-ranking does not leave it dangling.
    RecommendedData dailyRecord_;
};

}  // namespace solvane
