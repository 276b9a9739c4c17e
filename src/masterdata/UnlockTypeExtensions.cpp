/*
 * Decides whether a shop unlock rule is met by comparing its value with the player's records. What
 * the value means depends on the type: an artifact index, a reward id, a depth, a flag, or an
 * event position and a second number packed together.
 */
#include "engine/Log.h"
#include "foundation/FloatToInt.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/GameEventTable.h"
#include "masterdata/MasterLookup.h"
#include "masterdata/PlayerRecords.h"
#include "masterdata/types/ShopUnlockType.h"

namespace solvane {

bool UnlockTypeExtensions::Meets(ShopUnlockType type, int32_t value) {
    const int32_t kind = ToInt(type);
    // A type outside 1 to 8 sets no condition. This comes before the records check, so such a type
    // is met even while no records are set up.
    if (kind < 1 || kind > 8) return true;

    const IPlayerRecords* records = PlayerRecords::Get();
    const IMasterLookup* lookup = MasterLookup::Get();
    if (!records) {
        // Asked before the records are up: nothing is unlocked rather than everything.
        engine::Log::Error("UnlockTypeExtensions.Meets: the player records are not set up");
        return false;
    }
    // Splits the packed value: 3000045 gives e = 3 and d = 45. Only the event types use the two
    // parts.
    const int32_t e = value / 1000000;
    const int32_t d = value % 1000000;

    switch (type) {
        case ShopUnlockType::ShopArtifactLevelMax: {
            const auto* row =
                lookup ? lookup->FindShopArtifactByRewardId(ShopArtifactMaster::ToRewardId(value))
                       : nullptr;
            // A missing row or lookup counts as met here, whereas HasShopArtifact below answers
            // false in the same situation.
            return !row || records->GetSize(row->rewardId) >= row->maxLevel;
        }
        case ShopUnlockType::HasShopArtifact: {
            const auto* row =
                lookup ? lookup->FindShopArtifactByRewardId(ShopArtifactMaster::ToRewardId(value))
                       : nullptr;
            return row && records->GetSize(row->rewardId) > 0;
        }
        case ShopUnlockType::NormalMaxDepth:
            return records->GetPlayStatsValue(PlayStatsCategory::MaxDepth) >= value;
        case ShopUnlockType::HardMaxDepth:
            return records->GetPlayStatsValue(PlayStatsCategory::MaxDepth_Hard) >= value;
        case ShopUnlockType::HasArtifact: {
            const RewardBase* reward = lookup ? lookup->FindRewardById(value) : nullptr;
            // dynamic_cast gives null for a null reward as well as for one of another kind, so
            // owning a non-artifact with this id does not count.
            return dynamic_cast<const ArtifactMaster*>(reward) != nullptr &&
                   records->GetSize(value) > 0;
        }
        case ShopUnlockType::HasFlag:
            // The definition check runs first, so an undefined number is never cast to FlagType
            // and looked up.
            return records->IsDefinedFlag(value) &&
                   records->Flags().IsTrue(static_cast<FlagType>(value));
        case ShopUnlockType::EventMaxDepth: {
            // A value from -1,999,999 to -1,000,000 gives the position -1: such a rule reads the
            // lifetime depth instead of an event record.
            if (e == -1)
                return TruncateToInt(records->GetPlayStatsValue(PlayStatsCategory::MaxDepth)) >= d;
            const auto depth = records->EventMaxDepth(e);
            if (!depth) {
                engine::Log::Error("UnlockTypeExtensions.Meets: no event record at position " +
                                   std::to_string(e));
                return false;
            }
            return *depth >= d;
        }
        case ShopUnlockType::HasEventShopArtifact: {
            const GameEventMaster* event = lookup ? lookup->GameEventAt(e) : nullptr;
            // d is the artifact's index and e the event's position; both go into the reward id. A
            // missing event leaves item null, and the rule is not met.
            const auto* item =
                event ? event->FindByRewardId(EventShopArtifactMaster::ToRewardId(d, e)) : nullptr;
            return item && records->GetSize(item->rewardId) > 0;
        }
        default:
            return true;
    }
}

}  // namespace solvane
