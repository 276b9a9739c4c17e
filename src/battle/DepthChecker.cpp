#include "battle/DepthChecker.h"

#include <limits>

#include "app/Main.h"
#include "app/screens/WorldCamera.h"
#include "battle/PlayerPools.h"
#include "battle/World.h"
#include "modes/IGameMode.h"
#include "save/OnePlayData.h"

namespace solvane {

World* DepthChecker::world() const {
    if (main && main->world) return main->world;
    return watchedWorld;
}

int32_t DepthChecker::SavedDepth() const {
    World* w = world();
    IGameMode* mode = w ? w->currentMode : nullptr;
    OnePlayData* one = mode ? mode->one() : nullptr;
    return one ? one->dungeon.Depth() : 0;
}

void DepthChecker::Setup(Main* mainRoot) {
    main = mainRoot;
    UpdateUI(SavedDepth());
    currentMaxDepth = -1;
    currentMaxPlayer = nullptr;
}

void DepthChecker::UpdateUI(int32_t depth) {
    if (depthDisplay) depthDisplay->UpdateUI(depth);
}

void DepthChecker::OnCameraMoved(float x) {
    if (depthDisplay) depthDisplay->UpdateCurrentDepth(CurrentDepthAt(x));
}

int32_t DepthChecker::CurrentDepthAt(float x) {
    // Cut to a whole number; the camera may look left of the lane's start (after a death, at a
    // run's start), which still reads as the start.
    if (!(x > 0)) return 0;
    return x >= 2147483520.0f ? std::numeric_limits<int32_t>::max() : static_cast<int32_t>(x);
}

bool DepthChecker::hasCurrentMaxPlayer() const {
    return currentMaxPlayer && currentMaxPlayer->isActive() && !currentMaxPlayer->isDead();
}

void DepthChecker::OnUpdate(CharaViewBase& view) {
    Fighter& fighter = view.fighter();
    const int32_t newDepth = fighter.depth();
    // A knocked-back leader takes the deepest point down with it.
    if (&view == currentMaxPlayer && newDepth < currentMaxDepth) currentMaxDepth = newDepth;
    if (!fighter.IsCameraTargetAble() || currentMaxDepth >= newDepth) return;
    currentMaxDepth = newDepth;
    currentMaxPlayer = &view;
    World* w = world();
    if (w && w->worldCam) w->worldCam->OnMaxDepthPlayerUpdated(view);
    if (SavedDepth() < newDepth) {
        UpdateUI(newDepth);
        if (progress) progress->OnDepthUpdated(newDepth, true);
    }
}

void DepthChecker::OnPlayerReturned(CharaViewBase& view) {
    if (&view != currentMaxPlayer) return;
    currentMaxDepth = -1;
    currentMaxPlayer = nullptr;
    World* w = world();
    PlayerPool* soldiers = playerPool_ ? playerPool_ : (w ? w->playerPool : nullptr);
    UniquePlayerPool* uniques =
        uniquePlayerPool_ ? uniquePlayerPool_ : (w ? w->uniquePlayerPool : nullptr);
    // The leader itself is still marked rented while its return runs.
    if (soldiers)
        soldiers->ForEach([&](PlayerView& other) {
            if (&other != &view) CheckMaxDepth(other);
        });
    if (uniques)
        uniques->ForEach([&](UniquePlayerView& other) {
            if (&other != &view) CheckMaxDepth(other);
        });
}

void DepthChecker::CheckMaxDepth(CharaViewBase& view) {
    Fighter& fighter = view.fighter();
    if (!fighter.IsCameraTargetAble() || fighter.depth() <= currentMaxDepth) return;
    currentMaxDepth = fighter.depth();
    currentMaxPlayer = &view;
}

DepthChecker::~DepthChecker() {
    ForgetGoneWorld();
}

void DepthChecker::OnDestroy() {
    ForgetGoneWorld();
}

void DepthChecker::ForgetGoneWorld() {
    // The world's pools go with the world: a checker that outlives them must not touch them.
    if (subscribedWorld_) return;
    onUpdate_.Release();
    onReturned_.Release();
    onUniqueUpdate_.Release();
    onUniqueReturned_.Release();
    onUniqueDeadEnd_.Release();
    playerPool_ = nullptr;
    uniquePlayerPool_ = nullptr;
}

void DepthChecker::Subscribe(World& ownWorld) {
    if (!ownWorld.playerPool || !ownWorld.uniquePlayerPool) return;
    // A world set up after the last one was destroyed: the events the old subscriptions point
    // at went with it.
    ForgetGoneWorld();
    subscribedWorld_ = &ownWorld;
    PlayerPool& soldiers = *ownWorld.playerPool;
    UniquePlayerPool& uniques = *ownWorld.uniquePlayerPool;
    playerPool_ = &soldiers;
    uniquePlayerPool_ = &uniques;
    onUpdate_ = BattleSubscription<PlayerView&>(soldiers.onPlayerUpdate,
                                                [this](PlayerView& v) { OnUpdate(v); });
    onReturned_ = BattleSubscription<PlayerView&>(soldiers.onPlayerReturned,
                                                  [this](PlayerView& v) { OnPlayerReturned(v); });
    onUniqueUpdate_ = BattleSubscription<UniquePlayerView&>(
        uniques.onPlayerUpdate, [this](UniquePlayerView& v) { OnUpdate(v); });
    onUniqueReturned_ = BattleSubscription<UniquePlayerView&>(
        uniques.onPlayerReturned, [this](UniquePlayerView& v) { OnPlayerReturned(v); });
    onUniqueDeadEnd_ = BattleSubscription<UniquePlayerView&>(
        uniques.onPlayerDeadAnimationEnd, [this](UniquePlayerView& v) { OnPlayerReturned(v); });
}

}  // namespace solvane
