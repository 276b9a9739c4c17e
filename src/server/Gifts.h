#pragma once
// What the backend's item system gives the game: the player's inventory, the catalogue entries
// of gift containers and the gifts read from them (the gift box shows them).
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/DateTime.h"

namespace solvane {

class FlagData;
class MasterManager;
class RewardBase;

// The vocabulary of a gift's "giftType"; a number outside the table is kept as it is.
enum class GiftType : int32_t { None = 0, Reward = 1, Shop = 2, Event = 3, IAPItem = 4 };

// One item the player holds (an instance of a catalogue item).
struct ServerInventoryItem {
    std::string itemId;
    std::string itemInstanceId;
    std::string itemClass;
    std::optional<DateTime> expiration;
};

// One catalogue entry.
struct ServerCatalogItem {
    std::string itemId;
    std::string itemClass;
    std::string description;
    std::optional<std::string> customData;
};

using GiftRewards = std::vector<std::pair<const RewardBase*, int32_t>>;

// A gift of the gift box.
struct SolvaneGift {
    std::string itemId;
    std::string itemInstanceId;
    std::string giftNameKey;
    std::optional<DateTime> limitDate;
    GiftType giftType = GiftType::None;
    int32_t id = -1;
    std::optional<GiftRewards> reward;

    // Every kind but a store product is a backend container that must be opened at the backend
    // before it is granted.
    bool IsContainer() const { return giftType != GiftType::IAPItem; }
    // Whether this client can honour the gift, with the reason when it cannot; a store product
    // already granted is invalid without a reason. The master tables and the flags given are
    // those of the game (none: nothing can be honoured that needs them).
    std::pair<bool, std::optional<std::string>> IsValid(const MasterManager* master,
                                                        const FlagData* flags) const;
};

// Custom data of a gift that cannot be read (not JSON, an unknown "giftType", a list that is
// empty or holds something other than objects).
class GiftDataFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace solvane
