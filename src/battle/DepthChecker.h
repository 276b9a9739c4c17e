#pragma once
// Watches the soldiers on the lane and keeps the deepest point the leading soldier reached. When
// that point passes the run's saved depth it shows the new depth and hands it to the depth
// progress flow, which records it and moves the dungeon on; it also tells the world camera which
// soldier leads. Held by Main; subscribed to both soldier pools.
#include <cstdint>

#include "battle/BattleEvent.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace solvane {

class Main;
class World;
class CharaViewBase;
class PlayerPool;
class UniquePlayerPool;
class PlayerView;
class UniquePlayerView;

// The depth display of the normal screen.
class IDepthDisplay {
public:
    virtual ~IDepthDisplay() = default;
    virtual void UpdateUI(int32_t depth) = 0;
    virtual void UpdateCurrentDepth(int32_t current) = 0;
};

// The depth progress flow of the run.
class IDepthProgress {
public:
    virtual ~IDepthProgress() = default;
    virtual void OnDepthUpdated(int32_t newDepth, bool isCheckBossX) = 0;
};

class DepthChecker : public engine::Behaviour {
public:
    ~DepthChecker() override;
    // Shows the run's saved depth and forgets the leader.
    void Setup(Main* mainRoot);
    void UpdateUI(int32_t depth);
    // The camera moved: its x is the current depth shown.
    void OnCameraMoved(float x);
    // The current depth shown for a camera x: cut to a whole number, never below 0.
    static int32_t CurrentDepthAt(float x);
    // Every living soldier, every frame.
    void OnUpdate(CharaViewBase& view);
    // A soldier left the lane (or a unique soldier's dead animation ended).
    void OnPlayerReturned(CharaViewBase& view);
    void CheckMaxDepth(CharaViewBase& view);
    // Subscribes to the events of the world's soldier pools (undone when the checker goes away).
    void Subscribe(World& ownWorld);

    bool hasCurrentMaxPlayer() const;
    World* world() const;

    int32_t currentMaxDepth = -1;
    CharaViewBase* currentMaxPlayer = nullptr;
    Main* main = nullptr;
    // Wired by the main scene: the depth display and the progress flow (none: skipped).
    IDepthDisplay* depthDisplay = nullptr;
    IDepthProgress* progress = nullptr;
    // The world the checker watches when no Main is given (tests, tools).
    World* watchedWorld = nullptr;

protected:
    void OnDestroy() override;

private:
    int32_t SavedDepth() const;
    // Drops the subscriptions without touching their events once the subscribed world is gone.
    void ForgetGoneWorld();

    engine::WeakRef<World> subscribedWorld_;
    PlayerPool* playerPool_ = nullptr;
    UniquePlayerPool* uniquePlayerPool_ = nullptr;
    BattleSubscription<PlayerView&> onUpdate_;
    BattleSubscription<PlayerView&> onReturned_;
    BattleSubscription<UniquePlayerView&> onUniqueUpdate_;
    BattleSubscription<UniquePlayerView&> onUniqueReturned_;
    BattleSubscription<UniquePlayerView&> onUniqueDeadEnd_;
};

}  // namespace solvane
