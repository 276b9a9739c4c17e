#pragma once
// Fighter strategies: once per frame a fighter hands its situation (no target, target dead,
// target in range, target out of range) to its strategy, which answers through the fighter's own
// state operations. The strategy objects hold no state; one object of each serves every fighter.
#include <array>
#include <memory>

#include "masterdata/types/FighterStrategy.h"

namespace solvane {

class Fighter;

class IFighterStrategy {
public:
    virtual ~IFighterStrategy() = default;
    virtual void OnLowUpdate(Fighter& self) = 0;
    virtual void ThinkOnTargetIsDead(Fighter& self, Fighter& target) = 0;
    virtual void ThinkOnNoTarget(Fighter& self) = 0;
    virtual void ThinkOnInRangeTarget(Fighter& self, Fighter& target) = 0;
    virtual void ThinkOnOutOfRangeTarget(Fighter& self, Fighter& target) = 0;
};

// Advances whenever nothing is in range; searches again at once when its target dies.
class FStrategy_Normal : public IFighterStrategy {
public:
    void OnLowUpdate(Fighter& self) override;
    void ThinkOnTargetIsDead(Fighter& self, Fighter& target) override;
    void ThinkOnNoTarget(Fighter& self) override;
    void ThinkOnInRangeTarget(Fighter& self, Fighter& target) override;
    void ThinkOnOutOfRangeTarget(Fighter& self, Fighter& target) override;
};

// Holds its place; walks towards a target only while short of its portal position.
class FStrategy_Boss : public IFighterStrategy {
public:
    void OnLowUpdate(Fighter& self) override;
    void ThinkOnTargetIsDead(Fighter& self, Fighter& target) override;
    void ThinkOnNoTarget(Fighter& self) override;
    void ThinkOnInRangeTarget(Fighter& self, Fighter& target) override;
    void ThinkOnOutOfRangeTarget(Fighter& self, Fighter& target) override;
};

// Never advances without a target (also serves the rear buffers).
class FStrategy_Healer : public IFighterStrategy {
public:
    void OnLowUpdate(Fighter& self) override;
    void ThinkOnTargetIsDead(Fighter& self, Fighter& target) override;
    void ThinkOnNoTarget(Fighter& self) override;
    void ThinkOnInRangeTarget(Fighter& self, Fighter& target) override;
    void ThinkOnOutOfRangeTarget(Fighter& self, Fighter& target) override;
};

// Walks to its portal position and holds it, fighting whatever comes into range.
class FStrategy_PortalKeeper : public IFighterStrategy {
public:
    void OnLowUpdate(Fighter& self) override;
    void ThinkOnTargetIsDead(Fighter& self, Fighter& target) override;
    void ThinkOnNoTarget(Fighter& self) override;
    void ThinkOnInRangeTarget(Fighter& self, Fighter& target) override;
    void ThinkOnOutOfRangeTarget(Fighter& self, Fighter& target) override;
};

// Ignores targets and walks back to its portal position, then resumes its master strategy.
class FStrategy_Escape : public IFighterStrategy {
public:
    void OnLowUpdate(Fighter& self) override;
    void ThinkOnTargetIsDead(Fighter& self, Fighter& target) override;
    void ThinkOnNoTarget(Fighter& self) override;
    void ThinkOnInRangeTarget(Fighter& self, Fighter& target) override;
    void ThinkOnOutOfRangeTarget(Fighter& self, Fighter& target) override;
};

// The table of strategy objects by FighterStrategy value (0 to 7), the unique soldiers' two
// among them.
class FighterStrategyManager {
public:
    static constexpr int Count = 8;
    // Makes a new table of new objects (once per creation of the main scene).
    static void Setup();
    // The object for a strategy; null for a value outside the table.
    static IFighterStrategy* GetStrategy(FighterStrategy strategy);
    // Replaces one strategy object (tests and tools).
    static void SetStrategy(FighterStrategy strategy, std::unique_ptr<IFighterStrategy> object);

    struct Table {
        std::array<std::unique_ptr<IFighterStrategy>, Count> strategies;
    };
};

}  // namespace solvane
