#pragma once
// The detail screens an item icon opens on a tap: an item's, an artifact's (at a level, or none),
// an elite ability's and a chest's. With no screen registered for a kind, a tap on such an icon
// opens nothing.
#include <cstdint>
#include <optional>

namespace solvane {

class RewardBase;

class IItemDetailUI {
public:
    virtual ~IItemDetailUI() = default;
    virtual void UpdateUI(int32_t rewardId) = 0;
    virtual void Show() = 0;
};

class IArtifactDetailUI {
public:
    virtual ~IArtifactDetailUI() = default;
    virtual void UpdateUI(int32_t rewardId, std::optional<int32_t> level) = 0;
    virtual void Show() = 0;
};

class IEliteDetailUI {
public:
    virtual ~IEliteDetailUI() = default;
    virtual void UpdateUI(const RewardBase& row) = 0;
    virtual void Show() = 0;
};

class IItemChestDetailUI {
public:
    virtual ~IItemChestDetailUI() = default;
    virtual void UpdateUI(int32_t rewardId) = 0;
    virtual void Show() = 0;
};

}  // namespace solvane
