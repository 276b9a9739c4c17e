#pragma once
// The soldiers' pools: `PlayerPoolBase` (the per-frame step of every soldier, placing one on the
// lane, the variation rolls), `PlayerPool` (ordinary soldiers, spawned on per-kind timers with
// duplicate rolls) and `UniquePlayerPool` (the formed unique soldiers, placed at a mode's start).
#include <cstdint>
#include <vector>

#include "battle/ActorPool.h"
#include "battle/BattleEvent.h"
#include "battle/CharaPoolBase.h"
#include "battle/CharaViews.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/FighterVariationType.h"

namespace solvane {

class Main;
class PlayerParamMaster;
class CharaData;

template <class T>
class PlayerPoolBase : public CharaPoolBase<T>, public ActorPool {
public:
    // Every living soldier, each frame, after its update.
    BattleEvent<T&> onPlayerUpdate;
    // A soldier's view went back to the pool.
    BattleEvent<T&> onPlayerReturned;

    // Each rented view's area index, update and (on its third of the frames) attack check.
    void OnUpdate() override;
    void ReturnAll() override { this->ReturnAllViews(); }

    // A view of the parameters' own template, or the next pooled one.
    T& RentPlayer(IParams& param);
    // Puts one soldier on the lane; posX 0 means the portal.
    T& AddPlayer(IParams& param, float posX, Fighter* summoner, bool isDuplicant);
    // Giant or SuperGiant (never both), each possibly with Elite and Luminous.
    static FighterVariationType ChooseVariation(const PlayerParamMaster& master);
    // Adds addedHp to every living soldier of that kind and plays its HP bar.
    virtual void UpdateLevelUpHp(bool unique, int32_t masterIndexOrUniqueId, BigInteger addedHp);

protected:
    virtual void OnReturnInner(T& view, IParams* param) {
        (void)view;
        (void)param;
    }
    virtual bool MatchesLevelUp(T& view, int32_t masterIndexOrUniqueId) const {
        return view.fighter().masterIndex == masterIndexOrUniqueId;
    }
    void OnViewReturned(T& view) override;

    // The run's soldier record (none without a mode or a run).
    CharaData* Roster() const;
};

class PlayerPool : public PlayerPoolBase<PlayerView> {
public:
    // Timers and counts for every soldier kind, then the pooled views.
    void Create(World* ownWorld) override;
    void OnUpdate() override;

    void InitializeCreationTimeRandomly();
    // The kind's creation interval shared by the soldiers the run allows of it.
    float GetCreationSecs(int32_t index) const;
    void SetInstantCreation(int32_t playerIndex);
    // Puts a soldier of the kind on the lane (and the duplicates its rolls bring). None when the
    // kind is unknown.
    PlayerView* AddPlayer(int32_t index, float posX, Fighter* summoner,
                          FighterVariationType overrideVariationType, bool isDuplicant);
    using PlayerPoolBase<PlayerView>::AddPlayer;

    std::vector<float> nextCreationTime;
    std::vector<int32_t> playerCounts;
    int32_t currentCreationIndex = 0;
    float prevGameTime = 0;

protected:
    std::unique_ptr<PlayerView> InstantiateElement() override;
    void OnReturnInner(PlayerView& view, IParams* param) override;

private:
    int32_t AllowedCount(int32_t index) const;
};

class UniquePlayerPool : public PlayerPoolBase<UniquePlayerView> {
public:
    BattleEvent<UniquePlayerView&> onPlayerDeadAnimationEnd;

    // Places the formed unique soldiers at the start of a mode.
    void OnGameModeStart(Main* main, bool firstLaunched);
    UniquePlayerView* AddUniquePlayer(Main* main, int32_t formingIndex, float posX, BigInteger hp,
                                      float sp, Fighter* summoner);
    void OnDeadAnimationEnd(UniquePlayerView& view);

    std::vector<std::unique_ptr<UniquePlayerView>>& GetElements() { return elements; }
    UniquePlayerView* Find(int32_t uniqueId);

protected:
    std::unique_ptr<UniquePlayerView> InstantiateElement() override;
    bool MatchesLevelUp(UniquePlayerView& view, int32_t uniqueId) const override;
};

}  // namespace solvane
